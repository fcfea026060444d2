/*
 * Asks the login manager over the system bus for an inhibitor lock and wraps the descriptor list
 * it returns in a shared token. Releasing the last copy of the token closes the descriptor and so
 * ends the lock. Errors are not reported, only a null token.
 */
#include "platform/system/ProcessActivity.h"

#include "platform/system/Bundle.h"

#include <gio/gio.h>

namespace platform {

ProcessActivity::Token ProcessActivity::begin(const std::string& reason, Options options) {
    constexpr int kCallTimeoutMilliseconds = 2000;

    const std::unique_ptr<GDBusConnection, decltype(&g_object_unref)> bus(
        g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr), g_object_unref);
    if (!bus)
        return nullptr;

    // The arguments start with a floating reference, which the call below takes over, so they need
    // no owner here.
    GVariant* arguments = g_variant_new("(ssss)", options.blocksRequestedSleep ? "idle:sleep" : "idle",
                                        std::string(Bundle::kName).c_str(), reason.c_str(), "block");
    GUnixFDList* descriptors = nullptr;
    // The reply is held just to be released. The call blocks for up to two seconds.
    const std::unique_ptr<GVariant, decltype(&g_variant_unref)> reply(
        g_dbus_connection_call_with_unix_fd_list_sync(bus.get(), "org.freedesktop.login1", "/org/freedesktop/login1",
                                                      "org.freedesktop.login1.Manager", "Inhibit", arguments, nullptr,
                                                      G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMilliseconds, nullptr,
                                                      &descriptors, nullptr, nullptr),
        g_variant_unref);
    // The lock is a file descriptor, which closes with the list that holds it.
    return descriptors ? Token(descriptors, g_object_unref) : nullptr;
}

}  // namespace platform
