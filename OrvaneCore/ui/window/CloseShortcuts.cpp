#include "OrvaneCore/ui/window/CloseShortcuts.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace orvane {
namespace {

/// Closes on an Escape that no control of the window took for itself (a search field clears with it first), as a
/// dialog does.
class EscapeCloser final : public QObject {
public:
    EscapeCloser(QWidget& window, std::function<void()> close) : QObject(&window), close_(std::move(close)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Escape || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        close_();
        return true;
    }

private:
    std::function<void()> close_;
};

}  // namespace

void addCloseShortcuts(QWidget& window, std::function<void()> close) {
    if (!close)
        close = [&window] { window.close(); };
    new EscapeCloser(window, close);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(close));
}

}  // namespace orvane
