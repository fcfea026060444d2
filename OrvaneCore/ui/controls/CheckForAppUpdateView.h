#pragma once

#include "OrvaneCore/utilities/updates/CheckForAppUpdateViewModel.h"

#include <QAction>

namespace orvane {

/// The menu item that starts a check for updates; enabled only while the service can start one.
class CheckForAppUpdateView : public QAction {
    Q_OBJECT

public:
    /// The service must outlive the item. `menuTitle` is shown as it stands.
    CheckForAppUpdateView(AppUpdateService& appUpdateService, const QString& menuTitle, QObject* parent = nullptr);

private:
    CheckForAppUpdateViewModel viewModel_;
    platform::Connection subscription_;
};

}  // namespace orvane
