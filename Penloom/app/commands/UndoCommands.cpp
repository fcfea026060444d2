/*
 * Binds two menu items to an undo manager. Each trigger first closes the editor's open edit and
 * then takes the step, while the manager's change signal refreshes the enabled state and the
 * titles.
 */
#include "Penloom/app/commands/UndoCommands.h"

#include "Penloom/widgets/MenuCommand.h"

namespace penloom {
namespace {

/// `stepName` is a localisation key, as every undo step is named.
QString title(std::string_view plainKey, std::string_view namedKey, const std::string& stepName) {
    // With no step name the plain title is used, since the named one would have nothing to fill
    // its placeholder.
    if (stepName.empty())
        return localizedText(plainKey);
    // The step's own text may mark a mnemonic letter, which would compete with the one in the
    // item's title.
    return localizedText(namedKey, orvane::withoutMnemonics(localizedText(stepName)).toStdString());
}

}  // namespace

UndoCommands::UndoCommands(QMenu& menu, platform::UndoManager& undoManager, DocumentEditor& editor)
    : QObject(&menu), undoManager_(undoManager), editor_(editor),
      undo_(addCommand(menu, "Menu.Edit.undo", {Qt::CTRL | Qt::Key_Z},
                       [this] {
                           editor_.closeOpenEdit();
                           undoManager_.undo();
                       })),
      redo_(addCommand(menu, "Menu.Edit.redo", {Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
                       [this] {
                           editor_.closeOpenEdit();
                           undoManager_.redo();
                       })),
      connection_(undoManager.changed.connect([this] { update(); })) {
    // The signal reports later changes only, so the initial state is set here.
    update();
}

void UndoCommands::update() {
    undo_.setEnabled(undoManager_.canUndo());
    undo_.setText(title("Menu.Edit.undo", "Menu.Edit.undo%@", undoManager_.undoActionName()));
    redo_.setEnabled(undoManager_.canRedo());
    redo_.setText(title("Menu.Edit.redo", "Menu.Edit.redo%@", undoManager_.redoActionName()));
}

}  // namespace penloom
