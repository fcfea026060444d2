#pragma once

#include "OrvaneCore/utilities/updates/AppUpdateService.h"
#include "platform/net/HttpTransport.h"
#include "platform/system/Signal.h"
#include "platform/system/Timer.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class UserDefaults;
}

namespace penloom {

/// What the updater asks of its owner.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
    /// The address of the update feed, asked anew before every check.
    [[nodiscard]] virtual std::string feedURLString() const = 0;
};

/// Checks the update feed, a JSON object whose "version" names the newest release and whose optional "url" says
/// where to get it. Its two switches are kept in the user defaults. Main thread only.
class Updater final : public orvane::AppUpdateService {
public:
    /// The outcome of a check that the user started, for the window that tells them.
    struct CheckOutcome {
        enum class Kind { upToDate, updateAvailable, failed };
        Kind kind = Kind::failed;
        std::string version = {};  ///< The feed's newest version, when there is one.
        std::string url = {};      ///< Where to get it, when the feed says.
        bool isUserInitiated = true;  ///< False for an automatic check, which tells only of an update.
        bool operator==(const CheckOutcome&) const = default;
    };

    static constexpr std::string_view kChecksKey = "updates.automaticallyChecks";
    static constexpr std::string_view kDownloadsKey = "updates.automaticallyDownloads";
    /// Automatic checks start a while after launch, then repeat daily while their switch is on.
    static constexpr platform::Clock::Duration kFirstAutomaticCheckDelay = std::chrono::minutes(1);
    static constexpr platform::Clock::Duration kAutomaticCheckInterval = std::chrono::hours(24);

    Updater(const UpdaterDelegate& delegate, std::string currentVersion, platform::UserDefaults& store);
    ~Updater() override;
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    /// Told of the outcome of each check, on the main thread.
    platform::Signal<const CheckOutcome&> checkFinished;

    [[nodiscard]] bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool isOn) override;
    [[nodiscard]] bool automaticallyDownloadsUpdates() const override;
    void setAutomaticallyDownloadsUpdates(bool isOn) override;
    [[nodiscard]] const platform::Published<bool>& canCheckForUpdatesPublisher() const override { return canCheck_; }
    /// Reads the feed off the main thread; a check while one runs is dropped.
    void checkForUpdates() override;
    /// Checks on its own after `firstDelay` and then every `interval`, each time only while the automatic-check
    /// switch is on.
    void startAutomaticChecks(platform::Clock::Duration firstDelay = kFirstAutomaticCheckDelay,
                              platform::Clock::Duration interval = kAutomaticCheckInterval);

    /// The outcome of a feed's body for `currentVersion`; failed for a body that names no readable version.
    [[nodiscard]] static CheckOutcome outcome(std::string_view body, std::string_view currentVersion);

private:
    void check(bool isUserInitiated);
    void checkAutomatically();

    const UpdaterDelegate& delegate_;
    std::string currentVersion_;
    platform::UserDefaults& store_;
    platform::Published<bool> canCheck_{true};
    platform::Timer automaticChecks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Owns the updater and its start; the updater is made at the first use.
class FeedUpdaterController {
public:
    FeedUpdaterController(const UpdaterDelegate& delegate, std::string currentVersion, platform::UserDefaults& store)
        : updater_(delegate, std::move(currentVersion), store) {}

    [[nodiscard]] Updater& updater() noexcept { return updater_; }

private:
    Updater updater_;
};

/// The program's side of its updates: it tells the updater where the feed is, from the remote settings, and starts
/// a check that the user sees whenever an update of the program is asked for.
class FeedUpdater final : public UpdaterDelegate {
public:
    /// Posted, from any thread, when the user asks to update the program.
    [[nodiscard]] static platform::Signal<>& updateAppRequests();

    /// `store` keeps the updater's switches; `feedURL`, when given, replaces the remote settings' address.
    explicit FeedUpdater(platform::UserDefaults& store, std::optional<std::string> feedURL = std::nullopt);
    ~FeedUpdater() override;
    FeedUpdater(const FeedUpdater&) = delete;
    FeedUpdater& operator=(const FeedUpdater&) = delete;

    /// Made at the first call; the same one afterwards.
    [[nodiscard]] FeedUpdaterController& feedUpdaterController();
    [[nodiscard]] bool hasController() const noexcept { return controller_ != nullptr; }

    [[nodiscard]] std::string feedURLString() const override;

private:
    platform::UserDefaults& store_;
    std::optional<std::string> feedURL_;
    std::unique_ptr<FeedUpdaterController> controller_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Connection requests_;
};

}  // namespace penloom
