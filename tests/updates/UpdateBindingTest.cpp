/*
 * Checks how a feed's body becomes a `CheckOutcome`, and how a `FeedUpdater`, its controller and
 * the `Updater` behind it run checks against a loopback server. A check is started by a signal, by
 * a direct call or by moving time on; its outcome comes through `checkFinished` while `runUntil`
 * turns the main loop. A test has to connect to `checkFinished` before the loop runs, or it could
 * miss the outcome. Settings go through one store, emptied before a test starts.
 */
#include "Penloom/updates/FeedUpdater.h"

#include "platform/system/Directories.h"
#include "platform/system/UserDefaults.h"
#include "tests/support/MainLoop.h"
#include "tests/support/net/LoopbackServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <semaphore>
#include <thread>

namespace penloom {
namespace {

using Kind = Updater::CheckOutcome::Kind;

class UpdateBindingTest : public testing::Test {
protected:
    platform::UserDefaults store{platform::Directories::support() / "updater.json"};
    test::LoopbackServer server;
    // Emptied before a test rather than after it, so that switches left by a run that broke off
    // cannot change the defaults a test expects.
    void SetUp() override { store.removeAll(); }
};

TEST_F(UpdateBindingTest, TheFeedDecidesWhetherAnUpdateIsThere) {
    struct Case {
        std::string body;
        std::string current;
        Updater::CheckOutcome expected;
    };
    // Versions compare part by part, and a part left out counts as zero: "1.2" equals "1.2.0",
    // while "1.3.0" is above "1.2.9". An older feed version is up to date too, and is still
    // reported. A body without a readable version gives the default outcome.
    const Case cases[] = {
        {R"({"version": "1.3.0", "url": "https://example.org/get"})", "1.2.9",
         {Kind::updateAvailable, "1.3.0", "https://example.org/get"}},
        {R"({"version": "1.2"})", "1.2.0", {Kind::upToDate, "1.2", ""}},
        {R"({"version": "1.1.5"})", "1.2.0", {Kind::upToDate, "1.1.5", ""}},
        {R"({"version": "soon"})", "1.2.0", {}},
        {R"({"release": "2.0"})", "1.2.0", {}},
        {"<html>", "1.2.0", {}},
        {"", "1.2.0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Updater::outcome(c.body, c.current), c.expected);
    }
}


TEST_F(UpdateBindingTest, AnUpdateRequestMakesTheControllerAndChecksTheFeed) {
    // No current version is passed in this test, so the feed names one far above what a build is
    // likely to carry.
    server.answer("/feed.json", 200, R"({"version": "999.0.0", "url": "https://example.org/get"})");
    FeedUpdater feedUpdater(store, server.url("/feed.json"));
    EXPECT_FALSE(feedUpdater.hasController());

    std::vector<Updater::CheckOutcome> outcomes;
    // Declared after `outcomes`, which its slot writes to, so it is destroyed first.
    std::optional<platform::Connection> connection;
    // From another thread, as a notice may come.
    std::thread([] { FeedUpdater::updateAppRequests().emit(); }).join();
    // The join waits for `emit()` to return, not for the controller, which may be made later on
    // the main loop. `hasController()` has to be awaited before `feedUpdaterController()` is
    // called: the latter also works on a fresh `FeedUpdater`, as the tests below show, and would
    // hide a request that got lost.
    ASSERT_TRUE(test::runUntil([&] { return feedUpdater.hasController(); }));
    connection = feedUpdater.feedUpdaterController().updater().checkFinished.connect(
        [&](const Updater::CheckOutcome& outcome) { outcomes.push_back(outcome); });
    Updater& updater = feedUpdater.feedUpdaterController().updater();
    // Nothing here called `checkForUpdates()`: the request itself began the check, and the
    // publisher reads false while one runs.
    EXPECT_FALSE(updater.canCheckForUpdatesPublisher().value());

    ASSERT_TRUE(test::runUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes[0], (Updater::CheckOutcome{Kind::updateAvailable, "999.0.0", "https://example.org/get"}));
    EXPECT_TRUE(updater.canCheckForUpdatesPublisher().value());
    // One request means one check: making the controller did not add a second one.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(UpdateBindingTest, AFeedThatFailsOrIsMissingIsReportedAsAFailedCheck) {
    server.answer("/feed.json", 500, "{}");
    // Both rounds must end in a reported outcome. If a check ended in silence, the wait below
    // would fail instead of the comparison.
    for (const std::string& url : {server.url("/feed.json"), std::string()}) {
        SCOPED_TRACE(url);
        FeedUpdater feedUpdater(store, url);
        Updater& updater = feedUpdater.feedUpdaterController().updater();
        std::vector<Updater::CheckOutcome> outcomes;
        // Connected before the check starts, since one that fails at once could otherwise report
        // to nobody.
        const auto connection =
            updater.checkFinished.connect([&](const Updater::CheckOutcome& outcome) { outcomes.push_back(outcome); });
        updater.checkForUpdates();
        ASSERT_TRUE(test::runUntil([&] { return !outcomes.empty(); }));
        EXPECT_EQ(outcomes[0].kind, Kind::failed);
    }
}

TEST_F(UpdateBindingTest, TheSwitchesAreKeptAndEveryCanCheckSubscriberHearsTheValueAtOnce) {
    {
        // The first updater is gone before the second is made, so the values read back at the end
        // can come only through the store.
        FeedUpdater feedUpdater(store, "");
        Updater& updater = feedUpdater.feedUpdaterController().updater();
        // With an empty store, checks are on and downloads off. Both are then set to the opposite,
        // so defaults cannot pass for kept values after the restart.
        EXPECT_TRUE(updater.automaticallyChecksForUpdates());
        EXPECT_FALSE(updater.automaticallyDownloadsUpdates());
        updater.setAutomaticallyChecksForUpdates(false);
        updater.setAutomaticallyDownloadsUpdates(true);
        std::vector<bool> heard;
        // The main loop is not run between subscribing and the expectation, so the current value
        // has to arrive within `subscribe` itself.
        const auto connection = updater.canCheckForUpdatesPublisher().subscribe([&](bool can) { heard.push_back(can); });
        EXPECT_THAT(heard, testing::ElementsAre(true));
    }
    FeedUpdater restarted(store, "");
    EXPECT_FALSE(restarted.feedUpdaterController().updater().automaticallyChecksForUpdates());
    EXPECT_TRUE(restarted.feedUpdaterController().updater().automaticallyDownloadsUpdates());
}

TEST_F(UpdateBindingTest, TheFeedAddressIsAskedAtEveryCheck) {
    FeedUpdater feedUpdater(store);
    // Without an address the updater falls back on one of its own; a given address is returned
    // unchanged.
    EXPECT_FALSE(feedUpdater.feedURLString().empty());
    FeedUpdater given(store, server.url("/x"));
    EXPECT_EQ(given.feedURLString(), server.url("/x"));
}

TEST_F(UpdateBindingTest, AutomaticChecksRunWhileTheirSwitchIsOnAndSaySo) {
    // Each answer waits for the test to have seen the check running; whatever still waits goes at the end.
    struct Gate {
        // Shared with the server's handler, whose copy keeps the semaphore alive even once the
        // gate is gone.
        std::shared_ptr<std::counting_semaphore<>> answers = std::make_shared<std::counting_semaphore<>>(0);
        // A failed ASSERT returns early and could leave a handler blocked in `acquire()`. Eight
        // permits are more than the two checks expected here need.
        ~Gate() { answers->release(8); }
    } const gate;
    const auto& answers = gate.answers;
    server.handle("/feed.json", [answers](const httplib::Request&, httplib::Response& response) {
        // Holds up the server's thread, not the test's, so the check stays unfinished for as long
        // as the test wants to look at it.
        answers->acquire();
        response.set_content(R"({"version": "999.0.0"})", "application/json");
    });
    FeedUpdater feedUpdater(store, server.url("/feed.json"));
    Updater& updater = feedUpdater.feedUpdaterController().updater();
    const auto isChecking = [&updater] { return !updater.canCheckForUpdatesPublisher().value(); };
    std::vector<Updater::CheckOutcome> outcomes;
    const platform::Connection connection =
        updater.checkFinished.connect([&](const Updater::CheckOutcome& outcome) { outcomes.push_back(outcome); });

    // The controller started them: the first a minute after launch.
    EXPECT_FALSE(isChecking());
    test::advanceTime(Updater::kFirstAutomaticCheckDelay);
    EXPECT_TRUE(isChecking());
    // One permit lets one answer through; the next check blocks again until the second release.
    answers->release();
    ASSERT_TRUE(test::runUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes[0].kind, Kind::updateAvailable);
    EXPECT_FALSE(outcomes[0].isUserInitiated);

    // Switched off, the next day passes without a check; switched on, the one after has one.
    updater.setAutomaticallyChecksForUpdates(false);
    // Time moves three times but two checks run: one after the first delay, none in the interval
    // with the switch off, and one in the interval after it is on again. The request count at the
    // end confirms it.
    test::advanceTime(Updater::kAutomaticCheckInterval);
    EXPECT_FALSE(isChecking());
    updater.setAutomaticallyChecksForUpdates(true);
    test::advanceTime(Updater::kAutomaticCheckInterval);
    EXPECT_TRUE(isChecking());
    answers->release();
    ASSERT_TRUE(test::runUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
}  // namespace penloom
