/*
 * Checks the offset, in millimetres from the middle of the drawable area, that puts a layer's
 * content against the edges or the centre an anchor names. The expected numbers are half the area
 * less half the content: the area is 190 by 277 mm, so a 60 mm figure at the right edge sits at 95
 * - 30 = 65. Positive y points down.
 */
#include "Penloom/document/layer/PositionAnchor.h"

#include "Penloom/document/layer/Layer.h"
#include "Penloom/geometry/Units.h"
#include "tests/support/GraphicsMatchers.h"

namespace penloom {
namespace {

using platform::Rect;
using enum PositionAnchor;

constexpr double kMM = pointsFromMillimeters(1);
constexpr Rect kA4WithMargins{10 * kMM, 10 * kMM, 190 * kMM, 277 * kMM};

testing::Matcher<LayerOffset> offsetNear(double x, double y) {
    return testing::FieldsAre(testing::DoubleNear(x, 0.005), testing::DoubleNear(y, 0.005));
}

TEST(PositionAnchorTest, ALayerTouchesTheEdgesThatTheAnchorNamesWhereverItIsNow) {
    const Layer figure({.body = LayerBody::calibration(), .transform = {.offset = {7, 9}}});
    const std::pair<PositionAnchor, LayerOffset> cases[] = {
        {topLeft, {-65, -108.5}},   {top, {0, -108.5}},   {topRight, {65, -108.5}},
        {left, {-65, 0}},           {center, {0, 0}},     {right, {65, 0}},
        {bottomLeft, {-65, 108.5}}, {bottom, {0, 108.5}}, {bottomRight, {65, 108.5}}};
    for (const auto& [anchor, offset] : cases)
        EXPECT_THAT(anchorOffset(anchor, figure, kA4WithMargins), offsetNear(offset.x, offset.y))
            << platform::caseName(anchor);
}

TEST(PositionAnchorTest, ScaleAndRotationCount) {
    const auto topLeftOf = [](double widthMM, double heightMM, const LayerTransform& transform) {
        const Rect content = Rect::centeredAt(kA4WithMargins.center(), {widthMM * kMM, heightMM * kMM});
        return anchorOffset(topLeft, content, transform, kA4WithMargins);
    };
    // Turned by 45 degrees, the 60 mm square spans 84.85 mm, so x is -(95 - 42.43) = -52.57.
    EXPECT_THAT(topLeftOf(60, 60, {.rotation = 45}), offsetNear(-52.57, -96.07));
    EXPECT_THAT(topLeftOf(60, 60, {.scale = 2}), offsetNear(-35, -78.5));
    EXPECT_THAT(topLeftOf(100, 50, {.rotation = 90}), offsetNear(-70, -88.5));
    // Content wider than the area overhangs on the right: its left edge still touches, at 100 - 95
    // = 5.
    EXPECT_THAT(topLeftOf(200, 60, {}), offsetNear(5, -108.5));
}

TEST(PositionAnchorTest, ContentOffTheCentreIsBroughtBack) {
    const Rect content = Rect::centeredAt(kA4WithMargins.center() + platform::Point{10 * kMM, 0}, {20, 20});
    // The content's centre lies 10 mm to the right; doubled and turned by 90 degrees that becomes
    // 20 mm down, which the offset undoes.
    EXPECT_THAT(anchorOffset(center, content, {2, 90}, kA4WithMargins), offsetNear(0, -20));
}

TEST(PositionAnchorTest, ContentWithoutAreaStaysInTheMiddle) {
    for (const Rect& content : {Rect::null(), Rect{5, 5, 100, 0}})
        EXPECT_EQ(anchorOffset(bottomRight, content, {}, kA4WithMargins), LayerOffset{});
}

}  // namespace
}  // namespace penloom
