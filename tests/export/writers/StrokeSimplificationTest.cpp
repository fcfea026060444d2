/*
 * Checks that simplifying a stroke drops the points lying within a tolerance of the line that
 * replaces them and keeps the rest in order.
 */
#include "Penloom/export/writers/StrokeSimplification.h"

#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using platform::Point;

TEST(StrokeSimplificationTest, KeepsWhatThePenWouldMiss) {
    struct Case {
        const char* name;
        Polyline stroke;
        Polyline kept;
    };
    // With a tolerance of 1, a distance of exactly 1 still counts as within. Distance is measured
    // to the segment, not to the endless line through it; otherwise the turning point at 10 would
    // vanish when a stroke doubles back to 5. Of two points equally far off, the first is kept.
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

}  // namespace
}  // namespace penloom
