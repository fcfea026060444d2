/*
 * Compares the search with a plain scan over random index ranges of one long walk, for the
 * farthest point and for the rule that a point must beat a given threshold.
 */
#include "Penloom/geometry/FarthestPointSearch.h"

#include "Penloom/geometry/Polyline.h"

#include <gtest/gtest.h>

#include <random>

namespace penloom {
namespace {

using platform::Point;

TEST(FarthestPointSearchTest, FindsWhatAScanFinds) {
    // A walk on whole numbers has many equally distant points.
    std::mt19937 random(7);
    Polyline walk{{0, 0}};
    while (walk.size() < 3001)
        walk.push_back(walk.back() + Point{random() % 3 - 1.0, random() % 3 - 1.0});
    const FarthestPointSearch search(walk);

    for (int round = 0; round < 300; ++round) {
        const std::size_t begin = random() % walk.size();
        // The end is exclusive and at least one past the begin, so the scan has a point to find.
        const std::size_t end = round % 4 == 0 ? walk.size() : begin + 1 + random() % (walk.size() - begin);
        const Point direction{random() % 3 - 1.0, random() % 3 - 1.0};
        const auto measure = [&](Point p) { return std::abs(cross(direction, p - walk[begin])); };
        const auto scanned = std::ranges::max_element(walk.begin() + begin, walk.begin() + end, {}, measure);

        // Among equals the first index wins, as in max_element. A zero direction measures 0
        // everywhere, which still beats -1.
        EXPECT_EQ(search.farthest(begin, end, -1, measure), scanned - walk.begin()) << begin << " to " << end;
        // A point that only equals the threshold does not count.
        EXPECT_EQ(search.farthest(begin, end, measure(*scanned), measure), std::nullopt);
    }
}

}  // namespace
}  // namespace penloom
