/*
 * Points the session bus at a socket that does not exist and checks that storing and reading then
 * throw, with the secret in neither the message nor the log.
 */
#include "platform/base/Error.h"
#include "platform/system/KeyringSecretStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(SecretStoreTest, AnUnreachableKeyringIsAnErrorThatHidesTheSecret) {
    // Set before the store is made, so that it cannot reach a real keyring whenever it connects.
    const test::ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const test::LogCapture log;
    KeyringSecretStore store;
    EXPECT_THAT([&] { store.set("key", "hunter2"); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("keyring"), Not(HasSubstr("hunter2")))));
    EXPECT_THROW((void)store.get("key"), Error);
    EXPECT_THAT(log.text(), Not(HasSubstr("hunter2")));
}

}  // namespace
}  // namespace platform
