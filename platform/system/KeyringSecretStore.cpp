/*
 * Stores, finds and clears secrets through libsecret's blocking calls, using the secret's name as
 * the lookup attribute. Each method passes a GError pointer and hands it to `throwIfFailed`, so
 * keyring failures surface as Error, while a name that is not found is no failure.
 */
#include "platform/system/KeyringSecretStore.h"

#include "platform/base/Error.h"
#include "platform/system/Bundle.h"

#include <fmt/core.h>
#include <libsecret/secret.h>

namespace platform {
namespace {

constexpr const char* kNameAttribute = "account";
// Attribute slots not listed here are zeroed, and libsecret takes the first one without a name as
// the end.
const SecretSchema kSchema{
    Bundle::kIdentifier.data(), SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void throwIfFailed(GError* error) {
    if (!error)
        return;
    // The owner frees the error after its message has been copied into the exception, also when
    // formatting throws.
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw Error(fmt::format("The keyring is not available: {}", error->message));
}

}  // namespace

std::optional<std::string> KeyringSecretStore::get(const std::string& name) const {
    GError* error = nullptr;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, &error, kNameAttribute, name.c_str(), nullptr),
        secret_password_free);
    // A null secret can mean failure or no match, so the error must be looked at first.
    throwIfFailed(error);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void KeyringSecretStore::set(const std::string& name, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = fmt::format("{}: {}", Bundle::kName, name);
    // An item with the same attributes is updated, not duplicated. The last nullptr ends the
    // variable list of attributes.
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                               kNameAttribute, name.c_str(), nullptr);
    throwIfFailed(error);
}

void KeyringSecretStore::remove(const std::string& name) {
    GError* error = nullptr;
    secret_password_clear_sync(&kSchema, nullptr, &error, kNameAttribute, name.c_str(), nullptr);
    throwIfFailed(error);
}

}  // namespace platform
