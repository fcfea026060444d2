#include "Penloom/widgets/WheelGuard.h"

#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace penloom {
namespace {

/// A panel taller than its scroll area, holding a slider, a menu button and a number box. The guard is there before
/// the widgets, as in the application.
class WheelGuardTest : public testing::Test {
protected:
    WheelGuardTest() {
        qApp->installEventFilter(&guard);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        slider->setRange(0, 100);
        slider->setValue(50);
        combo->addItems({"One", "Two", "Three"});
        spinBox->setValue(50);
        column->addWidget(slider);
        column->addWidget(combo);
        column->addWidget(spinBox);
        column->addSpacing(2000);
        area.setWidget(content);
        area.resize(200, 200);
        area.show();
        QApplication::setActiveWindow(&area);
        area.setFocus();  // not the first control, which activating the window focuses
    }
    ~WheelGuardTest() override { qApp->removeEventFilter(&guard); }

    WheelGuard guard;
    QScrollArea area;
    QSlider* slider = new QSlider(Qt::Horizontal);
    QComboBox* combo = new QComboBox;
    QSpinBox* spinBox = new QSpinBox;
};

// A menu button or number box would take the focus from the wheel itself and then let the next notches through.
TEST_F(WheelGuardTest, TheWheelOverAControlWithoutFocusScrollsThePanel) {
    for (QWidget* control : std::initializer_list<QWidget*>{slider, combo, spinBox}) {
        SCOPED_TRACE(control->metaObject()->className());
        area.verticalScrollBar()->setValue(0);
        test::turnWheelOver(*control);
        test::turnWheelOver(*control);
        EXPECT_GT(area.verticalScrollBar()->value(), 0);
        EXPECT_FALSE(control->hasFocus());
    }
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(spinBox->value(), 50);
}

TEST_F(WheelGuardTest, AControlClickedOrTabbedIntoTakesTheWheel) {
    slider->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(slider->hasFocus());
    test::turnWheelOver(*slider);
    EXPECT_NE(slider->value(), 50);

    combo->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    test::turnWheelOver(*combo);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

// Focus that the window gives when it opens, or that code gives, is not the user's choice of a control.
TEST_F(WheelGuardTest, AControlFocusedWithoutTheUserScrollsThePanel) {
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason})
        for (QWidget* control : std::initializer_list<QWidget*>{slider, combo, spinBox}) {
            SCOPED_TRACE(control->metaObject()->className());
            area.setFocus();
            area.verticalScrollBar()->setValue(0);
            control->setFocus(reason);
            ASSERT_TRUE(control->hasFocus());
            test::turnWheelOver(*control);
            EXPECT_GT(area.verticalScrollBar()->value(), 0);
        }
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(spinBox->value(), 50);
}

TEST_F(WheelGuardTest, AnEditableMenuButtonTakesTheWheelOnceItsFieldIsClickedInto) {
    combo->setEditable(true);
    test::turnWheelOver(*combo);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->lineEdit()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    test::turnWheelOver(*combo);
    EXPECT_EQ(combo->currentIndex(), 1);
}

// A click that reaches a window before it is active focuses the control only once the window is.
TEST_F(WheelGuardTest, AControlClickedBeforeItsWindowWasActiveTakesTheWheel) {
    QApplication::setActiveWindow(nullptr);
    QTest::mouseClick(spinBox, Qt::LeftButton);
    QApplication::setActiveWindow(&area);
    ASSERT_TRUE(spinBox->hasFocus());
    test::turnWheelOver(*spinBox);
    EXPECT_NE(spinBox->value(), 50);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

// A menu button keeps the wheel once the user has opened its menu, whose list takes the focus meanwhile.
TEST_F(WheelGuardTest, AMenuButtonKeepsTheWheelAfterItsMenuCloses) {
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(combo->hasFocus());
    test::turnWheelOver(*combo);
    EXPECT_EQ(combo->currentIndex(), 1);
}

}  // namespace
}  // namespace penloom
