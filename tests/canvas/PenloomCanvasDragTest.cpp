#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "platform/system/MainQueue.h"
#include "tests/support/MainLoop.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/GatedPattern.h"
#include "tests/support/document/SampleDocument.h"

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>

namespace penloom {
namespace {
using namespace platform;
using namespace std::chrono_literals;

// A drag keeps a layer working on the next value all the time; its pictures must still be shown as they come.
class PenloomCanvasDragTest : public testing::Test {
protected:
    PenloomCanvasDragTest() {
        canvas.resize(600, 800);
        canvas.show();
        canvas.installEventFilter(&painted);
        QObject::connect(&canvas, &PenloomCanvas::contentChanged, [this] { ++notices; });
        gate->open();
        runEventsUntil([this] { return !canvas.isRendering() && !painted.region.isEmpty(); });
        gate = std::make_shared<test::EngineGate>();
    }

    ~PenloomCanvasDragTest() override {
        gate->open();
        runEventsUntil([this] { return !canvas.isRendering(); });
    }

    /// The work of the event loop and of the main queue that is due, once; it waits for no timer.
    static void runEvents() {
        QCoreApplication::processEvents();
        MainQueue::drain();
        QCoreApplication::processEvents();
    }

    /// Runs events, and lets the workers work between them, until `condition` holds; fails after a minute.
    static void runEventsUntil(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + 1min;
        for (runEvents(); !condition() && std::chrono::steady_clock::now() < giveUp; runEvents())
            std::this_thread::sleep_for(50us);
        ASSERT_TRUE(condition());
    }

    void edit(int value) { editor.setBody(layer, test::GatedPattern(value, gate).body()); }

    std::shared_ptr<test::EngineGate> gate = std::make_shared<test::EngineGate>();
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({{.body = test::GatedPattern(1, gate).body()}}));
    LayerPtr layer = document->model().layers.at(0);
    DocumentEditor editor{document, nullptr};
    PenloomCanvas canvas{document, nullptr};
    test::PaintedRegion painted;
    int notices = 0;
};

TEST_F(PenloomCanvasDragTest, APictureThatArrivesWhileTheNextValueIsComputedIsShownAtOnce) {
    edit(2);
    runEventsUntil([this] { return gate->liveWaiter().has_value(); });
    Clock::setVirtualTime(Clock::now() + 100ms);  // Long past the time in which 3 could replace 2 in flight.
    edit(3);
    runEvents();
    const int before = notices;
    gate->release();
    // The canvas hears of 2's strokes and asks for their picture while the engine works on 3.
    runEventsUntil([&] { return gate->liveWaiter().has_value() && notices > before; });
    const auto giveUp = std::chrono::steady_clock::now() + 1min;
    for (auto due = MainQueue::nextDeadline(); (!due || *due > Clock::now()) && std::chrono::steady_clock::now() < giveUp;
         due = MainQueue::nextDeadline())
        std::this_thread::sleep_for(50us);

    // The picture has come; the canvas's timers get no chance to run before the frame is looked for.
    painted.region = {};
    for (int round = 0; round < 20; ++round)
        runEvents();
    EXPECT_TRUE(painted.region.contains(canvas.rect())) << "the picture of 2 waits for the strokes of 3";
    EXPECT_TRUE(canvas.isRendering());
}

}  // namespace
}  // namespace penloom
