#pragma once

#include "Penloom/engines/PatternEngine.h"

#include <cstdint>
#include <utility>

namespace penloom {

/// The greatest common divisor of the magnitudes; never below 1, so 0 and 0 give 1.
[[nodiscard]] std::int64_t greatestCommonDivisor(std::int64_t a, std::int64_t b) noexcept;

/// The rose r = a·sin(k·θ), optionally overlaid with its Maurer polygon: the rose at whole multiples of a fixed
/// step angle, joined by straight chords. Centred on the rectangle and scaled to its shorter side.
struct RoseEngine final : PatternEngine {
    double petalCount = 5;     ///< k; may be fractional or negative.
    double amplitude = 100;    ///< a, the rose's radius.
    double maurerStep = 0;     ///< Degrees between the polygon's points; 0 or less draws no polygon.
    bool showRoseCurve = true; ///< Draws the rose beneath a polygon; without a polygon the rose is always drawn.
    int totalSteps = 1800;     ///< Segments of the rose curve.

    /// The points of the Maurer polygon, the first included.
    static constexpr int kMaurerPoints = 361;

    /// A fraction p/q in lowest terms with q ≤ `maxDenominator` near `value`, found by at most 100 mediants from
    /// the initial 1/1 (or ⌊value⌋/1); (1, 1) unless `value` is positive.
    [[nodiscard]] static std::pair<std::int64_t, std::int64_t> rationalApproximation(double value,
                                                                                     int maxDenominator);

    /// The angle after which the rose repeats: π or 2π for whole k, q·π or 2q·π for a fraction p/q.
    [[nodiscard]] double period() const;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
