/*
 * Pins the order in which transforms combine, along with inversion and the mapping of rectangles.
 */
#include "platform/graphics/AffineTransform.h"

#include "platform/graphics/Angle.h"
#include "tests/support/GraphicsMatchers.h"

namespace platform {
namespace {

using test::pointNear;

TEST(AffineTransformTest, ComposesInTheDocumentedOrderAndInverts) {
    const auto move = AffineTransform::translation(10, 0);
    // The argument of then() acts last: (1, 0) moves to (11, 0), then turns to (0, 11).
    EXPECT_THAT(move.then(AffineTransform::rotation(kPi / 2)).apply({1, 0}), pointNear({0, 11}));

    // Chained calls act on the point in reverse: (1, 1) scales to (2, 3), turns to (-3, 2) and
    // moves to (7, 2).
    const auto placed = move.rotated(kPi / 2).scaled(2, 3);
    EXPECT_THAT(placed.apply({1, 1}), pointNear({7, 2}));
    EXPECT_THAT(placed.inverted().value().apply({7, 2}), pointNear({1, 1}));
    EXPECT_THAT(placed.applyToRect({0, 0, 1, 1}), test::rectNear({7, 0, 3, 2}));
    EXPECT_EQ(AffineTransform::scaling(0, 1).inverted(), std::nullopt);
}

}  // namespace
}  // namespace platform
