#pragma once

#include <cstdint>

namespace penloom {

/// What a superellipse engine draws: nested copies of |x/a|^n + |y/b|^n = 1.
struct SuperellipseParameters {
    double exponent = 2;          ///< n.
    double semiAxisA = 100;       ///< Horizontal semi-axis, in units relative to `semiAxisB`.
    double semiAxisB = 100;       ///< Vertical semi-axis.
    std::int64_t iterations = 1;  ///< Nested copies; at most `kMaxNestedCopies` are drawn, none below 1.
    double decay = 1;             ///< Size of each copy relative to the one outside it.
    int totalSteps = 3600;        ///< Segments per copy.

    bool operator==(const SuperellipseParameters&) const = default;
};

}  // namespace penloom
