/*
 * Keeps a menu action in step with the update service: the view model's flag drives the enabled
 * state, and triggering the action asks the service itself to check for updates.
 */
#include "OrvaneCore/ui/controls/CheckForAppUpdateView.h"

#include "OrvaneCore/ui/bridge/QtText.h"

namespace orvane {

CheckForAppUpdateView::CheckForAppUpdateView(AppUpdateService& appUpdateService, const QString& menuTitle,
                                             QObject* parent)
    : QAction(withoutMnemonics(menuTitle), parent), viewModel_(appUpdateService),
      subscription_(viewModel_.canCheckForUpdates().subscribe([this](bool canCheck) { setEnabled(canCheck); })) {
    connect(this, &QAction::triggered, this, [&appUpdateService] { appUpdateService.checkForUpdates(); });
}

}  // namespace orvane
