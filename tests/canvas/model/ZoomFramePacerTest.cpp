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

// A wheel notching every `interval` while each zoom's picture takes `picture` from the moment that the zoom is shown,
// one at a time; a picture that lands asks for a frame, which is painted in the millisecond it is asked for. A frame
// is sharp when it shows the zoom of the picture that landed last. A zoom waits while a picture is on its way or has
// landed unshown, as the canvas tells.
TEST(ZoomFramePacerTest, WhileTheWheelTurnsTheFramesShowEachPictureSharpAndFollowTheWheelAPictureBehind) {
    struct Case {
        int interval;
        int picture;
        int notches;
    };
    const Case cases[] = {{8, 20, 12}, {4, 20, 12}, {8, 40, 12}, {4, 60, 12}, {8, 6, 12}, {30, 20, 4}};
    const int frame = int(ZoomFramePacer::kFrame / 1ms);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "every " << c.interval << " ms, picture " << c.picture << " ms");
        bool isAsked = false;
        int shown = 0;    // The zoom that the frames show, by its notch.
        int sharpAt = 0;  // The zoom of the last picture that landed.
        std::optional<int> landing;
        int drawn = 0;  // The zoom of the picture on its way.
        std::optional<ZoomFramePacer> pacer;
        pacer.emplace([&isAsked] { isAsked = true; },
                      [&](const Viewport& zoom) {
                          shown = int(std::lround(zoom.zoom)) - 1;
                          pacer->zoomDidChange(true);
                          if (!landing) {  // Otherwise its picture follows the one on its way.
                              drawn = shown;
                              landing = int((Clock::now() - Clock::TimePoint{}) / 1ms) + c.picture;
                          }
                      });
        pacer->framePainted();
        test::advanceTime(1s);
        const int begin = int((Clock::now() - Clock::TimePoint{}) / 1ms);
        std::vector<int> sharpFrames;  // In milliseconds from the first notch.
        std::vector<int> shownZooms;
        for (int ms = 0; ms <= 400; ++ms) {
            const int now = begin + ms;
            if (landing && *landing == now) {
                sharpAt = drawn;
                landing.reset();
                isAsked = true;
                if (shown != sharpAt) {  // The zoom shown waited for the picture on its way: its own comes next.
                    drawn = shown;
                    landing = now + c.picture;
                }
            }
            if (ms % c.interval == 0 && ms / c.interval < c.notches)
                pacer->askZoom(Viewport{.zoom = double(ms / c.interval + 2)}, landing.has_value() || isAsked);
            if (std::exchange(isAsked, false)) {
                pacer->framePainted(landing.has_value());
                if (shown == sharpAt)
                    sharpFrames.push_back(ms);
                shownZooms.push_back(shown);
            }
            test::advanceTime(1ms);
        }
        const int turning = c.interval * (c.notches - 1);
        EXPECT_TRUE(std::ranges::is_sorted(shownZooms)) << "the frames never go back: "
                                                        << testing::PrintToString(shownZooms);
        ASSERT_FALSE(sharpFrames.empty());
        EXPECT_EQ(shown, c.notches) << "the last zoom";
        EXPECT_EQ(sharpAt, c.notches) << "the last zoom's picture";
        int previous = 0;
        for (const int time : sharpFrames) {
            if (time > turning)
                break;
            EXPECT_LE(time - previous, c.picture + frame) << "the sharp frame at " << time;
            previous = time;
        }
        EXPECT_LE(turning - previous, c.picture + frame) << "the wait for a sharp frame at the last notch";
        EXPECT_LE(sharpFrames.back() - turning, 2 * c.picture + ZoomFramePacer::kZoomRest / 1ms)
            << "the last zoom's picture";
    }
}

}  // namespace
}  // namespace penloom
