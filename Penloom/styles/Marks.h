#pragma once

#include "Penloom/geometry/Units.h"
#include "platform/graphics/Path.h"

#include <functional>

// What line styles and fills agree on. Lengths are in points.

namespace penloom {

/// Marks or lines closer together than this would merge into solid ink, so they are not drawn.
inline constexpr double kMinMarkSpacing = 0.5;
/// Dots and ticks must be larger than this.
inline constexpr double kMinMarkSize = 0.05;
/// No fill draws a stroke shorter than this: the finest plotter pens draw lines 0.1 mm wide, so a shorter stroke puts
/// nothing on paper but the dot of the lowered pen, where the fill meant no mark (a hatch line grazing a corner, the
/// crossing of an outline with itself).
inline constexpr double kMinStrokeLength = pointsFromMillimeters(0.1);
/// A style stops after this many dots, ticks, or hatch strokes of one direction.
inline constexpr std::size_t kMaxMarks = 1'000'000;
/// Straight pieces per curve where a style follows a path.
inline constexpr int kStyleCurveSteps = 24;

/// Takes the strokes of a style a part at a time, in the order the style draws them; true stops the style there.
using StrokeSink = std::function<bool(const platform::Path& strokes)>;

/// A circle around each centre.
[[nodiscard]] inline platform::Path dotsAt(std::span<const platform::Point> centers, double diameter) {
    constexpr std::size_t kPointsPerCircle = 13;
    platform::Path dots;
    dots.reserve(centers.size() * kPointsPerCircle);
    for (const platform::Point center : centers)
        dots.addEllipse(platform::Rect::centeredAt(center, {diameter, diameter}));
    return dots;
}

/// Adds a straight subpath.
inline void addStroke(platform::Path& path, platform::Point start, platform::Point end) {
    path.moveTo(start);
    path.lineTo(end);
}

}  // namespace penloom
