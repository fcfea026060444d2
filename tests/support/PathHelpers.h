#pragma once

#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"
#include "tests/support/GraphicsMatchers.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

/// Prints a path's first elements in SVG notation.
void PrintTo(const Path& path, std::ostream* out);

}  // namespace platform

namespace test {

using Points = std::vector<platform::Point>;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// One open subpath through each list of points.
platform::Path pathThrough(const std::vector<Points>& subpaths);

/// The end points of each subpath's elements; a close adds nothing.
std::vector<Points> subpathVertices(const platform::Path& path);

/// How many elements of a kind the path has.
std::size_t verbCount(const platform::Path& path, platform::PathVerb verb);

/// The length of everything a pen would draw, curves and closing sides included.
double inkLength(const platform::Path& path);

/// Whether every coordinate is finite.
bool isFinite(const platform::Path& path);

/// A hash of the verbs and of the coordinates rounded to multiples of `grain`, for pinning a whole drawing.
std::uint64_t pathDigest(const platform::Path& path, double grain = 1e-4);

/// Succeeds for paths of the same elements in the same order whose points differ by at most `tolerance` in each
/// coordinate; fails naming the first difference. Cheap enough for drawings of a million points.
testing::AssertionResult sameDrawing(const platform::Path& actual, const platform::Path& expected, double tolerance);

/// A token that is cancelled already.
platform::CancellationToken cancelledToken();

/// Matches the same points in the same order, each within `tolerance`.
testing::Matcher<const Points&> polylineNear(const Points& expected, double tolerance = 1e-9);

/// Matches the same polylines in the same order, each point within `tolerance`.
testing::Matcher<const std::vector<Points>&> polylinesNear(const std::vector<Points>& expected,
                                                           double tolerance = 1e-9);

}  // namespace test
