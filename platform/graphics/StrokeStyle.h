#pragma once

#include "platform/base/EnumNames.h"
#include "platform/graphics/Color.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

/// The shape of a line's ends.
enum class LineCap { butt, round, square };
constexpr auto caseNames(LineCap) {
    return nameTable("butt", "round", "square");
}

/// The shape of a line's corners.
enum class LineJoin { miter, round, bevel };

/// How a path is inked. Lengths are in the units of the path.
struct StrokeStyle {
    double width = 1;
    Color color;
    LineCap cap = LineCap::round;
    LineJoin join = LineJoin::round;
    std::vector<double> dash;  ///< Alternating on and off lengths; empty for a solid line.
    double dashPhase = 0;      ///< How far into the dash pattern each subpath starts.

    bool operator==(const StrokeStyle&) const = default;
};

/// Whether `dash` is a pattern to draw: finite lengths, none negative, some positive. Any other pattern is drawn as a
/// solid line: it would put a cairo context into its error state and make a PDF page unreadable.
[[nodiscard]] inline bool isDrawableDash(const std::vector<double>& dash) {
    return std::ranges::all_of(dash, [](double length) { return std::isfinite(length) && length >= 0; }) &&
           std::ranges::any_of(dash, [](double length) { return length > 0; });
}

}  // namespace platform
