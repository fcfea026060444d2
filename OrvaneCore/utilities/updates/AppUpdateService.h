#pragma once

#include "platform/system/Published.h"

namespace orvane {

/// What menus and settings need of an updater. Main thread only.
class AppUpdateService {
public:
    virtual ~AppUpdateService() = default;

    /// Whether the service checks for updates on its own schedule.
    [[nodiscard]] virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool isOn) = 0;

    /// Whether an update that was found is downloaded without asking.
    [[nodiscard]] virtual bool automaticallyDownloadsUpdates() const = 0;
    virtual void setAutomaticallyDownloadsUpdates(bool isOn) = 0;

    /// Whether a check can be started now.
    [[nodiscard]] virtual const platform::Published<bool>& canCheckForUpdatesPublisher() const = 0;
    /// Starts a check that the user asked for.
    virtual void checkForUpdates() = 0;
};

}  // namespace orvane
