/*
 * Checks how convex silhouettes hide a segment: which pieces stay visible, whether one silhouette
 * hides all of it, and which one in a list does so. Many cases use boxes from y 0 to 10, so that
 * the cuts can be read off the coordinates. Clipping drops tiny leftovers, while hides is stricter
 * and accepts only segments well inside. A yes from hides must therefore mean that clipping leaves
 * nothing, but a no does not mean that something is visible.
 */
#include "Penloom/geometry/clipping/OccluderSilhouette.h"

#include "Penloom/geometry/PolygonOperations.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

// The corners are listed crosswise, and convexHull puts them in order round the box.
OccluderSilhouette box(double left, double right) {
    return OccluderSilhouette(convexHull({{left, 10}, {right, 0}, {left, 0}, {right, 10}}));
}

std::vector<Points> visibleParts(const Segment& segment, const std::vector<OccluderSilhouette>& occluders) {
    // Both lists hold leftovers, as they do when a caller reuses them.
    std::vector<Segment> visible(2);
    std::vector<Segment> scratch(3);
    OccluderSilhouette::visibleParts(segment, occluders, visible, scratch);
    std::vector<Points> parts;
    for (const Segment& part : visible)
        parts.push_back({part.start, part.end});
    return parts;
}

// Pieces keep the segment's direction, so the crossing case lists the piece from x 15 first. The
// entering segment rises 4 over a width of 8 and so meets the edge x = 0 at y = 3. The segment
// past a corner runs along x + y = -1 and misses the box, although their bounding boxes overlap.
TEST(OccluderSilhouetteTest, HidesWhatLiesBehindOneOccluder) {
    const struct {
        const char* name;
        Segment segment;
        std::vector<Points> visible;
    } cases[] = {
        {"inside", {{1, 1}, {9, 9}}, {}},
        {"crossing", {{15, 5}, {-5, 5}}, {{{15, 5}, {10, 5}}, {{0, 5}, {-5, 5}}}},
        {"entering", {{-4, 1}, {4, 5}}, {{{-4, 1}, {0, 3}}}},
        {"along an edge", {{2, 0}, {8, 0}}, {}},
        {"on an edge's line", {{11, 0}, {15, 0}}, {{{11, 0}, {15, 0}}}},
        {"past a corner", {{-2, 1}, {1, -2}}, {{{-2, 1}, {1, -2}}}},
        {"slivers at both ends", {{-1e-6, 5}, {10 + 1e-6, 5}}, {}},
        {"not a number", {{20, 20}, {kNaN, 20}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(visibleParts(c.segment, {box(0, 10)}), polylinesNear(c.visible)) << c.name;
}

TEST(OccluderSilhouetteTest, WithinTheBoundingBoxParallelLinesStayAndSpecksVanish) {
    const OccluderSilhouette triangle(Polygon{{0, 0}, {10, 0}, {0, 10}});
    // This segment runs along x + y = 12, parallel to the slanted edge x + y = 10 and outside it,
    // so the bounding box alone must not hide it.
    EXPECT_THAT(visibleParts({{9, 3}, {3, 9}}, {triangle}), polylinesNear({{{9, 3}, {3, 9}}}));
    EXPECT_THAT(visibleParts({{9, 9}, {9, 9 + 1e-7}}, {triangle}), testing::IsEmpty());
    // The same tiny length that vanishes within the bounding box is kept here, where x = 11 lies
    // beyond it.
    EXPECT_THAT(visibleParts({{11, 9}, {11, 9 + 1e-7}}, {triangle}), testing::SizeIs(1));
}

TEST(OccluderSilhouetteTest, SeveralOccludersHideTheirUnion) {
    const Segment line{{0, 5}, {40, 5}};
    // The occluders are not in order along the line. Those from 5 to 10 and from 8 to 15 overlap
    // and hide 5 to 15 together.
    EXPECT_THAT(visibleParts(line, {box(25, 30), box(5, 10), box(8, 15)}),
                polylinesNear({{{0, 5}, {5, 5}}, {{15, 5}, {25, 5}}, {{30, 5}, {40, 5}}}));
    // Two boxes that meet at x = 20 leave no speck at the seam, and the third then has nothing
    // left to clip.
    EXPECT_THAT(visibleParts(line, {box(0, 20), box(20, 40), box(1, 2)}), testing::IsEmpty());
    EXPECT_THAT(visibleParts(line, {OccluderSilhouette(Polygon{})}), polylinesNear({{{0, 5}, {40, 5}}}));
}

TEST(OccluderSilhouetteTest, HidesOnlySegmentsWellInsideWhichVisiblePartsLeaveNothingOf) {
    const struct {
        const char* name;
        Segment segment;
        bool hidden;
    } cases[] = {
        {"inside", {{1, 1}, {9, 9}}, true},
        {"a hair inside both ends", {{1e-3, 5}, {10 - 1e-3, 5}}, true},
        {"touching an edge", {{0, 5}, {5, 5}}, false},
        {"along an edge", {{2, 0}, {8, 0}}, false},
        {"crossing", {{15, 5}, {-5, 5}}, false},
        {"one end outside", {{5, 5}, {5, 11}}, false},
        {"slivers at both ends", {{-1e-6, 5}, {10 + 1e-6, 5}}, false},
        {"not a number", {{5, 5}, {kNaN, 5}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box(0, 10).hides(c.segment), c.hidden) << c.name;
        if (c.hidden) {
            EXPECT_THAT(visibleParts(c.segment, {box(0, 10)}), testing::IsEmpty()) << c.name;
        }
    }
    EXPECT_FALSE(OccluderSilhouette(Polygon{}).hides({{0, 0}, {0, 0}}));
    // Two points enclose no inside, so even a segment lying on the line between them is not
    // hidden.
    EXPECT_FALSE(OccluderSilhouette(Polygon{{0, 0}, {10, 0}}).hides({{5, 0}, {6, 0}}));
}

TEST(OccluderSilhouetteTest, WholeHiderFindsAnOccluderThatHidesAllOfTheSegment) {
    const std::vector<OccluderSilhouette> occluders{box(0, 4), box(0, 10), box(3, 8), box(20, 30)};
    const Segment inMiddle{{4, 5}, {7, 5}};
    // Both occluders 1 and 2 hide this segment. The index passed in decides which one is reported:
    // 1 gives 1, while 99, beyond the list, gives 2.
    EXPECT_EQ(OccluderSilhouette::wholeHider(inMiddle, occluders, 99), std::optional<std::size_t>(2));
    EXPECT_EQ(OccluderSilhouette::wholeHider(inMiddle, occluders, 1), std::optional<std::size_t>(1));
    // Index 2 is valid in the whole list but one past the end of this span, so it has to be
    // checked against the span's own size.
    EXPECT_EQ(OccluderSilhouette::wholeHider(inMiddle, std::span(occluders).first(2), 2), std::optional<std::size_t>(1));
    // Hidden by the union of two, but by neither alone.
    const std::vector<OccluderSilhouette> halves{box(0, 10), box(9, 20)};
    EXPECT_EQ(OccluderSilhouette::wholeHider({{1, 5}, {19, 5}}, halves, 0), std::nullopt);
    EXPECT_EQ(OccluderSilhouette::wholeHider(inMiddle, {}, 0), std::nullopt);
}

}  // namespace
}  // namespace penloom
