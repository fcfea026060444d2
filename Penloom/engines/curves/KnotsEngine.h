#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "platform/base/EnumNames.h"

namespace penloom {

/// The family of a knot diagram.
enum class KnotType { torusKnot, lissajousKnot };
constexpr auto caseNames(KnotType) {
    return platform::nameTable("torusKnot", "lissajousKnot");
}

/// A closed knot diagram as one polyline: a torus knot seen from above, or a Lissajous knot in space projected
/// obliquely. Computed about the origin, then fitted to the rectangle.
struct KnotsEngine final : PatternEngine {
    KnotType type = KnotType::torusKnot;
    int stepCount = 3600;                   ///< Segments of the polyline.
    int torusP = 2;                         ///< Windings around the axis; below 2 counts as 1.
    int torusQ = 3;                         ///< Windings through the hole; below 1 counts as 1.
    double torusTubeRatio = 0.4;            ///< Tube radius against the torus radius 1.
    double torusMajorRadiusFraction = 1;    ///< Share of the rectangle that a torus knot fills, held to 0.05 … 1.
    int lissajousNx = 3;
    int lissajousNy = 2;
    int lissajousNz = 7;
    double lissajousPhaseX = 0;             ///< Radians.
    double lissajousPhaseY = 0;
    double lissajousPhaseZ = 0;
    double lissajousProjectionAmplitude = 0.4;  ///< Weight of z in the projection, held to 0 … 1.

    /// The most segments drawn; more give an empty path.
    static constexpr int kMaxStepCount = 1'000'000;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

private:
    [[nodiscard]] platform::Path torusPolyline() const;
    [[nodiscard]] platform::Path lissajousPolyline() const;
};

}  // namespace penloom
