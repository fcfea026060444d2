/*
 * Holds the one process-wide store in a function-local static, built as a keyring store on first
 * use, even when that use is `setShared`.
 */
#include "platform/system/SecretStore.h"

#include "platform/system/KeyringSecretStore.h"

namespace platform {
namespace {

std::unique_ptr<SecretStore>& sharedStore() {
    static std::unique_ptr<SecretStore> store = std::make_unique<KeyringSecretStore>();
    return store;
}

}  // namespace

SecretStore& SecretStore::shared() {
    return *sharedStore();
}
// Destroys the previous store, so references from `shared()` die here.
void SecretStore::setShared(std::unique_ptr<SecretStore> store) {
    sharedStore() = std::move(store);
}

}  // namespace platform
