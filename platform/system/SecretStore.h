#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// Secrets by name. Operations throw `Error` when the store cannot be reached; no error text holds a secret.
class SecretStore {
public:
    /// The desktop's keyring, unless `setShared` has replaced it.
    [[nodiscard]] static SecretStore& shared();
    /// For tests, while nothing else uses the store.
    static void setShared(std::unique_ptr<SecretStore> store);

    virtual ~SecretStore() = default;

    [[nodiscard]] virtual std::optional<std::string> get(const std::string& name) const = 0;
    virtual void set(const std::string& name, const std::string& secret) = 0;
    virtual void remove(const std::string& name) = 0;
};

}  // namespace platform
