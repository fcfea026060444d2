#pragma once

#include "platform/system/CancellationToken.h"
#include "platform/system/Published.h"

namespace penloom {

/// Follows `AppSettings::isInkrelayConfigured` without making the main thread wait for the keyring. Main thread only.
class InkrelayAvailability {
public:
    InkrelayAvailability();
    InkrelayAvailability(const InkrelayAvailability&) = delete;
    InkrelayAvailability& operator=(const InkrelayAvailability&) = delete;
    ~InkrelayAvailability() { lifetime_.cancel(); }

    /// False until the first answer is in.
    [[nodiscard]] const platform::Published<bool>& isConfigured() const noexcept { return isConfigured_; }

private:
    void check();

    platform::Published<bool> isConfigured_;
    bool isChecking_ = false;  ///< One check at a time, so that a locked keyring holds only one worker.
    bool isOutdated_ = false;  ///< The settings have changed during the running check.
    platform::CancellationToken lifetime_;
    platform::Connection settingsConnection_;
};

}  // namespace penloom
