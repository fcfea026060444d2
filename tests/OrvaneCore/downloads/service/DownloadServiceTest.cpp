/*
 * Runs the download service against a local test server and checks its queue: which download gets
 * a slot, when a slot becomes free, and what subscribers hear. A test first calls `makeService`
 * with a number of slots, then enqueues files or bundles and waits for states by id. Stalling
 * files hold their slot for as long as a test needs. `replay` subscribes anew to learn what the
 * service knows at that moment. The last test covers the weighting of the overall fraction on its
 * own.
 */
#include "OrvaneCore/downloads/service/DownloadService.h"

#include "OrvaneCore/downloads/service/OverallProgress.h"
#include "OrvaneCore/downloads/storage/WorkingFolders.h"
#include "tests/OrvaneCore/downloads/QueuedDownloadFixture.h"

namespace orvane {
namespace {

using platform::Uuid;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Keeps every event in `events` for checks of the order, and the state changes also in `states`,
// on which the waiting helpers of the base class rely.
class DownloadServiceTest : public test::QueuedDownloadFixture {
protected:
    // Subscribes before anything is enqueued, so `events` begins with the overall progress of an
    // empty service. With 0 slots nothing ever starts.
    void makeService(std::int64_t slots) {
        service.emplace(DownloadConfiguration{.maxConcurrentDownloads = slots, .progressEmitThrottle = {}});
        subscription = service->events([this](const DownloadEvent& event) {
            events.push_back(event);
            if (const auto* change = std::get_if<DownloadStateChanged>(&event))
                states[change->id].push_back(change->state);
        });
    }

    /// What a new subscriber hears first. All earlier events have arrived by then.
    std::vector<DownloadEvent> replay() {
        std::vector<DownloadEvent> heard;
        bool isComplete = false;
        // Declared after the variables its handler refers to, so the subscription ends before they
        // do.
        const auto newcomer = service->events([&](const DownloadEvent& event) {
            if (isComplete)
                return;
            heard.push_back(event);
            // The known states come first and the overall progress closes them. Whatever follows
            // is live news and is ignored.
            isComplete = std::holds_alternative<DownloadOverallProgress>(event);
        });
        EXPECT_TRUE(test::runUntil([&] { return isComplete; }));
        return heard;
    }

    /// Dequeues the download, and tells whether that worked: it does only while it waits for a slot.
    bool wasWaiting(const Uuid& id) {
        // A successful call really removes the download, so the id cannot be used afterwards. An
        // id the service has never known would give true as well.
        service->dequeue(id);
        return std::ranges::none_of(replay(), [&](const DownloadEvent& event) {
            const auto* change = std::get_if<DownloadStateChanged>(&event);
            return change && change->id == id;
        });
    }

    // Optional so that each test can choose its slots and can destroy the service in mid-transfer.
    std::optional<DownloadService> service;
    DownloadSubscription subscription;
    std::vector<DownloadEvent> events;
};

// An empty fraction stands for a service in which no download counts.
DownloadEvent overall(std::optional<double> fraction) {
    return DownloadOverallProgress{fraction};
}

TEST_F(DownloadServiceTest, RunsTheQueueInOrderAndReportsEachStateOnce) {
    makeService(1);
    const auto ids = service->enqueue({file("a"), file("b", {.status = 404}), file("c")});
    // A bundle is one entry of the queue: its two files report under a single id and share its
    // slot.
    const Uuid bundle = service->enqueueBundle({{{file("d")}, {file("e")}}}, true);
    ASSERT_TRUE(reaches(bundle, Kind::completed));
    // The failed "b" is left out of the fraction, so the rest adds up to 1. The call also makes
    // sure that `events` is complete before the loop reads it.
    EXPECT_EQ(replay().back(), overall(1));

    std::vector<std::pair<Uuid, Kind>> milestones;
    for (std::size_t index = 0; index < events.size(); ++index) {
        const auto* change = std::get_if<DownloadStateChanged>(&events[index]);
        if (!change)
            continue;
        // Each change of state must be followed at once by the overall progress. `at` throws if a
        // change were the very last event.
        EXPECT_TRUE(std::holds_alternative<DownloadOverallProgress>(events.at(index + 1)));
        // The number of running states depends on how the bytes arrive, so they are skipped.
        if (change->state.kind() != Kind::running)
            milestones.emplace_back(change->id, change->state.kind());
    }
    // With one slot each download ends before the next one prepares, and a failure frees the slot
    // just as a completion does. Being queued is not reported as a change.
    const decltype(milestones) expected = {
        {ids[0], Kind::preparing}, {ids[0], Kind::completed}, {ids[1], Kind::preparing}, {ids[1], Kind::failed},
        {ids[2], Kind::preparing}, {ids[2], Kind::completed}, {bundle, Kind::preparing}, {bundle, Kind::completed}};
    EXPECT_EQ(milestones, expected);
    for (const char* name : {"a", "c", "d", "e"})
        EXPECT_EQ(saved(name), bodyOf(name));
}

// "a" and "b" take the two slots. "b" and "d" stall and are never released, so in the end they
// fill both. If cancelling the queued "c", or cancelling "a" a second time, had freed a slot too,
// "e" would have started.
TEST_F(DownloadServiceTest, OnlyTheEndOfAStartedDownloadFreesASlotAndOnlyOnce) {
    makeService(2);
    const auto ids = service->enqueue({stallingFile("a"), stallingFile("b"), file("c"), stallingFile("d"), file("e")});
    service->startAll();
    service->cancel(ids[2], true);  // Still queued.
    service->cancel(ids[0], true);
    service->cancel(ids[0], true);
    ASSERT_TRUE(reaches(ids[2], Kind::cancelled));
    ASSERT_TRUE(reaches(ids[0], Kind::cancelled, 2));
    service->resume(ids[2]);
    ASSERT_TRUE(reaches(ids[2], Kind::completed));
    ASSERT_TRUE(reaches(ids[3], Kind::running));

    // The cancel hit "c" before it had begun, so only the resumed run prepared.
    EXPECT_EQ(count(ids[2], Kind::preparing), 1);
    EXPECT_TRUE(wasWaiting(ids[4]));
    EXPECT_FALSE(wasWaiting(ids[1]));
}

TEST_F(DownloadServiceTest, PausedDownloadKeepsItsSlotAndContinues) {
    makeService(1);
    const Uuid id = service->enqueue(stallingFile("a"), true);
    const Uuid next = service->enqueue(file("b"), true);
    ASSERT_TRUE(receives(id, kStallOffset));
    service->pause(id);
    ASSERT_TRUE(reaches(id, Kind::paused));
    // Also takes "b" out of the queue, so the last request seen below can only be the one that
    // continues "a".
    EXPECT_TRUE(wasWaiting(next));

    service->resume(id);
    ASSERT_TRUE(reaches(id, Kind::completed));
    EXPECT_EQ(saved("a"), bodyOf("a"));
    EXPECT_TRUE(server.gets().back().headers.contains("Range"));
}

TEST_F(DownloadServiceTest, ResumingARunningOrQueuedDownloadStartsNoSecondRun) {
    makeService(1);
    const auto ids = service->enqueue({stallingFile("a"), file("b")});
    service->startAll();
    // The first of these is already started and the second waits for the only slot. Neither call
    // may have an effect: "b" stays silent until "a" has ended, and two requests are made in all.
    service->resume(ids[0]);
    service->resume(ids[1]);
    ASSERT_TRUE(receives(ids[0], kStallOffset));
    EXPECT_TRUE(states[ids[1]].empty());

    server.release();
    ASSERT_TRUE(reaches(ids[1], Kind::completed));
    EXPECT_EQ(count(ids[0], Kind::preparing), 1);
    EXPECT_EQ(server.gets().size(), 2U);
}

TEST_F(DownloadServiceTest, CancelAllStopsRunningAndQueuedDownloads) {
    makeService(1);
    const Uuid running = service->enqueue(stallingFile("a"), true);
    const Uuid waiting = service->enqueueBundle({{{file("b")}}}, true);
    ASSERT_TRUE(receives(running, kStallOffset));
    service->cancelAll(true);
    ASSERT_TRUE(reaches(running, Kind::cancelled));
    ASSERT_TRUE(reaches(waiting, Kind::cancelled));
    // Cancelled downloads do not count, and nothing else is left, so there is no fraction.
    EXPECT_EQ(replay().back(), overall({}));
    EXPECT_FALSE(exists(partialFileOf(running)));

    // The service remains usable after cancelling everything, and the slot is free again.
    ASSERT_TRUE(reaches(service->enqueue(file("c"), true), Kind::completed));
    // The bundle was cancelled while waiting, so it never prepared, and the slot that became free
    // did not revive it.
    EXPECT_THAT(states[waiting], ElementsAre(DownloadState::cancelled()));
}

TEST_F(DownloadServiceTest, SubscribersHearTheKnownStatesAndNothingAfterLeaving) {
    makeService(0);
    const Uuid id = service->enqueue(file("a"), true);
    const Uuid unknown = Uuid::random();
    // Calls with an unknown id are ignored: they add no state and no event, as both lists below
    // show.
    service->pause(unknown);
    service->resume(unknown);
    service->cancel(unknown, true);
    service->dequeue(unknown);
    EXPECT_THAT(replay(), ElementsAre(DownloadEvent(DownloadStateChanged{id, DownloadState::queued()}), overall(0)));
    EXPECT_TRUE(wasWaiting(id));

    // The subscription ends before the main loop runs again, so the news of "b" must not reach it.
    // The three events heard are the empty service, "a" enqueued and "a" dequeued; `replay` gives
    // a late fourth one time to arrive.
    service->enqueue(file("b"), false);
    subscription.reset();
    replay();
    EXPECT_THAT(events, ElementsAre(overall({}), overall(0), overall({})));
}

// The same manifest enqueued twice gives two ids, and both are found. Neither a bundle of that
// label nor the labelled file inside it is.
TEST_F(DownloadServiceTest, FindsSingleDownloadsByTheirLabel) {
    makeService(0);
    DownloadManifest labelled = file("a");
    labelled.logicalIdentifier = "fonts";
    const auto ids = service->enqueue({labelled, file("b"), labelled});
    service->enqueueBundle({{{labelled}}, "fonts"}, false);
    EXPECT_THAT(service->ids("fonts"), UnorderedElementsAre(ids[0], ids[2]));
}

TEST_F(DownloadServiceTest, ReportedTotalsOutweighExpectedSizesAndTheServiceCanGoMidTransfer) {
    makeService(1);
    DownloadManifest running = stallingFile("a");
    // Deliberately wrong: the server reports 4000 bytes, and that must replace the 1. "b" has not
    // been requested, so its expected size counts, which gives 1000 / (4000 + 4000) = 0.125.
    running.expectedSize = 1;
    DownloadManifest waiting = file("b");
    waiting.expectedSize = kSize;
    const Uuid id = service->enqueue(running, true);
    service->enqueue(waiting, true);
    ASSERT_TRUE(receives(id, kStallOffset));
    EXPECT_EQ(replay().back(), overall(0.125));

    // Destroying the service stops the stalled transfer but keeps its partial file, and the slot
    // it leaves does not start "b".
    service.reset();
    EXPECT_TRUE(exists(partialFileOf(id)));
    EXPECT_EQ(server.gets().size(), 1U);
}

TEST_F(DownloadServiceTest, OverallProgressIsWeightedBySize) {
    const auto at = [](double fraction) { return DownloadState::running({.fraction = fraction}); };
    const auto done = DownloadState::completed("a");
    const auto failed = DownloadState::failed(DownloadError::httpStatus(500));
    // Each row lists states with their sizes. Weighted by size, a full 100 and an empty 300 give
    // 100 / 400 = 0.25. Where no size is known, or all are 0, each download weighs the same. A
    // paused download counts as 0 in spite of its own 0.5, while failed and cancelled ones are
    // left out altogether.
    const struct {
        const char* name;
        std::vector<std::pair<DownloadState, std::optional<std::int64_t>>> downloads;
        std::optional<double> fraction;
    } cases[] = {
        {"sizes", {{at(1), 100}, {at(0), 300}}, 0.25},
        {"no sizes", {{at(1), {}}, {at(0), {}}}, 0.5},
        {"empty files", {{done, 0}, {DownloadState::queued(), 0}}, 0.5},
        {"paused", {{DownloadState::paused({.fraction = 0.5}), 10}}, 0},
        {"failed is left out", {{done, 1}, {failed, 9}}, 1},
        {"nothing counts", {{failed, 1}, {DownloadState::cancelled(), 1}}, std::nullopt},
    };
    for (const auto& each : cases) {
        OverallProgress progress;
        for (const auto& [state, size] : each.downloads)
            progress.add(state, size);
        EXPECT_EQ(progress.fraction(), each.fraction) << each.name;
    }
}

}  // namespace
}  // namespace orvane
