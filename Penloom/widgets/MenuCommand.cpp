/*
 * Binds the callback to the action it creates in the menu, so the connection ends when that action
 * is destroyed.
 */
#include "Penloom/widgets/MenuCommand.h"

namespace penloom {

QAction& addCommand(QMenu& menu, std::string_view titleKey, const QList<QKeySequence>& shortcuts,
                    std::function<void()> perform) {
    QAction& action = *menu.addAction(localizedText(titleKey));
    action.setObjectName(orvane::toQt(titleKey));
    action.setShortcuts(shortcuts);
    QObject::connect(&action, &QAction::triggered, &action, std::move(perform));
    return action;
}

}  // namespace penloom
