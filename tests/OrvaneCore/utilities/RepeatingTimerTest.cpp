/*
 * Checks that a timer ticks for as long as its handle is held and that unusable intervals are
 * refused, on a clock moved by hand.
 */
#include "OrvaneCore/utilities/RepeatingTimer.h"

#include "tests/support/LogCapture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

TEST(RepeatingTimerTest, TicksEveryIntervalWhileItIsHeld) {
    int ticks = 0;
    {
        const auto timer = scheduleTimer(1h, [&] { ++ticks; });
        // 1e300 seconds exceeds any 64-bit tick count, so a careless conversion could fire at
        // once.
        const auto distant = scheduleTimer(Seconds(1e300), [] { ADD_FAILURE() << "the interval overflowed"; });
        test::advanceTime(59min);
        EXPECT_EQ(ticks, 0);
        // 59 min and 2 h 1 min make 3 hours, hence three ticks.
        test::advanceTime(2h + 1min);
    }
    test::advanceTime(5h);
    EXPECT_EQ(ticks, 3);
}

TEST(RepeatingTimerTest, RejectsIntervalsThatWouldSpin) {
    // NaN compares false with everything, so a plain test for zero or less would miss it.
    for (const double interval : {0.0, -1.0, std::nan("")}) {
        const test::LogCapture log;
        EXPECT_FALSE(scheduleTimer(Seconds(interval), [] {}).isActive());
        EXPECT_EQ(log.records().at(0).level, platform::SystemLog::Level::error);
    }
}

}  // namespace
}  // namespace orvane
