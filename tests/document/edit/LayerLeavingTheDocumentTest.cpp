#include "Penloom/document/edit/DocumentEditor.h"
#include "platform/system/MainQueue.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/GatedPattern.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace penloom {
namespace {
using namespace platform;
using namespace std::chrono_literals;

/// The length of the line that a gated pattern's layer draws; 0 before it has drawn one.
double drawnValue(const Layer& layer, const Rect& drawableRect) {
    return layer.renderedPath(drawableRect)->boundingBox().width;
}

/// The same once every stage has delivered.
double settledValue(const Layer& layer, const Rect& drawableRect) {
    for (int round = 0; round < 1000; ++round, test::settle())
        if (const double value = drawnValue(layer, drawableRect); !layer.isWorking())
            return value;
    return -1;
}

/// Waits for the workers, without running the main queue, until `condition` holds; false after a minute.
bool awaitWorkers(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + 1min;
    while (!condition() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(100us);
    return condition();
}

// A removed layer lives on in the undo steps. What it would compute shows nowhere, so it stops, whether the value in
// flight or the one waiting behind it; an undo that brings it back computes what it holds then.
TEST(LayerLeavingTheDocumentTest, StopsComputingAndComputesAgainOnceBack) {
    const auto opened = std::make_shared<test::EngineGate>();
    opened->open();
    const auto document = PenloomDocument::create(test::modelWith({{.body = test::GatedPattern(1, opened).body()}}));
    const LayerPtr layer = document->model().layers.at(0);
    const Rect drawable = document->model().page.drawableRect();
    UndoManager undoManager;
    DocumentEditor editor(document, &undoManager);
    ASSERT_EQ(settledValue(*layer, drawable), 1);

    const auto gate = std::make_shared<test::EngineGate>();
    editor.setBody(layer, test::GatedPattern(2, gate).body());
    (void)drawnValue(*layer, drawable);
    ASSERT_TRUE(awaitWorkers([&] { return gate->liveWaiter().has_value(); }));
    Clock::setVirtualTime(Clock::now() + 100ms);  // Long past 3's chance to replace 2 in flight.
    editor.setBody(layer, test::GatedPattern(3, gate).body());
    (void)drawnValue(*layer, drawable);

    editor.removeLayer(layer);
    MainQueue::drain();
    EXPECT_FALSE(layer->isWorking());
    EXPECT_TRUE(awaitWorkers([&] { return !gate->liveWaiter(); })) << "2 is still computed";
    gate->open();
    test::settle();
    EXPECT_EQ(gate->arrivals(), 1) << "3 was computed";

    undoManager.undo();
    ASSERT_EQ(document->model().layers.size(), 1U);
    EXPECT_EQ(settledValue(*layer, drawable), 3);
}

}  // namespace
}  // namespace penloom
