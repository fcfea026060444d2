/*
 * Fills a menu with pattern kinds by walking all kinds once for each family.
 */
#include "Penloom/inspector/PatternKindMenu.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/patterns/catalog/MathFamily.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"

#include <QMenu>

namespace penloom {

void PatternKindMenu::fill(QMenu& menu, std::function<void(PatternKind)> onSelect) {
    for (const MathFamily group : platform::allCases<MathFamily>()) {
        QMenu* familyMenu = nullptr;
        for (const PatternKind kind : platform::allCases<PatternKind>()) {
            if (family(kind) != group || !findPatternConfigType(kind))
                continue;
            // Created at the family's first usable kind, so a family without any adds no empty
            // sub-menu.
            if (!familyMenu)
                familyMenu = menu.addMenu(orvane::withoutMnemonics(orvane::toQt(localizedName(group))));
            QAction* action = familyMenu->addAction(orvane::withoutMnemonics(orvane::toQt(localizedName(kind))));
            action->setData(static_cast<int>(kind));
            // With the menu as context, the connection ends when the menu is destroyed. Each
            // action holds its own copy of the callback.
            QObject::connect(action, &QAction::triggered, &menu, [onSelect, kind] { onSelect(kind); });
        }
    }
}

}  // namespace penloom
