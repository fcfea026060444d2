#include "Penloom/app/window/WindowMinSizeEnforcer.h"

#include <QLayout>
#include <QMainWindow>

namespace penloom {

WindowMinSizeEnforcer::WindowMinSizeEnforcer(QSize minSize, QWidget* parent) : QWidget(parent), minSize_(minSize) {
    setFixedSize(0, 0);
}

void WindowMinSizeEnforcer::showEvent(QShowEvent*) {
    // A main window's menu bar is not part of its content.
    const auto* mainWindow = qobject_cast<QMainWindow*>(window());
    QWidget* content = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window();
    content->setMinimumSize(minSize_);
    if (QLayout* layout = window()->layout())
        layout->activate();
}

}  // namespace penloom
