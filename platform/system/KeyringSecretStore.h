#pragma once

#include "platform/system/SecretStore.h"

namespace platform {

/// Secrets in the desktop's keyring, through libsecret. Calls block while the keyring asks to be unlocked.
class KeyringSecretStore final : public SecretStore {
public:
    [[nodiscard]] std::optional<std::string> get(const std::string& name) const override;
    void set(const std::string& name, const std::string& secret) override;
    void remove(const std::string& name) override;
};

}  // namespace platform
