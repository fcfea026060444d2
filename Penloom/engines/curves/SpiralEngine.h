#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "platform/base/EnumNames.h"

namespace penloom {

/// The polar formula of a spiral, or its rectangular form.
enum class SpiralType { archimedean, fermat, logarithmic, hyperbolic, lituus, rectangular };
constexpr auto caseNames(SpiralType) {
    return platform::nameTable("archimedean", "fermat", "logarithmic", "hyperbolic", "lituus", "rectangular");
}

/// One of five polar spirals with evenly rotated arms, scaled to half the rectangle's shorter side; or a rectangular
/// spiral that winds inward from a corner of a box sized by the width and height ratios.
struct SpiralEngine final : PatternEngine {
    SpiralType spiralType = SpiralType::archimedean;
    double scale = 1;         ///< c of the polar formula.
    double turns = 5;         ///< θ spans 2π × turns.
    int arms = 1;             ///< Rotated evenly; a rectangular spiral needs at least 1 and draws one.
    double growthRate = 0.2;  ///< b of the logarithmic spiral r = c·e^(bθ).
    double widthRatio = 0.9;  ///< Rectangular: share of the rectangle's width, held to 0.05 … 1.
    double heightRatio = 0.9; ///< Rectangular: share of the rectangle's height, held to 0.05 … 1.
    int totalSteps = 3600;    ///< Samples per arm.

    /// The most arms drawn; more give an empty path.
    static constexpr int kMaxArms = 100;
    /// The most turns of a rectangular spiral, 4 segments each; more give an empty path.
    static constexpr double kMaxRectangularTurns = 10'000;

    /// The radius of a polar type at θ; 0 at and before θ = 0 for the types that are infinite there.
    [[nodiscard]] double radius(double theta) const;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

private:
    [[nodiscard]] platform::Path rectangularPath(const platform::Rect& rect,
                                                 const platform::CancellationToken& cancellation) const;
};

}  // namespace penloom
