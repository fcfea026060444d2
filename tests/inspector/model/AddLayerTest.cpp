/*
 * Checks how new layers are made and put into a document. The functions for pattern, calibration,
 * text and SVG layers prepare attributes from the current model, and `AddLayer::add` inserts them
 * through the editor, which records the step, and selects the result. An SVG import can yield a
 * failure in place of attributes, so those tests look into a variant and add nothing to the
 * document. The fixture starts each test with three layers and an empty undo stack.
 */
#include "Penloom/inspector/model/AddLayer.h"

#include "Penloom/document/layer/PositionAnchor.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/registry/LastUsedPattern.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class AddLayerTest : public testing::Test {
protected:
    // The pattern layer separates the two calibration layers, so just the first of them counts as
    // leading.
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::calibrationLayer(), test::patternLayer(), test::calibrationLayer("C2")}));
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
};

TEST_F(AddLayerTest, PatternLayersAreNamedUniquelyAppendedSelectedAndUndone) {
    // A mask is selected beforehand so that the test can see the selection being cleared.
    selection.setSelectedMaskID(platform::Uuid::random());
    const LayerPtr first = AddLayer::add(editor, selection, AddLayer::patternLayer(PatternKind::spiral, 0, document->model()));
    // The model is read anew for each call. The second spiral finds the first one's name taken and
    // gets " 2" appended.
    const LayerPtr second = AddLayer::add(editor, selection, AddLayer::patternLayer(PatternKind::spiral, 3, document->model()));
    EXPECT_EQ(first->name(), localizedName(PatternKind::spiral));
    EXPECT_EQ(second->name(), localizedName(PatternKind::spiral) + " 2");
    EXPECT_EQ(second->presetIndex(), 3);
    EXPECT_EQ(document->model().layers.back(), second);
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{second->id()});
    EXPECT_FALSE(selection.selectedMaskID());
    EXPECT_EQ(lastUsedPattern(), PatternKind::spiral);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.addLayer");
    undoManager.undo();
    // Three layers from the fixture and the first spiral remain, as one undo removes the second
    // addition alone.
    EXPECT_EQ(document->model().layers.size(), 4u);
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{second->id()});  // undo leaves the selection
    undoManager.redo();
    EXPECT_EQ(document->model().layers.back(), second);
}

// A pattern that its engine does not fit to the drawable area starts with its drawing at the centre anchor.
TEST_F(AddLayerTest, APatternLayerStartsAtTheCentreAnchor) {
    // The same rectangle is used to settle the path and to judge the anchor, so both refer to one
    // area.
    const platform::Rect drawable = document->model().page.drawableRect();
    for (const PatternKind kind : {PatternKind::cityscape, PatternKind::geometricPacking, PatternKind::hyperbolicTiling,
                                   PatternKind::moire, PatternKind::prescription, PatternKind::ridgeline,
                                   PatternKind::tessellation, PatternKind::spiral}) {
        const LayerPtr layer = AddLayer::add(editor, selection, AddLayer::patternLayer(kind, 0, document->model()));
        // The path itself is not needed. The call comes before `anchorOf` so that the anchor is
        // judged after the layer's path has been requested.
        test::settledPath(*layer, drawable);
        EXPECT_EQ(anchorOf(*layer, drawable), PositionAnchor::center) << platform::caseName(kind);
    }
}

TEST_F(AddLayerTest, CalibrationLayersGoAfterTheLeadingCalibrationLayersInRed) {
    const LayerPtr layer = AddLayer::add(editor, selection, AddLayer::calibrationLayer(document->model()));
    // Index 1 lies behind the leading calibration layer and before the pattern. The calibration
    // layer at the end of the list does not draw the new one there.
    EXPECT_EQ(document->model().layers[1], layer);
    EXPECT_EQ(layer->stroke().color, "#FF0000FF");
    EXPECT_EQ(layer->name(), localizedString("Pattern.Name.calibration") + " 2");
    // An A4 portrait page with margins of 10 mm.
    EXPECT_DOUBLE_EQ(layer->transform().offset.x, -65);
    // Both offsets stay 30 mm short of half the drawable area of 190 × 277 mm: 95 − 65 and 138.5 −
    // 108.5.
    EXPECT_DOUBLE_EQ(layer->transform().offset.y, 108.5);
}

TEST_F(AddLayerTest, ARedoOfACalibrationLayerPastTheEndOfAShortenedListAddsNothing) {
    const LayerPtr layer = AddLayer::add(editor, selection, AddLayer::calibrationLayer(document->model()));
    ASSERT_EQ(document->model().layers[1], layer);
    // Leaves a redo waiting that remembers the layer's place at index 1.
    undoManager.undo();
    // Changes that record no step leave a list too short for the place the layer had.
    DocumentEditor unrecorded(document, nullptr);
    while (!document->model().layers.empty())
        unrecorded.removeLayer(document->model().layers.back());
    // The list now has no index 1, so inserting there would go past its end. The redo has to leave
    // the list empty.
    undoManager.redo();
    EXPECT_TRUE(document->model().layers.empty());
}

TEST_F(AddLayerTest, SVGFitScaleShrinksOnlyWhatDoesNotFit) {
    const DocumentProperties page = document->model().page;  // 190 × 277 mm inside the margins
    // The tighter side decides: 190 / 400 is 0.475 and 277 / 300 is about 0.92, so the width wins.
    // A drawing of 100 × 50 fits already and is not enlarged.
    EXPECT_DOUBLE_EQ(AddLayer::svgFitScale(400, 300, page), 0.475);
    EXPECT_DOUBLE_EQ(AddLayer::svgFitScale(100, 50, page), 1);
    // A width of zero gives no ratio to divide by, and the scale falls back to 1.
    EXPECT_DOUBLE_EQ(AddLayer::svgFitScale(0, 50, page), 1);
    DocumentProperties swallowed = page;
    // A left margin of 400 mm is wider than the page, which leaves no drawable width. The result
    // is again 1, not zero or a negative scale.
    swallowed.margins.left = 400;
    EXPECT_DOUBLE_EQ(AddLayer::svgFitScale(400, 300, swallowed), 1);
}

TEST_F(AddLayerTest, AnImportedDrawingIsNamedAfterItsFile) {
    auto made = AddLayer::svgLayer("logo.svg", std::string(test::kSampleSvg), document->model());
    ASSERT_TRUE(std::holds_alternative<LayerAttributes>(made));
    const LayerAttributes& layer = std::get<LayerAttributes>(made);
    // The layer's name drops the extension, while the body keeps the full file name.
    EXPECT_EQ(layer.name, "logo");
    EXPECT_EQ(layer.body.svg()->originalFilename, "logo.svg");
    EXPECT_EQ(layer.transform.scale, 1);
}

TEST_F(AddLayerTest, FailedImportsSayWhyAndAddNothing) {
    const auto failure = [&](std::string bytes) {
        auto made = AddLayer::svgLayer("x.svg", std::move(bytes), document->model());
        // `std::get` throws if the import succeeded after all, so an unexpected success fails the
        // test too.
        return std::get<AddLayer::ImportFailure>(made).message;
    };
    EXPECT_EQ(failure("not xml"), localizedString("Inspector.Layers.svgImportParseFailed"));
    // This one is well-formed and has a size, but holds nothing to draw. It therefore gets another
    // message than bytes that cannot be parsed.
    EXPECT_EQ(failure(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm"/>)"),
              localizedString("Inspector.Layers.svgImportNoStrokes"));
    EXPECT_NE(AddLayer::readFailure("No such file").message.find("No such file"), std::string::npos);
    EXPECT_EQ(document->model().layers.size(), 3u);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(AddLayerTest, AnImportTellsHowManyShapesItLeftOutForHavingNoStroke) {
    const auto notice = [&](const std::string& shapes) {
        // The fixed line has a stroke, so the import succeeds whatever is added. Just the shapes
        // passed in can be counted as left out.
        auto made =
            AddLayer::svgLayer("x.svg", "<svg><line x2='1' stroke='red'/>" + shapes + "</svg>", document->model());
        return AddLayer::leftOutNotice(*std::get<LayerAttributes>(made).body.svg());
    };
    EXPECT_EQ(notice(""), std::nullopt);
    EXPECT_EQ(notice("<rect width='1' height='1' fill='red'/>"),
              localizedString("Inspector.Layers.svgImportLeftOutShape"));
    // Two circles without any paint and a filled path make three shapes without a stroke. One such
    // shape has a message of its own, and larger numbers go through the format string.
    const std::optional<std::string> three =
        notice("<circle r='1'/><circle r='2'/><path d='M0 0 H1 V1 Z' fill='red'/>");
    ASSERT_TRUE(three);
    EXPECT_EQ(*three, localizedFormat("Inspector.Layers.svgImportLeftOutShapes%lld", 3));
    EXPECT_NE(three->find("3 shapes"), std::string::npos) << *three;
    EXPECT_NE(three->find("no stroke"), std::string::npos) << *three;
}

TEST_F(AddLayerTest, TextAfterAPatternReadsItsKindAndItsBoxFitsTheText) {
    // The last layer is a calibration layer here, not a pattern, so the text comes from the first
    // text preset.
    const LayerAttributes afterCalibration = AddLayer::textLayer(document->model());
    EXPECT_EQ(afterCalibration.body.text()->text, TextConfig::presets().front().text);
    // The maze becomes the last layer, and the next text layer takes its localised name as text.
    AddLayer::add(editor, selection, AddLayer::patternLayer(PatternKind::maze, 0, document->model()));
    const LayerAttributes text = AddLayer::textLayer(document->model());
    const TextConfig& config = *text.body.text();
    EXPECT_EQ(config.text, localizedName(PatternKind::maze));
    EXPECT_EQ(config.sizeMM, AppSettings::defaultFontHeightMM());
    EXPECT_EQ(text.name, localizedString("Pattern.Name.text"));
    // The wrap width has to be a whole number of tenths of a millimetre: 42.3 would give 423. The
    // tolerance allows for decimals that binary floating point cannot hold exactly.
    const double tenths = config.wrapWidthMM * 10;
    EXPECT_NEAR(tenths, std::round(tenths), 1e-9);
    EXPECT_GE(config.boxHeightMM, config.sizeMM);
}

}  // namespace
}  // namespace penloom
