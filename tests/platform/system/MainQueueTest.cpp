/*
 * Checks the order and timing of work on the main queue and of the timers, with time moved on by
 * advanceTime.
 */
#include "platform/system/MainQueue.h"

#include "platform/system/Timer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(MainQueueTest, RunsWorkByDeadlineThenInOrderOfPosting) {
    std::string order;
    int wakeUps = 0;
    // Counts the delayed post and the one from the other thread. The handler is cleared before "b"
    // is posted, so the count stays at 2.
    MainQueue::setWakeUpHandler([&] { ++wakeUps; });
    MainQueue::postAfter(1s, [&] { order += "d"; });
    std::jthread([&] { MainQueue::post([&] { order += "a"; }); }).join();
    MainQueue::setWakeUpHandler({});
    MainQueue::post([&] {
        order += "b";
        MainQueue::post([&] { order += "c"; });
    });
    EXPECT_EQ(wakeUps, 2);

    // Runs "a" and "b"; "c" is posted by "b" and waits, and "d" is not yet due.
    EXPECT_EQ(MainQueue::drain(), 2U) << "work posted while draining waits for the next turn";
    test::advanceTime(999ms);
    EXPECT_EQ(order, "abc");
    test::advanceTime(1ms);
    EXPECT_EQ(order, "abcd");
}

TEST(TimerTest, RestartingDebouncesAndDestroyingStops) {
    int fired = 0;
    Timer timer;
    // Starts at 0, 200 and 400 ms each replace the last deadline, so at 600 ms nothing has fired
    // and the action is due at 650 ms.
    for (int i = 0; i < 3; ++i) {
        timer.start(250ms, [&] { ++fired; });
        test::advanceTime(200ms);
    }
    // The temporary timer dies at the end of this statement, so its action must never add 100.
    Timer().start(1ms, [&] { fired += 100; });
    EXPECT_EQ(fired, 0);
    test::advanceTime(1s);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.isActive());
}

TEST(TimerTest, RepeatsUntilItsActionStopsIt) {
    int fired = 0;
    Timer timer;
    timer.startRepeating(1s, [&] {
        if (++fired == 3)
            timer.stop();
    });
    test::advanceTime(2500ms);
    EXPECT_EQ(fired, 2);
    test::advanceTime(1min);
    EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace platform
