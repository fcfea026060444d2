#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/snapshot/ExportInputs.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

/// What a layer shows on the canvas once its geometry has settled.
platform::Path shownOnCanvas(const Layer& layer, const DocumentProperties& page) {
    for (;; test::settle())
        if (const SharedPath path = layer.visiblePath(page.drawableRect(), page.pageRect().center());
            !layer.isWorking())
            return *path;
}

/// What an export plots of the layers, all of their entries together.
test::DrawnInk plotted(const std::vector<LayerAttributes>& layers, const DocumentProperties& page) {
    test::DrawnInk ink;
    for (const LayerExportSnapshot& entry : ExportInputs{.page = page, .layers = layers}.makeSnapshot(0.1).layers)
        ink.add(entry.path);
    return ink;
}

// An imported drawing and the calibration figure have no fill. A document that marks such a layer "outline" and another
// of the same drawing "fill" draws it once, on the canvas and in an export: the outline layer all of it, the fill
// layer nothing, each as the same layer drawing its whole styled result shows.
TEST(UnstyledPartTest, AnImportedOrCalibrationLayerDrawsAllAsOutlineAndNothingAsFill) {
    for (const char* name : {"svg-layer-outline-and-fill", "calibration-layer-outline-and-fill"}) {
        SCOPED_TRACE(name);
        const auto document = PenloomDocument::open(test::fixturePath(std::string("documents/") + name + ".penloom"));
        const DocumentProperties& page = document->model().page;
        std::vector<LayerAttributes> pair;
        for (const LayerPtr& layer : document->model().layers)
            pair.push_back(layer->attributes());
        ASSERT_EQ(pair.size(), 2u);
        ASSERT_EQ(pair[0].renderPart, LayerRenderPart::outline);
        ASSERT_EQ(pair[1].renderPart, LayerRenderPart::fill);
        LayerAttributes whole = pair[0];
        whole.renderPart = LayerRenderPart::full;
        const test::DrawnInk drawing = plotted({whole}, page);
        ASSERT_GT(drawing.length, 0);

        const test::DrawnInk outline = plotted({pair[0]}, page);
        EXPECT_EQ(outline.segments, drawing.segments) << "the outline layer plots the drawing";
        EXPECT_EQ(plotted({pair[1]}, page).length, 0) << "the fill layer plots nothing";
        EXPECT_NEAR(plotted(pair, page).length, drawing.length, 1e-9 * drawing.length) << "the pair plots it once";
        EXPECT_EQ(test::DrawnInk::of(shownOnCanvas(*document->model().layers[0], page)).segments,
                  test::DrawnInk::of(shownOnCanvas(Layer(whole), page)).segments);
        EXPECT_TRUE(shownOnCanvas(*document->model().layers[1], page).isEmpty()) << "the canvas shows the fill";
    }
}

}  // namespace
}  // namespace penloom
