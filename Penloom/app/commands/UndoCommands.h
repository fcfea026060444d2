#pragma once

#include "platform/system/UndoManager.h"

#include <QObject>

class QAction;
class QMenu;

namespace penloom {

/// The Undo and Redo items of a menu, which owns this object. They name the step that they would take.
class UndoCommands : public QObject {
public:
    UndoCommands(QMenu& menu, platform::UndoManager& undoManager);

private:
    void update();

    platform::UndoManager& undoManager_;
    QAction& undo_;
    QAction& redo_;
    platform::Connection connection_;
};

}  // namespace penloom
