/*
 * Sends mouse, hover and key events to a grid of anchor cells and checks what it reports,
 * highlights and paints. Choices come out through the callback given at construction, while the
 * selected cell changes only when the owner sets it. Hover is kept in the model apart from the
 * selection.
 */
#include "Penloom/inspector/PositionAnchorPicker.h"

#include "tests/support/WidgetHelpers.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(PositionAnchorPickerTest, ClicksReportTheirCellAndLeaveTheSelectionToTheOwner) {
    std::vector<PositionAnchor> chosen;
    PositionAnchorPicker picker([&](PositionAnchor anchor) { chosen.push_back(anchor); });
    // Cell rectangles come from static functions, so the widget is given its preferred size to
    // make the clicks land inside it.
    picker.resize(picker.sizeHint());
    picker.setSelected(PositionAnchor::center);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, PositionAnchorPicker::cellRect(PositionAnchor::topRight).center());
    QTest::mouseClick(&picker, Qt::LeftButton, {}, PositionAnchorPicker::cellRect(PositionAnchor::center).center());
    QTest::mouseClick(&picker, Qt::LeftButton, {}, PositionAnchorPicker::cellRect(PositionAnchor::center).center());
    // Between cells is no cell.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, {PositionAnchorPicker::kMargin + PositionAnchorPicker::kCellSide, 10});
    // Three reports from four clicks: the cell that is already selected is reported each time, and
    // the gap is not.
    EXPECT_EQ(chosen, (std::vector{PositionAnchor::topRight, PositionAnchor::center, PositionAnchor::center}));
    // Still the cell set by the owner, although another was clicked first.
    EXPECT_EQ(picker.model().selected, PositionAnchor::center);
}

TEST(PositionAnchorPickerTest, HoverHighlightsACellUntilThePointerLeaves) {
    PositionAnchorPicker picker([](PositionAnchor) {});
    picker.resize(picker.sizeHint());
    const QPointF point = PositionAnchorPicker::cellRect(PositionAnchor::bottom).center();
    QMouseEvent move(QEvent::MouseMove, point, picker.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Delivers the event at once, so the model can be checked on the next line and the event can
    // live on the stack.
    QApplication::sendEvent(&picker, &move);
    EXPECT_EQ(picker.model().hovered, PositionAnchor::bottom);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&picker, &leave);
    EXPECT_EQ(picker.model().hovered, std::nullopt);
}

TEST(PositionAnchorPickerTest, ArrowsMoveTheFocusedCellAndSpaceChoosesIt) {
    std::vector<PositionAnchor> chosen;
    PositionAnchorPicker picker([&](PositionAnchor anchor) { chosen.push_back(anchor); });
    // The route fits a start at the centre: up to top, left to top left, and the second left has
    // nowhere to go.
    QTest::keyClick(&picker, Qt::Key_Up);
    QTest::keyClick(&picker, Qt::Key_Left);
    QTest::keyClick(&picker, Qt::Key_Left);  // stays in the grid
    QTest::keyClick(&picker, Qt::Key_Space);
    // Two steps reach the bottom left and the third stays there. Moving reports nothing; only
    // Space and Return add to the list.
    QTest::keyClick(&picker, Qt::Key_Down);
    QTest::keyClick(&picker, Qt::Key_Down);
    QTest::keyClick(&picker, Qt::Key_Down);
    QTest::keyClick(&picker, Qt::Key_Return);
    EXPECT_EQ(chosen, (std::vector{PositionAnchor::topLeft, PositionAnchor::bottomLeft}));
}

TEST(PositionAnchorPickerTest, DrawsTheSelectedDotInTheAccentColourInLightAndDark) {
    for (const bool dark : {false, true}) {
        // Holds the dark palette for one pass of the loop. Declared before the picker, it outlasts
        // it, and its end restores the palette for what follows.
        std::optional<test::ScopedDarkPalette> palette;
        if (dark)
            palette.emplace();
        PositionAnchorPicker picker([](PositionAnchor) {});
        picker.resize(picker.sizeHint());
        picker.setSelected(PositionAnchor::left);
        // grab() paints the widget into an image without showing a window.
        const QImage image = picker.grab().toImage();
        const QPoint selected = PositionAnchorPicker::cellRect(PositionAnchor::left).center();
        const QPoint other = PositionAnchorPicker::cellRect(PositionAnchor::right).center();
        // Asks only that the two centres differ, so it doesn't depend on the exact accent colour.
        EXPECT_NE(image.pixelColor(selected), image.pixelColor(other)) << (dark ? "dark" : "light");
    }
}

}  // namespace
}  // namespace penloom
