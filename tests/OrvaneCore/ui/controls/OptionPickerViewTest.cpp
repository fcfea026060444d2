/*
 * Ties a picker to a published selection and checks that changes pass both ways.
 */
#include "OrvaneCore/ui/controls/OptionPickerView.h"

#include "tests/support/WidgetHelpers.h"

#include <QTest>
#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(OptionPickerViewTest, ReadsAndWritesTheSelectionAtAFixedWidth) {
    platform::Published<int> selection(20);
    // Each option is labelled with that many x's, so the text's length tells which one is shown.
    OptionPickerView<int> picker(selection, {10, 20, 30}, 90, [](int option) { return QString(option, u'x'); });
    picker.show();
    EXPECT_EQ(picker.currentText().size(), 20);
    EXPECT_EQ(picker.width(), 90);

    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(selection.value(), 30);

    selection.set(10);
    EXPECT_EQ(picker.currentText().size(), 10);
    // A value outside the options shows as blank and is not overwritten.
    selection.set(99);
    EXPECT_EQ(picker.currentText(), "");
    EXPECT_EQ(selection.value(), 99);
}

}  // namespace
}  // namespace orvane
