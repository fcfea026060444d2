#pragma once

#include <string>

namespace orvane {

/// What a user can do after a failed request.
struct UserRecoveryAction {
    enum class Kind { fixInput, networkLogin, retry, signIn, switchNetwork, unrecoverable, updateApp };

    Kind kind = Kind::unrecoverable;
    std::string whatToFix = {};  ///< The advice of `fixInput`; empty for the other kinds.

    /// The advice as a sentence.
    [[nodiscard]] std::string localizedDescription() const;

    bool operator==(const UserRecoveryAction&) const = default;
};

}  // namespace orvane
