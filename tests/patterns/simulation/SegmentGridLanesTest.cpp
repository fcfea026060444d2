#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/simulation/SegmentGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

// The grid tests four segments at a time where the processor allows it (else one at a time). Here its answers are
// held against the plain rule, worked out segment by segment over every segment drawn: a step crosses a segment where t
// along the step and u along the segment both lie within 0.001 and 0.999, unless the two are parallel to within a cross
// product of 1e-9, and the crossing with the least t wins. The same products and quotients give the same point to the
// bit.

namespace penloom {
namespace {

using platform::Point;

struct LaneSegment {
    Point start, end;
};

std::optional<Point> plainFirstHit(const std::vector<LaneSegment>& segments, Point a, Point b) {
    const Point d = b - a;
    std::optional<double> least;
    for (const LaneSegment& segment : segments) {
        const Point e = segment.end - segment.start;
        const double denominator = d.x * e.y - d.y * e.x;
        if (std::abs(denominator) < 1e-9)
            continue;
        const Point w = segment.start - a;
        const double t = (w.x * e.y - w.y * e.x) / denominator;
        const double u = (w.x * d.y - w.y * d.x) / denominator;
        if (t > 0.001 && t < 0.999 && u > 0.001 && u < 0.999 && (!least || t < *least))
            least = t;
    }
    if (!least)
        return std::nullopt;
    return a + d * *least;
}

/// Segments drawn against the step a → b where the rule decides at its edges: crossings near either end of either
/// segment, cross products near the parallel bound, segments that share an end with the step or start on it, empty
/// and collinear ones, and plain crossings.
std::vector<LaneSegment> segmentsAtTheRuleEdges(Point a, Point b, SeededGenerator& random) {
    const Point d = b - a;
    const double stepLength = std::hypot(d.x, d.y);
    const double nudges[] = {0, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6};
    const double margins[] = {0.001, 0.999};
    std::vector<LaneSegment> segments;
    // Across the step at t, with a fraction u of the segment before the step, at an angle to it.
    const auto across = [&](double t, double u, double angle, double length) {
        const Point p = a + d * t;
        const Point direction = platform::unitVector(std::atan2(d.y, d.x) + angle);
        const Point start = p - direction * (length * u);
        segments.push_back({start, start + direction * length});
    };
    for (const double margin : margins)
        for (const double nudge : nudges) {
            across(margin + nudge, random.nextDouble(0.1, 0.9), random.nextDouble(0.3, 2.8), random.nextDouble(0.2, 2));
            across(random.nextDouble(0.1, 0.9), margin + nudge, random.nextDouble(0.3, 2.8), random.nextDouble(0.2, 2));
        }
    // Cross products of about 1e-9: tiny segments at right angles, and long ones nearly parallel.
    for (const double factor : {0.5, 0.999999, 1.0, 1.000001, 2.0}) {
        across(random.nextDouble(0.1, 0.9), random.nextDouble(0.1, 0.9), std::numbers::pi / 2,
               1e-9 * factor / stepLength);
        const double length = random.nextDouble(0.5, 2);
        across(random.nextDouble(0.1, 0.9), random.nextDouble(0.1, 0.9),
               std::asin(1e-9 * factor / (stepLength * length)), length);
    }
    // Shared ends and starts on the step, as a crack's branches have them.
    const Point side = platform::unitVector(random.nextDouble(0, 2 * std::numbers::pi));
    segments.push_back({a, a + side});
    segments.push_back({a - side, a});
    segments.push_back({b, b + side});
    segments.push_back({b - side, b});
    segments.push_back({a + d * 0.5, a + d * 0.5 + side});
    segments.push_back({a + d * 0.5 - side, a + d * 0.5});
    // Empty, collinear and plain.
    segments.push_back({a + d * 0.5, a + d * 0.5});
    segments.push_back({a - d * 0.25, a + d * 1.25});
    segments.push_back({a + d * 0.25, a + d * 0.75});
    for (int k = 0; k < 4; ++k)
        across(random.nextDouble(0, 1), random.nextDouble(0, 1), random.nextDouble(0, 2 * std::numbers::pi),
               random.nextDouble(0.1, 3));
    return segments;
}

Point pointIn(SeededGenerator& random, double from, double to) {
    return {random.nextDouble(from, to), random.nextDouble(from, to)};
}

// Each segment at the rule's edges alone in each lane of a block, after and before others that the step does not
// reach, so that the last block is full or ends in empty lanes.
TEST(SegmentGridLanesTest, EachLaneDecidesEverySegmentAsThePlainRuleDoes) {
    SeededGenerator random(std::int64_t{91});
    std::size_t hits = 0;
    std::size_t misses = 0;
    for (int stepIndex = 0; stepIndex < 16; ++stepIndex) {
        const Point a = pointIn(random, 3, 7);
        const Point b =
            a + platform::unitVector(random.nextDouble(0, 2 * std::numbers::pi)) * random.nextDouble(0.5, 3);
        for (const LaneSegment& segment : segmentsAtTheRuleEdges(a, b, random))
            for (int before = 0; before < 4; ++before)
                for (int after = 0; after < 4; ++after) {
                    SegmentGrid grid(1000, {0, 0, 100, 100});  // one cell
                    std::vector<LaneSegment> drawn;
                    const auto draw = [&](LaneSegment drawnSegment) {
                        grid.insert(drawnSegment.start, drawnSegment.end);
                        drawn.push_back(drawnSegment);
                    };
                    for (int k = 0; k < before + after; ++k) {
                        if (k == before)
                            draw(segment);
                        draw({pointIn(random, 50, 100), pointIn(random, 50, 100)});
                    }
                    if (after == 0)
                        draw(segment);
                    const std::optional<Point> expected = plainFirstHit(drawn, a, b);
                    ASSERT_EQ(grid.firstHit(a, b), expected)
                        << "step " << stepIndex << ", lane " << before << " of " << before + after + 1;
                    (expected ? hits : misses) += 1;
                }
    }
    // Both answers are given often, so that a filter that dropped either would show.
    EXPECT_GT(hits, 4000U);
    EXPECT_GT(misses, 4000U);
}

// Cracks as the engine grows them, each step drawn up to its first crossing, from the ends of earlier steps and from
// points on them, with steps at the rule's edges mixed in: in one cell, in the cells that count the work and in the
// finer cells where the segments are short enough, the grid finds the crossing that the plain rule finds.
TEST(SegmentGridLanesTest, GrowingCracksMeetTheCrossingsOfThePlainRule) {
    const platform::Rect bounds{0, 0, 60, 40};
    constexpr double kLongest = 3;
    constexpr double kAnyLength = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double cellSize, longest;
    } layouts[] = {
        {"one cell", 1000, kAnyLength},
        {"counting cells", 6, kAnyLength},
        {"finer cells", 6, kLongest},
    };
    for (const auto& [name, cellSize, longest] : layouts) {
        SCOPED_TRACE(name);
        SegmentGrid grid(cellSize, bounds, longest);
        std::vector<LaneSegment> drawn;
        SeededGenerator random(std::int64_t{17});
        Point position{30, 20};
        double heading = 0;
        std::size_t hits = 0;
        for (int k = 0; k < 2500; ++k) {
            if (k % 41 == 0 && !drawn.empty()) {
                // A branch from an end of an earlier segment or from a point on it.
                const LaneSegment& from = drawn[random.nextInt(drawn.size())];
                position = from.start + (from.end - from.start) * (k % 82 == 0 ? 0.0 : random.nextDouble(0, 1));
                heading = random.nextDouble(0, 2 * std::numbers::pi);
            }
            heading += random.nextDoubleInClosed(-0.8, 0.8);
            const Point next = position + platform::unitVector(heading) * random.nextDouble(0.05, kLongest);
            if (!bounds.contains(next)) {
                position = {random.nextDouble(5, 55), random.nextDouble(5, 35)};
                continue;
            }
            const std::optional<Point> expected = plainFirstHit(drawn, position, next);
            ASSERT_EQ(grid.firstHit(position, next), expected) << "step " << k;
            hits += expected ? 1 : 0;
            const LaneSegment step{position, expected.value_or(next)};
            grid.insert(step.start, step.end);
            drawn.push_back(step);
            if (k % 250 == 0)
                for (const LaneSegment& edge : segmentsAtTheRuleEdges(step.start, step.end, random)) {
                    const bool isShort = std::hypot(edge.end.x - edge.start.x, edge.end.y - edge.start.y) <= kLongest;
                    if (isShort && bounds.contains(edge.start) && bounds.contains(edge.end)) {
                        grid.insert(edge.start, edge.end);
                        drawn.push_back(edge);
                    }
                }
            position = step.end;
        }
        EXPECT_GT(hits, 800U);
    }
}

}  // namespace
}  // namespace penloom
