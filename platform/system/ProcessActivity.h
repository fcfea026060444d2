#pragma once

#include <memory>
#include <string>

namespace platform {

/// Long work for which the login manager keeps the machine awake.
class ProcessActivity {
public:
    /// An activity always holds off the sleep that comes from idleness.
    struct Options {
        bool blocksRequestedSleep = false;  ///< Also refuse a suspend that the user or a program asks for.
    };

    /// The activity lasts as long as its token.
    using Token = std::shared_ptr<void>;

    /// Null when there is no login manager or it refuses.
    [[nodiscard]] static Token begin(const std::string& reason, Options options);
};

}  // namespace platform
