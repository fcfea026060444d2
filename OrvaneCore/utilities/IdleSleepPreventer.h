#pragma once

#include "platform/system/ProcessActivity.h"

#include <functional>

namespace orvane {

/// Keeps the machine awake between `begin` and `end`, or until it is destroyed. One owner drives it.
class IdleSleepPreventer {
public:
    using Options = platform::ProcessActivity::Options;
    using BeginActivity = std::function<platform::ProcessActivity::Token(const std::string&, Options)>;

    /// `reason` is shown to the user by the desktop.
    explicit IdleSleepPreventer(std::string reason, Options options = {},
                                BeginActivity beginActivity = platform::ProcessActivity::begin)
        : reason_(std::move(reason)), options_(options), beginActivity_(std::move(beginActivity)) {}

    /// Starts the activity unless it is running. Calls do not nest.
    void begin() {
        if (!assertionToken_)
            assertionToken_ = beginActivity_(reason_, options_);
    }

    /// Ends the activity if it is running.
    void end() noexcept { assertionToken_.reset(); }

private:
    platform::ProcessActivity::Token assertionToken_;
    std::string reason_;
    Options options_;
    BeginActivity beginActivity_;
};

}  // namespace orvane
