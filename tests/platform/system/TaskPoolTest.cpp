#include "platform/system/TaskPool.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

using enum TaskPriority;

TEST(TaskPoolTest, TakesTasksByPriorityAndSkipsCancelledOnes) {
    std::latch queued(1);
    std::string order;
    CancellationToken token;
    TaskPool pool(1);
    pool.submit(userInitiated, [&] { queued.wait(); });
    pool.submit(background, [&] { order += "d"; });
    pool.submit(utility, [&] { order += "b"; });
    pool.submit(utility, token, [&] { order += "x"; });
    pool.submit(utility, [&] { order += "c"; });
    pool.submit(userInitiated, [&] { order += "a"; });
    token.cancel();
    queued.count_down();
    pool.waitUntilIdle();
    EXPECT_EQ(order, "abcd");
}

TEST(TaskPoolTest, WorkersRunSideBySideAndSurviveAFailingTask) {
    const test::LogCapture log;
    std::latch allRunning(3);
    TaskPool pool(3);
    pool.submit(utility, [] { throw std::runtime_error("out of ink"); });
    for (int i = 0; i < 3; ++i)
        pool.submit(utility, [&] { allRunning.arrive_and_wait(); });
    pool.waitUntilIdle();
    EXPECT_THAT(log.text(), testing::HasSubstr("out of ink"));
}

TEST(TaskPoolTest, ForEachIndexNeedsNoFreeWorkerAndPassesOnAFailure) {
    std::latch finished(1);
    TaskPool pool(2);
    for (int i = 0; i < 2; ++i)
        pool.submit(userInitiated, [&] { finished.wait(); });
    std::string visits = "....";
    const auto visit = [&](std::size_t index) {
        visits[index] = 'x';
        if (index == 1)
            throw std::runtime_error("out of ink");
    };
    EXPECT_THROW(pool.forEachIndex(utility, visits.size(), visit), std::runtime_error);
    EXPECT_EQ(visits, "xxxx");

    EXPECT_FALSE(pool.waitUntilIdle(std::chrono::milliseconds(1)));
    finished.count_down();
    pool.waitUntilIdle();
}

TEST(TaskPoolTest, ForEachIndexPassesOnTheFailureOfTheLowestIndex) {
    TaskPool pool(3);
    std::atomic<int> calls = 0;
    const auto visit = [&](std::size_t index) {
        ++calls;
        if (index % 4 == 3)
            throw std::runtime_error("failed at " + std::to_string(index));
    };
    for (int round = 0; round < 20; ++round) {
        calls = 0;
        try {
            pool.forEachIndex(utility, 16, visit);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "failed at 3");
        }
        EXPECT_EQ(calls, 16);
    }
}

TEST(TaskPoolTest, ACancellableForEachIndexCallsEveryIndexUntilCancelled) {
    TaskPool pool(1);  // no helper: this thread takes the indices in order
    struct Case {
        std::size_t cancelAt;
        std::string visits;
    };
    for (const Case& test : {Case{99, "xxxxxx"}, Case{2, "xxx..."}, Case{0, "x....."}}) {
        CancellationToken token;
        std::string visits = "......";
        // A failure after the cancel is dropped with the rest of the cancelled work.
        EXPECT_NO_THROW(pool.forEachIndex(utility, visits.size(), token, [&](std::size_t index) {
            visits[index] = 'x';
            if (index == test.cancelAt)
                token.cancel();
            if (index == 4 && token.isCancelled())
                throw std::runtime_error("out of ink");
        }));
        EXPECT_EQ(visits, test.visits) << "cancelled at " << test.cancelAt;
    }
    std::string visits = "....";
    EXPECT_THROW(pool.forEachIndex(utility, visits.size(), CancellationToken(),
                                   [&](std::size_t index) {
                                       visits[index] = 'x';
                                       if (index == 1)
                                           throw std::runtime_error("out of ink");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(visits, "xxxx");
    CancellationToken cancelled;
    cancelled.cancel();
    pool.forEachIndex(utility, 3, cancelled, [&](std::size_t) { ADD_FAILURE() << "called when cancelled before"; });
}

// A worker that holds an index must not hold up a cancelled caller; what the call still touches is its own, and it
// is kept until the call ends (the sanitizer build reports a use after free).
TEST(TaskPoolTest, ACancelledForEachIndexReturnsWhileAWorkerStillRunsAnIndex) {
    struct Shared {
        std::thread::id caller = std::this_thread::get_id();
        std::latch held{1};
        std::binary_semaphore release{0};
        std::atomic<bool> workerEnded = false;
        bool releaseCameLate = false;
    };
    TaskPool pool(2);
    CancellationToken token;
    const auto shared = std::make_shared<Shared>();
    pool.forEachIndex(utility, 2, token,
                      [shared, token, drawing = std::vector<std::string>(2, "a drawing")](std::size_t index) mutable {
                          if (std::this_thread::get_id() == shared->caller) {
                              // Waits until the other index is held on a worker, then cancels.
                              shared->held.wait();
                              token.cancel();
                              return;
                          }
                          shared->held.count_down();
                          // A caller that waited for this call never releases it; the limit only keeps such a failing
                          // test from hanging.
                          shared->releaseCameLate = !shared->release.try_acquire_for(std::chrono::seconds(10));
                          drawing[index] += " goes on after the cancel";
                          shared->workerEnded = true;
                      });
    EXPECT_FALSE(shared->workerEnded);
    shared->release.release();
    pool.waitUntilIdle();
    EXPECT_TRUE(shared->workerEnded);
    EXPECT_FALSE(shared->releaseCameLate);
}

// Rounds of work follow one another closely, as the steps of a simulation do, from several threads at once and from
// the pool's own tasks; workers that watch for the next task between rounds must neither miss a task nor take one
// twice, or a round would never end or count wrong.
TEST(TaskPoolTest, QuickRoundsOfWorkEachCallEveryIndexOnce) {
    TaskPool pool(4);
    std::atomic<std::size_t> total = 0;
    const auto rounds = [&](std::size_t roundCount) {
        for (std::size_t round = 0; round < roundCount; ++round) {
            std::vector<std::atomic<int>> visits(1 + round % 9);
            pool.forEachIndex(userInitiated, visits.size(), [&](std::size_t index) { ++visits[index]; });
            for (const std::atomic<int>& count : visits)
                EXPECT_EQ(count, 1);
            total += visits.size();
        }
    };
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < 3; ++caller)
        callers.emplace_back([&] { rounds(2000); });
    for (int task = 0; task < 2; ++task)
        pool.submit(utility, [&] { rounds(500); });
    callers.clear();
    pool.waitUntilIdle();
    std::size_t expected = 0;
    for (std::size_t round = 0; round < 2000; ++round)
        expected += 1 + round % 9;
    std::size_t fromTasks = 0;
    for (std::size_t round = 0; round < 500; ++round)
        fromTasks += 1 + round % 9;
    EXPECT_EQ(total, 3 * expected + 2 * fromTasks);

    // Single tasks submitted one after another as each finishes.
    std::atomic<int> chain = 0;
    std::function<void()> link = [&] {
        if (++chain < 1000)
            pool.submit(background, link);
    };
    pool.submit(background, link);
    while (chain < 1000)
        std::this_thread::yield();
    pool.waitUntilIdle();
    EXPECT_EQ(chain, 1000);
}

}  // namespace
}  // namespace platform
