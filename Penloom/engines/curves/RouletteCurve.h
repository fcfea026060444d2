#pragma once

namespace penloom {

/// A circle rolling on a fixed one, as the trochoid and the cycloid draw it. Only the ratios of the lengths matter.
struct RouletteCurve {
    double fixedRadius = 0;
    double rollingRadius = 0;
    double revolutions = 0;  ///< Turns about the fixed circle.
    int stepsPerRevolution = 0;
    double startAngle = 0;  ///< Degrees.

    bool operator==(const RouletteCurve&) const = default;
};

}  // namespace penloom
