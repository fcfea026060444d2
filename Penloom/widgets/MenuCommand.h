#pragma once

#include "Penloom/widgets/LocalizedText.h"

#include <QMenu>

#include <functional>

namespace penloom {

/// Appends an item titled with the text of `titleKey`, which is also its object name. The first shortcut is shown.
QAction& addCommand(QMenu& menu, std::string_view titleKey, const QList<QKeySequence>& shortcuts,
                    std::function<void()> perform);

}  // namespace penloom
