/*
 * Reads the configured flag on a worker, once at construction and again after settings change, and
 * publishes each answer.
 */
#include "Penloom/export/plotserver/settings/InkrelayAvailability.h"

#include "Penloom/foundation/AppSettings.h"
#include "platform/system/BackgroundWork.h"

namespace penloom {

InkrelayAvailability::InkrelayAvailability() {
    // Settings may change on any thread.
    settingsConnection_ = AppSettings::appSettingsDidChange().connect([this, lifetime = lifetime_] {
        platform::MainQueue::post([this, lifetime] {
            // The object may be gone when the posted call runs, so the copied token is asked
            // before `this` is used.
            if (!lifetime.isCancelled())
                check();
        });
    });
    check();
}

void InkrelayAvailability::check() {
    // Set by a change during a check and cleared when a new check begins, so three changes during
    // one check lead to one more check, not three.
    isOutdated_ = isChecking_;
    if (isChecking_)
        return;
    isChecking_ = true;
    platform::runInBackground(lifetime_, &AppSettings::isInkrelayConfigured, [this](bool isConfigured) {
        isChecking_ = false;
        if (isOutdated_)
            check();
        isConfigured_.set(isConfigured);
    });
}

}  // namespace penloom
