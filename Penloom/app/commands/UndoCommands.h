#pragma once

#include "Penloom/document/edit/DocumentEditor.h"

#include <QObject>

class QAction;
class QMenu;

namespace penloom {

/// The Undo and Redo items of a menu, which owns this object. They name the step that they would take, and close
/// the editor's open edit (a drag still held) before they take one.
class UndoCommands : public QObject {
public:
    UndoCommands(QMenu& menu, platform::UndoManager& undoManager, DocumentEditor& editor);

private:
    void update();

    platform::UndoManager& undoManager_;
    DocumentEditor& editor_;
    QAction& undo_;
    QAction& redo_;
    platform::Connection connection_;
};

}  // namespace penloom
