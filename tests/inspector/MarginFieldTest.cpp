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
    EXPECT_NEAR(margin, 12.54, 1e-12);
    test::typeInto(field.field(), "1");
    QTest::keyClick(&field.field(), Qt::Key_Return);
    EXPECT_EQ(margin, 25.4);
    EXPECT_EQ(field.field().text(), "1.00 in");
    test::typeInto(field.field(), "-5");
    test::sendFocus(field.field(), QEvent::FocusOut);
    EXPECT_EQ(margin, 0);
    field.stepDown().click();
    EXPECT_EQ(margin, 0);

    // A change of unit replaces typed text.
    test::typeInto(field.field(), "7");
    field.setUnit(LengthUnit::millimeters);
    EXPECT_EQ(field.field().text(), "0.0 mm");
}

}  // namespace
}  // namespace penloom
