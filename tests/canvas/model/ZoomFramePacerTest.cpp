#include "Penloom/canvas/model/ZoomFramePacer.h"

#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace penloom {
namespace {
using namespace std::chrono_literals;
using platform::Clock;

// A wheel notching every `interval`, from 0 ms, over a view whose frame is painted in the millisecond it is asked
// for. A picture that lands asks for a frame of its own, as the canvas does; the frames are listed in milliseconds.
TEST(ZoomFramePacerTest, ANewZoomShowsAtOnceAfterARestAndThenOnceAFrameAtMost) {
    struct Case {
        const char* name;
        int interval;
        int notches;
        bool waitsForPicture;
        std::vector<int> landings;  ///< When pictures land.
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"every 4 ms", 4, 12, false, {}, {0, 16, 32, 48}},
        {"every 8 ms", 8, 12, false, {}, {0, 16, 32, 48, 64, 80, 96}},
        {"slower than frames", 20, 3, false, {}, {0, 20, 40}},
        {"pictures that land show the zoom", 8, 6, false, {3, 14, 30, 37}, {0, 3, 14, 30, 37, 53}},
        {"a picture late by more than a frame", 8, 6, false, {5, 40}, {0, 5, 21, 37, 40}},
        // Each zoom shows within a frame of its notch.
        {"waiting for pictures", 8, 6, true, {3, 14, 30, 37}, {0, 3, 14, 30, 37, 56}},
        {"no picture lands", 8, 6, true, {}, {0, 24, 48}},
        {"a rest between notches", 40, 3, true, {}, {0, 40, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool isAsked = false;
        ZoomFramePacer pacer([&isAsked] { isAsked = true; });
        pacer.framePainted();  // The view at rest.
        test::advanceTime(1s);
        const Clock::TimePoint begin = Clock::now();
        std::vector<int> frames;
        for (int ms = 0; ms <= 200; ++ms) {
            if (ms % c.interval == 0 && ms / c.interval < c.notches)
                pacer.zoomDidChange(c.waitsForPicture);
            if (std::ranges::find(c.landings, ms) != c.landings.end())
                isAsked = true;
            if (std::exchange(isAsked, false)) {
                pacer.framePainted();
                frames.push_back(ms);
            }
            test::advanceTime(1ms);
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FALSE(pacer.isWaiting());
        EXPECT_EQ((Clock::now() - begin) / 1ms, 201);
    }
}

}  // namespace
}  // namespace penloom
