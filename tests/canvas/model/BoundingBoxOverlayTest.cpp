/*
 * Checks where the handles of layers and masks lie, from the size, scale, rotation and offset they
 * are given. Positions are in points from the page's middle, because the origin used here puts the
 * middle of the drawable area at zero. Layers need their path finished before a layout is taken,
 * which the shared helper sees to; masks are laid out from their values alone.
 */
#include "Penloom/canvas/model/BoundingBoxOverlay.h"
#include "Penloom/geometry/Units.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

namespace penloom {
namespace {
using namespace platform;
using namespace BoundingBoxOverlay;
using test::pointNear;

constexpr Rect kDrawable{20, 20, 560, 760};
constexpr Point kOrigin{-300, -400};

std::optional<HandleLayout> layoutOf(const LayerAttributes& attributes, double scale = 1) {
    const Layer layer(attributes);
    // Waits for the layer's path, so that the layout is that of the finished figure and does not
    // depend on how far the work has got.
    test::settledPath(layer, kDrawable);
    return handleLayout(layer, kDrawable, kOrigin, scale);
}

/// A drawing of 40 by 20 mm in the middle of the page.
LayerAttributes drawing(LayerTransform transform = {}) {
    return {.body = test::svgLayer().body, .transform = transform};
}

Point millimeters(double x, double y) {
    return {pointsFromMillimeters(x), pointsFromMillimeters(y)};
}

TEST(BoundingBoxOverlayTest, BoxIsScaledTurnedAndMoved) {
    const auto box = layoutOf(drawing({.scale = 2, .rotation = 90, .offset = {10, 5}}));
    ASSERT_TRUE(box);
    EXPECT_THAT(box->center, pointNear(millimeters(10, 5)));
    // The half size is 20 by 10 mm, doubled to 40 by 20. The top left corner (-40, -20) turned by
    // 90 degrees becomes (20, -40), and the offset of (10, 5) brings it to (30, -35). The corners
    // keep their order from the unturned box, so the first one is now at the top right.
    EXPECT_THAT(box->corners, testing::ElementsAre(pointNear(millimeters(30, -35)), pointNear(millimeters(30, 45)),
                                                   pointNear(millimeters(-10, 45)), pointNear(millimeters(-10, -35))));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_THAT(box->midpoints[i], pointNear((box->corners[i] + box->corners[(i + 1) % 4]) / 2));
    // The lengths follow the scale but not the rotation: the width stays that of the box's own top
    // edge.
    EXPECT_NEAR(box->edgeLengthsMM.width, 80, 1e-9);
    EXPECT_NEAR(box->edgeLengthsMM.height, 40, 1e-9);
}

TEST(BoundingBoxOverlayTest, KnobKeepsItsDistanceOnScreenAndPointsOutwards) {
    const struct {
        LayerTransform transform;
        double scale;
        Point fromTopEdge;
    } cases[] = {{{}, 2, {0, -28}},
                 {{}, 0.5, {0, -112}},
                 {{.rotation = 180}, 1, {0, 56}},
                 {{.rotation = 90}, 1, {56, 0}},
                 {{.scale = -1}, 1, {0, 56}}};
    for (const auto& c : cases) {
        const HandleLayout box = layoutOf(drawing(c.transform), c.scale).value();
        EXPECT_THAT(box.rotationHandle - box.midpoints[0], pointNear(c.fromTopEdge));
    }
    // A mask without width has a top edge of no length, which gives no direction. Turned by 170
    // degrees, its top lies at about (0.87, 4.92) mm, below the middle, and the knob is expected
    // straight down.
    const HandleLayout sliver = maskHandleLayout({.sizeMM = {0, 10}, .rotationDegrees = 170}, 1);
    EXPECT_THAT(sliver.rotationHandle - sliver.midpoints[0], pointNear({0, 56}));
}

TEST(BoundingBoxOverlayTest, HiddenAndEmptyLayersHaveNone) {
    LayerAttributes hidden = drawing();
    hidden.isVisible = false;
    EXPECT_FALSE(layoutOf(hidden));
    EXPECT_FALSE(layoutOf({.body = test::FixedPattern().body()}));
}

TEST(BoundingBoxOverlayTest, OnlyTextsAndMasksHaveMidpointHandles) {
    EXPECT_TRUE(layoutOf(test::textLayer()).value().showsMidpointHandles);
    EXPECT_FALSE(layoutOf(test::patternLayer()).value().showsMidpointHandles);
    EXPECT_FALSE(layoutOf(drawing()).value().showsMidpointHandles);

    const HandleLayout mask = maskHandleLayout({.offsetMM = {5, 0}, .sizeMM = {20, 10}}, 2);
    EXPECT_TRUE(mask.showsMidpointHandles);
    // The mask is centred on its offset, so the corner is at 5 - 10 = -5 across and 0 - 5 = -5
    // down.
    EXPECT_THAT(mask.corners[0], pointNear(millimeters(-5, -5)));
    EXPECT_THAT(mask.rotationHandle, pointNear(millimeters(5, -5) - Point{0, 28}));
}

TEST(BoundingBoxOverlayTest, OutlineIsTheBoxOrItsInscribedEllipse) {
    const Quad turned{{{10, -20}, {10, 20}, {-10, 20}, {-10, -20}}};
    // The box is 20 by 40 and turned, so its outline measures 2 * (20 + 40) = 120.
    EXPECT_NEAR(test::inkLength(outlinePath(turned, false)), 120, 1e-9);
    const Path ellipse = outlinePath(turned, true);
    EXPECT_EQ(test::verbCount(ellipse, PathVerb::line), 96U);
    // The half axes are 10 and 20, so a point on the ellipse has x / 10 and y / 20 at a distance
    // of 1 from zero. This holds for the ends of the 96 lines, not for the points between them.
    for (const Point p : ellipse.points())
        EXPECT_NEAR(std::hypot(p.x / 10, p.y / 20), 1, 1e-9);
    // Three corners are no box, and the outline is then an empty path instead of a guess.
    EXPECT_TRUE(outlinePath(std::span(turned).first(3), true).isEmpty());
}

}  // namespace
}  // namespace penloom
