#include "Penloom/app/window/WindowMinSizeEnforcer.h"

#include "OrvaneCore/ui/window/ScreenFit.h"

#include <QLayout>
#include <QMainWindow>

namespace penloom {

WindowMinSizeEnforcer::WindowMinSizeEnforcer(QSize minSize, QWidget* parent) : QWidget(parent), minSize_(minSize) {
    setFixedSize(0, 0);
}

void WindowMinSizeEnforcer::showEvent(QShowEvent*) {
    // A main window's menu bar is not part of its content.
    QWidget& top = *window();
    const auto* mainWindow = qobject_cast<QMainWindow*>(&top);
    QWidget* content = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : &top;
    const QSize chrome =
        mainWindow && mainWindow->menuWidget() ? QSize(0, mainWindow->menuWidget()->sizeHint().height()) : QSize();
    // Neither the window nor its minimum may exceed the screen, or its foot is out of reach: at 2× a 1600 × 1000 pixel
    // screen has room for 800 × 500.
    const QSize room = orvane::roomOnScreen(top);
    content->setMinimumSize(minSize_.boundedTo(room - chrome));
    if (QLayout* layout = top.layout())
        layout->activate();
    if (top.width() > room.width() || top.height() > room.height())
        top.resize(top.size().boundedTo(room));
}

}  // namespace penloom
