#pragma once

#include "platform/base/Error.h"
#include "platform/system/SecretStore.h"

namespace test {

/// A keyring that refuses everything.
class LockedSecretStore final : public platform::SecretStore {
public:
    std::optional<std::string> get(const std::string&) const override { refuse(); }
    void set(const std::string&, const std::string&) override { refuse(); }
    void remove(const std::string&) override { refuse(); }

private:
    [[noreturn]] static void refuse() { throw platform::Error("The keyring is locked."); }
};

}  // namespace test
