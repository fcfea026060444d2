#include "platform/system/TaskPool.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <latch>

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

}  // namespace
}  // namespace platform
