#include "platform/system/TaskPool.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>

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
