/*
 * Answers the updater interface from values held in memory: the two settings return what was last
 * set, and a check touches nothing but the published flag.
 */
#pragma once

#include "OrvaneCore/utilities/updates/AppUpdateService.h"

namespace orvane {

/// An update service with no updater behind it: a check only inverts `canCheckForUpdates`.
class DummyUpdateService final : public AppUpdateService {
public:
    // The same object that `canCheckForUpdatesPublisher` returns by reference, so a value set here
    // directly reaches the readers of the interface too.
    platform::Published<bool> canCheckForUpdates;

    DummyUpdateService(bool canCheck, bool checksAutomatically, bool downloadsAutomatically)
        : canCheckForUpdates(canCheck), checksAutomatically_(checksAutomatically),
          downloadsAutomatically_(downloadsAutomatically) {}

    bool automaticallyChecksForUpdates() const override { return checksAutomatically_; }
    void setAutomaticallyChecksForUpdates(bool isOn) override { checksAutomatically_ = isOn; }
    bool automaticallyDownloadsUpdates() const override { return downloadsAutomatically_; }
    void setAutomaticallyDownloadsUpdates(bool isOn) override { downloadsAutomatically_ = isOn; }
    const platform::Published<bool>& canCheckForUpdatesPublisher() const override { return canCheckForUpdates; }
    // The flag is not tested first: a call while it is false turns it back to true.
    void checkForUpdates() override { canCheckForUpdates.set(!canCheckForUpdates.value()); }

private:
    bool checksAutomatically_;
    bool downloadsAutomatically_;
};

}  // namespace orvane
