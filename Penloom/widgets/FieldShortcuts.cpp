#include "Penloom/widgets/FieldShortcuts.h"

#include <QKeyEvent>

namespace penloom {

bool leavesUndoToWindow(QEvent* event, bool isEditing) {
    if (event->type() != QEvent::ShortcutOverride || isEditing)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo))
        return false;
    // Left unaccepted, the override lets the window's shortcut run.
    event->ignore();
    return true;
}

}  // namespace penloom
