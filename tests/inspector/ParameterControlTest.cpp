#include "Penloom/inspector/ParameterControl.h"

#include "Penloom/document/pipeline/HeldKey.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/WidgetHelpers.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace penloom {
namespace {

class ParameterControlTest : public testing::Test {
protected:
    ParameterControl& makeControl(ParameterControlModel model) {
        control = std::make_unique<ParameterControl>(
            "Size", std::move(model), [this] { return value; },
            [this](double written) {
                value = written;
                writes.push_back(written);
            },
            [this] { ++commits; });
        return *control;
    }

    /// A control of one decimal, showing 5.0, in an active window that takes the undo keys, its field focused.
    ParameterControl& makeFocusedControlInAWindow() {
        ParameterControl& row = makeControl({.range = {0, 10}, .format = {1}});
        window = std::make_unique<test::WindowWithUndoKeys>(control.release());
        EXPECT_TRUE(window->isActive());
        row.field().setFocus();
        return row;
    }

    double value = 5;
    std::vector<double> writes;
    int commits = 0;
    std::unique_ptr<ParameterControl> control;
    std::unique_ptr<test::WindowWithUndoKeys> window;
};

TEST_F(ParameterControlTest, ReturnCommitsOnceEvenWhenTheFieldIsLeftAfterwards) {
    ParameterControl& row = makeControl({.range = {0, 10}, .format = {1}});
    EXPECT_EQ(row.text(), "5.0");
    test::typeInto(row.field(), "7,25");
    QTest::keyClick(&row.field(), Qt::Key_Return);
    test::sendFocus(row.field(), QEvent::FocusOut);
    EXPECT_EQ(writes, std::vector<double>{7.3});
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(row.text(), "7.3");
}

// Once a value has been entered, Ctrl+Z and Ctrl+Shift+Z reach the window's Undo and Redo; while text is being typed,
// the field undoes the typing first.
TEST_F(ParameterControlTest, UndoKeysGoToTheWindowUnlessTextIsBeingTyped) {
    ParameterControl& row = makeFocusedControlInAWindow();

    test::typeInto(row.field(), "7");
    QTest::keyClick(&row.field(), Qt::Key_Return);
    ASSERT_TRUE(row.field().hasFocus());
    QTest::keyClick(&row.field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->undos, 1);
    QTest::keyClick(&row.field(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->redos, 1);

    QTest::keyClick(&row.field(), Qt::Key_9);
    ASSERT_NE(row.text(), "7.0");
    QTest::keyClick(&row.field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->undos, 1);
    EXPECT_EQ(row.text(), "7.0");
}

// Typing undone in the field leaves it as it was: the next Ctrl+Z and Ctrl+Shift+Z are the window's, and leaving the
// field commits nothing.
TEST_F(ParameterControlTest, OnceTheTypingIsUndoneTheUndoKeysGoToTheWindow) {
    ParameterControl& row = makeFocusedControlInAWindow();

    QTest::keyClick(&row.field(), Qt::Key_End);
    QTest::keyClick(&row.field(), Qt::Key_7);
    ASSERT_EQ(row.text(), "5.07");
    QTest::keyClick(&row.field(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(row.text(), "5.0");
    EXPECT_EQ(window->undos, 0);
    QTest::keyClick(&row.field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->undos, 1);
    QTest::keyClick(&row.field(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->redos, 1);
    EXPECT_EQ(row.text(), "5.0");
    window->other->setFocus();
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(commits, 0);
}

TEST_F(ParameterControlTest, TabbingThroughWritesNothingAndUnusableTextFallsBack) {
    ParameterControl& row = makeControl({.range = {0, 10}, .format = {2}});
    value = 0.126;  // shown rounded as 0.13: leaving the field must not store that
    row.refresh();
    test::sendFocus(row.field(), QEvent::FocusIn);
    test::sendFocus(row.field(), QEvent::FocusOut);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(commits, 0);

    test::typeInto(row.field(), "abc");
    test::sendFocus(row.field(), QEvent::FocusOut);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(row.text(), "0.13");
}

TEST_F(ParameterControlTest, ADragWritesEveryStepAndCommitsOnceAtTheEnd) {
    ParameterControl& row = makeControl({.range = {0, 10}, .isInteger = true});
    test::drag(row.slider(), {1000, 2400, 5000, 7500, 9000});
    EXPECT_EQ(writes, (std::vector<double>{1, 2, 5, 8, 9}));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(row.text(), "9");

    // A key press is a whole change of its own.
    QTest::keyClick(&row.slider(), Qt::Key_Left);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(writes.size(), 6U);
}

// A key held on the slider repeats its press: from the first repeat the presses are one series, for the layer's
// pictures as a drag's motions are, until the key is let go, the slider loses the focus or goes away. Each press still
// writes and commits.
TEST_F(ParameterControlTest, AKeyThatRepeatsOnTheSliderIsHeldUntilItIsLetGo) {
    const auto send = [](QWidget& slider, QEvent::Type type, bool isRepeat) {
        QKeyEvent event(type, Qt::Key_PageUp, Qt::NoModifier, QString(), isRepeat);
        QApplication::sendEvent(&slider, &event);
    };
    const struct {
        const char* name;
        std::function<void(ParameterControl&)> letGo;
    } endings[] = {
        {"the release", [&](ParameterControl& row) { send(row.slider(), QEvent::KeyRelease, false); }},
        {"the focus gone", [](ParameterControl& row) { test::sendFocus(row.slider(), QEvent::FocusOut); }},
        {"the slider hidden", [](ParameterControl& row) { row.slider().hide(); }},
        {"the slider gone", [this](ParameterControl&) { control.reset(); }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        value = 1;
        writes.clear();
        commits = 0;
        ParameterControl& row = makeControl({.range = {0, 100}, .isInteger = true});
        row.show();
        send(row.slider(), QEvent::KeyPress, false);
        EXPECT_FALSE(HeldKey::isHeld()) << "a press alone";
        send(row.slider(), QEvent::KeyRelease, false);
        send(row.slider(), QEvent::KeyPress, false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            send(row.slider(), QEvent::KeyRelease, true);
            send(row.slider(), QEvent::KeyPress, true);
            EXPECT_TRUE(HeldKey::isHeld()) << "repeat " << repeat;
        }
        EXPECT_EQ(writes.size(), 5U);
        EXPECT_EQ(commits, 5);
        ending.letGo(row);
        EXPECT_FALSE(HeldKey::isHeld());
    }
}

TEST_F(ParameterControlTest, EveryArrowAndPageKeyOnTheSliderChangesTheValue) {
    // Ranges where a hundredth of the slider is less than the value's smallest kept change.
    const struct {
        const char* name;
        ParameterControlModel model;
        double start;
        double smallest;
    } cases[] = {
        {"whole numbers 1 to 20", {.range = {1, 20}, .isInteger = true}, 5, 1},
        {"whole numbers 0 to 4", {.range = {0, 4}, .isInteger = true}, 2, 1},
        {"one decimal 0 to 1", {.range = {0, 1}, .format = {1}}, 0.5, 0.1},
        {"two decimals 0 to 0.5", {.range = {0, 0.5}, .format = {2}}, 0.2, 0.01},
        {"whole numbers 1 to 1000", {.range = {1, 1000}, .isInteger = true}, 500, 1},
    };
    const struct {
        Qt::Key key;
        double direction;
    } keys[] = {{Qt::Key_Right, 1}, {Qt::Key_Up, 1}, {Qt::Key_PageUp, 1},
                {Qt::Key_Left, -1}, {Qt::Key_Down, -1}, {Qt::Key_PageDown, -1}};
    for (const auto& c : cases)
        for (const auto& press : keys) {
            SCOPED_TRACE(std::string(c.name) + " key " + std::to_string(press.key));
            value = c.start;
            ParameterControl& row = makeControl(c.model);
            for (int i = 0; i < 2; ++i) {
                const double before = value;
                QTest::keyClick(&row.slider(), press.key);
                EXPECT_GE((value - before) * press.direction, c.smallest * (1 - 1e-9));
            }
        }
}

TEST_F(ParameterControlTest, AValueChangedElsewhereIsShownButTypingSurvivesOtherUpdates) {
    ParameterControl& row = makeControl({.range = {0, 10}, .format = {1, " mm"}});
    test::typeInto(row.field(), "3");
    row.refresh();  // the value is what it was: the typed text stays
    EXPECT_EQ(row.text(), "3");
    value = 12.34;
    row.refresh();
    EXPECT_EQ(row.text(), "12.3 mm");
    EXPECT_TRUE(writes.empty());
}

// A refresh of an unchanged value leaves the field alone only while it shows that value's text in the current format.
TEST_F(ParameterControlTest, ARefreshShowsTheValueAgainWhereTheFieldNoLongerShowsItsText) {
    const struct {
        const char* name;
        std::function<void(ParameterControl&)> change;
        const char* shown;
    } cases[] = {
        {"value changed elsewhere", [this](ParameterControl&) { value = 7; }, "7.0 mm"},
        {"text replaced by code", [](ParameterControl& row) { row.field().setText("junk"); }, "5.0 mm"},
        {"format changed", [](ParameterControl& row) { row.setModel({.range = {0, 10}, .format = {2, " mm"}}); },
         "5.00 mm"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        value = 5;
        ParameterControl& row = makeControl({.range = {0, 10}, .format = {1, " mm"}});
        row.refresh();
        each.change(row);
        row.refresh();
        EXPECT_EQ(row.text().toStdString(), each.shown);
    }
    EXPECT_TRUE(writes.empty());
}

// A new format that comes while the user types waits for the typing; once that is undone, a refresh shows it.
TEST_F(ParameterControlTest, ANewFormatThatCameWhileTypingIsShownOnceTheTypingIsUndone) {
    ParameterControl& row = makeFocusedControlInAWindow();
    QTest::keyClick(&row.field(), Qt::Key_End);
    QTest::keyClick(&row.field(), Qt::Key_7);
    row.setModel({.range = {0, 10}, .format = {2}});
    EXPECT_EQ(row.text(), "5.07");
    QTest::keyClick(&row.field(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(row.text(), "5.0");
    row.refresh();
    EXPECT_EQ(row.text(), "5.00");
    EXPECT_TRUE(writes.empty());
}

// The field and the slider are named after the row's label for assistive tools, and renamed with it.
TEST_F(ParameterControlTest, TheFieldAndTheSliderAreNamedAfterTheLabel) {
    ParameterControl& row = makeControl({.range = {0, 10}, .format = {1}});
    for (const QString& label : {QString("Width"), QString("Width"), QString("Height")}) {
        row.setLabel(label);
        EXPECT_EQ(row.field().accessibleName(), label);
        EXPECT_EQ(row.slider().accessibleName(), label);
    }
}

TEST_F(ParameterControlTest, EscapeGivesUpTheTypedText) {
    ParameterControl& row = makeControl({.range = {0, 10}, .format = {1}});
    test::typeInto(row.field(), "9");
    QTest::keyClick(&row.field(), Qt::Key_Escape);
    test::sendFocus(row.field(), QEvent::FocusOut);
    EXPECT_EQ(row.text(), "5.0");
    EXPECT_TRUE(writes.empty());
}

}  // namespace
}  // namespace penloom
