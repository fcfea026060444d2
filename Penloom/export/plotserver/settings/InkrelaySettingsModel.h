#pragma once

#include "Penloom/remote/RemoteAPIClient.h"
#include "platform/system/Signal.h"

namespace penloom {

/// The state of the plot-server settings pane. Every edit is stored at once. Main thread only.
class InkrelaySettingsModel {
public:
    /// The outcome of the last connection test.
    struct ConnectionState {
        enum class Kind { success, failure, idle };

        Kind kind = Kind::idle;
        std::string text = {};  ///< The server's version, or the message of a failure.

        bool operator==(const ConnectionState&) const = default;
    };

    /// Emitted after an edit, and when a test has started or ended.
    platform::Signal<> changed;

    /// Starts from the stored hostname and key. `client` runs the connection test.
    explicit InkrelaySettingsModel(RemoteAPIClient client = RemoteAPIClient());
    InkrelaySettingsModel(const InkrelaySettingsModel&) = delete;
    InkrelaySettingsModel& operator=(const InkrelaySettingsModel&) = delete;
    ~InkrelaySettingsModel() { lifetime_.cancel(); }

    [[nodiscard]] const std::string& hostname() const noexcept { return hostname_; }  ///< As typed.
    [[nodiscard]] const std::string& apiKey() const noexcept { return apiKey_; }      ///< As typed.
    /// Idle again after any edit.
    [[nodiscard]] const ConnectionState& connectionState() const noexcept { return connectionState_; }
    /// Set while the key in the field is not the stored one. Apart from the test's result, which would hide it.
    [[nodiscard]] const std::optional<std::string>& keyStorageError() const noexcept { return keyStorageError_; }
    /// Whether a connection test is running.
    [[nodiscard]] bool isTesting() const noexcept { return isTesting_; }
    /// Whether neither field is blank.
    [[nodiscard]] bool canTestConnection() const;

    /// Stores the hostname.
    void hostnameChanged(std::string hostname);
    /// Stores the key; an empty one removes it.
    void apiKeyChanged(std::string apiKey);
    /// Asks the server for its version, unless a field is blank or a test is running.
    void testConnection();
    /// For when the pane closes: after an edit, fetches the configured server's speeds. The fetch outlives the model.
    void refreshSpeedDefaultsIfNeeded() const;

private:
    void noteEdit();
    void finishTest(ConnectionState result);

    RemoteAPIClient client_;
    std::string hostname_;
    std::string apiKey_;
    ConnectionState connectionState_;
    std::optional<std::string> keyStorageError_;
    bool isTesting_ = false;
    bool didChangeConfig_ = false;
    platform::CancellationToken lifetime_;
};

}  // namespace penloom
