/*
 * Drives a view model that retrieves a remote configuration on a worker and publishes the best
 * message, a toast for a newer app version and the feature toggles. A substitute environment
 * counts the retrievals, can hold them or let them fail, and otherwise decodes the text in
 * `served`. A test sets `served`, creates or refreshes the view model, lets `test::settle` finish
 * the work and then reads what was published. Settings live in the standard store of the process,
 * so the fixture sets the message flag anew for each test.
 */
#include "Penloom/remote/RemoteMessageViewModel.h"

#include "Penloom/remote/RemoteSettings.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

namespace penloom {
namespace {

using namespace std::chrono_literals;

std::string message(int id, std::string_view display) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "content": {"title": {"en": "T"}, "body": {"en": "B"}}, "display": )" + std::string(display) + "}";
}

// A bare member without the outer braces, so that tests can join several with commas inside their
// own. Its 2.0.0 is above the 1.9.9 that the fixture reports as running, which is what brings up
// the toast.
constexpr const char* kNewerRelease =
    R"("latestDirectRelease": {"versionString": "2.0.0", "buildNumber": 1, "minimumSystemVersion": "1"})";
constexpr const char* kFeedbackOff = R"("featureToggles": {"feedback": {"value": false}})";

class RemoteMessageViewModelTest : public testing::Test {
protected:
    platform::TemporaryDirectory folder;
    platform::UserDefaults& store = platform::UserDefaults::standard();
    // Nothing here creates `none.json`, so the toggles start without values cached by an earlier
    // test.
    FeatureToggleManager toggles{RemoteConfigCache(folder.path() / "none.json"), {}};
    // Counted on the worker and compared on the test's thread, hence atomic.
    std::atomic<int> retrievals = 0;
    std::string served = "{}";  ///< Read on a worker, changed only between settled retrievals.
    // A plain value like `served`, and likewise changed only while no retrieval runs.
    bool fails = false;
    std::atomic<bool> started = false;
    std::promise<void> release;
    // A promise can be fulfilled only once, but a shared future lets more than one retrieval wait
    // for it.
    std::shared_future<void> released = release.get_future().share();
    bool holds = false;  ///< Retrievals wait for `release`.

    // Without the flag the first selection shows nothing, and tests would need a second retrieval
    // before they see a message. One test removes it again to cover that case.
    RemoteMessageViewModelTest() { RemoteSettings::setShouldDisplayRemoteMessages(true, store); }

    // Creating the view model already starts a retrieval, so `served` must be set before this
    // call. The environment captures `this` and points to the store and the toggles, so the
    // fixture has to outlive the view model.
    std::unique_ptr<RemoteMessageViewModel> make() {
        auto viewModel = std::make_unique<RemoteMessageViewModel>(RemoteMessageViewModel::Environment{
            .retrieve =
                [this] {
                    ++retrievals;
                    // Set before the wait, so that a test which sees it knows that the worker has
                    // entered the retrieval.
                    started = true;
                    if (holds)
                        released.wait();
                    if (fails)
                        throw std::runtime_error("offline");
                    return RemoteConfig::decode(served);
                },
            .localData =
                [this] {
                    // Reads the store on each call, so that a flag switched on by one selection is
                    // seen by the next.
                    return RemoteLocalData{.appVersion = orvane::SemanticVersion{1, 9, 9},
                                           .systemVersion = orvane::SemanticVersion{14, 0, 0},
                                           .shouldDisplayRemoteMessages =
                                               RemoteSettings::shouldDisplayRemoteMessages(store)};
                },
            .store = &store,
            .toggles = &toggles});
        test::settle();
        return viewModel;
    }
    static std::optional<std::int64_t> shownId(const RemoteMessageViewModel& viewModel) {
        const auto& shown = viewModel.displayRemoteMessage();
        return shown ? std::optional(shown->id) : std::nullopt;
    }
};

TEST_F(RemoteMessageViewModelTest, RefreshesFourTimesPerCheckInterval) {
    // The period is a quarter of the interval: 8 hours are 28800 s and give 7200 s, 24 hours are
    // 86400 s and give 21600 s. The case without a stored value comes first, because the later
    // ones leave theirs behind.
    const std::pair<std::optional<int>, platform::Clock::Duration> cases[] = {
        {std::nullopt, 21600s}, {8, 7200s}, {24, 21600s}};
    for (const auto& [hours, period] : cases) {
        if (hours)
            store.set("remote.updateRemoteConfigCheckIntervalHours", *hours);
        EXPECT_EQ(RemoteMessageViewModel::refreshPeriod(store), period);
    }

    // The loop ended with 24 hours. Storing 8 before the creation gives a period of 7200 s, so
    // 7199 s must not cause a second retrieval and one more second must.
    store.set("remote.updateRemoteConfigCheckIntervalHours", 8);
    const auto viewModel = make();
    EXPECT_EQ(retrievals, 1);  // at creation
    test::advanceTime(7199s);
    test::settle();
    EXPECT_EQ(retrievals, 1);
    test::advanceTime(1s);
    test::settle();
    EXPECT_EQ(retrievals, 2);
}

TEST_F(RemoteMessageViewModelTest, PublishesTheBestMessageAndKeepsTheToastMeanwhile) {
    served = std::string("{") + kNewerRelease + "}";
    const auto viewModel = make();
    ASSERT_TRUE(viewModel->newAppVersionToastViewModel());
    EXPECT_EQ(viewModel->newAppVersionToastViewModel()->id, "2.0.0");
    EXPECT_FALSE(viewModel->displayRemoteMessage());

    int notices = 0;
    // Connected after the first retrieval, which is therefore not counted; the two below make up
    // the 2 notices.
    const auto connection = viewModel->displayRemoteMessageChanged.connect([&] { ++notices; });
    served = std::string("{") + kNewerRelease + ", " + kFeedbackOff + R"(, "messages": [)" +
             message(4, R"({"type": "alert"})") + "," + message(9, R"({"type": "alert", "priority": 1})") + "]}";
    viewModel->retrieveRemoteConfig();
    test::settle();
    // Message 9 wins through its priority of 1, although 4 is the lower identifier.
    EXPECT_EQ(shownId(*viewModel), 9);
    EXPECT_TRUE(viewModel->newAppVersionToastViewModel());
    EXPECT_FALSE(toggles.isEnabled(FeatureToggleManager::kFeedback));  // updated while a message shows

    viewModel->retrieveRemoteConfig();  // the same again still notifies
    test::settle();
    EXPECT_EQ(notices, 2);
}

TEST_F(RemoteMessageViewModelTest, TheFirstSelectionAfterInstallationShowsNothing) {
    store.remove("remote.shouldDisplayRemoteMessages");
    served = R"({"messages": [)" + message(1, R"({"type": "alert"})") + "]}";
    // The creation makes the first selection, which shows nothing but switches the flag on. The
    // same configuration then shows its message at the next retrieval.
    const auto viewModel = make();
    EXPECT_FALSE(viewModel->displayRemoteMessage());
    EXPECT_TRUE(RemoteSettings::shouldDisplayRemoteMessages(store));
    viewModel->retrieveRemoteConfig();
    test::settle();
    EXPECT_EQ(shownId(*viewModel), 1);
}

TEST_F(RemoteMessageViewModelTest, AFailedRetrievalIsLoggedAndChangesNothing) {
    served = std::string("{") + kNewerRelease + R"(, "messages": [)" + message(3, R"({"type": "alert"})") + "]}";
    const auto viewModel = make();
    ASSERT_EQ(shownId(*viewModel), 3);
    // Puts in a toast that the served configuration would not produce, so that publishing anew
    // after the failure would be noticed.
    viewModel->setNewAppVersionToastViewModel(orvane::ToastViewModel{.id = "kept"});

    fails = true;
    test::LogCapture log;
    viewModel->retrieveRemoteConfig();
    test::settle();
    EXPECT_THAT(log.text(), testing::HasSubstr("Failed to retrieve Remote Config: offline"));
    EXPECT_EQ(shownId(*viewModel), 3);
    EXPECT_EQ(viewModel->newAppVersionToastViewModel()->id, "kept");
}

TEST_F(RemoteMessageViewModelTest, DismissingRecordsOnlyWhatMayBeDismissed) {
    served = R"({"messages": [)" + message(2, R"({"type": "alert", "isDismissable": false})") + "," +
             message(5, R"({"type": "alert", "priority": 1})") + "]}";
    const auto viewModel = make();
    ASSERT_EQ(shownId(*viewModel), 5);
    // Dismissing clears the display and records the identifier, but it does not move on to the
    // next message. Message 2 appears only after another retrieval, which skips the recorded 5.
    viewModel->dismissMessage();
    EXPECT_FALSE(viewModel->displayRemoteMessage());
    EXPECT_TRUE(DisplayedRemoteMessagesStore::isDisplayed(5));

    viewModel->retrieveRemoteConfig();
    test::settle();
    ASSERT_EQ(shownId(*viewModel), 2);
    viewModel->dismissMessage();  // not dismissable: stays
    EXPECT_EQ(shownId(*viewModel), 2);
    EXPECT_FALSE(DisplayedRemoteMessagesStore::isDisplayed(2));
}

TEST_F(RemoteMessageViewModelTest, ASeenToastIsNotAnnouncedAgainAndItsTapAsksForAnUpdate) {
    served = std::string("{") + kNewerRelease + "}";
    const auto viewModel = make();
    int updateRequests = 0;
    const auto connection = viewModel->updateApp.connect([&] { ++updateRequests; });
    // A copy, because the dismissal below clears the view model's own toast while this one is
    // still in use.
    const orvane::ToastViewModel toast = *viewModel->newAppVersionToastViewModel();
    toast.onTapAction();
    EXPECT_EQ(updateRequests, 1);

    viewModel->toastDismissed(orvane::ToastViewModel{.id = "inkrelay-success-1"});  // someone else's toast
    EXPECT_TRUE(viewModel->newAppVersionToastViewModel());
    // The identifier of the toast is the version it announces. Dismissing it records "2.0.0" as
    // displayed, and this keeps the next retrieval from bringing it back.
    viewModel->toastDismissed(toast);
    EXPECT_FALSE(viewModel->newAppVersionToastViewModel());
    EXPECT_TRUE(DisplayedNewAppVersionsStore::isDisplayed("2.0.0"));
    viewModel->retrieveRemoteConfig();
    test::settle();
    EXPECT_FALSE(viewModel->newAppVersionToastViewModel());
}

TEST_F(RemoteMessageViewModelTest, ARetrievalThatEndsAfterTheViewModelIsDroppedFindsNobody) {
    auto viewModel = make();
    // Still true from the retrieval in `make`. Without the reset the loop below would end at once,
    // and the view model could be gone before the new retrieval had begun.
    started = false;
    holds = true;
    viewModel->retrieveRemoteConfig();
    while (!started)
        std::this_thread::yield();
    // The worker is held inside the retrieval at this point. A destructor that waited for it would
    // hang, because the release follows on this same thread. The final settle lets the worker end
    // while the fixture members it uses still exist.
    viewModel.reset();
    release.set_value();
    test::settle();
    EXPECT_EQ(retrievals, 2);
}

}  // namespace
}  // namespace penloom
