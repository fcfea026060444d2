/*
 * Keeps the displayed message, the new-version toast and the feature toggles in step with the
 * remote configuration. The constructor and a timer call `retrieveRemoteConfig`, which runs the
 * retrieval on a worker and hands its result to `updateDisplayedData`. A message takes precedence
 * over a toast. Dismissals are written to the stores of shown items, which later selections
 * consult.
 */
#include "Penloom/remote/RemoteMessageViewModel.h"

#include "OrvaneCore/utilities/RepeatingTimer.h"
#include "Penloom/foundation/AppLoggingService.h"
#include "Penloom/remote/NewAppVersionToast.h"
#include "Penloom/remote/RemoteConfigRetrieval.h"
#include "Penloom/remote/RemoteSettings.h"
#include "platform/system/BackgroundWork.h"

namespace penloom {
namespace {

/// The refresh runs four times per check interval.
constexpr double kRefreshesPerInterval = 4;

/// The retrieval of the program's settings and cache; a download re-evaluates the toggles on the main thread.
std::function<RemoteConfig()> standardRetrieval() {
    // Shared because `std::function` needs a copyable target and the retrieval holds a mutex. All
    // copies of the returned function thus use the same newest download.
    auto retrieval = std::make_shared<RemoteConfigRetrieval>(RemoteConfigRetrieval::Environment{
        .onDownload = [](const RemoteConfig& config) {
            platform::MainQueue::post([config, local = RemoteLocalData::current()] {
                FeatureToggleManager::shared().updateToggles(config, local);
            });
        }});
    // Not forced: most timer ticks fall within the check interval and get the newest known
    // configuration without a download.
    return [retrieval] { return retrieval->retrieve(false); };
}

}  // namespace

RemoteMessageViewModel::RemoteMessageViewModel() : RemoteMessageViewModel(Environment{}) {}

RemoteMessageViewModel::RemoteMessageViewModel(Environment environment) : environment_(std::move(environment)) {
    // Must be filled before the first retrieval below, which passes this function to the worker.
    if (!environment_.retrieve)
        environment_.retrieve = standardRetrieval();
    (void)toggles();  // the toggles of the cached configuration hold until a retrieval ends
    retrieveRemoteConfig();
    // The period is read once. An interval changed by a later download does not alter this running
    // timer.
    updateRemoteConfigTimer_ =
        orvane::scheduleTimer(refreshPeriod(*environment_.store), [this] { retrieveRemoteConfig(); });
}

RemoteMessageViewModel::~RemoteMessageViewModel() {
    // The result handler captures `this`, so the token is cancelled before the members that it
    // uses are destroyed.
    lifetime_.cancel();
}

platform::Clock::Duration RemoteMessageViewModel::refreshPeriod(platform::UserDefaults& store) {
    // An interval of 24 hours gives 24 * 3600 / 4 = 21600 seconds.
    return platform::Clock::seconds(RemoteSettings::checkIntervalHours(store) * 3600.0 / kRefreshesPerInterval);
}

void RemoteMessageViewModel::retrieveRemoteConfig() {
    platform::runInBackground(
        lifetime_, environment_.retrieve, [this](const RemoteConfig& config) { updateDisplayedData(config); },
        [](const std::exception& error) {
            AppLoggingService::shared().warning(std::string("Failed to retrieve Remote Config: ") + error.what(),
                                                orvane::LoggingCategory::configuration());
        });
}

void RemoteMessageViewModel::updateDisplayedData(const RemoteConfig& config) {
    const RemoteLocalData local = environment_.localData();
    const auto messages = messagesToDisplay(config, local, environment_.displayed, *environment_.store);
    setDisplayRemoteMessage(messages.empty() ? std::nullopt : std::optional(messages.front()));
    // Reads the message just set above. While there is one, the toast is left as it is; otherwise
    // it is replaced, or cleared when there is no release to announce.
    if (!message_)
        setNewAppVersionToastViewModel(newAppVersionToast(
            config, local, [this] { updateApp.emit(); }, environment_.displayed));
    // Takes the local facts afresh, because `messagesToDisplay` has meanwhile set the stored
    // display flag that the first snapshot may lack.
    toggles().updateToggles(config, environment_.localData());
}

void RemoteMessageViewModel::setDisplayRemoteMessage(std::optional<RemoteMessage> message) {
    // Assigned before the signal, so that a handler reading `displayRemoteMessage` gets the new
    // value.
    message_ = std::move(message);
    displayRemoteMessageChanged.emit();
}

void RemoteMessageViewModel::setNewAppVersionToastViewModel(std::optional<orvane::ToastViewModel> toast) {
    toast_ = std::move(toast);
    newAppVersionToastViewModelChanged.emit();
}

void RemoteMessageViewModel::announceVersion(const std::string& version) {
    if (toast_ || environment_.displayed.newAppVersions.isDisplayed(version))
        return;
    setNewAppVersionToastViewModel(newAppVersionToast(version, [this] { updateApp.emit(); }));
}

void RemoteMessageViewModel::dismissMessage() {
    if (!message_ || !message_->display.isDismissable.value_or(true))
        return;
    // Recorded first, as the next call clears `message_` and its id with it.
    environment_.displayed.messages.setDisplayed(true, message_->id);
    setDisplayRemoteMessage(std::nullopt);
}

void RemoteMessageViewModel::toastDismissed(const orvane::ToastViewModel& toast) {
    // A late dismissal of a toast already replaced must not mark the new toast's release as
    // announced.
    if (!toast_ || toast_->id != toast.id)
        return;
    // The toast's id is the release's version text. It is stored before clearing because `toast`
    // may refer to `toast_` itself.
    environment_.displayed.newAppVersions.setDisplayed(true, toast.id);
    setNewAppVersionToastViewModel(std::nullopt);
}

FeatureToggleManager& RemoteMessageViewModel::toggles() const {
    return environment_.toggles ? *environment_.toggles : FeatureToggleManager::shared();
}

}  // namespace penloom
