#pragma once

#include "OrvaneCore/utilities/updates/AppUpdateService.h"

namespace orvane {

/// Mirrors whether an update service can start a check, for as long as it lives.
class CheckForAppUpdateViewModel {
public:
    explicit CheckForAppUpdateViewModel(const AppUpdateService& appUpdateService)
        : subscription_(appUpdateService.canCheckForUpdatesPublisher().subscribe(
              [this](bool canCheck) { canCheckForUpdates_.set(canCheck); })) {}

    [[nodiscard]] const platform::Published<bool>& canCheckForUpdates() const noexcept { return canCheckForUpdates_; }

private:
    platform::Published<bool> canCheckForUpdates_;
    platform::Connection subscription_;
};

}  // namespace orvane
