/*
 * Checks which strokes a scene hands to the canvas for previews, imported drawings and edits. An
 * edit changes the document, the scene gathers the strokes of its layers, and a helper repeats the
 * request until no layer is still working. The fixture's layer has a path 60 points long, so the
 * expected lengths are shares of 60.
 */
#include "Penloom/canvas/model/CanvasScene.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/foundation/DesignColors.h"
#include "Penloom/geometry/Units.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <QColor>

namespace penloom {
namespace {
using namespace platform;

class DrawableStrokeTest : public testing::Test {
protected:
    std::vector<DrawableStroke> settledStrokes() {
        for (;; test::settle())
            if (const SharedStrokes strokes = scene.strokes(); !scene.isRenderingAnyLayer())
                return *strokes;
    }

    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({{.body = test::FixedPattern(test::rungs(6)).body()}}));
    LayerPtr layer = document->model().layers[0];
    DocumentEditor editor{document, nullptr};
    CanvasScene scene{document};
};

TEST_F(DrawableStrokeTest, PositionPreviewHighlightsTheRestOfThePathRange) {
    editor.setPathRange(layer, {0.5, 1});
    editor.setPreviewSplit(layer, split::ByPosition{0.25});
    const auto strokes = settledStrokes();
    ASSERT_EQ(strokes.size(), 2U);
    // The range from 0.5 to 1 keeps 30 of the 60 points. The split at 0.25 counts within that
    // range, so the highlight covers the remaining 0.75 * 30 = 22.5 and is drawn over the whole
    // stroke.
    EXPECT_NEAR(test::inkLength(*strokes[0].path), 30, 1e-6);
    EXPECT_NEAR(test::inkLength(*strokes[1].path), 22.5, 1e-6);
    EXPECT_EQ(strokes[1].style.color, colors::splitHighlight);

    // A split at either end divides nothing, so the highlight disappears and the plain stroke
    // remains.
    for (const double fraction : {0.0, 1.0}) {
        editor.setPreviewSplit(layer, split::ByPosition{fraction});
        EXPECT_EQ(settledStrokes().size(), 1U);
    }
}

TEST_F(DrawableStrokeTest, InterleavePreviewReplacesTheStrokeByOneColourPerClass) {
    editor.setPreviewSplit(layer, split::Interleave{3});
    const auto strokes = settledStrokes();
    // The hue advances by 0.618 for each class and wraps at 1: 0, 0.618, then 1.236 - 1 = 0.236.
    const QColor expected[] = {QColor::fromHsvF(0, 0.88F, 0.82F), QColor::fromHsvF(0.618F, 0.63F, 0.58F),
                               QColor::fromHsvF(0.236F, 0.88F, 0.71F)};
    ASSERT_EQ(strokes.size(), 3U);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_NEAR(test::inkLength(*strokes[i].path), 20, 1e-6);
        EXPECT_NEAR(strokes[i].style.color.red, expected[i].redF(), 0.002);
        EXPECT_NEAR(strokes[i].style.color.green, expected[i].greenF(), 0.002);
        EXPECT_NEAR(strokes[i].style.color.blue, expected[i].blueF(), 0.002);
    }
}

TEST_F(DrawableStrokeTest, ImportedDrawingKeepsItsOwnPensAndIgnoresThePathRange) {
    editor.setBody(layer, test::svgLayer().body);
    editor.setStroke(layer, {.width = 3, .color = "#123456"});
    editor.setPathRange(layer, {0, 0.1});
    const auto strokes = settledStrokes();
    ASSERT_EQ(strokes.size(), 3U);
    // The full 40 mm remain although the range ends at 0.1, and the width below is the drawing's
    // own 0.3 mm and not the layer's 3.
    EXPECT_NEAR(test::inkLength(*strokes[0].path), pointsFromMillimeters(40), 1e-6);
    EXPECT_NEAR(strokes[0].style.width, pointsFromMillimeters(0.3), 1e-9);
    EXPECT_EQ(strokes[0].style.color, (Color{1, 0, 0}));
    EXPECT_EQ(strokes[1].style.cap, LineCap::round);
    EXPECT_THAT(strokes[1].style.dash,
                testing::Pointwise(testing::DoubleNear(1e-9), {pointsFromMillimeters(2), pointsFromMillimeters(1)}));
}

TEST_F(DrawableStrokeTest, SceneIsGatheredAgainOnlyWhenStrokesChange) {
    const LayerPtr imported = std::make_shared<Layer>(test::svgLayer());
    editor.insertLayer(imported, 1);
    const auto before = settledStrokes();
    // Holding on to this pointer keeps the vector alive, so a newly gathered one cannot get the
    // same address and the comparison after the renaming is sound.
    const SharedStrokes shared = scene.strokes();

    editor.setName(imported, "Renamed");
    test::settle();
    EXPECT_EQ(scene.strokes(), shared);

    editor.setStroke(layer, {.color = "no colour"});
    // A colour that cannot be read falls back to black. The strokes are read without settling, as
    // a change of colour needs no new path.
    EXPECT_EQ(scene.strokes()->front().style.color, Color::black());
    EXPECT_EQ(scene.strokes()->back(), before.back()) << "the other layer's strokes are kept";

    DocumentMargins margins = document->model().page.margins;
    margins.left = 60;
    editor.setMargins(margins);
    // The paths are compared by value, so this asks for a different shape and not merely for a new
    // object.
    EXPECT_NE(*scene.strokes()->back().path, *before.back().path);
    editor.removeLayer(imported);
    EXPECT_EQ(settledStrokes().size(), 1U);
}

}  // namespace
}  // namespace penloom
