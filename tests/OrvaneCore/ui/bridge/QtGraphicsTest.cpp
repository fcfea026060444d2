/*
 * Checks the conversions between the platform's graphics types and Qt's by comparing results
 * computed on each side.
 */
#include "OrvaneCore/ui/bridge/QtGraphics.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(QtGraphicsTest, APathAndATransformMeanTheSameOnBothSides) {
    platform::Path path;
    path.moveTo({1, 2});
    path.quadTo({9, -8}, {12, 3});
    path.lineTo({4, 5});
    path.close();
    // This curve follows close() without a moveTo, so it depends on where each side puts the
    // current point after closing.
    path.cubicTo({-9, 4}, {-3, 20}, {2, 6});
    const auto transform = platform::AffineTransform::rotation(0.5).scaled(2, 3).translated(4, 5);

    // One box comes from transforming before the conversion, the other from converting first and
    // letting Qt transform.
    const QRectF expected = toQt(path.transformed(transform).boundingBox());
    const QRectF bounds = toQt(transform).map(toQt(path)).boundingRect();
    EXPECT_NEAR(QLineF(bounds.topLeft(), expected.topLeft()).length(), 0, 1e-9);
    EXPECT_NEAR(QLineF(bounds.bottomRight(), expected.bottomRight()).length(), 0, 1e-9);
    EXPECT_TRUE(toQt(platform::Rect::null()).isNull());
}

TEST(QtGraphicsTest, ColoursKeepTheirBytesAndAreHeldInRange) {
    for (int byte = 0; byte <= 255; ++byte) {
        const QColor color(byte, 255 - byte, 7, byte);
        EXPECT_EQ(toQt(fromQt(color)), color);
    }
    // Below 0 becomes 0, above 1 becomes 255, and NaN counts as 0.
    EXPECT_EQ(toQt(platform::Color{-1, 2, NAN, 1}), QColor(0, 255, 0));
}

TEST(QtGraphicsTest, DashesAreConvertedToPenWidths) {
    // Qt measures dashes in pen widths: 6 / 2 = 3 and 1 / 2 = 0.5. A lone 6 also serves as its own
    // gap, and a pattern of zeros gives a solid line.
    EXPECT_THAT(toQt(platform::StrokeStyle{.width = 2, .dash = {6, 1}}).dashPattern(), testing::ElementsAre(3, 0.5));
    EXPECT_THAT(toQt(platform::StrokeStyle{.width = 2, .dash = {6}}).dashPattern(), testing::ElementsAre(3, 3));
    EXPECT_EQ(toQt(platform::StrokeStyle{.dash = {0, 0}}).style(), Qt::SolidLine);
}

}  // namespace
}  // namespace orvane
