#include "Penloom/canvas/model/CanvasScene.h"
#include "Penloom/canvas/model/ScenePicture.h"
#include "Penloom/canvas/model/StrokePictureCache.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/pipeline/HeldKey.h"
#include "platform/system/MainQueue.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/GatedPattern.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

namespace penloom {
namespace {
using namespace platform;
using namespace std::chrono_literals;

/// The value that a picture of the layer's strokes shows; 0 without a picture.
int shownValue(const StrokePicture& picture) {
    if (!picture.bitmap || !picture.view.strokes || picture.view.strokes->empty())
        return 0;
    return int(std::lround(picture.view.strokes->front().path->boundingBox().width));
}

// A slider drag as the canvas meets it: an edit through the editor every `interval` of the clock, each engine run
// taking `drawing` of it, and the picture of the strokes asked for after each change, as the canvas asks for it.
class EditToPictureTest : public testing::Test {
protected:
    void TearDown() override {
        gate->open();
        test::settle();
    }

    /// What the canvas does for a frame: asks for the picture of the strokes, which asks the layers for them.
    void prepareFrame() { pictures.prepare({scene.strokes(), 1, {0, 0, 600, 850}}, {600, 850}); }

    /// Waits for the workers, without running the main queue, until `condition` holds; false after a minute.
    static bool awaitWorkers(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + 1min;
        while (!condition())
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            else
                std::this_thread::sleep_for(100us);
        return true;
    }

    /// Runs the main queue, and frames after it, until only the gated engine is left working: pictures take no time
    /// of the clock, and so every run of the test is the same.
    void settleMoment() {
        const auto engineWaits = [this] { return !layer->isWorking() || gate->liveWaiter(); };
        const auto hasDueWork = [] {
            const auto due = MainQueue::nextDeadline();
            return due && *due <= Clock::now();
        };
        for (;;) {
            ASSERT_TRUE(awaitWorkers([&] { return hasDueWork() || (engineWaits() && !pictures.isWorking()); }));
            if (MainQueue::drain() == 0 && engineWaits() && !pictures.isWorking())
                return;
            prepareFrame();
        }
    }

    std::shared_ptr<test::EngineGate> gate = std::make_shared<test::EngineGate>();
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({{.body = test::GatedPattern(1, gate).body()}}));
    LayerPtr layer = document->model().layers.at(0);
    UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    CanvasScene scene{document};
    StrokePictureCache pictures;
};

TEST_F(EditToPictureTest, EditsFasterThanTheDrawingShowPicturesAlongTheWayAndTheLastEditsPictureAtTheEnd) {
    struct Case {
        Clock::Duration interval;
        Clock::Duration drawing;
        int edits;
    };
    // Pointer motions every 8 or 4 ms, and engines taking several of them.
    const Case cases[] = {{8ms, 50ms, 24}, {4ms, 60ms, 45}, {8ms, 30ms, 20}};
    const Clock::Duration window = AsyncMemo<int, int>::kReplaceWindow;
    int value = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "every " << c.interval / 1ms << " ms, " << c.drawing / 1ms << " ms each");
        gate->open();
        do {
            prepareFrame();
            test::settle();
        } while (layer->isWorking() || pictures.isWorking() || pictures.latest().view.strokes != scene.strokes());
        ASSERT_EQ(shownValue(pictures.latest()), value);
        gate = std::make_shared<test::EngineGate>();

        std::vector<std::pair<Clock::Duration, int>> shown;
        const platform::Connection connection = pictures.changed.connect(
            [&] { shown.emplace_back(Clock::now().time_since_epoch(), shownValue(pictures.latest())); });
        const Clock::TimePoint begin = Clock::now();
        const int first = value + 1;
        const int last = value + c.edits;
        std::optional<int> waiter;  // The engine run that the gate holds, and since when.
        Clock::TimePoint waitingSince;
        editor.beginEdit();
        for (Clock::Duration elapsed{};; elapsed += 1ms) {
            Clock::setVirtualTime(begin + elapsed);
            if (value < last && elapsed % c.interval == Clock::Duration{}) {
                editor.setBody(layer, test::GatedPattern(++value, gate).body());
                prepareFrame();  // The canvas asks for the strokes after each change.
            }
            settleMoment();
            if (const auto now = gate->liveWaiter(); now != waiter) {
                waiter = now;
                waitingSince = Clock::now();
            }
            if (waiter && Clock::now() - waitingSince >= c.drawing) {
                gate->release();
                settleMoment();
                waiter = gate->liveWaiter();
                waitingSince = Clock::now();
            }
            if (value == last && !layer->isWorking() && !pictures.isWorking())
                break;
            ASSERT_LT(elapsed, 10s) << "the drag never ends";
        }
        editor.commit("Undo.changeContent");

        const Clock::Duration lastEdit = begin.time_since_epoch() + c.interval * (c.edits - 1);
        const auto whileEditing = std::ranges::count_if(
            shown, [&](const auto& picture) { return picture.first < lastEdit && picture.second >= first; });
        EXPECT_GE(whileEditing, (c.interval * (c.edits - 1)) / (c.drawing + window)) << "pictures during the drag";
        Clock::Duration previous = begin.time_since_epoch();
        for (const auto& [time, picture] : shown) {
            if (time > lastEdit)
                break;
            EXPECT_LE(time - previous, c.drawing + window) << "the wait for the picture of " << picture;
            previous = time;
        }
        EXPECT_LE(lastEdit - previous, c.drawing + window) << "the wait at the last edit";
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().second, last) << "the last edit is drawn at the end";
        // Once the edits rest, the computation in flight makes way for the last one unless it is about to deliver.
        const Clock::Duration restWait = AsyncMemo<int, int>::kRestWait;
        EXPECT_LE(shown.back().first - lastEdit, c.drawing + restWait * 3 / 2 + 1ms) << "the last edit's picture";
        EXPECT_EQ(shownValue(pictures.latest()), last);
        EXPECT_TRUE(std::ranges::is_sorted(shown, {}, &std::pair<Clock::Duration, int>::second))
            << "no older value is shown after a newer one";
    }
}

/// A drag as the canvas meets it on one processor, which the layer's engine and the picture of the strokes share: an
/// edit every `interval` of the clock, each engine run needing `engineWork` of the processor and each picture
/// `pictureWork`. Each millisecond of the clock gives a millisecond of work, shared equally by what runs.
class OneProcessorEditToPicture {
public:
    /// With `timedStart`, value 1 and its picture take their time too, so that the memos know how long they take.
    OneProcessorEditToPicture(Clock::Duration engineWork, Clock::Duration pictureWork, bool timedStart = false)
        : pictures_([gate = gate_, pictureWork](const CancellationToken& cancellation) {
              gate->pass(cancellation, pictureWork);
          }),
          timedStart_(timedStart) {
        gate_->setWork(engineWork);
    }
    OneProcessorEditToPicture(const OneProcessorEditToPicture&) = delete;
    OneProcessorEditToPicture& operator=(const OneProcessorEditToPicture&) = delete;
    ~OneProcessorEditToPicture() {
        gate_->open();
        test::settle();
    }

    /// The pictures that arrived, with the clock's time and the value that each shows.
    struct Shown {
        Clock::TimePoint time;
        int value;
    };

    /// How the pointer moves: a motion every `interval`, the first at `begin`, and every `lateEvery`-th motion heard
    /// `lateBy` later, as on a busy machine, with the motions after it queued behind it.
    struct Motions {
        Clock::Duration interval;
        int lateEvery = 0;
        Clock::Duration lateBy{};
    };

    /// From the picture of 1, edits the value from 2 to `last` at `motions`, the first at `begin`, and goes on until
    /// the last value's picture is there.
    std::vector<Shown> drag(const Motions& motions, int last, Clock::TimePoint& begin) {
        fromThePictureOfOne(begin);
        int value = 1;
        editor_.beginEdit();
        Clock::TimePoint heard = begin;  // When the main thread hears of the next motion.
        runUntilShown(last, [&] {
            if (value < last && Clock::now() >= heard) {
                editor_.setBody(layer_, test::GatedPattern(++value, gate_).body());
                prepareFrame();
                const int next = value;  // The motion that sets `value + 1`, counted from 1.
                const bool isLate = motions.lateEvery > 0 && next % motions.lateEvery == 0;
                heard = std::max(heard,
                                 begin + motions.interval * (next - 1) + (isLate ? motions.lateBy : Clock::Duration{}));
            }
        });
        editor_.commit("Undo.changeContent");
        return std::exchange(shown_, {});
    }

    /// From the picture of 1, holds a key that sets the values from 2 to `last`, one press every `interval` repeated
    /// after the first at `begin`, each press one step of its own as a slider's key makes it, and lets go `letGo` after
    /// the last press, at `release`; goes on until the last value's picture is there.
    std::vector<Shown> holdKey(Clock::Duration interval, int last, Clock::Duration letGo, Clock::TimePoint& begin,
                               Clock::TimePoint& release) {
        fromThePictureOfOne(begin);
        int value = 1;
        release = begin + interval * (last - 2) + letGo;
        runUntilShown(last, [&] {
            if (Clock::now() >= release)
                HeldKey::setHeld(false);
            else if (value < last && Clock::now() >= begin + interval * (value - 1)) {
                // The first press is no repeat yet.
                HeldKey::setHeld(value > 1);
                editor_.beginEdit();
                editor_.setBody(layer_, test::GatedPattern(++value, gate_).body());
                editor_.commit("Undo.changeContent");
                prepareFrame();
            }
        });
        HeldKey::setHeld(false);
        return std::exchange(shown_, {});
    }

private:
    /// Shows value 1, then notes in `shown_` the pictures that arrive from `begin`, the clock's time now.
    void fromThePictureOfOne(Clock::TimePoint& begin) {
        // Value 1, its picture's surround and the document's other work take no time.
        gate_->open();
        do {
            prepareFrame();
            test::settle();
            test::advanceTime(1s);
        } while (layer_->isWorking() || pictures_.isWorking() || shownValue(pictures_.latest()) != 1);
        gate_->close();
        if (timedStart_) {
            // A look far aside and back: the pictures of value 1 there and here, each with its surround, take their
            // time.
            for (const platform::Rect area : {kView.offset(3 * kView.width, 0), kView})
                for (const Clock::TimePoint end = Clock::now() + 300ms; Clock::now() < end;
                     Clock::setVirtualTime(Clock::now() + 1ms)) {
                    prepareFrame(area);
                    settleMoment(area);
                    gate_->share(1ms);
                }
            EXPECT_TRUE(pictures_.latest().view.area.contains(kView));
        }
        shown_.clear();
        shownConnection_ = pictures_.changed.connect(
            [this] { shown_.push_back({Clock::now(), shownValue(pictures_.latest())}); });
        begin = Clock::now();
    }

    /// Runs a millisecond of the clock after another, with `eachMillisecond` at its start, until the picture of
    /// `value` is there and nothing works.
    void runUntilShown(int value, const std::function<void()>& eachMillisecond) {
        for (const Clock::TimePoint giveUp = Clock::now() + 10s;; Clock::setVirtualTime(Clock::now() + 1ms)) {
            eachMillisecond();
            settleMoment();
            if (shownValue(pictures_.latest()) == value && !layer_->isWorking() && !pictures_.isWorking())
                return;
            gate_->share(1ms);
            ASSERT_LT(Clock::now(), giveUp) << "the drag never ends";
        }
    }

    /// The part of the page that the frames show, all of it.
    static constexpr platform::Rect kView{0, 0, 600, 850};

    /// What the canvas does for a frame of `area`.
    void prepareFrame(const platform::Rect& area = kView) {
        prepareScenePicture(scene_, pictures_, {scene_.strokes(), 1, area}, kView.size(), true);
    }

    /// Runs the main queue, and frames after it, until whatever computes waits at the gate for its share of the
    /// processor.
    void settleMoment(const platform::Rect& area = kView) {
        const auto allWait = [this] {
            return gate_->liveCount() == int(layer_->isWorking()) + int(pictures_.isWorking());
        };
        const auto hasDueWork = [] {
            const auto due = MainQueue::nextDeadline();
            return due && *due <= Clock::now();
        };
        for (;;) {
            const auto giveUp = std::chrono::steady_clock::now() + 5s;
            while (!hasDueWork() && !allWait()) {
                ASSERT_LT(std::chrono::steady_clock::now(), giveUp)
                    << "the workers never came to the gate: " << gate_->liveCount() << " wait, layer "
                    << layer_->isWorking() << ", pictures " << pictures_.isWorking();
                std::this_thread::sleep_for(100us);
            }
            if (MainQueue::drain() == 0 && allWait())
                return;
            prepareFrame(area);
        }
    }

    std::shared_ptr<test::EngineGate> gate_ = std::make_shared<test::EngineGate>();
    std::shared_ptr<PenloomDocument> document_ =
        PenloomDocument::create(test::modelWith({{.body = test::GatedPattern(1, gate_).body()}}));
    LayerPtr layer_ = document_->model().layers.at(0);
    UndoManager undoManager_;
    DocumentEditor editor_{document_, &undoManager_};
    CanvasScene scene_{document_};
    StrokePictureCache pictures_;
    bool timedStart_ = false;
    std::vector<Shown> shown_;
    platform::Connection shownConnection_;
};

// On one processor, the picture of a value that a newer one has replaced only slows down the newer one's engine, and
// so does an engine run of a replaced value once the drag has come to rest. Motions that the main thread hears late,
// with a pause longer than the rest's before them, are no rest: the drag still shows a picture per drawing.
TEST(OneProcessorEditToPictureTest, OnceTheDragRestsTheLastValuesPictureComesFirstAndWithinOneDrawingAndAFrame) {
    struct Case {
        OneProcessorEditToPicture::Motions motions;
        Clock::Duration engine;
        Clock::Duration picture;
        int last;  ///< Its motion is heard on time.
    };
    const Case cases[] = {
        {{8ms}, 20ms, 8ms, 13},         {{4ms}, 20ms, 8ms, 25},         {{8ms}, 20ms, 8ms, 16},
        {{8ms}, 40ms, 10ms, 13},        {{8ms}, 12ms, 6ms, 13},         {{4ms}, 10ms, 4ms, 22},
        {{8ms}, 25ms, 16ms, 15},        {{8ms, 3, 4ms}, 16ms, 6ms, 15}, {{8ms, 3, 4ms}, 20ms, 8ms, 18},
        {{8ms}, 25ms, 20ms, 15},        {{8ms}, 14ms, 30ms, 13},        {{4ms}, 14ms, 30ms, 25},
        {{8ms}, 12ms, 12ms, 13},        {{4ms}, 12ms, 12ms, 25},        {{4ms, 4, 8ms}, 16ms, 6ms, 28},
        {{4ms, 4, 8ms}, 20ms, 8ms, 24}, {{8ms, 2, 5ms}, 14ms, 5ms, 16},
    };
    const Clock::Duration frame = 16ms;
    for (const Case& c : cases) {
        const Clock::Duration interval = c.motions.interval;
        SCOPED_TRACE(testing::Message() << "every " << interval / 1ms << " ms, " << c.motions.lateEvery << " late by "
                                        << c.motions.lateBy / 1ms << " ms, engine " << c.engine / 1ms << " ms, picture "
                                        << c.picture / 1ms << " ms, to " << c.last);
        OneProcessorEditToPicture oneProcessor(c.engine, c.picture);
        Clock::TimePoint begin;
        const auto shown = oneProcessor.drag(c.motions, c.last, begin);
        const Clock::TimePoint lastEdit = begin + interval * (c.last - 2);
        const Clock::Duration drawing = c.engine + c.picture;

        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().value, c.last);
        EXPECT_LE(shown.back().time - lastEdit, drawing + frame) << "the last value after the last edit";
        // Motions heard late lengthen the wait for the rest, up to its longest.
        const Clock::Duration restWait = c.motions.lateEvery > 0 ? AsyncMemo<int, int>::kLongestRestWait
                                                                 : AsyncMemo<int, int>::kRestWait;
        const Clock::TimePoint rest = lastEdit + restWait + 1ms;
        for (const auto& [time, value] : shown)
            EXPECT_FALSE(time > rest && value != c.last)
                << "the picture of " << value << " came " << (time - lastEdit) / 1ms << " ms after the last edit";
        // From the first motion, when the handle is taken; the picture of 1 may still gain its surround meanwhile.
        Clock::TimePoint previous = begin;
        for (const auto& [time, value] : shown) {
            if (time > lastEdit)
                break;
            if (value == 1)
                continue;
            EXPECT_LE(time - previous, drawing + frame) << "the wait for the picture of " << value;
            previous = time;
        }
        EXPECT_LE(lastEdit - previous, drawing + frame) << "the wait at the last edit";
    }
}

// A key held on a slider on one processor, repeating more often than a drawing takes, each press its own step: its
// presses are one series, as a drag's motions are, and so it shows a picture at least every drawing and a frame while
// it repeats, and the last value's within a drawing and a frame of the release.
TEST(OneProcessorEditToPictureTest, AHeldKeyShowsAPicturePerDrawingAndTheLastValueSoonAfterTheRelease) {
    struct Case {
        Clock::Duration interval;
        Clock::Duration engine;
        Clock::Duration picture;
        int last;
    };
    const Case cases[] = {
        {33ms, 40ms, 12ms, 8}, {33ms, 30ms, 10ms, 10}, {33ms, 45ms, 20ms, 9}, {40ms, 35ms, 15ms, 8},
        {25ms, 20ms, 10ms, 12},
    };
    const Clock::Duration frame = 16ms;
    // The key is let go just after its last press, halfway to the next repeat or just before it.
    const auto lettingGo = [](Clock::Duration interval) {
        return std::array<Clock::Duration, 3>{1ms, interval / 2, interval - 1ms};
    };
    for (const Case& c : cases)
        for (const Clock::Duration letGo : lettingGo(c.interval)) {
            SCOPED_TRACE(testing::Message() << "every " << c.interval / 1ms << " ms, engine " << c.engine / 1ms
                                            << " ms, picture " << c.picture / 1ms << " ms, to " << c.last << ", let go "
                                            << letGo / 1ms << " ms after the last press");
            OneProcessorEditToPicture oneProcessor(c.engine, c.picture, true);
            Clock::TimePoint begin;
            Clock::TimePoint release;
            const auto shown = oneProcessor.holdKey(c.interval, c.last, letGo, begin, release);
            const Clock::Duration drawing = c.engine + c.picture;

            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back().value, c.last);
            EXPECT_LE(shown.back().time - release, drawing + frame) << "the last value after the release";
            std::vector<int> values;
            Clock::TimePoint previous = begin;
            for (const auto& [time, value] : shown) {
                if (time > release)
                    break;
                values.push_back(value);
                EXPECT_LE(time - previous, drawing + frame) << "the wait for the picture of " << value;
                previous = time;
            }
            EXPECT_LE(release - previous, drawing + frame) << "the wait at the release";
            EXPECT_TRUE(std::ranges::is_sorted(values)) << testing::PrintToString(values);
        }
}

// A drag shorter than a drawing on one processor: at its rest nothing of it has been shown, and the first value's
// picture on its way stays if it is about to arrive, or the canvas would show nothing new until the last value's
// engine and picture are done; one that is not about to arrive still makes way for the last value.
TEST(OneProcessorEditToPictureTest, AtTheRestOfADragShorterThanADrawingItsFirstPictureStaysIfAboutToArrive) {
    struct Case {
        Clock::Duration interval;
        Clock::Duration engine;
        Clock::Duration picture;
        int last;
        bool keepsFirst;  ///< The first value's picture is due within a frame of the rest.
    };
    const Case cases[] = {
        {8ms, 30ms, 30ms, 8, true},
        {4ms, 30ms, 30ms, 14, true},
        {8ms, 45ms, 40ms, 11, true},
        {8ms, 30ms, 40ms, 6, false},
        {4ms, 30ms, 50ms, 11, false},
    };
    const Clock::Duration frame = 16ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "every " << c.interval / 1ms << " ms, engine " << c.engine / 1ms
                                        << " ms, picture " << c.picture / 1ms << " ms, to " << c.last);
        OneProcessorEditToPicture oneProcessor(c.engine, c.picture, true);
        Clock::TimePoint begin;
        const auto shown = oneProcessor.drag({c.interval}, c.last, begin);
        const Clock::TimePoint lastEdit = begin + c.interval * (c.last - 2);
        const Clock::Duration drawing = c.engine + c.picture;

        std::vector<int> values;
        for (const auto& [time, value] : shown)
            if (value != 1)
                values.push_back(value);
        // The first value is the one whose engine the first motions start.
        if (values.size() != (c.keepsFirst ? 2U : 1U)) {
            ADD_FAILURE() << "the values shown: " << testing::PrintToString(values);
            continue;
        }
        EXPECT_EQ(values.back(), c.last);
        EXPECT_LE(shown.back().time - lastEdit, drawing + frame) << "the last value after the last edit";
        if (c.keepsFirst) {
            EXPECT_LT(values.front(), 4);
            const auto first = std::ranges::find_if(shown, [](const auto& each) { return each.value != 1; });
            EXPECT_LE(first->time - begin, drawing + frame) << "the first picture after the first motion";
        }
    }
}

}  // namespace
}  // namespace penloom
