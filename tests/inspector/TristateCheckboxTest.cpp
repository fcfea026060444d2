/*
 * Checks the three-state checkbox as a display of a state its owner sets: a click runs the
 * callback and leaves the state alone. Colours are compared on the rendered widget, and a free
 * function derives a group's state from its counts.
 */
#include "Penloom/inspector/TristateCheckbox.h"

#include "tests/support/WidgetHelpers.h"

#include <QTest>
#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(TristateCheckboxTest, AClickRunsTheActionOnceAndChangesNothingByItself) {
    int clicks = 0;
    TristateCheckbox box(TristateState::mixed, [&] { ++clicks; });
    QTest::mouseClick(&box, Qt::LeftButton, {}, {1, 1});  // the corner, outside the drawn square
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.state(), TristateState::mixed);
    // The space key must run the same action as the mouse, once per press.
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
}

TEST(TristateCheckboxTest, OffIsDimmedAndTheOtherStatesTakeTheAccent) {
    EXPECT_FALSE(TristateCheckbox::usesAccent(TristateState::off));
    EXPECT_TRUE(TristateCheckbox::usesAccent(TristateState::mixed));
    EXPECT_TRUE(TristateCheckbox::usesAccent(TristateState::on));
    TristateCheckbox box(TristateState::off, [] {});
    // grab() renders the widget without showing it, and the sampled point is the same for both
    // states, so a difference comes from the state.
    const QColor offCentre = box.grab().toImage().pixelColor(4, 8);
    box.setState(TristateState::on);
    const QColor onCentre = box.grab().toImage().pixelColor(4, 8);
    box.setState(TristateState::mixed);
    const QImage mixed = box.grab().toImage();
    EXPECT_NE(offCentre, onCentre);
    // The mixed bar crosses the middle; the check mark leaves the middle's left part filled.
    EXPECT_NE(mixed.pixelColor(8, 8), mixed.pixelColor(8, 4));
}

TEST(TristateCheckboxTest, GroupStateFromItsMembers) {
    EXPECT_EQ(tristateState(0, 3), TristateState::off);
    EXPECT_EQ(tristateState(2, 3), TristateState::mixed);
    EXPECT_EQ(tristateState(3, 3), TristateState::on);
    // With no members, none and all are the same count; the result must be off.
    EXPECT_EQ(tristateState(0, 0), TristateState::off);
}

}  // namespace
}  // namespace penloom
