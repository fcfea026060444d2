/*
 * Checks how Rect treats negative sizes, null and empty results, and its edges.
 */
#include "platform/graphics/Rect.h"

#include "tests/support/GraphicsMatchers.h"

namespace platform {
namespace {

TEST(RectTest, NullIsTheResultOfNoOverlapAndAddsNothing) {
    const Rect square{0, 0, 10, 10};
    // The negative size spans 5 to 15 on both axes, so the overlap with 0 to 10 is 5 to 10.
    EXPECT_EQ(square.intersection({15, 15, -10, -10}), (Rect{5, 5, 5, 5}));
    EXPECT_TRUE(square.intersection({11, 0, 5, 5}).isNull());
    EXPECT_TRUE(square.inset(6, 0).isNull());
    // Taking 5 from both sides of a width of 10 leaves 0, which is empty but still has a place;
    // taking 6 leaves nothing.
    EXPECT_TRUE(square.inset(5, 0).isEmpty());
    EXPECT_FALSE(square.inset(5, 0).isNull());
    EXPECT_EQ(Rect::null().united(square), square);
    EXPECT_EQ(square.united({-5, 5, 1, 20}), (Rect{-5, 0, 15, 25}));
}

TEST(RectTest, HoldsItsMinimumEdgesOnly) {
    const Rect flipped{10, 10, -10, -10};
    EXPECT_TRUE(flipped.contains(Point{0, 0}));
    // The span is 0 to 10, and the maximum edge 10 is outside for points, though an equal
    // rectangle is contained.
    EXPECT_FALSE(flipped.contains(Point{10, 5}));
    EXPECT_FALSE(flipped.contains(Point{NAN, 5}));
    EXPECT_TRUE(flipped.contains(Rect{0, 0, 10, 10}));
}

}  // namespace
}  // namespace platform
