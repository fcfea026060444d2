/*
 * Checks when two notices over the canvas appear: a badge for work in progress, driven by the
 * tests' own clock, and a hint about turning a wireframe, decided from the selection and the
 * layers alone.
 */
#include "Penloom/canvas/badges/CanvasBusyBadge.h"
#include "Penloom/canvas/model/WireframeHint.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

namespace penloom {
namespace {
using namespace std::chrono_literals;

TEST(CanvasBadgeTest, BusyBadgeShowsOnlyForWorkThatLasts) {
    QWidget canvas;
    CanvasBusyBadge badge("Rendering", &canvas);
    badge.setBusy(true);
    test::advanceTime(120ms);
    badge.setBusy(false);
    badge.setBusy(true);
    // The badge appears after 150 ms of one busy phase. Had the 120 ms before the pause counted
    // too, it would have been up long before these 149 ms were over.
    test::advanceTime(149ms);
    EXPECT_FALSE(badge.isPresented());

    badge.setBusy(true);  // still the same phase
    test::advanceTime(1ms);
    EXPECT_TRUE(badge.isPresented());
    // `childAt` finds visible children only, so without showing the canvas it would return null
    // for a badge that does catch clicks.
    canvas.show();
    EXPECT_EQ(canvas.childAt(badge.geometry().center()), nullptr) << "clicks reach the canvas";

    badge.setBusy(false);
    EXPECT_FALSE(badge.isPresented());
}

TEST(CanvasBadgeTest, WireframeHintNeedsASingleSelectedWireframe) {
    test::FixedPattern turning;
    turning.rotates = true;
    const auto layers = test::modelWith({{.body = {PatternKind::wireframe, turning.clone()}},
                                         test::patternLayer(),
                                         {.body = {PatternKind::wireframe, test::FixedPattern().clone()}}})
                            .layers;
    // Each call starts from a fresh selection, so that no case depends on the one before it. The
    // layers stay the same: a wireframe that turns, a plain pattern and a wireframe that does not
    // turn.
    const auto hintWith = [&](std::set<platform::Uuid> ids) {
        DocumentSelection selection;
        selection.setSelectedLayerIDs(std::move(ids));
        return showsWireframeRotationHint(selection, layers);
    };
    EXPECT_TRUE(hintWith({layers[0]->id()}));
    EXPECT_FALSE(hintWith({layers[1]->id()}));
    EXPECT_FALSE(hintWith({layers[0]->id(), layers[1]->id()}));
    EXPECT_FALSE(hintWith({layers[2]->id()})) << "a figure that a scroll does not turn, as an isometric one";
}

}  // namespace
}  // namespace penloom
