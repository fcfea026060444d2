/*
 * Checks that fitToScreen shrinks and moves a window that exceeds the screen's available area and
 * leaves one that fits alone. It is called before the window is shown, and the result is measured
 * afterwards with the frame included.
 */
#include "OrvaneCore/ui/window/ScreenFit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <gmock/gmock.h>

namespace orvane {
namespace {

QRect available() {
    return QApplication::primaryScreen()->availableGeometry();
}

TEST(ScreenFitTest, AWindowLargerThanTheScreenIsBoundedAndMovedInside) {
    const QSize room = available().size();
    struct Case {
        const char* name;
        std::function<void(QWidget&)> size;
    };
    // A fixed size sets both minimum and maximum, a minimum size only the lower bound, and resize
    // no bound at all.
    const Case cases[] = {
        {"fixed size", [room](QWidget& w) { w.setFixedSize(room + QSize(300, 400)); }},
        {"minimum size", [room](QWidget& w) { w.setMinimumSize(room + QSize(100, 200)); }},
        {"resized", [room](QWidget& w) { w.resize(room + QSize(50, 500)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        // A tall body that scrolls can shrink as far as the screen asks.
        auto* column = new QVBoxLayout(&window);
        // The scroll area lets the layout accept a small height although its content is twice as
        // tall as the screen.
        auto* body = new QScrollArea;
        auto* content = new QWidget;
        content->setMinimumHeight(2 * room.height());
        body->setWidget(content);
        column->addWidget(body);
        c.size(window);
        // Even a window of the right size would stick out from here, so it must be moved as well.
        window.move(available().topLeft() + QPoint(200, 300));
        fitToScreen(window);
        window.show();
        EXPECT_TRUE(available().contains(window.frameGeometry())) << window.frameGeometry().x() << ", "
                                                                   << window.frameGeometry().y();
        // A minimum left above the screen's height would make Qt enlarge the window again.
        EXPECT_LE(window.minimumHeight(), room.height());
        EXPECT_LE(window.height(), room.height());
    }
}

TEST(ScreenFitTest, AWindowThatFitsKeepsItsSizeAndPlace) {
    QWidget window;
    window.resize(300, 200);
    window.move(available().topLeft() + QPoint(10, 20));
    fitToScreen(window);
    window.show();
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.pos(), available().topLeft() + QPoint(10, 20));
}

}  // namespace
}  // namespace orvane
