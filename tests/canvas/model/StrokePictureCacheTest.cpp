/*
 * Drives the picture cache through requests for a view and checks which pictures it shows, in what
 * order and when. A request starts work on another thread, which has to pass a gate that the test
 * opens, closes or feeds with processor time. The finished picture arrives through the main queue,
 * so a test settles the loop before it reads `latest()`. Time is virtual: the pause that brings a
 * surround passes when a test advances the clock.
 */
#include "Penloom/canvas/model/StrokePictureCache.h"
#include "platform/system/MainQueue.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/GatedPattern.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace penloom {
namespace {

// Lists from two calls are equally empty but are different objects. The tests tell strokes apart
// by pointer, so each call stands for an edit.
SharedStrokes newStrokes() {
    return std::make_shared<const std::vector<DrawableStroke>>();
}

class StrokePictureCacheTest : public testing::Test {
protected:
    // Every test of the fixture starts at rest: the picture at scale 1 has arrived and has its
    // surround, and the gate stands open.
    StrokePictureCacheTest() {
        gate->open();
        prepare(strokes, 1);
        settleWithSurround();
    }

    /// Long enough a pause for the picture to gain its surround.
    static void settleWithSurround() {
        // The view's own picture has to arrive first, then the pause has to pass, and the second
        // settling delivers the picture with the surround.
        test::settle();
        test::advanceTime(std::chrono::seconds(1));
        test::settle();
    }

    void prepare(const SharedStrokes& shown, double scale, double panX = 0) {
        cache.prepare({shown, scale, {panX, 0, 100, 100}}, {100, 100});
    }

    SharedStrokes strokes = newStrokes();
    /// Open unless a test holds the pictures on their way.
    std::shared_ptr<test::EngineGate> gate = std::make_shared<test::EngineGate>();
    // Declared after the gate because the callback copies that pointer while the members are
    // initialised in order. The copy also keeps the gate alive for work that is still running.
    StrokePictureCache cache{
        [gate = gate](const platform::CancellationToken& cancellation) { gate->pass(cancellation); }};
};

TEST_F(StrokePictureCacheTest, PanningNeedsANewPictureOnlyBeyondTheSurround) {
    // The view spans 100, so a pan of 10 needs the page up to 110, which the surround covers,
    // while 60 needs it up to 160. Back at 0 the picture shown serves again, and the work begun
    // for 60 no longer counts.
    prepare(strokes, 1, 10);
    EXPECT_FALSE(cache.isWorking());
    prepare(strokes, 1, 60);
    EXPECT_TRUE(cache.isWorking());
    prepare(strokes, 1, 0);
    EXPECT_FALSE(cache.isWorking());
}

// A wheel turns faster than a picture is drawn: each picture is left to finish, so that one shows per drawing.
TEST_F(StrokePictureCacheTest, ZoomingShowsThePictureOnItsWayThenTheLastScaleAndKeepsTheWholePageAsOverview) {
    std::vector<double> scales;
    const platform::Connection connection = cache.changed.connect([&] { scales.push_back(cache.latest().view.scale); });
    // Holds the picture of scale 2 on its way while the next scales are asked for.
    gate->close();
    prepare(strokes, 2);
    // The drawing has to outlast this window before scale 3 comes, as the test expects scale 2 to
    // finish and show. Scale 3 never shows, because 4 takes its place while both wait behind 2.
    test::advanceTime(AsyncMemo<int, int>::kReplaceWindow + std::chrono::milliseconds(1));  // Past its first moments.
    prepare(strokes, 3);
    prepare(strokes, 4);
    EXPECT_EQ(cache.latest().view.scale, 1);
    gate->open();
    test::settle();
    EXPECT_EQ(scales, (std::vector<double>{2, 4})) << "the scales asked for while a picture is drawn, but the last";
    EXPECT_EQ(cache.latest().view.area, (platform::Rect{0, 0, 100, 100})) << "a new scale shows the view alone first";
    EXPECT_EQ(cache.overview().view.scale, 1);

    // The scale stays at 4 and the strokes alone change, which is enough to drop the overview's
    // bitmap.
    prepare(newStrokes(), 4);
    test::settle();
    EXPECT_FALSE(cache.overview().bitmap) << "it shows strokes that are gone";
}

// A wheel turning on one processor: a notch every `interval` of the clock, each picture needing `picture` of it. While
// it turns, a picture of the scale asked for last comes once per drawing; once it rests, the last scale's picture comes
// within a drawing and a frame of the last notch, and an earlier scale's only when it was about to arrive.
TEST(StrokePictureCacheZoomTest, OnceTheWheelRestsThePictureOfAnEarlierScaleMakesWayForTheLast) {
    using platform::Clock;
    using namespace std::chrono_literals;
    struct Case {
        Clock::Duration interval;
        Clock::Duration picture;
        int notches;
    };
    const Case cases[] = {{8ms, 40ms, 12}, {4ms, 40ms, 12}, {8ms, 30ms, 12}, {4ms, 25ms, 12}, {8ms, 20ms, 12}};
    const Clock::Duration frame = 16ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "every " << c.interval / 1ms << " ms, picture " << c.picture / 1ms << " ms");
        const auto gate = std::make_shared<test::EngineGate>();
        // The picture carries its cost to the gate. While the gate is closed, it gets on by the
        // time that `share` hands out below, so its duration is exact on the virtual clock.
        StrokePictureCache cache([gate, work = c.picture](const platform::CancellationToken& cancellation) {
            gate->pass(cancellation, work);
        });
        const SharedStrokes strokes = newStrokes();
        const auto prepare = [&](int notch) {
            // Notch 0 is the page at rest at scale 1, and every notch adds an eighth: the twelfth
            // asks for 2.5.
            cache.prepare({strokes, 1 + notch / 8.0, {0, 0, 100, 100}}, {100, 100});
        };
        // The page at rest, with its surround, takes no time.
        gate->open();
        prepare(0);
        test::settle();
        test::advanceTime(1s);
        test::settle();
        gate->close();

        std::vector<std::pair<Clock::TimePoint, double>> shown;
        const platform::Connection connection =
            cache.changed.connect([&] { shown.emplace_back(Clock::now(), cache.latest().view.scale); });
        const Clock::TimePoint begin = Clock::now();
        // The first notch falls on `begin`, hence one interval fewer than notches: 12 notches 8 ms
        // apart end after 88 ms.
        const Clock::TimePoint lastNotch = begin + c.interval * (c.notches - 1);
        int notch = 0;
        // One round is one virtual millisecond. The order within it matters: the notch due is
        // asked for, then the main thread and the gate come to rest, and only then does the
        // picture get its millisecond.
        for (;; Clock::setVirtualTime(Clock::now() + 1ms)) {
            if (notch < c.notches && Clock::now() >= begin + c.interval * notch)
                prepare(++notch);
            // Runs what is due on the main thread until the picture on its way waits at the gate for the processor.
            for (;;) {
                // Measured on the real clock, since the virtual one stands still here while the
                // drawing thread makes its way to the gate.
                const auto giveUp = std::chrono::steady_clock::now() + 5s;
                const auto hasDueWork = [] {
                    const auto due = platform::MainQueue::nextDeadline();
                    return due && *due <= Clock::now();
                };
                // As a number, `isWorking()` is 0 or 1: a working cache should have exactly one
                // picture at the gate and an idle one none. A different count means that a thread
                // is still arriving or leaving, so the loop sleeps unless the main queue has
                // something due.
                while (!hasDueWork() && gate->liveCount() != int(cache.isWorking())) {
                    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the picture never came to the gate";
                    std::this_thread::sleep_for(100us);
                }
                // Draining can deliver a picture and start the next, which changes both sides of
                // the comparison. The round is settled once a drain ran nothing and the counts
                // still agree.
                if (platform::MainQueue::drain() == 0 && gate->liveCount() == int(cache.isWorking()))
                    break;
            }
            if (notch == c.notches && !cache.isWorking())
                break;
            gate->share(1ms);
            ASSERT_LT(Clock::now() - begin, 10s) << "the wheel never rests";
        }

        const double lastScale = 1 + c.notches / 8.0;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().second, lastScale);
        EXPECT_LE(shown.back().first - lastNotch, c.picture + frame) << "the last zoom after the last notch";
        // Only a picture about to arrive at the rest is left to finish.
        const Clock::TimePoint rest = lastNotch + AsyncMemo<int, int>::kRestStart;
        for (const auto& [time, scale] : shown)
            EXPECT_FALSE(time > rest && scale != lastScale)
                << "the picture at " << scale << " came " << (time - lastNotch) / 1ms << " ms after the last notch";
        // Measures the gaps between arrivals from the first notch to the last. With pictures of 40
        // ms a gap may last 56 ms, a picture and a frame. The check after the loop covers the
        // stretch from the last arrival to the last notch, which no arrival closes.
        Clock::TimePoint previous = begin;
        for (const auto& [time, scale] : shown) {
            if (time > lastNotch)
                break;
            EXPECT_LE(time - previous, c.picture + frame) << "the wait for the picture at " << scale;
            previous = time;
        }
        EXPECT_LE(lastNotch - previous, c.picture + frame) << "the wait at the last notch";
        // Lets work that is left run out before the cache goes out of scope.
        gate->open();
        test::settle();
    }
}

TEST_F(StrokePictureCacheTest, AStreamOfEditsStillDeliversPictures) {
    const SharedStrokes first = newStrokes();
    const SharedStrokes second = newStrokes();
    // Begins with the strokes of the setup and skips repeats, so a second picture of the same
    // strokes adds no entry.
    std::vector<SharedStrokes> shown{cache.latest().view.strokes};
    const platform::Connection connection = cache.changed.connect([&] {
        if (shown.back() != cache.latest().view.strokes)
            shown.push_back(cache.latest().view.strokes);
    });
    // The second request comes while the first picture is under way; both must show, in this
    // order, after a single settling.
    prepare(first, 1);
    prepare(second, 1);
    test::settle();
    EXPECT_EQ(shown, (std::vector{strokes, first, second}))
        << "the picture of the strokes asked for meanwhile follows at once, without waiting for another frame";
    prepare(second, 1);
    EXPECT_FALSE(cache.isWorking());
}

TEST_F(StrokePictureCacheTest, ChangedMeansANewPictureAndNotMerelyWork) {
    int pictures = 0;
    int workStates = 0;
    const platform::Connection picture = cache.changed.connect([&] { ++pictures; });
    const platform::Connection work = cache.workingChanged.connect([&] {
        ++workStates;
        // This signal tells of the start of work. Its end comes with the picture and is told by
        // `changed` alone, hence one call of either.
        EXPECT_TRUE(cache.isWorking()) << "an arrival is no mere change of work";
    });
    prepare(newStrokes(), 1);
    test::settle();
    EXPECT_EQ(workStates, 1);
    EXPECT_EQ(pictures, 1);
    EXPECT_FALSE(cache.isWorking());
}

TEST_F(StrokePictureCacheTest, NewStrokesShowInAPictureOfTheViewAloneAndGainTheSurroundOnceTheyStay) {
    const platform::Rect view{0, 0, 100, 100};
    const platform::Rect first = cache.latest().view.area;
    // Keeps an area only when it differs from the one before, so the three pictures of the bare
    // view below count as one entry.
    std::vector<platform::Rect> areas{first};
    const platform::Connection connection = cache.changed.connect([&] {
        if (areas.back() != cache.latest().view.area)
            areas.push_back(cache.latest().view.area);
    });
    for (int step = 0; step < 3; ++step) {
        prepare(newStrokes(), 1);
        test::settle();
        // Shorter than the pause that brings the surround, as in a drag that keeps delivering
        // strokes.
        test::advanceTime(std::chrono::milliseconds(50));
        test::settle();
        EXPECT_EQ(cache.latest().view.area, view) << "no surround is drawn while a drag brings new strokes";
    }
    EXPECT_EQ(areas, (std::vector{first, view}));
    // The picture ends at 100 and the moved view at 110, so it no longer suffices.
    prepare(cache.latest().view.strokes, 1, 10);
    EXPECT_TRUE(cache.isWorking()) << "the pan leaves the view";

    prepare(newStrokes(), 1);
    settleWithSurround();
    // From -10 to 110 on both axes: 10 on every side, just what the pan of 10 below needs.
    EXPECT_TRUE(cache.latest().view.area.contains({-10, -10, 120, 120}));
    prepare(cache.latest().view.strokes, 1, 10);
    EXPECT_FALSE(cache.isWorking()) << "the surround holds the pan";
}

TEST_F(StrokePictureCacheTest, APictureHoldsTheVeryPathsItWasDrawnFrom) {
    platform::Path line;
    line.moveTo({10, 10});
    line.lineTo({90, 90});
    const DrawableStroke drawn{.path = sharePath(line)};
    // Sharing the same line twice gives two path objects with equal points. `holdsAnyOf` has to go
    // by the object, so this one does not count as drawn.
    const DrawableStroke copy{.path = sharePath(line)};
    prepare(std::make_shared<const std::vector<DrawableStroke>>(std::vector{drawn}), 1);
    test::settle();
    EXPECT_TRUE(cache.latest().holdsAnyOf({copy, drawn}));
    EXPECT_FALSE(cache.latest().holdsAnyOf({copy})) << "an equal path that went elsewhere";
    EXPECT_FALSE(cache.latest().holdsAnyOf({}));
    // The view still lists the drawn stroke, but without a bitmap nothing of it is held.
    EXPECT_FALSE(StrokePicture{.view = cache.latest().view}.holdsAnyOf({drawn})) << "no picture was drawn";
}

TEST_F(StrokePictureCacheTest, APictureNoLongerShownIsDrawnIntoAgainWithNothingLeftOfIt) {
    // A line across the whole view, 4 wide: it covers about 2 on either side of `y`, so the three
    // lines never overlap.
    const auto line = [](double y) {
        platform::Path path;
        path.moveTo({0, y});
        path.lineTo({100, y});
        return std::make_shared<const std::vector<DrawableStroke>>(
            std::vector{DrawableStroke{sharePath(std::move(path)), {.width = 4}}});
    };
    std::vector<const unsigned char*> memory;
    for (const double y : {20.0, 50.0, 80.0}) {
        prepare(line(y), 1);
        test::settle();
        // Only the address is kept, for comparison; the bitmap behind it may be reused by the time
        // of the check.
        memory.push_back(cache.latest().bitmap->pixels());
    }
    EXPECT_EQ(memory[2], memory[0]) << "the first line's picture, which nothing shows once the second has come";
    const platform::BitmapContext& picture = *cache.latest().bitmap;
    // The third picture lies in the first one's memory, so a missing clearing would leave the line
    // at 20 visible here.
    EXPECT_EQ(picture.pixel(50, 20).alpha, 0);
    EXPECT_EQ(picture.pixel(50, 50).alpha, 0);
    EXPECT_GT(picture.pixel(50, 80).alpha, 0.9);
}

}  // namespace
}  // namespace penloom
