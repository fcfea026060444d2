/*
 * Covers the model behind the style tab: which sections it shows, what it reads from several
 * layers at once, and how its writes become undo steps. Stroke and transform values go through an
 * open edit that waits for a commit, while colour, reset and align record their step at once and
 * first close an edit left open. Every test but the one with nothing selected starts by passing
 * layer positions to select, and results are read from the layers themselves.
 */
#include "Penloom/inspector/model/StyleTabModel.h"

#include "Penloom/foundation/Localization.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace penloom {
namespace {

class StyleTabModelTest : public testing::Test {
protected:
    // The positions used throughout follow this order: 0 is the pattern, 1 the text, 2 the SVG and
    // 3 the calibration layer.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({test::patternLayer(), test::textLayer(), test::svgLayer(), test::calibrationLayer()}));
    // A reference into the document's own list, so it must be declared after the document and
    // shows later edits.
    const std::vector<LayerPtr>& layers = document->model().layers;
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    StyleTabModel model{editor, selection};

    void select(std::initializer_list<std::size_t> indices) {
        selection.setSelectedLayerIDs(test::layerIDs(layers, indices));
        model.followSelection();
    }
};

TEST_F(StyleTabModelTest, SectionsFollowTheKindsOfTheSelectedLayers) {
    struct Case {
        std::initializer_list<std::size_t> selected;
        bool stroke;
        bool renderStyle;
    };
    // One layer with a stroke is enough to show the stroke section, but the render style needs
    // every selected layer to support it. So the pattern with the SVG gives true and false. An
    // empty selection shows neither.
    const Case cases[] = {
        {{}, false, false}, {{0}, true, true},    {{1}, true, true},     {{2}, false, false},
        {{3}, true, false}, {{0, 1}, true, true}, {{0, 2}, true, false}, {{2, 3}, true, false},
    };
    for (const Case& c : cases) {
        select(c.selected);
        EXPECT_EQ(model.showsStroke(), c.stroke) << c.selected.size();
        EXPECT_EQ(model.supportsRenderStyle(), c.renderStyle) << c.selected.size();
    }
}

TEST_F(StyleTabModelTest, AWriteStoresOneFieldIntoEverySelectedLayerAsOneStep) {
    LayerStrokeStyle thick = layers[1]->stroke();
    thick.width = 2;
    thick.color = "#FF0000FF";
    // Goes through the editor as a step of its own, so the undo at the end must return to this
    // style and not to the initial one.
    editor.setStroke(layers[1], thick);
    select({0, 1});
    EXPECT_TRUE(model.isMixed(StrokeField::width));
    EXPECT_TRUE(model.isColorMixed());
    // With mixed widths of 0.5 and 2, the value read is that of the first selected layer.
    EXPECT_EQ(model.strokeValue(StrokeField::width), 0.5);
    model.setStrokeValue(StrokeField::width, 1);
    // A second write before the commit joins the first, as in a drag; only 1.25 is kept and one
    // undo removes both.
    model.setStrokeValue(StrokeField::width, 1.25);
    model.commitStroke();
    EXPECT_FALSE(model.isMixed(StrokeField::width));
    EXPECT_EQ(layers[0]->stroke().width, 1.25);
    EXPECT_EQ(layers[1]->stroke().width, 1.25);
    EXPECT_EQ(layers[1]->stroke().color, "#FF0000FF");  // its other fields stay
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().width, 0.5);
    EXPECT_EQ(layers[1]->stroke(), thick);
}

TEST_F(StyleTabModelTest, ASolidLineTurnedDashedGetsTwoMillimetreGapUnlessItHasOne) {
    LayerStrokeStyle gapped = layers[1]->stroke();
    // The line stays solid, since its dash length is still zero, but it now holds a gap that must
    // outlive the change to dashed.
    gapped.dash.off = 5;
    editor.setStroke(layers[1], gapped);
    select({0, 1});
    EXPECT_FALSE(model.showsGap());
    model.setStrokeValue(StrokeField::dash, 3);
    EXPECT_TRUE(model.showsGap());
    EXPECT_EQ(layers[0]->stroke().dash, (LayerDash{3, StyleTabModel::kAutomaticGapMM}));
    EXPECT_EQ(layers[1]->stroke().dash, (LayerDash{3, 5}));
    // Returning to a solid line keeps the stored gap, so a later dash finds it again.
    model.setStrokeValue(StrokeField::dash, 0);
    EXPECT_EQ(layers[0]->stroke().dash, (LayerDash{0, StyleTabModel::kAutomaticGapMM}));
    model.commitStroke();
}

TEST_F(StyleTabModelTest, TheColourIsItsOwnStepSoUndoingAWidthLeavesIt) {
    select({0});
    // Needs no commit: the colour is already a finished step when the width edit opens.
    model.setColor("#00FF00FF");
    model.setStrokeValue(StrokeField::width, 2);
    model.commitStroke();
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().width, 0.5);
    EXPECT_EQ(layers[0]->stroke().color, "#00FF00FF");
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().color, "#1A1A1AFF");
}

TEST_F(StyleTabModelTest, AColourChosenDuringAnOpenWidthDragLeavesTheWidthItsOwnStep) {
    select({0});
    model.setStrokeValue(StrokeField::width, 2);
    model.setColor("#00FF00FF");
    // Choosing the colour closed the width drag first, so this undo takes back the colour alone
    // and the width stays at 2.
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().color, "#1A1A1AFF");
    EXPECT_EQ(layers[0]->stroke().width, 2);
}

TEST_F(StyleTabModelTest, TransformRowsWriteTheirFieldAndResetIsOneStep) {
    select({0, 1});
    model.setTransformValue(TransformField::offsetX, 12);
    model.commitTransform();
    model.setTransformValue(TransformField::scale, 2);
    model.commitTransform();
    EXPECT_EQ(layers[1]->transform().offset.x, 12);
    EXPECT_EQ(layers[1]->transform().scale, 2);
    // Resets offset and scale together without a commit, so a single undo brings both back.
    model.resetTransform();
    EXPECT_EQ(layers[0]->transform(), LayerTransform{});
    undoManager.undo();
    EXPECT_EQ(layers[0]->transform().scale, 2);
    EXPECT_EQ(layers[0]->transform().offset.x, 12);
}

// The undo menu names each step by what it changed; two rows edited without a commit between them are two steps.
TEST_F(StyleTabModelTest, EachStepIsNamedByWhatItChanged) {
    struct Case {
        std::string_view name;
        std::function<void()> edit;
    };
    // The rows run in order on one layer without undoing between them. Each reset relies on the
    // rows before it having changed something, as it would otherwise have nothing to record.
    const Case cases[] = {
        {"Change Stroke", [&] { model.setStrokeValue(StrokeField::width, 1.5); }},
        {"Change Stroke", [&] { model.setStrokeValue(StrokeField::dash, 3); }},
        {"Change Stroke Colour", [&] { model.setColor("#FF0000FF"); }},
        {"Reset Stroke", [&] { model.resetStroke(LayerStrokeStyle{}); }},
        {"Scale Layer", [&] { model.setTransformValue(TransformField::scale, 2); }},
        {"Rotate Layer", [&] { model.setTransformValue(TransformField::rotation, 30); }},
        {"Change Offset", [&] { model.setTransformValue(TransformField::offsetX, 7); }},
        {"Change Offset", [&] { model.setTransformValue(TransformField::offsetY, -4); }},
        {"Reset Transform", [&] { model.resetTransform(); }},
        {"Align Layer", [&] { model.align(PositionAnchor::topLeft); }},
    };
    select({1});  // a text, whose bounds are known at once, so that aligning moves it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit();
        // Both commits run for every row; the one with no open edit adds no step, so the name on
        // top is still that of the row.
        model.commitStroke();
        model.commitTransform();
        ASSERT_TRUE(undoManager.canUndo());
        EXPECT_EQ(localizedString(undoManager.undoActionName()), c.name);
    }

    model.setTransformValue(TransformField::scale, 3);
    // Another row's write closes the scale edit, so the undo below removes the offset and leaves
    // the scale at 3.
    model.setTransformValue(TransformField::offsetX, 9);
    model.commitTransform();
    EXPECT_EQ(localizedString(undoManager.undoActionName()), "Change Offset");
    undoManager.undo();
    EXPECT_EQ(layers[1]->transform().scale, 3);
    EXPECT_EQ(localizedString(undoManager.undoActionName()), "Scale Layer");
}

TEST_F(StyleTabModelTest, ResetStrokeStoresTheDefaultsWhole) {
    select({0, 3});
    // Left uncommitted, so the reset has to close this edit first; that is why the undo returns to
    // a dash of 4 and not to the initial stroke.
    model.setStrokeValue(StrokeField::dash, 4);
    LayerStrokeStyle defaults;
    defaults.width = 0.3;
    model.resetStroke(defaults);
    EXPECT_EQ(layers[0]->stroke(), defaults);
    EXPECT_EQ(layers[3]->stroke(), defaults);
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().dash.on, 4);
}

TEST_F(StyleTabModelTest, NothingSelectedReadsZeroAndBlack) {
    EXPECT_EQ(model.strokeValue(StrokeField::width), 0);
    EXPECT_EQ(model.transformValue(TransformField::scale), 0);
    EXPECT_EQ(model.color(), "#000000FF");
    // Writes, commits, alignment and resets must all do nothing without a layer, and must leave no
    // empty step behind.
    model.setStrokeValue(StrokeField::width, 1);
    model.commitStroke();
    EXPECT_EQ(model.currentAnchor(), std::nullopt);
    model.align(PositionAnchor::topLeft);
    model.resetTransform();
    model.resetStroke(LayerStrokeStyle{});
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(StyleTabModelTest, TheAnchorIsSharedOrNoneAndAligningTwiceRecordsOneStep) {
    select({1, 2});
    EXPECT_EQ(model.currentAnchor(), PositionAnchor::center);
    model.align(PositionAnchor::top);
    EXPECT_EQ(model.currentAnchor(), PositionAnchor::top);
    model.align(PositionAnchor::top);
    undoManager.undo();
    EXPECT_EQ(model.currentAnchor(), PositionAnchor::center);
    EXPECT_FALSE(undoManager.canUndo()) << "the second alignment changed nothing";

    LayerTransform moved = layers[2]->transform();
    // Only the SVG moves while the text stays centred, so the two layers no longer share an
    // anchor.
    moved.offset.y = 20;
    editor.setTransform(layers[2], moved);
    EXPECT_EQ(model.currentAnchor(), std::nullopt);
}

}  // namespace
}  // namespace penloom
