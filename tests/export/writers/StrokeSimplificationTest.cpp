#include "Penloom/export/writers/StrokeSimplification.h"

#include "Penloom/export/writers/FarthestPointSearch.h"
#include "tests/support/PathHelpers.h"

#include <random>

namespace penloom {
namespace {

using platform::Point;

TEST(StrokeSimplificationTest, KeepsWhatThePenWouldMiss) {
    struct Case {
        const char* name;
        Polyline stroke;
        Polyline kept;
    };
    const Case cases[] = {
        {"exactly at the tolerance", {{0, 0}, {5, 1}, {10, 0}}, {{0, 0}, {10, 0}}},
        {"past the tolerance", {{0, 0}, {5, 1.01}, {10, 0}}, {{0, 0}, {5, 1.01}, {10, 0}}},
        {"the first of equals", {{0, 0}, {4, 2}, {5, 2}, {10, 0}}, {{0, 0}, {4, 2}, {10, 0}}},
        {"there and back", {{0, 0}, {5, 0}, {10, 0}, {0, 0}}, {{0, 0}, {10, 0}, {0, 0}}},
        {"doubles back part of the way", {{0, 0}, {7, 0}, {10, 0}, {5, 0}}, {{0, 0}, {10, 0}, {5, 0}}},
        {"sets out backwards", {{0, 0}, {-4, 0}, {5, 0}}, {{0, 0}, {-4, 0}, {5, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(simplifyStroke(c.stroke, 1), c.kept) << c.name;
}

TEST(StrokeSimplificationTest, KeepsEveryCornerOfALongZigzag) {
    Polyline zigzag;
    for (int i = 0; i < 20'000; ++i)
        zigzag.push_back({i * 0.5, i % 2 * 10.0});
    EXPECT_EQ(simplifyStroke(zigzag, 0.05), zigzag);
}

TEST(StrokeSimplificationTest, TheSearchFindsWhatAScanFinds) {
    // A walk on whole numbers has many equally distant points.
    std::mt19937 random(7);
    Polyline walk{{0, 0}};
    while (walk.size() < 3001)
        walk.push_back(walk.back() + Point{random() % 3 - 1.0, random() % 3 - 1.0});
    const FarthestPointSearch search(walk);

    for (int round = 0; round < 300; ++round) {
        const std::size_t begin = random() % walk.size();
        const std::size_t end = round % 4 == 0 ? walk.size() : begin + 1 + random() % (walk.size() - begin);
        const Point direction{random() % 3 - 1.0, random() % 3 - 1.0};
        const auto measure = [&](Point p) { return std::abs(cross(direction, p - walk[begin])); };
        const auto scanned = std::ranges::max_element(walk.begin() + begin, walk.begin() + end, {}, measure);

        EXPECT_EQ(search.farthest(begin, end, -1, measure), scanned - walk.begin()) << begin << " to " << end;
        EXPECT_EQ(search.farthest(begin, end, measure(*scanned), measure), std::nullopt);
    }
}

}  // namespace
}  // namespace penloom
