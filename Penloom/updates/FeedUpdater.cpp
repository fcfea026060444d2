/*
 * Fetches the update feed on a worker thread, compares its version with the running one and
 * reports the result through a signal. Manual and timed checks share one path, `check`, and
 * `canCheck_` admits one at a time. The answer is posted back to the main thread, where `alive_`
 * decides whether its owner still exists. `FeedUpdater` supplies the address and turns requests
 * from other threads into checks on the main thread.
 */
#include "Penloom/updates/FeedUpdater.h"

#include "OrvaneCore/utilities/SemanticVersion.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/remote/RemoteSettings.h"
#include "platform/json/JsonReader.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UserDefaults.h"

#include <exception>
#include <thread>

namespace penloom {

Updater::Updater(const UpdaterDelegate& delegate, std::string currentVersion, platform::UserDefaults& store)
    : delegate_(delegate), currentVersion_(std::move(currentVersion)), store_(store) {}

// Checks still running hold their own copy of the flag, so it outlives the updater and tells them
// to drop their answer.
Updater::~Updater() {
    *alive_ = false;
}

bool Updater::automaticallyChecksForUpdates() const {
    // Counts as on until the switch is first stored.
    return store_.get<bool>(kChecksKey).value_or(true);
}

void Updater::setAutomaticallyChecksForUpdates(bool isOn) {
    store_.set(kChecksKey, isOn);
}

bool Updater::automaticallyDownloadsUpdates() const {
    return store_.get<bool>(kDownloadsKey).value_or(false);
}

void Updater::setAutomaticallyDownloadsUpdates(bool isOn) {
    store_.set(kDownloadsKey, isOn);
}

void Updater::checkForUpdates() {
    check(true);
}

void Updater::startAutomaticChecks(platform::Clock::Duration firstDelay, platform::Clock::Duration interval) {
    // One timer serves both phases: the first shot checks, then rearms it to repeat. With the
    // defaults, checks fall 1 minute after the start, then at 24 hours 1 minute, and so on.
    automaticChecks_.start(firstDelay, [this, interval] {
        checkAutomatically();
        automaticChecks_.startRepeating(interval, [this] { checkAutomatically(); });
    });
}

void Updater::checkAutomatically() {
    // The switch is read at each tick, so turning it off leaves the timer running and turning it
    // on counts from the next tick.
    if (automaticallyChecksForUpdates())
        check(false);
}

void Updater::check(bool isUserInitiated) {
    if (!canCheck_.value())
        return;
    const std::string url = delegate_.feedURLString();
    if (url.empty()) {
        // Emitted before this call returns, as a failed outcome; `canCheck_` stays true.
        checkFinished.emit(CheckOutcome{.isUserInitiated = isUserInitiated});
        return;
    }
    canCheck_.set(false);
    // Detached, so that a slow feed never holds up the computations; `alive` drops the answer of a gone updater.
    std::thread([url, current = currentVersion_, alive = alive_, isUserInitiated, this] {
        CheckOutcome result;
        try {
            const platform::HttpResponse response =
                platform::HttpTransport(64 * 1024).send({.url = url, .idleTimeout = std::chrono::seconds(20)});
            // Any status outside 200 to 299 leaves the default outcome, which is failed.
            if (response.status >= 200 && response.status < 300)
                result = outcome(response.body, current);
        } catch (const std::exception&) {
            // Unreachable or unreadable: reported as a failed check.
        }
        // Set after the `try`, because a parsed or failed outcome carries the default true even
        // for an automatic check.
        result.isUserInitiated = isUserInitiated;
        platform::MainQueue::post([result, alive, this] {
            if (!*alive)
                return;
            // Reopened before the signal, so a listener may start another check at once.
            canCheck_.set(true);
            checkFinished.emit(result);
        });
    }).detach();
}

Updater::CheckOutcome Updater::outcome(std::string_view body, std::string_view currentVersion) {
    try {
        const platform::JsonValue feed = platform::JsonValue::parse(body);
        const platform::JsonReader reader(feed);
        const auto version = reader.optional<std::string>("version");
        const auto newest = orvane::SemanticVersion::parse(version);
        const auto current = orvane::SemanticVersion::parse(currentVersion);
        if (!newest || !current)
            return {};
        const std::string url = reader.optional<std::string>("url").value_or("");
        // An equal or older feed version counts as up to date. Versions compare by number: 1.10.0
        // is newer than 1.9.0.
        return {*newest > *current ? CheckOutcome::Kind::updateAvailable : CheckOutcome::Kind::upToDate, *version, url};
    } catch (const std::exception&) {
        return {};
    }
}

platform::Signal<>& FeedUpdater::updateAppRequests() {
    // Never deleted, so the signal stays valid for connections that end during program exit.
    static platform::Signal<>& requests = *new platform::Signal<>;
    return requests;
}

FeedUpdater::FeedUpdater(platform::UserDefaults& store, std::optional<std::string> feedURL)
    : store_(store), feedURL_(std::move(feedURL)) {
    // Handled on the main thread, one at a time in the order posted.
    requests_ = updateAppRequests().connect([this, alive = alive_] {
        platform::MainQueue::post([this, alive] {
            if (*alive)
                feedUpdaterController().updater().checkForUpdates();
        });
    });
}

FeedUpdater::~FeedUpdater() {
    *alive_ = false;
}

FeedUpdaterController& FeedUpdater::feedUpdaterController() {
    if (!controller_) {
        controller_ = std::make_unique<FeedUpdaterController>(*this, BundleInfo::main().versionString(), store_);
        // Automatic checks begin with the first call here, not with the construction of
        // `FeedUpdater`.
        controller_->updater().startAutomaticChecks();
    }
    return *controller_;
}

std::string FeedUpdater::feedURLString() const {
    // A given address wins even when empty, and checks then fail without a request.
    return feedURL_ ? *feedURL_ : RemoteSettings::urlStringUpdateFeed();
}

}  // namespace penloom
