#pragma once

#include "platform/graphics/Path.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace test {

/// What a pen draws, counted as ink: every element as a segment (its points rounded to a thousandth of a point, taken
/// in whichever direction orders them first, so that a stroke drawn backwards counts as the same), how often it is
/// drawn, and the length drawn in each cell of a 0.1 mm grid. A stroke drawn twice counts twice in both.
struct DrawnInk {
    /// A line or curve: its kind (1 line, 2 quadratic, 3 cubic) and its rounded points, up to four.
    using Segment = std::array<long long, 9>;
    using Cell = std::pair<long long, long long>;

    std::map<Segment, int> segments;  ///< How often each segment is drawn; segments of no length are left out.
    std::map<Cell, double> cells;     ///< The length drawn in each cell, in points.
    double length = 0;                ///< All of it, in points.

    /// Adds what `path` draws.
    void add(const platform::Path& path);
    /// Adds what `other` holds.
    void add(const DrawnInk& other);

    [[nodiscard]] static DrawnInk of(const platform::Path& path);
    /// The segments of `path` as `add` counts them, their points rounded to `gridPt` points instead.
    [[nodiscard]] static std::map<Segment, int> segmentsOf(const platform::Path& path, double gridPt);
};

/// Cell by cell, the cells in `a` or `b` whose lengths differ by more than `tolerance` points; none when they draw
/// the same ink everywhere.
[[nodiscard]] std::vector<DrawnInk::Cell> cellsOfOtherInk(const DrawnInk& a, const DrawnInk& b, double tolerance);

/// The segments that `part` draws more often than `whole` does, counted by how many more times.
[[nodiscard]] std::map<DrawnInk::Segment, int> segmentsBeyond(const DrawnInk& part, const DrawnInk& whole);

}  // namespace test
