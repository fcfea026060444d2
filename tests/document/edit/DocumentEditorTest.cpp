/*
 * Checks the contract of DocumentEditor: an edit changes the model at once, queues one document
 * notice and records one named undo step, and an edit without effect does none of this. Edits
 * between beginEdit and commit still show immediately but become a single step, while cancelEdit
 * takes them back. The fixture records the document's notices and the first layer's own changes,
 * and takeNotices hands both over and resets them, so its calls divide a test into phases. Undo
 * and redo are checked against the values that a save would write.
 */
#include "Penloom/document/edit/DocumentEditor.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using testing::ElementsAre;

class DocumentEditorTest : public testing::Test {
protected:
    // Lets whatever building the document has queued run out, so that it cannot be counted as the
    // effect of a test's first edit.
    DocumentEditorTest() { test::settle(); }

    /// The document's notices and the first layer's changes of stored values since the last call.
    std::pair<int, std::vector<LayerChange>> takeNotices() {
        test::settle();
        // These two report computed state rather than stored values, and they would mix the
        // progress of rendering into the expected lists.
        std::erase_if(changes, [](LayerChange change) {
            return change == LayerChange::geometry || change == LayerChange::isWorking;
        });
        // Reading also resets, so the next call sees only what came after this one.
        return {std::exchange(notices, 0), std::exchange(changes, {})};
    }
    [[nodiscard]] const PenloomDocumentModel& model() const { return document->model(); }
    /// Everything that a save would write.
    [[nodiscard]] std::pair<DocumentProperties, std::vector<LayerAttributes>> content() const {
        // The attributes are copied out of the shared layers, so a result taken before an edit
        // keeps the old values for comparison.
        std::vector<LayerAttributes> layers;
        for (const LayerPtr& each : model().layers)
            layers.push_back(each->attributes());
        return {model().page, layers};
    }

    // The masks come before the document because its initialiser below copies them.
    const LayerMask first{.id = {{1}}};
    const LayerMask second{.id = {{2}}, .sizeMM = {10, 20}};
    const LayerMask third{.id = {{3}}};
    std::shared_ptr<PenloomDocument> document = [this] {
        // The masked layer goes in front of the sample's layers, which shifts their indices up by
        // one; the sample's calibration layer remains the last.
        PenloomDocumentModel model = test::sampleModel();
        model.layers.insert(model.layers.begin(),
                            std::make_shared<Layer>(LayerAttributes{.name = "Masked",
                                                                    .body = LayerBody::calibration(),
                                                                    .negativeMasks = {first, second, third}}));
        return PenloomDocument::create(std::move(model));
    }();
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    int notices = 0;
    std::vector<LayerChange> changes;
    // Both connections are declared after the counter and list that their callbacks write to.
    platform::Connection documentConnection = document->changed.connect([this] { ++notices; });
    platform::Connection layerConnection =
        layer->changed.connect([this](LayerChange change) { changes.push_back(change); });
};

TEST_F(DocumentEditorTest, EachEditIsAnnouncedOnceAndUndoneAndRedoneAsOneNamedStep) {
    using enum LayerChange;
    const PatternConfigPtr cycloid = PatternConfigCodingRegistry::config(PatternKind::cycloid);
    // One row of the table below. The layer changes are listed in the order they are signalled,
    // and the edit is a function so that it can run against the state at the start of its round.
    struct Case {
        const char* actionKey;
        std::vector<LayerChange> layerChanges;  ///< Of the first layer.
        std::function<void(DocumentEditor&, const LayerPtr&)> edit;
    };
    // Rows with an empty list change the page or the list of layers but no stored value of the
    // first layer. Choosing a pattern sets two values in one step, so it signals two changes but a
    // single notice. The render part, baked shape and interleave selection signal separately yet
    // share one action name.
    const Case cases[] = {
        {"Undo.renameLayer", {name}, [](auto& e, auto& l) { e.setName(l, "Sky"); }},
        {"Undo.hideLayer", {isVisible}, [](auto& e, auto& l) { e.setVisible(l, false); }},
        {"Undo.changeContent", {body}, [](auto& e, auto& l) { e.setBody(l, test::lineDrawing()); }},
        {"Undo.choosePattern",
         {presetIndex, body},
         [](auto& e, auto& l) { e.selectPattern(l, PatternKind::cycloid, 1); }},
        {"Undo.changeStroke",
         {stroke},
         [](auto& e, auto& l) {
             // Members left out take their defaults, so this replaces the whole stroke and not
             // just the dash.
             e.setStroke(l, {.dash = {1, 1}});
         }},
        {"Undo.changeTransform",
         {transform},
         [](auto& e, auto& l) {
             e.setTransform(l, {.offset = {0, 1}});
         }},
        {"Undo.changeFill",
         {renderStyle},
         [](auto& e, auto& l) { e.setRenderStyle(l, {.fill = FillStyle::spiral()}); }},
        {"Undo.changePlotterSpeed",
         {plotterSpeed},
         [](auto& e, auto& l) { e.setPlotterSpeed(l, LayerPlotterSpeed{}); }},
        {"Undo.changeMasks", {negativeMasks}, [](auto& e, auto& l) { e.setNegativeMasks(l, {}); }},
        {"Undo.changePathRange",
         {pathRange},
         [](auto& e, auto& l) {
             e.setPathRange(l, {0, 0.5});
         }},
        {"Undo.changeSplit", {renderPart}, [](auto& e, auto& l) { e.setRenderPart(l, LayerRenderPart::decoration); }},
        {"Undo.changeSplit",
         {bakedShape},
         [](auto& e, auto& l) {
             e.setBakedShape(l, {2, 0});
         }},
        {"Undo.changeSplit",
         {interleaveSelection},
         [](auto& e, auto& l) {
             e.setInterleaveSelection(l, LayerInterleaveSelection{2, 1});
         }},
        {"Undo.addLayer", {}, [](auto& e, auto&) { e.insertLayer(std::make_shared<Layer>(test::textLayer()), 2); }},
        {"Undo.deleteLayer", {}, [](auto& e, auto& l) { e.removeLayer(l); }},
        {"Undo.moveLayer", {}, [](auto& e, auto& l) { e.moveLayer(l, 3); }},
        {"Undo.changePaperSize", {}, [](auto& e, auto&) { e.setPaperSize(PaperSize::custom("", 300, 300)); }},
        // The calibration figure keeps its place relative to the drawable area.
        // The first layer sits at the centre, where a change of the drawable area leaves it.
        {"Undo.changeOrientation", {}, [](auto& e, auto&) { e.setOrientation(PageOrientation::landscape); }},
        {"Undo.changeMargins", {}, [](auto& e, auto&) { e.setMargins(DocumentMargins::uniform(30)); }},
        {"Undo.changeBackground", {}, [](auto& e, auto&) { e.setBackground("#ABCDEF"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actionKey);
        // Each round ends with an undo, so every row starts from the fixture's original content.
        const auto before = content();
        c.edit(editor, layer);
        const auto after = content();
        // Makes sure that the row has an effect on saved values; otherwise the comparisons after
        // undo and redo would prove nothing.
        EXPECT_NE(after, before);
        EXPECT_EQ(takeNotices(), std::pair(1, c.layerChanges));
        EXPECT_EQ(undoManager.undoActionName(), c.actionKey);
        EXPECT_NE(localizedString(c.actionKey), c.actionKey) << "an English text for the key";

        undoManager.undo();
        EXPECT_EQ(content(), before);
        // Undo signals the same changes in the same order as the edit: for a chosen pattern, the
        // preset index and then the body.
        EXPECT_EQ(takeNotices(), std::pair(1, c.layerChanges));
        EXPECT_EQ(undoManager.redoActionName(), c.actionKey);

        undoManager.redo();
        EXPECT_EQ(content(), after);
        EXPECT_EQ(takeNotices().first, 1);
        undoManager.undo();
        // Discards the notice of the closing undo, which would otherwise count towards the next
        // row.
        takeNotices();
    }
}

// Setters compare with the current value first. The same goes for requests that do not apply: a
// pattern or text configuration for a calibration layer, a move to the layer's own index, or the
// removal of a layer that the document does not hold.
TEST_F(DocumentEditorTest, AnEditThatChangesNothingLeavesNoTrace) {
    editor.setName(layer, layer->name());
    editor.setStroke(layer, layer->stroke());
    editor.setBody(layer, layer->body());
    editor.setPatternConfig(layer, PatternConfigCodingRegistry::config(PatternKind::cycloid));  // not a pattern layer
    editor.setTextConfig(layer, {});
    editor.moveLayer(layer, 0);
    // This layer was never inserted, so there is nothing to find and remove.
    editor.removeLayer(std::make_shared<Layer>(test::textLayer()));
    editor.setPage(model().page);
    editor.setBackground(model().page.color);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(takeNotices(), std::pair(0, std::vector<LayerChange>{}));
}

TEST_F(DocumentEditorTest, ADrawingReplacedByAnEditedFileOfTheSameNameIsAnEdit) {
    // Index 4 counts the masked layer that the fixture puts in front.
    const LayerPtr logo = model().layers[4];
    // A copy, since the layer's own drawing is replaced below and this one serves for the
    // comparison after undo.
    const SVGAsset drawing = *logo->body().svg();
    editor.setSVGAsset(
        logo, SVGAsset::imported(drawing.originalFilename, std::string(test::kSampleSvg) + "\n", drawing.assetID));
    EXPECT_EQ(undoManager.undoActionName(), "Undo.replaceDrawing");
    undoManager.undo();
    EXPECT_TRUE(logo->body().svg()->hasSameContent(drawing));
}

// Layers that keep their place relative to the drawable area get a new transform when the page
// changes. That adjustment belongs to the page's step, so a single undo must restore both and
// leave nothing more to undo.
TEST_F(DocumentEditorTest, APageChangeKeepsTheLayersInPlaceInTheSameStep) {
    const LayerPtr calibration = model().layers.back();
    const LayerTransform before = calibration->transform();
    editor.setOrientation(PageOrientation::landscape);
    EXPECT_NE(calibration->transform(), before) << "it stays in the bottom left corner";
    undoManager.undo();
    EXPECT_EQ(calibration->transform(), before);
    EXPECT_EQ(model().page.orientation, PageOrientation::portrait);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(DocumentEditorTest, ADragIsOneStepThatRestoresTheValueBeforeIt) {
    const LayerTransform before = layer->transform();
    editor.beginEdit();
    for (int step = 1; step <= 5; ++step) {
        // The multiplication makes the value a double; an int variable inside the braces would be
        // a narrowing conversion.
        editor.setTransform(layer, {.offset = {step * 1.0, 0}});
        EXPECT_EQ(takeNotices(), std::pair(1, std::vector{LayerChange::transform})) << "each move shows at once";
    }
    // Nothing is recorded while the edit is open, although its five moves have already been
    // applied and announced.
    EXPECT_FALSE(undoManager.canUndo());
    editor.commit("Undo.changeTransform");
    EXPECT_FALSE(editor.isEditing());

    const LayerTransform dragged = layer->transform();
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeTransform");
    undoManager.undo();
    EXPECT_EQ(layer->transform(), before);
    // Five moves are taken back by one change, straight to the transform from before beginEdit.
    EXPECT_EQ(takeNotices(), std::pair(1, std::vector{LayerChange::transform}));
    EXPECT_FALSE(undoManager.canUndo());
    undoManager.redo();
    EXPECT_EQ(layer->transform(), dragged);
}

TEST_F(DocumentEditorTest, ClosingAnOpenEditCommitsItUnderItsOwnName) {
    const LayerTransform before = layer->transform();
    // Without an open edit this has no effect and records no step.
    editor.closeOpenEdit();
    EXPECT_FALSE(undoManager.canUndo());
    // The name is given at the beginning here, because closeOpenEdit takes none and has to use the
    // one the edit brought along.
    editor.beginEdit("Undo.changeTransform");
    editor.setTransform(layer, {.offset = {3, 0}});
    editor.closeOpenEdit();
    EXPECT_FALSE(editor.isEditing());
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeTransform");
    undoManager.undo();
    EXPECT_EQ(layer->transform(), before);
}

// Mixes a layer value, the order of the layers, a removal and the page in one group, so undo has
// to reverse steps that depend on each other's indices.
TEST_F(DocumentEditorTest, AGroupCoversEveryKindOfEdit) {
    const auto before = content();
    editor.beginEdit();
    editor.setName(layer, "Renamed");
    editor.moveLayer(layer, 2);
    // The last layer is looked up after the move; the moved layer sits at index 2 and is not the
    // one removed.
    editor.removeLayer(model().layers.back());
    editor.setMargins(DocumentMargins::uniform(25));
    editor.commit("Undo.changePage");
    const auto after = content();
    takeNotices();

    undoManager.undo();
    EXPECT_EQ(content(), before);
    // Only the name is signalled: the move, the removal and the margins leave the first layer's
    // other stored values alone.
    EXPECT_EQ(takeNotices(), std::pair(1, std::vector{LayerChange::name}));
    undoManager.redo();
    EXPECT_EQ(content(), after);
}

TEST_F(DocumentEditorTest, AGroupThatEndsWhereItBeganOrIsCancelledLeavesNoStep) {
    const std::string name = layer->name();
    editor.beginEdit();
    editor.setName(layer, "Passing");
    editor.setName(layer, name);
    // The commit compares the end with the beginning: the name went away and came back, so there
    // is no difference to record.
    editor.commit("Undo.renameLayer");
    EXPECT_FALSE(undoManager.canUndo());

    editor.beginEdit();
    editor.setName(layer, "Passing");
    editor.setStroke(layer, {.width = 2});
    // Drops the notices of the two edits, leaving those of the cancellation to be counted by
    // themselves.
    takeNotices();
    editor.cancelEdit();
    EXPECT_EQ(layer->name(), name);
    // The fixture's layer was created without a stroke of its own, so the value restored is the
    // default one.
    EXPECT_EQ(layer->stroke(), LayerStrokeStyle{});
    // Cancelling restores both values under one notice, while the layer signals each of them.
    EXPECT_EQ(takeNotices(), std::pair(1, std::vector{LayerChange::name, LayerChange::stroke}));
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(DocumentEditorTest, WithoutAnUndoManagerEditsAreStillAppliedAndAnnounced) {
    DocumentEditor unrecorded(document, nullptr);
    unrecorded.setName(layer, "Second");
    unrecorded.beginEdit();
    unrecorded.setName(layer, "Third");
    unrecorded.commit("Undo.renameLayer");
    EXPECT_EQ(layer->name(), "Third");
    // One notice belongs to the single edit and one to the edit inside the group; the commit adds
    // none, as it changes no value.
    EXPECT_EQ(takeNotices(), std::pair(2, std::vector{LayerChange::name, LayerChange::name}));
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(DocumentEditorTest, APreviewSplitIsShownButNeitherAnnouncedNorUndone) {
    editor.setPreviewSplit(layer, split::ByPosition{0.5});
    // The layer signals the preview so that it can be shown, but the document stays silent because
    // no stored edit was made.
    EXPECT_EQ(takeNotices(), std::pair(0, std::vector{LayerChange::previewSplit}));
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(DocumentEditorTest, UndoingARemovedMaskPutsItBackInItsPlaceAndRedoRemovesItAgain) {
    editor.removeMask(layer, second.id, selection);
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, third));
    EXPECT_EQ(undoManager.undoActionName(), "Undo.removeMask");

    undoManager.undo();
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, second, third));
    EXPECT_EQ(undoManager.redoActionName(), "Undo.removeMask");

    undoManager.redo();
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, third));
    // The three notices stand for removal, undo and redo, which are counted together because
    // nothing was settled in between.
    EXPECT_EQ(takeNotices().first, 3);
}

TEST_F(DocumentEditorTest, OnlyTheRemovedMaskIsDeselected) {
    selection.setSelectedMaskID(second.id);
    editor.removeMask(layer, first.id, selection);
    EXPECT_EQ(selection.selectedMaskID(), second.id);
    editor.removeMask(layer, second.id, selection);
    // The second mask returns to the layer, but undo does not select it again.
    undoManager.undo();
    EXPECT_EQ(selection.selectedMaskID(), std::nullopt);
}

TEST_F(DocumentEditorTest, RemovingAnUnknownMaskLeavesNoTrace) {
    const LayerMask stranger{.id = {{9}}};
    selection.setSelectedMaskID(stranger.id);
    editor.removeMask(layer, stranger.id, selection);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(takeNotices().first, 0);
    // An ID without a mask is not cleared from the selection either, even though it is the one
    // passed in.
    EXPECT_EQ(selection.selectedMaskID(), stranger.id);
}

TEST_F(DocumentEditorTest, WithoutAnUndoManagerTheMaskIsStillRemovedAndAnnounced) {
    DocumentEditor(document, nullptr).removeMask(layer, third.id, selection);
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, second));
    EXPECT_EQ(takeNotices().first, 1);
}

TEST_F(DocumentEditorTest, ARedoWhoseMaskIsGoneChangesNothing) {
    editor.removeMask(layer, third.id, selection);
    undoManager.undo();
    // An editor without an undo manager changes the list unrecorded, which keeps the pending redo
    // of the removal in place.
    DocumentEditor(document, nullptr).setNegativeMasks(layer, {first});
    undoManager.redo();
    // The redo removes its one mask from the current list and finds none. Restoring the list as it
    // was after the first removal would bring back the second mask.
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first));
}

TEST_F(DocumentEditorTest, ARedoOfAnInsertionPastTheEndOfAShortenedListChangesNothing) {
    const auto added = std::make_shared<Layer>(test::textLayer());
    const std::size_t end = model().layers.size();
    // The third argument replaces the usual action name for an added layer.
    editor.insertLayer(added, end, "Undo.addSolutionLayer");
    EXPECT_EQ(undoManager.undoActionName(), "Undo.addSolutionLayer");
    undoManager.undo();
    // Shortens the list without recording it. With five layers at the start, the insertion was at
    // index 5; after this only four are left, and index 5 lies beyond the end.
    DocumentEditor(document, nullptr).removeLayer(model().layers.back());
    const std::vector<LayerPtr> shortened = model().layers;
    undoManager.redo();
    // Layers are compared by pointer here, so the list must hold the same objects in the same
    // order.
    EXPECT_EQ(model().layers, shortened);
    // Where the place is still there, redo puts the layer back in it.
    editor.insertLayer(added, 1);
    undoManager.undo();
    undoManager.redo();
    // The very same layer object returns, not a copy, so other holders of the pointer keep
    // referring to the layer in the document.
    EXPECT_EQ(model().layers[1], added);
}

}  // namespace
}  // namespace penloom
