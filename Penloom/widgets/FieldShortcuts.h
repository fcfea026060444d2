#pragma once

class QEvent;

namespace penloom {

/// Whether `event` asks a text field for the undo or redo keys while no edit of it is in progress; the field then
/// leaves them to the window, whose Undo and Redo run. A field whose text is being typed keeps them and undoes its
/// typing first. Call it from the field's event filter and return true when it does.
[[nodiscard]] bool leavesUndoToWindow(QEvent* event, bool isEditing);

}  // namespace penloom
