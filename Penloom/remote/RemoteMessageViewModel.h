#pragma once

#include "OrvaneCore/utilities/ToastViewModel.h"
#include "Penloom/remote/FeatureToggleManager.h"
#include "Penloom/remote/RemoteMessageSelection.h"
#include "platform/system/CancellationToken.h"
#include "platform/system/Clock.h"
#include "platform/system/Timer.h"

namespace penloom {

/// Keeps the program's view of the maker's remote configuration fresh while it runs: retrieves it at creation and
/// then every quarter of the check interval, and publishes the message to show and, when there is none, the toast of
/// a newer release. Main thread only; the retrieval itself runs on a worker.
class RemoteMessageViewModel {
public:
    struct Environment {
        /// Gets the configuration on a worker; throws when there is none. By default the standard retrieval, whose
        /// downloads also update the feature toggles.
        std::function<RemoteConfig()> retrieve = {};
        std::function<RemoteLocalData()> localData = &RemoteLocalData::current;
        DisplayedRemoteData displayed = {};
        platform::UserDefaults* store = &platform::UserDefaults::standard();
        /// None for `FeatureToggleManager::shared()`.
        FeatureToggleManager* toggles = nullptr;
    };

    /// After every assignment, also of an equal value.
    platform::Signal<> displayRemoteMessageChanged;
    platform::Signal<> newAppVersionToastViewModelChanged;
    /// The new-version toast was tapped: the updater answers by checking for updates.
    platform::Signal<> updateApp;

    /// Starts the first retrieval and the refresh timer.
    RemoteMessageViewModel();
    explicit RemoteMessageViewModel(Environment environment);
    /// Stops the timer; a retrieval still running is dropped when it ends.
    ~RemoteMessageViewModel();
    RemoteMessageViewModel(const RemoteMessageViewModel&) = delete;
    RemoteMessageViewModel& operator=(const RemoteMessageViewModel&) = delete;

    /// A quarter of the stored check interval: 6 hours unless the configuration set another one.
    [[nodiscard]] static platform::Clock::Duration refreshPeriod(platform::UserDefaults& store);

    /// Starts a retrieval; its result is applied on the main thread. A failure is logged and changes nothing.
    void retrieveRemoteConfig();
    /// Publishes the best message, else the toast of a newer release; re-evaluates the toggles either way.
    void updateDisplayedData(const RemoteConfig& config);

    [[nodiscard]] const std::optional<RemoteMessage>& displayRemoteMessage() const noexcept { return message_; }
    void setDisplayRemoteMessage(std::optional<RemoteMessage> message);
    [[nodiscard]] const std::optional<orvane::ToastViewModel>& newAppVersionToastViewModel() const noexcept {
        return toast_;
    }
    void setNewAppVersionToastViewModel(std::optional<orvane::ToastViewModel> toast);
    /// An automatic check found release `version`: its toast, unless that release was announced before or the toast
    /// of another shows.
    void announceVersion(const std::string& version);

    /// The user closed the message: a dismissable one is recorded as shown, so it is not offered again.
    void dismissMessage();
    /// The toast was tapped or ran out: its release is not announced again.
    void toastDismissed(const orvane::ToastViewModel& toast);

private:
    [[nodiscard]] FeatureToggleManager& toggles() const;

    Environment environment_;
    std::optional<RemoteMessage> message_;
    std::optional<orvane::ToastViewModel> toast_;
    platform::CancellationToken lifetime_;
    platform::Timer updateRemoteConfigTimer_;
};

}  // namespace penloom
