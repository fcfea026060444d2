#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The layout of a string-art figure.
enum class CurveStitchType {
    cornerStitch,
    slidingLadder,
    polygonFrame,
    starFrame,
    roseLacing,
    stitchGrid,
    bezierEnvelope
};
constexpr auto caseNames(CurveStitchType) {
    return platform::nameTable("cornerStitch", "slidingLadder", "polygonFrame", "starFrame", "roseLacing", "stitchGrid",
                               "bezierEnvelope");
}

/// What a curve stitch configuration stores and its engine draws; each figure reads the counts it names.
struct CurveStitchParameters {
    CurveStitchType type = CurveStitchType::cornerStitch;
    std::int64_t stitches = 20;  ///< Lines per fan.
    std::int64_t sides = 5;      ///< Polygon frame: vertices.
    std::int64_t petals = 7;     ///< Rose lacing: petals.
    std::int64_t cusps = 3;      ///< Sliding ladder: cusps of the hypocycloid.
    std::int64_t grid = 4;       ///< Stitch grid: cells per side.
    double spread = 0.5;         ///< Rose lacing: half the opening of a petal, in radians.
    bool showCircle = false;     ///< Sliding ladder: chords of the unit circle rather than spans between spokes.
    bool gridLadder = false;     ///< Stitch grid: ladder stars rather than corner fans.
    std::int64_t points = 6;     ///< Star frame: points.
    double innerRadius = 0.45;   ///< Star frame: radius of the inner vertices; the outer ones lie at 1.

    bool operator==(const CurveStitchParameters&) const = default;
};

}  // namespace penloom
