#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"

#include <functional>

class QMenu;

namespace penloom {

/// The content of every menu that picks a pattern kind: one sub-menu per family in family order, each with the
/// family's kinds in kind order (the action's data is the kind). Kinds that this build cannot draw are left out.
class PatternKindMenu {
public:
    /// Adds the sub-menus to `menu`; choosing a kind calls `onSelect` with it, also the kind a layer has now.
    static void fill(QMenu& menu, std::function<void(PatternKind)> onSelect);
};

}  // namespace penloom
