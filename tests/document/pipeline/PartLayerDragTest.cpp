#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/pipeline/AsyncMemo.h"
#include "platform/system/MainQueue.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/EditableLayer.h"
#include "tests/support/document/GatedPattern.h"

#include <gtest/gtest.h>

#include <thread>

namespace penloom {
namespace {
using platform::Clock;
using namespace std::chrono_literals;

constexpr platform::Rect kDragArea{0, 0, 600, 850};

/// Runs the main queue until what the layer computes waits at the gate for its share of the processor.
void settleAtGate(const Layer& layer, test::EngineGate& gate) {
    const auto hasDueWork = [] {
        const auto due = platform::MainQueue::nextDeadline();
        return due && *due <= Clock::now();
    };
    for (;;) {
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        while (!hasDueWork() && gate.liveCount() != int(layer.isWorking())) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the styling never came to the gate";
            std::this_thread::sleep_for(100us);
        }
        (void)layer.visiblePath(kDragArea, kDragArea.center());
        if (platform::MainQueue::drain() == 0 && gate.liveCount() == int(layer.isWorking()))
            return;
    }
}

// On one processor, a drag of the fill of an outline or a fill layer restyles the drawing with each motion: once the
// motions rest, the layer says that it is catching up with the last one, so that the canvas gives up the pictures of
// the ones before. The layer is a share of its figure, whose styling draws the whole figure on the gated engine.
TEST(PartLayerDragTest, OnceTheDragRestsAnOutlineOrFillLayerIsCatchingUp) {
    for (const LayerRenderPart part : {LayerRenderPart::outline, LayerRenderPart::fill}) {
        SCOPED_TRACE(platform::caseName(part));
        const auto gate = std::make_shared<test::EngineGate>();
        gate->open();
        const auto spacedFill = [](double spacing) {
            return RenderStyle{.fill = FillStyle::parallelLines({.spacing = spacing})};
        };
        test::EditableLayer layer({.body = test::GatedPattern(40, gate).body(),
                                   .renderStyle = spacedFill(1),
                                   .renderPart = part,
                                   .interleaveSelection = LayerInterleaveSelection{.cycleLength = 2}});
        ASSERT_TRUE(test::runUntil([&] {
            (void)layer.visiblePath(kDragArea, kDragArea.center());
            return !layer.isWorking();
        }));
        gate->close();
        gate->setWork(30ms);
        // A motion every 8 ms, each restyling the drawing, which takes 30 ms of the processor.
        bool caughtUp = false;
        for (int motion = 1; motion <= 6; ++motion) {
            layer.setRenderStyle(spacedFill(1 + 0.25 * motion));
            (void)layer.visiblePath(kDragArea, kDragArea.center());
            for (int ms = 0; ms < 8; ++ms) {
                settleAtGate(layer, *gate);
                gate->share(1ms);
                platform::Clock::setVirtualTime(Clock::now() + 1ms);
            }
        }
        for (Clock::Duration rest{}; rest < 100ms && layer.isWorking(); rest += 1ms) {
            settleAtGate(layer, *gate);
            caughtUp = caughtUp || layer.isCatchingUp();
            gate->share(1ms);
            platform::Clock::setVirtualTime(Clock::now() + 1ms);
        }
        EXPECT_TRUE(caughtUp) << "never catching up after the drag";
        gate->open();
        ASSERT_TRUE(test::runUntil([&] {
            (void)layer.visiblePath(kDragArea, kDragArea.center());
            return !layer.isWorking();
        }));
        EXPECT_FALSE(layer.isCatchingUp());
    }
}

}  // namespace
}  // namespace penloom
