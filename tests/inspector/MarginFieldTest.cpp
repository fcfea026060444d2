/*
 * Exercises a margin field whose margin lives in a local variable in millimetres and is reached
 * through a getter and a setter. The first test follows one margin through steps, typed text and a
 * change of unit, each part starting from the value the last one left. The second puts the field
 * in a window to see which of the two answers the undo keys.
 */
#include "Penloom/inspector/MarginField.h"

#include "Penloom/foundation/AppSettings.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/WidgetHelpers.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(MarginFieldTest, TypedAndSteppedMarginsInTheDisplayUnit) {
    AppSettings::setDisplayUnit(LengthUnit::inches);
    double margin = 10;
    int writes = 0;
    MarginField field("Top", [&] { return margin; }, [&](double value) {
        margin = value;
        ++writes;
    });
    EXPECT_EQ(field.field().text(), "0.39 in");
    // Leaving the field unchanged keeps the unrounded margin.
    test::sendFocus(field.field(), QEvent::FocusOut);
    EXPECT_EQ(writes, 0);

    field.stepUp().click();
    // A step is 0.1 in, or 2.54 mm, added to the stored 10 mm and not to the shown 0.39 in.
    EXPECT_NEAR(margin, 12.54, 1e-12);
    test::typeInto(field.field(), "1");
    QTest::keyClick(&field.field(), Qt::Key_Return);
    EXPECT_EQ(margin, 25.4);
    EXPECT_EQ(field.field().text(), "1.00 in");
    test::typeInto(field.field(), "-5");
    test::sendFocus(field.field(), QEvent::FocusOut);
    // Negative text is clamped to 0, and the step down below cannot go under it.
    EXPECT_EQ(margin, 0);
    field.stepDown().click();
    EXPECT_EQ(margin, 0);

    // A change of unit replaces typed text.
    test::typeInto(field.field(), "7");
    field.setUnit(LengthUnit::millimeters);
    EXPECT_EQ(field.field().text(), "0.0 mm");
}

// The field's own undo takes the typing back; then Ctrl+Z and Ctrl+Shift+Z are the window's.
TEST(MarginFieldTest, OnceTheTypingIsUndoneTheUndoKeysGoToTheWindow) {
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    double margin = 10;
    int writes = 0;
    auto* field = new MarginField("Top", [&] { return margin; }, [&](double) { ++writes; });
    test::WindowWithUndoKeys window(field);
    // Key focus needs an active window; without it the key presses below would prove nothing.
    ASSERT_TRUE(window.isActive());
    field->field().setFocus();
    const QString shown = field->field().text();

    // Moves the cursor to the end, so the 7 is added to the text and does not replace it.
    QTest::keyClick(&field->field(), Qt::Key_End);
    QTest::keyClick(&field->field(), Qt::Key_7);
    QTest::keyClick(&field->field(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(field->field().text(), shown);
    EXPECT_EQ(window.undos, 0);
    QTest::keyClick(&field->field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.undos, 1);
    QTest::keyClick(&field->field(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.redos, 1);
    window.other->setFocus();
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace penloom
