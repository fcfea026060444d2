/*
 * Keeps a window, frame included, within the available area of its screen. An event filter owned
 * by the window runs the fit at each show, and a connection to the native window, made after the
 * first fit, runs it when the screen changes.
 */
#include "OrvaneCore/ui/window/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace orvane {
namespace {

QScreen* screenOf(const QWidget& window) {
    if (QScreen* screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

QSize frameOf(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

void fit(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QSize room = roomOnScreen(window);
    // The limits come before the size, since resize cannot take a window below its minimum.
    if (window.minimumWidth() > room.width() || window.minimumHeight() > room.height())
        window.setMinimumSize(window.minimumSize().boundedTo(room));
    if (window.maximumWidth() > room.width() || window.maximumHeight() > room.height())
        window.setMaximumSize(window.maximumSize().boundedTo(room));
    // Layout work still pending can change the size, so it is done before the size is compared.
    if (QLayout* layout = window.layout())
        layout->activate();
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));

    // Whole inside the available area, the title bar first where it cannot be.
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The outer max has the last word: in an area 1920 wide from 0, a frame 800 wide at 1500 moves
    // to 1120, while one 2000 wide goes to 0. The 1 is added because QRect's right() is left +
    // width - 1.
    const QPoint origin(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                        std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (origin != frame.topLeft())
        window.move(origin);
}

/// Fits its window whenever the window is shown or changes screens.
class ScreenFitter final : public QObject {
public:
    static constexpr char kName[] = "screenFitter";

    explicit ScreenFitter(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(kName);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            fit(window_);
            followScreen();
        }
        return false;
    }

private:
    void followScreen() {
        QWindow* handle = window_.windowHandle();
        // A window shown again with the same handle keeps its one connection.
        if (!handle || handle == followed_)
            return;
        followed_ = handle;
        connect(handle, &QWindow::screenChanged, this, [this] { fit(window_); });
    }

    QWidget& window_;
    QWindow* followed_ = nullptr;
};

}  // namespace

QSize roomOnScreen(const QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A widget's size leaves out its frame, so the frame's share is taken off here.
    return screen->availableSize() - frameOf(window);
}

void fitToScreen(QWidget& window) {
    // The fitter is found by its name, so a repeated call adds no second one.
    if (!window.findChild<QObject*>(ScreenFitter::kName, Qt::FindDirectChildrenOnly))
        new ScreenFitter(window);
}

}  // namespace orvane
