/*
 * Checks that clipping a segment through an OccluderGrid gives the very pieces that clipping it by
 * the plain list of silhouettes gives. Every hull goes into both the grid and the list, in the
 * same order, and after each addition random segments take both paths. The list path is the
 * reference, and the results are compared for equality, not within a tolerance.
 */
#include "Penloom/geometry/clipping/OccluderGrid.h"

#include "Penloom/geometry/PolygonOperations.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace penloom {
namespace {

using platform::Point;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::vector<Segment> throughList(const Segment& segment, const std::vector<OccluderSilhouette>& occluders) {
    std::vector<Segment> visible;
    std::vector<Segment> scratch;
    OccluderSilhouette::visibleParts(segment, occluders, visible, scratch);
    return visible;
}

std::vector<Segment> throughGrid(const Segment& segment, OccluderGrid& grid) {
    std::vector<Segment> visible;
    std::vector<Segment> scratch;
    grid.visibleParts(segment, visible, scratch);
    return visible;
}

// The grid clips by the same occluders in the same order as the whole list does, so the pieces are the same to the
// last bit, also for segments and occluders beyond its area and for segments that are not finite.
TEST(OccluderGridTest, ClipsExactlyAsTheWholeListDoes) {
    std::mt19937 random(11);
    // Coordinates run from -60 to 160 while the area is only 100 by 80, so hulls and segments also
    // land partly or wholly outside the grid.
    std::uniform_real_distribution<double> coordinate(-60, 160);
    std::uniform_real_distribution<double> size(1, 40);
    const platform::Rect area{0, 0, 100, 80};
    for (const std::size_t cells : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{32}}) {
        OccluderGrid grid(area, cells);
        std::vector<OccluderSilhouette> occluders;
        for (int i = 0; i < 120; ++i) {
            const Point corner{coordinate(random), coordinate(random)};
            const double w = size(random), h = size(random);
            const Polygon hull = convexHull({corner, corner + Point{w, h / 3}, corner + Point{w / 2, h},
                                             corner + Point{-w / 4, h / 2}});
            occluders.emplace_back(hull);
            grid.add(OccluderSilhouette(hull));
            // The size counts occluders as they are added, including those that land beyond the
            // area.
            ASSERT_EQ(grid.size(), occluders.size());
            for (int j = 0; j < 10; ++j) {
                const Segment segment{{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)}};
                EXPECT_EQ(throughGrid(segment, grid), throughList(segment, occluders)) << cells << " cells, " << i;
            }
        }
        // An empty polygon goes into both sides last, so that the odd segments below meet it as
        // well.
        grid.add(OccluderSilhouette(Polygon{}));
        occluders.emplace_back(Polygon{});
        for (const Segment& odd : {Segment{{-1e300, 5}, {1e300, 5}}, Segment{{kInfinity, 5}, {5, 5}},
                                   Segment{{kNaN, 5}, {5, 5}}, Segment{{50, 40}, {50, 40}}})
            EXPECT_EQ(throughGrid(odd, grid), throughList(odd, occluders)) << cells << " cells";
    }
}

}  // namespace
}  // namespace penloom
