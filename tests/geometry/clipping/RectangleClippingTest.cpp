/*
 * Checks clipping of segments and polylines to a rectangle whose edges count as inside.
 * clipSegment returns the part that is kept, with a flag for each end that had to move, or nothing
 * when no part is inside. The polyline functions return pieces, and a new piece starts after the
 * line has left the rectangle or met a point that is not a number.
 */
#include "Penloom/geometry/clipping/RectangleClipping.h"

#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

constexpr Rect kBox{0, 0, 10, 20};

// The entering segment crosses y = 20 halfway, at x = 4, so only its start is moved. The one
// touching a corner meets the box in (0, 0) alone and gives a segment of no length with both ends
// moved, not an empty result.
TEST(RectangleClippingTest, ClipsSegmentsAndReportsTheMovedEnds) {
    const struct {
        const char* name;
        Segment segment;
        std::optional<ClippedSegment> expected;
    } cases[] = {
        {"inside, bit for bit", {{9.7, 0.1}, {0.1, 0.3}}, ClippedSegment{{9.7, 0.1}, {0.1, 0.3}, false, false}},
        {"leaving", {{5, 5}, {15, 15}}, ClippedSegment{{5, 5}, {10, 10}, false, true}},
        {"entering", {{5, 25}, {3, 15}}, ClippedSegment{{4, 20}, {3, 15}, true, false}},
        {"crossing backwards", {{15, 4}, {-5, 4}}, ClippedSegment{{10, 4}, {0, 4}, true, true}},
        {"along an edge", {{10, 0}, {10, 20}}, ClippedSegment{{10, 0}, {10, 20}, false, false}},
        {"touching a corner", {{-1, 1}, {1, -1}}, ClippedSegment{{0, 0}, {0, 0}, true, true}},
        {"a point inside", {{3, 3}, {3, 3}}, ClippedSegment{{3, 3}, {3, 3}, false, false}},
        {"a point outside", {{11, 3}, {11, 3}}, std::nullopt},
        {"parallel outside", {{0, -1}, {10, -1}}, std::nullopt},
        {"past a corner", {{-2, 1}, {1, -2}}, std::nullopt},
        {"stopping short", {{-5, 5}, {-1, 5}}, std::nullopt},
        {"not a number", {{5, 5}, {kNaN, 5}}, std::nullopt},
        {"infinite", {{-kInfinity, 5}, {5, 5}}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clipSegment(c.segment, kBox), c.expected) << c.name;
        // This is the same rectangle given from its opposite corner: x from 10 back to 0 and y
        // from 20 back to 0.
        EXPECT_EQ(clipSegment(c.segment, {10, 20, -10, -20}), c.expected) << c.name << ", negative size";
    }
}

TEST(RectangleClippingTest, NothingIsInsideANullOrUndefinedRectangle) {
    EXPECT_FALSE(clipSegment({{1, 1}, {2, 2}}, Rect::null()));
    EXPECT_FALSE(clipSegment({{1, 1}, {2, 2}}, {0, 0, kNaN, 10}));
}

TEST(RectangleClippingTest, RoundingNeverPutsAPointOutside) {
    for (double reach = 30; reach < 1e300; reach *= 7.3) {
        // The first reach, 30, ends exactly on the edge x = 10. Near 1e17 neighbouring doubles are
        // 16 apart, more than the box is wide, so a crossing worked out from the far ends could
        // land outside. The bounds below therefore allow no tolerance.
        const auto clipped = clipSegment({{-reach, 5}, {reach / 3, 5}}, kBox);
        ASSERT_TRUE(clipped) << reach;
        ASSERT_GE(clipped->start.x, 0) << reach;
        ASSERT_LE(clipped->end.x, 10) << reach;
    }
}

// Going out and straight back, the line crosses x = 10 at y = 2 and again at y = 6. The outside
// vertex (15, 4) splits it there, and the gap is not bridged along the edge.
TEST(RectangleClippingTest, SplitsPolylinesWhereTheyLeave) {
    const struct {
        const char* name;
        Polyline line;
        std::vector<Polyline> pieces;
    } cases[] = {
        {"empty", {}, {}},
        {"one point", {{5, 5}}, {}},
        {"outside", {{-1, -1}, {11, -1}, {11, 21}}, {}},
        {"inside", {{1, 1}, {9, 1}, {9, 9}}, {{{1, 1}, {9, 1}, {9, 9}}}},
        {"out and straight back", {{5, 0}, {15, 4}, {5, 8}, {5, 9}}, {{{5, 0}, {10, 2}}, {{10, 6}, {5, 8}, {5, 9}}}},
        {"round the outside", {{5, 1}, {15, 1}, {15, 9}, {5, 9}}, {{{5, 1}, {10, 1}}, {{10, 9}, {5, 9}}}},
        {"gap", {{1, 1}, {2, 1}, {kNaN, 1}, {4, 1}, {5, 1}}, {{{1, 1}, {2, 1}}, {{4, 1}, {5, 1}}}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(clipPolyline(c.line, kBox), polylinesNear(c.pieces)) << c.name;
}

TEST(RectangleClippingTest, SeparatePolylinesStaySeparate) {
    // The second line lies outside and leaves no entry, and the last one is cut at x = 10.
    const std::vector<Polyline> lines{{{1, 1}, {2, 1}}, {{-5, -5}, {-6, -6}}, {{3, 3}, {4, 4}}, {{5, 5}, {15, 5}}};
    EXPECT_THAT(clipPolylines(lines, kBox), polylinesNear({{{1, 1}, {2, 1}}, {{3, 3}, {4, 4}}, {{5, 5}, {10, 5}}}));
}

}  // namespace
}  // namespace penloom
