/*
 * Measures what a path draws in three ways, so that two drawings can be compared: its total
 * length, the length of ink in each cell of a fine grid, and a count of each distinct element.
 * DrawnInk::add walks a path element by element, rounds each to a segment key and spreads its
 * length over the cells, flattening curves first. Cells hardly change when a line is cut in two,
 * whereas segments do, since the halves are other elements. The two free functions at the end
 * compare such records.
 */
#include "tests/support/DrawnInk.h"

#include "tests/support/PathHelpers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace test {
namespace {

using platform::PathVerb;
using platform::Point;

constexpr double kCell = 0.1 * 72 / 25.4;  // 0.1 mm in points
constexpr double kChordPt = 0.02;          // the longest chord of a curve, so that a curve cut in two flattens alike

// Coordinates are compared in thousandths of a point, so that tiny differences in arithmetic do
// not make two elements differ: 12.3456 becomes 12346.
constexpr double kSegmentStepsPerPt = 1000;

long long grid(double v, double stepsPerPt = kSegmentStepsPerPt) {
    return std::llround(v * stepsPerPt);
}

Point along(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

/// The point at `t` of the curve through `points` (two to four of them), by de Casteljau's steps.
Point curvePoint(std::vector<Point> points, double t) {
    // Each round replaces n points by the n - 1 points between them, in place, which is why the
    // vector is taken by value. For x values 0, 10, 0 at t = 0.5 the rounds give 5, 5 and then 5.
    for (std::size_t n = points.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i)
            points[i] = along(points[i], points[i + 1], t);
    return points.front();
}

/// Adds the length of the straight piece from `a` to `b` to each cell that it crosses.
void addChord(std::map<DrawnInk::Cell, double>& cells, Point a, Point b) {
    std::vector<double> cuts{0, 1};
    const auto crossings = [&cuts](double from, double to) {
        // A piece parallel to these grid lines crosses none of them, and the division below would
        // be by zero.
        if (from == to)
            return;
        const double low = std::min(from, to), high = std::max(from, to);
        for (double line = std::ceil(low / kCell) * kCell; line < high; line += kCell)
            cuts.push_back((line - from) / (to - from));
    };
    crossings(a.x, b.x);
    crossings(a.y, b.y);
    std::ranges::sort(cuts);
    const double whole = std::hypot(b.x - a.x, b.y - a.y);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        // Equal cuts arise where the piece passes through a corner of the grid or starts on a
        // line; they enclose no ink.
        if (!(cuts[i] > cuts[i - 1]))
            continue;
        // The ends of a part lie on cell borders, where rounding could pick either side, so its
        // middle decides the cell. floor rather than a plain cast keeps the cells on both sides of
        // zero apart: -0.5 belongs to cell -1.
        const Point middle = along(a, b, (cuts[i] + cuts[i - 1]) / 2);
        cells[{static_cast<long long>(std::floor(middle.x / kCell)),
               static_cast<long long>(std::floor(middle.y / kCell))}] += whole * (cuts[i] - cuts[i - 1]);
    }
}

/// Calls `visit` with the points of each element that `path` draws: its start, its control points and its end.
template <typename Visit>
void visitDrawnElements(const platform::Path& path, const Visit& visit) {
    Point start;
    Point current;
    for (const platform::PathElement element : path) {
        // A move draws nothing, but it sets the point to which a later close returns.
        if (element.verb == PathVerb::move) {
            start = current = element.points[0];
            continue;
        }
        // An element holds only the points after its start, so the end of the one before is put in
        // front. A close becomes a straight line back to the start of the subpath.
        std::vector<Point> points{current};
        if (element.verb == PathVerb::close)
            points.push_back(start);
        else
            for (std::size_t i = 0; i < (element.verb == PathVerb::quad    ? 2u
                                         : element.verb == PathVerb::cubic ? 3u
                                                                           : 1u);
                 ++i)
                points.push_back(element.points[i]);
        current = points.back();
        visit(points);
    }
}

/// The element through `points` as a segment, its points rounded to steps of which a point holds `stepsPerPt`; none
/// when they all round alike.
std::optional<DrawnInk::Segment> segmentThrough(const std::vector<Point>& points, double stepsPerPt) {
    // The first entry is 1 for a line, 2 for a quadratic and 3 for a cubic curve, so that kinds
    // never match each other; the coordinates follow in pairs, and unused entries stay 0.
    DrawnInk::Segment forward{};
    DrawnInk::Segment backward{};
    forward[0] = backward[0] = static_cast<long long>(points.size() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point p = points[i];
        const Point q = points[points.size() - 1 - i];
        forward[1 + 2 * i] = grid(p.x, stepsPerPt);
        forward[2 + 2 * i] = grid(p.y, stepsPerPt);
        backward[1 + 2 * i] = grid(q.x, stepsPerPt);
        backward[2 + 2 * i] = grid(q.y, stepsPerPt);
    }
    const bool degenerate = std::ranges::all_of(
        points, [&](Point p) { return grid(p.x, stepsPerPt) == forward[1] && grid(p.y, stepsPerPt) == forward[2]; });
    if (degenerate)
        return std::nullopt;
    // The smaller of the two directions is the key, so an element drawn backwards counts as the
    // same. The line from (2, 0) to (1, 0) gives {1, 2000, 0, 1000, 0} forwards and {1, 1000, 0,
    // 2000, 0} backwards, and the second is kept.
    return std::min(forward, backward);
}

}  // namespace

void DrawnInk::add(const platform::Path& path) {
    length += inkLength(path);
    visitDrawnElements(path, [this](const std::vector<Point>& points) {
        const std::optional<Segment> segment = segmentThrough(points, kSegmentStepsPerPt);
        // An element that rounds to a single place, such as a close at a point already reached,
        // enters neither the segments nor the cells.
        if (!segment)
            return;
        // Counted rather than merely noted, so that a line drawn twice differs from one drawn
        // once.
        ++segments[*segment];
        if (points.size() == 2) {
            addChord(cells, points[0], points[1]);
            return;
        }
        // The length of the legs between the control points is at least that of the curve, so it
        // serves to choose the number of chords: 10 points of legs give 500, and a tiny curve
        // still gets 4.
        double hull = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            hull += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        const int chords = std::max(4, static_cast<int>(std::ceil(hull / kChordPt)));
        Point last = points.front();
        for (int k = 1; k <= chords; ++k) {
            const Point next = curvePoint(points, static_cast<double>(k) / chords);
            addChord(cells, last, next);
            last = next;
        }
    });
}

// Counts elements on a grid of the caller's choice. gridPt is the size of a step in points and
// must be above zero, as its reciprocal is used: 0.01 gives 100 steps per point.
std::map<DrawnInk::Segment, int> DrawnInk::segmentsOf(const platform::Path& path, double gridPt) {
    std::map<Segment, int> counted;
    visitDrawnElements(path, [&](const std::vector<Point>& points) {
        if (const std::optional<Segment> segment = segmentThrough(points, 1 / gridPt))
            ++counted[*segment];
    });
    return counted;
}

// Adds up all three measures, as if the other ink were drawn as well; a segment or cell not yet
// known starts from zero.
void DrawnInk::add(const DrawnInk& other) {
    for (const auto& [segment, count] : other.segments)
        segments[segment] += count;
    for (const auto& [cell, ink] : other.cells)
        cells[cell] += ink;
    length += other.length;
}

DrawnInk DrawnInk::of(const platform::Path& path) {
    DrawnInk ink;
    ink.add(path);
    return ink;
}

// Goes through the cells of both drawings, since one inked in only one of them must be found too;
// the other side then counts as 0. The tolerance is a length of ink in points, and a difference
// equal to it still passes. The result is in cell order.
std::vector<DrawnInk::Cell> cellsOfOtherInk(const DrawnInk& a, const DrawnInk& b, double tolerance) {
    std::set<DrawnInk::Cell> keys;
    for (const auto& each : a.cells)
        keys.insert(each.first);
    for (const auto& each : b.cells)
        keys.insert(each.first);
    std::vector<DrawnInk::Cell> differing;
    for (const DrawnInk::Cell& cell : keys) {
        const auto inA = a.cells.find(cell);
        const auto inB = b.cells.find(cell);
        const double x = inA == a.cells.end() ? 0 : inA->second;
        const double y = inB == b.cells.end() ? 0 : inB->second;
        if (std::abs(x - y) > tolerance)
            differing.push_back(cell);
    }
    return differing;
}

// Works in one direction only: it reports what `part` draws more often than `whole`, not what it
// lacks. A segment drawn 3 times in `part` and once in `whole` is listed with 2.
std::map<DrawnInk::Segment, int> segmentsBeyond(const DrawnInk& part, const DrawnInk& whole) {
    std::map<DrawnInk::Segment, int> beyond;
    for (const auto& [segment, count] : part.segments) {
        const auto found = whole.segments.find(segment);
        const int allowed = found == whole.segments.end() ? 0 : found->second;
        if (count > allowed)
            beyond[segment] = count - allowed;
    }
    return beyond;
}

}  // namespace test
