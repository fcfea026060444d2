#include "Penloom/export/plotserver/settings/InkrelaySettingsModel.h"

#include "Penloom/export/plotserver/InkrelayErrorMessages.h"
#include "Penloom/export/plotserver/api/InkrelayAPIRouter.h"
#include "Penloom/export/plotserver/api/InkrelayVersion.h"
#include "Penloom/export/plotserver/settings/SpeedDefaultsRefresh.h"
#include "Penloom/foundation/AppLoggingService.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "platform/system/BackgroundWork.h"
#include "platform/text/Unicode.h"

#include <fmt/core.h>

namespace penloom {

using platform::trimmed;

InkrelaySettingsModel::InkrelaySettingsModel(RemoteAPIClient client)
    : client_(std::move(client)), hostname_(AppSettings::inkrelayHostname()),
      apiKey_(AppSettings::inkrelayAPIKey().value_or("")) {}

// A server may need no key, and a desktop without a keyring can keep none.
bool InkrelaySettingsModel::canTestConnection() const {
    return !trimmed(hostname_).empty();
}

void InkrelaySettingsModel::hostnameChanged(std::string hostname) {
    hostname_ = std::move(hostname);
    AppSettings::setInkrelayHostname(hostname_);
    noteEdit();
}

void InkrelaySettingsModel::apiKeyChanged(std::string apiKey) {
    apiKey_ = std::move(apiKey);
    try {
        AppSettings::setInkrelayAPIKey(apiKey_);
        keyStorageError_.reset();
    } catch (const platform::Error& error) {
        // Without a keyring there is no key to remove; only one to keep needs it. The address stays stored either way.
        // The keyring's own words (a D-Bus error) are for the log; the user is told what it means for them.
        if (trimmed(apiKey_).empty()) {
            keyStorageError_.reset();
        } else {
            if (!keyStorageError_)  // once, not at every keystroke
                AppLoggingService::shared().warning(fmt::format("Can't keep the plot server's key: {}", error.what()));
            keyStorageError_ = localizedString("Settings.Inkrelay.errorKeyNotSaved");
        }
    }
    noteEdit();
}

void InkrelaySettingsModel::testConnection() {
    if (isTesting_ || !canTestConnection())
        return;
    const std::string host(trimmed(hostname_));
    const auto route = InkrelayAPIRouter::getVersion(host, std::string(trimmed(apiKey_)));
    platform::runInBackground(
        lifetime_,
        [route, client = client_, lifetime = lifetime_] {
            return client.request<DTO::InkrelayVersion>(route, lifetime);
        },
        [this](const DTO::InkrelayVersion& answer) {
            finishTest({ConnectionState::Kind::success, answer.version});
        },
        [this, host](const std::exception& error) {
            finishTest({ConnectionState::Kind::failure, connectionErrorMessage(error, host)});
        });
    isTesting_ = true;
    connectionState_ = {};
    changed.emit();
}

void InkrelaySettingsModel::refreshSpeedDefaultsIfNeeded() const {
    if (didChangeConfig_ && canTestConnection())
        refreshInkrelaySpeedDefaults(hostname_, std::string(trimmed(apiKey_)));
}

void InkrelaySettingsModel::noteEdit() {
    connectionState_ = {};
    didChangeConfig_ = true;
    changed.emit();
}

void InkrelaySettingsModel::finishTest(ConnectionState result) {
    isTesting_ = false;
    connectionState_ = std::move(result);
    changed.emit();
}

}  // namespace penloom
