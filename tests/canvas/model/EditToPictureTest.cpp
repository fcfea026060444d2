#include "Penloom/canvas/model/CanvasScene.h"
#include "Penloom/canvas/model/StrokePictureCache.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "platform/system/MainQueue.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/GatedPattern.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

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
        const platform::Connection connection = pictures.changed.connect([&] {
            shown.emplace_back(Clock::now().time_since_epoch(), shownValue(pictures.latest()));
        });
        const Clock::TimePoint begin = Clock::now();
        const int first = value + 1;
        const int last = value + c.edits;
        std::optional<int> waiter;  // The engine run that the gate holds, and since when.
        Clock::TimePoint waitingSince;
        editor.beginEdit();
        for (Clock::Duration elapsed{};; elapsed += 1ms) {
            Clock::setVirtualTime(begin + elapsed);
            if (value < last && elapsed % c.interval == Clock::Duration{})
                editor.setBody(layer, test::GatedPattern(++value, gate).body());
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
        const auto whileEditing = std::ranges::count_if(shown, [&](const auto& picture) {
            return picture.first < lastEdit && picture.second >= first;
        });
        EXPECT_GE(whileEditing, (c.interval * (c.edits - 1)) / (c.drawing + window)) << "pictures during the drag";
        Clock::Duration previous = begin.time_since_epoch();
        for (const auto& [time, picture] : shown) {
            EXPECT_LE(time - previous, c.drawing + window) << "the wait for the picture of " << picture;
            previous = time;
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().second, last) << "the last edit is drawn at the end";
        EXPECT_EQ(shownValue(pictures.latest()), last);
        EXPECT_TRUE(std::ranges::is_sorted(shown, {}, &std::pair<Clock::Duration, int>::second))
            << "no older value is shown after a newer one";
    }
}

}  // namespace
}  // namespace penloom
