/*
 * Runs the layer list's delete, move, duplicate and mask-removal actions on a real document, then
 * checks the layers, the selection and the undo stack together. The model acts on whatever the
 * selection holds, so a test sets the selection first and then calls the action. The edits go
 * through the editor onto the fixture's undo manager, which is how undo and redo reach the same
 * document. Comparing lists of LayerPtr tests identity and order at once, so a layer rebuilt with
 * equal content would not pass.
 */
#include "Penloom/inspector/model/LayersStripModel.h"

#include "platform/system/TemporaryDirectory.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class LayersStripModelTest : public testing::Test {
protected:
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const LayerPtr& layer : document->model().layers)
            result.push_back(layer->name());
        return result;
    }
    // Replaces the selection with the layers at these places in the current list. After an edit
    // the same index can name another layer, so tests that span edits keep IDs or pointers
    // instead.
    void select(std::initializer_list<std::size_t> indices) {
        selection.setSelectedLayerIDs(test::layerIDs(document->model().layers, indices));
    }

    // The members are built from top to bottom: editor needs document and undoManager, and model
    // needs editor and selection, so this order has to stay. The sample holds five layers,
    // Rosette, Title & date, Draft, Logo and Calibration, and the indices in the tests count from
    // there.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    LayersStripModel model{editor, selection};
};

TEST_F(LayersStripModelTest, ListHeightGrowsByARowUpToFive) {
    // The middle heights fit 28 a row plus 16: two rows give 72 and five give 156. One row would
    // give 44 by that rule, so 52 is a floor for short lists, and from five rows on the height
    // stays at 156.
    const std::pair<std::size_t, double> cases[] = {{0, 52}, {1, 52}, {2, 72}, {5, 156}, {6, 156}, {40, 156}};
    for (const auto& [rows, height] : cases)
        EXPECT_EQ(LayersStripModel::listHeight(rows), height) << rows;
}

TEST_F(LayersStripModelTest, DeletingTheTopTwoIsOneStepThatUndoRestoresWithTheSameLayers) {
    // A copy of the list, not a reference, so it keeps the old order and keeps the deleted layers
    // alive for the comparison after undo.
    const std::vector<LayerPtr> before = document->model().layers;
    select({0, 1});
    // The mask belongs to layer 0, which is about to be deleted, so the selected mask has to be
    // cleared along with it.
    selection.setSelectedMaskID(before[0]->negativeMasks().at(0).id);
    model.deleteSelectedLayers();
    EXPECT_EQ(names(), (std::vector<std::string>{"Draft", "Logo", "Calibration"}));
    // The layer that is now first becomes the selection: Draft, once at index 2, has moved up to
    // index 0.
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{before[2]->id()});
    EXPECT_FALSE(selection.selectedMaskID());
    EXPECT_EQ(undoManager.undoActionName(), "Undo.deleteLayer");
    undoManager.undo();
    EXPECT_EQ(document->model().layers, before);
    // Two layers were deleted but a single undo has emptied the stack, which proves that both
    // removals were recorded as one step.
    EXPECT_FALSE(undoManager.canUndo());
    undoManager.redo();
    EXPECT_EQ(document->model().layers.size(), 3u);
}

// Undo brings the deleted layers back selected, and redo selects what the deletion did. Whatever follows the
// selection finds the selected layers in the document.
TEST_F(LayersStripModelTest, UndoingADeletionSelectsTheLayersItBringsBack) {
    const std::vector<LayerPtr> before = document->model().layers;
    bool selectedLayersAreThere = true;
    // Looks at the selection inside each notification, not just at the end. If undo selected the
    // layers before putting them back, the counts would differ at that moment, and the && keeps
    // the flag false from then on.
    const platform::Connection followed = selection.selectedLayerIDsChanged.connect([&] {
        selectedLayersAreThere = selectedLayersAreThere && selection.selectedLayers(document->model().layers).size() ==
                                                               selection.selectedLayerIDs().size();
    });
    const std::pair<const char*, std::set<platform::Uuid>> cases[] = {
        {"the first", test::layerIDs(before, {0})},
        {"one in the middle", test::layerIDs(before, {2})},
        {"the last", test::layerIDs(before, {4})},
        {"two apart", test::layerIDs(before, {1, 3})},
    };
    for (const auto& [name, deleted] : cases) {
        SCOPED_TRACE(name);
        selection.setSelectedLayerIDs(deleted);
        model.deleteSelectedLayers();
        // Whatever was deleted, the first remaining layer is selected: deleting index 0 selects
        // the former index 1, and deleting index 2 selects index 0.
        const std::set<platform::Uuid> afterDeletion = selection.selectedLayerIDs();
        ASSERT_EQ(afterDeletion, std::set{document->model().layers.front()->id()});
        undoManager.undo();
        EXPECT_EQ(document->model().layers, before);
        EXPECT_EQ(selection.selectedLayerIDs(), deleted);
        undoManager.redo();
        EXPECT_EQ(selection.selectedLayerIDs(), afterDeletion);
        // Ends the round with all five layers back, because the next case selects IDs that must
        // still be in the document.
        undoManager.undo();
        EXPECT_EQ(selection.selectedLayerIDs(), deleted);
        EXPECT_TRUE(selectedLayersAreThere);
    }
}

TEST_F(LayersStripModelTest, DeletingNeverLeavesTheDocumentEmpty) {
    // The delete button is enabled where a deletion would remove something and leave a layer.
    const std::vector<LayerPtr> layers = document->model().layers;
    // Six IDs for five layers: comparing the size of the selection with the size of the list would
    // find them unequal and allow the deletion. Only IDs that match a layer may count.
    std::set<platform::Uuid> everyLayerAndAGoneOne = test::layerIDs(layers, {0, 1, 2, 3, 4});
    everyLayerAndAGoneOne.insert(platform::Uuid::random());
    // A selection that is not empty but matches no layer, so there is nothing to delete.
    std::set<platform::Uuid> aGoneOneAlone{platform::Uuid::random()};
    const std::tuple<const char*, std::set<platform::Uuid>, bool> selections[] = {
        {"none", {}, false},
        {"one", test::layerIDs(layers, {2}), true},
        {"all but one", test::layerIDs(layers, {0, 1, 2, 3}), true},
        {"every layer", test::layerIDs(layers, {0, 1, 2, 3, 4}), false},
        {"every layer and one that is gone", everyLayerAndAGoneOne, false},
        {"only one that is gone", aGoneOneAlone, false},
    };
    for (const auto& [name, ids, deletes] : selections) {
        SCOPED_TRACE(name);
        selection.setSelectedLayerIDs(ids);
        EXPECT_EQ(model.canDeleteLayers(), deletes);
    }

    // The action refuses this by itself, without relying on a disabled button. Nothing earlier in
    // this test recorded a step, so an empty undo stack shows that the refusal records none
    // either.
    select({0, 1, 2, 3, 4});
    model.deleteSelectedLayers();
    EXPECT_EQ(document->model().layers.size(), 5u);
    EXPECT_FALSE(undoManager.canUndo());

    const auto single = PenloomDocument::create(test::modelWith({test::patternLayer()}));
    DocumentEditor singleEditor{single, &undoManager};
    DocumentSelection singleSelection;
    LayersStripModel singleModel{singleEditor, singleSelection};
    singleSelection.selectFirstLayer(single->model().layers);
    EXPECT_FALSE(singleModel.canDeleteLayers());
    singleModel.deleteSelectedLayers();
    EXPECT_EQ(single->model().layers.size(), 1u);
}

TEST_F(LayersStripModelTest, MovesKeepTheirOrderAndUndoAsOneStep) {
    // The destination is a gap in the list as it stood before the move, so 5 means after the last
    // of five layers. For {0, 2} to 4, Rosette and Draft are taken out and land together before
    // Calibration, the old index 4, still in their own order.
    struct Case { std::set<std::size_t> offsets; std::size_t destination; std::vector<std::string> order; };
    const Case cases[] = {
        {{0}, 5, {"Title & date", "Draft", "Logo", "Calibration", "Rosette"}},
        {{3}, 0, {"Logo", "Rosette", "Title & date", "Draft", "Calibration"}},
        {{0, 2}, 4, {"Title & date", "Logo", "Rosette", "Draft", "Calibration"}},
    };
    const std::vector<std::string> before = names();
    for (const Case& c : cases) {
        model.moveLayers(c.offsets, c.destination);
        EXPECT_EQ(names(), c.order);
        EXPECT_EQ(undoManager.undoActionName(), "Undo.reorderLayers");
        undoManager.undo();
        EXPECT_EQ(names(), before);
        undoManager.redo();
        EXPECT_EQ(names(), c.order);
        // Returns to the starting order, since the offsets of each case are meant for it.
        undoManager.undo();
    }
    model.moveLayers({1}, 2);  // before the layer after it: no move, no step
    EXPECT_EQ(names(), before);
}

// Undoing a duplicate selects what was selected before it, as the inspector shows it; redo selects the copy again.
TEST_F(LayersStripModelTest, UndoingADuplicateSelectsItsSourceAgain) {
    const std::vector<LayerPtr> before = document->model().layers;
    for (const std::size_t source : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
        SCOPED_TRACE(before[source]->name());
        select({source});
        model.duplicateSelectedLayer();
        ASSERT_EQ(document->model().layers.size(), before.size() + 1);
        const std::optional<platform::Uuid> copy = selection.singleSelectedLayerID();
        // The copy must be the one selected layer. The test stops here otherwise, as the lines
        // below dereference the optional.
        ASSERT_TRUE(copy);
        EXPECT_NE(*copy, before[source]->id());
        EXPECT_EQ(undoManager.undoActionName(), "Undo.duplicateLayer");
        undoManager.undo();
        EXPECT_EQ(document->model().layers, before);
        EXPECT_EQ(selection.selectedLayerIDs(), std::set{before[source]->id()});
        undoManager.redo();
        // Redo has to give the copy the ID it had the first time. A redo that made and selected a
        // copy with a fresh ID would fail here.
        EXPECT_EQ(selection.selectedLayerIDs(), std::set{*copy});
        undoManager.undo();
        EXPECT_EQ(selection.selectedLayerIDs(), std::set{before[source]->id()});
    }
}

TEST_F(LayersStripModelTest, DuplicatesAreNamedFromTheirBase) {
    select({2});  // "Draft"
    model.duplicateSelectedLayer();
    EXPECT_EQ(names().back(), "Draft 2");
    // The number is taken off before a new one is chosen, so copying "Draft 2" gives "Draft 3" and
    // not "Draft 2 2".
    model.duplicateSelectedLayer();  // the copy is selected
    EXPECT_EQ(names().back(), "Draft 3");
    EXPECT_EQ(undoManager.undoActionName(), "Undo.duplicateLayer");
    undoManager.undo();
    EXPECT_EQ(names().back(), "Draft 2");
}

TEST_F(LayersStripModelTest, DuplicatingACalibrationLayerKeepsCalibrationLayersOnTop) {
    // Puts Calibration at index 0, so its copy is expected at index 1. With two calibration layers
    // on top of six, the next one would go in at 2, while a text layer goes to the end, at 6.
    model.moveLayers({4}, 0);
    select({0});
    model.duplicateSelectedLayer();
    EXPECT_EQ(document->model().layers[1]->body().type(), LayerType::calibration);
    EXPECT_EQ(LayersStripModel::insertionIndex(document->model().layers, LayerType::calibration), 2u);
    EXPECT_EQ(LayersStripModel::insertionIndex(document->model().layers, LayerType::text), 6u);
}

TEST_F(LayersStripModelTest, ADuplicateOfEveryTypeDrawsAsItsSourceAndBothSurviveASave) {
    const platform::Rect drawable = document->model().page.drawableRect();
    // Copied before the loop because every duplicate changes the document's list. For the same
    // reason the loop selects by ID and not by index.
    const std::vector<LayerPtr> originals = document->model().layers;
    const std::size_t sources = originals.size();
    for (const LayerPtr& source : originals) {
        selection.setSelectedLayerIDs({source->id()});
        model.duplicateSelectedLayer();
    }
    const std::vector<LayerPtr> layers = document->model().layers;
    ASSERT_EQ(layers.size(), 2 * sources);
    // Finds a copy by type and by a name that extends the source's, as "Draft 2" extends "Draft".
    // It returns null when there is none, which the caller asserts against before using the layer.
    const auto copyOf = [&](const LayerPtr& source) {
        for (const LayerPtr& layer : layers)
            if (layer != source && layer->body().type() == source->body().type() &&
                layer->name().starts_with(source->name()) && layer->name() != source->name())
                return layer;
        return LayerPtr();
    };
    std::vector<std::pair<std::string, platform::Path>> drawn;
    for (std::size_t i = 0; i < sources; ++i) {
        const LayerPtr& source = originals[i];
        const LayerPtr copy = copyOf(source);
        ASSERT_NE(copy, nullptr) << source->name();
        SCOPED_TRACE(source->name());
        EXPECT_NE(copy->id(), source->id());
        const platform::Point centre = document->model().page.pageRect().center();
        EXPECT_EQ(test::settledPath(*copy, drawable), test::settledPath(*source, drawable));
        EXPECT_EQ(*copy->visiblePath(drawable, centre), *source->visiblePath(drawable, centre));
        EXPECT_EQ(copy->negativeMasks().size(), source->negativeMasks().size());
        if (const SVGAsset* drawing = copy->body().svg()) {
            // The copied drawing has an asset ID of its own, so after the save both IDs must lead
            // to a drawing; the isMissing check below covers that.
            EXPECT_NE(drawing->assetID, source->body().svg()->assetID);
        }
    }
    // Records names and paths in list order before the save. The reopened document is compared by
    // index, so a changed order fails as well as a changed drawing.
    for (const LayerPtr& layer : layers)
        drawn.emplace_back(layer->name(), test::settledPath(*layer, drawable));

    const platform::TemporaryDirectory folder;
    const auto path = folder.path() / "copies.penloom";
    test::saveAndWait(*document, path);
    const auto reopened = PenloomDocument::open(path);
    ASSERT_EQ(reopened->model().layers.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const LayerPtr& layer = reopened->model().layers[i];
        EXPECT_EQ(layer->name(), drawn[i].first);
        if (const SVGAsset* drawing = layer->body().svg()) {
            EXPECT_FALSE(drawing->isMissing()) << layer->name();
        }
        EXPECT_EQ(test::settledPath(*layer, drawable), drawn[i].second) << layer->name();
    }
}

TEST_F(LayersStripModelTest, TheSelectedMaskIsRemovedOnlyWithOneLayerSelected) {
    const LayerPtr rosette = document->model().layers[0];
    const std::size_t masks = rosette->negativeMasks().size();
    select({0, 1});
    // The mask is selected after the layers, here and below, so the result does not depend on what
    // changing the layer selection does to the selected mask.
    selection.setSelectedMaskID(rosette->negativeMasks().at(0).id);
    model.removeSelectedMask();
    EXPECT_EQ(rosette->negativeMasks().size(), masks);
    select({0});
    selection.setSelectedMaskID(rosette->negativeMasks().at(0).id);
    model.removeSelectedMask();
    // Exactly one mask is gone and all five layers remain: with a mask selected, this action
    // removes the mask and not its layer.
    EXPECT_EQ(rosette->negativeMasks().size(), masks - 1);
    EXPECT_EQ(document->model().layers.size(), 5u);
    EXPECT_FALSE(selection.selectedMaskID());
}

}  // namespace
}  // namespace penloom
