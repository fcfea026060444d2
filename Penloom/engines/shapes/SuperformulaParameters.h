#pragma once

#include <cstdint>

namespace penloom {

/// What a superformula engine draws: nested copies of r(φ) = (|cos(mφ/4) / a|^n2 + |sin(mφ/4) / b|^n3)^(−1/n1).
struct SuperformulaParameters {
    double m = 4;                 ///< Symmetry: the curve repeats m times around the circle.
    double n1 = 2;                ///< Outer exponent.
    double n2 = 2;                ///< Exponent of the cosine term.
    double n3 = 2;                ///< Exponent of the sine term.
    double a = 1;                 ///< Cosine-term scale.
    double b = 1;                 ///< Sine-term scale.
    std::int64_t iterations = 1;  ///< Nested copies; at most `kMaxNestedCopies` are drawn, none below 1.
    double decay = 1;             ///< Size of each copy relative to the one outside it.
    int totalSteps = 3600;        ///< Segments per copy.

    bool operator==(const SuperformulaParameters&) const = default;
};

}  // namespace penloom
