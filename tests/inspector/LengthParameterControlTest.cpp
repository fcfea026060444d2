/*
 * Runs the length control against a fixture that keeps one length in millimetres and counts the
 * writes and commits it receives. The control reads and stores through callbacks into that
 * fixture, while its text follows the display unit, which is a setting shared by the whole
 * process. Each test therefore sets the unit before it builds a control.
 */
#include "Penloom/inspector/LengthParameterControl.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/WidgetHelpers.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class LengthParameterControlTest : public testing::Test {
protected:
    std::unique_ptr<LengthParameterControl> makeControl() {
        return std::make_unique<LengthParameterControl>(
            "Width", platform::ClosedRange<double>{0, 300}, [this] { return millimeters; },
            [this](double written) {
                millimeters = written;
                ++writes;
            },
            [this] { ++commits; });
    }

    // No unit shows this value exactly: 0.49 in, for example, reads back as 12.446 mm, so a write
    // of the shown text would be noticed.
    double millimeters = 12.45;
    int writes = 0;
    int commits = 0;
};

constexpr LengthUnit kUnits[] = {LengthUnit::millimeters, LengthUnit::centimeters, LengthUnit::inches};

TEST_F(LengthParameterControlTest, ShowingALengthInAnyUnitNeverRewritesIt) {
    for (const LengthUnit unit : kUnits) {
        SCOPED_TRACE(platform::caseName(unit));
        AppSettings::setDisplayUnit(unit);
        const auto control = makeControl();
        QLineEdit& field = control->control().field();
        test::sendFocus(field, QEvent::FocusIn);
        test::sendFocus(field, QEvent::FocusOut);
        // Return on untouched text must not write either, though it is the key that enters a
        // value.
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(millimeters, 12.45);
        EXPECT_EQ(writes, 0);
    }
}

TEST_F(LengthParameterControlTest, TypedAndDraggedLengthsRoundTripInEveryUnit) {
    struct Case {
        LengthUnit unit;
        const char* typed;
        double storedMM;
        const char* shown;
    };
    // Rounding happens in the shown unit, before conversion: 1.234 cm becomes 1.23 cm and is
    // stored as 12.3 mm.
    const Case cases[] = {
        {LengthUnit::millimeters, "12.34", 12.3, "12.3 mm"},
        {LengthUnit::centimeters, "1.234", 12.3, "1.23 cm"},
        {LengthUnit::inches, "1", 25.4, "1.00 in"},
        {LengthUnit::inches, "20", 299.974, "11.81 in"},  // clamped to 300 mm in inches, then rounded
        {LengthUnit::inches, "0.001", 0.0254, "0.00 in"},  // small, but not 0 mm
        {LengthUnit::centimeters, "0.004", 0.04, "0.00 cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AppSettings::setDisplayUnit(c.unit);
        const auto control = makeControl();
        test::typeInto(control->control().field(), c.typed);
        QTest::keyClick(&control->control().field(), Qt::Key_Return);
        EXPECT_NEAR(millimeters, c.storedMM, 1e-9);
        EXPECT_EQ(control->control().text(), c.shown);
        EXPECT_EQ(commits, 1);
        // The fixture outlives the controls of the loop, so the count starts again for each case.
        commits = 0;
    }

    AppSettings::setDisplayUnit(LengthUnit::inches);
    const auto control = makeControl();
    // Changed behind the control's back, so the text is right only after refresh().
    millimeters = 25.4;
    control->refresh();
    EXPECT_EQ(control->control().text(), "1.00 in");
    // 0.493 in on a 0 to 11.811 in slider.
    test::drag(control->control().slider(), {static_cast<int>(std::lround(0.493 / (300 / 25.4) * 10'000))});
    // The slider has 10'000 steps: step 417 stands for about 0.4925 in, which rounds to 0.49 in,
    // or 12.446 mm.
    EXPECT_NEAR(millimeters, 12.446, 1e-9);
}

TEST_F(LengthParameterControlTest, FollowsTheDisplayUnitSetting) {
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    const auto control = makeControl();
    millimeters = 123.4;
    control->refresh();
    EXPECT_EQ(control->control().text(), "123.4 mm");
    AppSettings::setDisplayUnit(LengthUnit::centimeters);
    // Lets queued events run first, since the control may learn of the new unit through the event
    // loop.
    QApplication::processEvents();
    EXPECT_EQ(control->control().text(), "12.34 cm");
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace penloom
