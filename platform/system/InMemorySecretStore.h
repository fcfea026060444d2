/*
 * Keeps secrets in a map guarded by one mutex, which each method holds for its whole run, so
 * threads may share a store.
 */
#pragma once

#include "platform/system/SecretStore.h"

#include <map>
#include <mutex>

namespace platform {

/// Secrets that last as long as the object, for tests.
class InMemorySecretStore final : public SecretStore {
public:
    [[nodiscard]] std::optional<std::string> get(const std::string& name) const override {
        const std::lock_guard lock(mutex_);
        const auto found = secrets_.find(name);
        // The result is a copy made under the lock, so a later `set` or `remove` does not affect
        // it.
        return found == secrets_.end() ? std::nullopt : std::optional(found->second);
    }
    void set(const std::string& name, const std::string& secret) override {
        const std::lock_guard lock(mutex_);
        secrets_[name] = secret;
    }
    void remove(const std::string& name) override {
        const std::lock_guard lock(mutex_);
        secrets_.erase(name);
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> secrets_;
};

}  // namespace platform
