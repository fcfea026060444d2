#include "Penloom/widgets/WheelGuard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace penloom {
namespace {

/// A panel taller than its scroll area, holding a slider and a menu button.
class WheelGuardTest : public testing::Test {
protected:
    WheelGuardTest() {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        slider->setRange(0, 100);
        slider->setValue(50);
        combo->addItems({"One", "Two", "Three"});
        column->addWidget(slider);
        column->addWidget(combo);
        column->addSpacing(2000);
        area.setWidget(content);
        area.resize(200, 200);
        area.show();
        qApp->installEventFilter(&guard);
    }
    ~WheelGuardTest() override { qApp->removeEventFilter(&guard); }

    static void scrollDown(QWidget& widget) {
        const QPointF inside(5, 5);
        QWheelEvent event(inside, widget.mapToGlobal(inside), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    }

    WheelGuard guard;
    QScrollArea area;
    QSlider* slider = new QSlider(Qt::Horizontal);
    QComboBox* combo = new QComboBox;
};

TEST_F(WheelGuardTest, TheWheelOverAControlWithoutFocusScrollsThePanel) {
    scrollDown(*slider);
    scrollDown(*combo);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST_F(WheelGuardTest, AFocusedControlTakesTheWheel) {
    QApplication::setActiveWindow(&area);
    slider->setFocus();
    ASSERT_TRUE(slider->hasFocus());
    scrollDown(*slider);
    EXPECT_NE(slider->value(), 50);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace penloom
