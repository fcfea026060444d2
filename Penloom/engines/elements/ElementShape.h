#pragma once

#include "platform/base/EnumNames.h"
#include "platform/graphics/Path.h"

namespace penloom {

/// The glyph that an engine places at each of its positions.
enum class ElementShape : std::uint8_t { circle, square, triangle, star, pentagon, hexagon, line };
constexpr auto caseNames(ElementShape) {
    return platform::nameTable("circle", "square", "triangle", "star", "pentagon", "hexagon", "line");
}

/// An engine asked for more elements than this draws nothing, so that a damaged document cannot exhaust memory.
inline constexpr int kMaxElementCount = 250'000;

/// How many elements an engine places between two looks at its cancellation token.
inline constexpr int kElementsPerCancellationCheck = 1024;

/// Appends one subpath with the circumradius `radius`, turned by `rotation` radians; all but a line are closed.
/// Unturned, a square and a line lie along the axes and the other polygons have a vertex towards −y.
void addElement(platform::Path& path, ElementShape shape, platform::Point center, double radius, double rotation);

}  // namespace penloom
