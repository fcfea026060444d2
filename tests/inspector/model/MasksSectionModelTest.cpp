/*
 * Adds, selects and deletes masks through a model bound to one layer, and checks the mask list,
 * the selection and the undo stack. The model works on its own layer whatever is selected, and
 * adding a mask moves the selection to that layer and the new mask.
 */
#include "Penloom/inspector/model/MasksSectionModel.h"

#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class MasksSectionModelTest : public testing::Test {
protected:
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    // Read from document and passed to model, so it has to be declared between the two.
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    MasksSectionModel model{layer, editor, selection};
};

TEST_F(MasksSectionModelTest, NewMasksAreFortyMillimetreSquaresAtTheCentreSelectedAndUndone) {
    // Selects the other layer first, so that the later check shows addMask bringing the selection
    // to its own layer.
    selection.setSelectedLayerIDs({document->model().layers[1]->id()});
    const platform::Uuid first = model.addMask(LayerMask::Shape::ellipse);
    const platform::Uuid second = model.addMask(LayerMask::Shape::ellipse);
    ASSERT_EQ(model.masks().size(), 2u);
    EXPECT_NE(first, second);
    const LayerMask& mask = model.masks()[1];
    EXPECT_EQ(mask.sizeMM, (platform::Size{40, 40}));
    EXPECT_EQ(mask.offsetMM, (platform::Point{0, 0}));
    EXPECT_EQ(mask.rotationDegrees, 0);
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{layer->id()});
    EXPECT_EQ(selection.selectedMaskID(), second);
    EXPECT_FALSE(model.isSelected(model.masks()[0]));
    EXPECT_EQ(undoManager.undoActionName(), "Undo.addMask");
    undoManager.undo();
    // Each addition is a step of its own, so one undo takes away just the second mask, and redo
    // restores it under the same ID.
    EXPECT_EQ(model.masks().size(), 1u);
    undoManager.redo();
    EXPECT_EQ(model.masks().back().id, second);
}

TEST_F(MasksSectionModelTest, DeletingKeepsTheHighlightUnlessItWasTheDeletedMask) {
    const platform::Uuid a = model.addMask(LayerMask::Shape::rect);
    const platform::Uuid b = model.addMask(LayerMask::Shape::rect);
    const platform::Uuid c = model.addMask(LayerMask::Shape::rect);
    // Adding c left c selected, so b is chosen by hand. Deleting a then moves b from index 1 to 0,
    // and the highlight must follow the ID and not the place.
    model.selectMask(b);
    model.deleteMask(a);
    EXPECT_EQ(selection.selectedMaskID(), b);
    model.deleteMask(b);
    EXPECT_FALSE(selection.selectedMaskID());
    EXPECT_EQ(undoManager.undoActionName(), "Undo.removeMask");
    undoManager.undo();
    ASSERT_EQ(model.masks().size(), 2u);
    EXPECT_EQ(model.masks()[0].id, b);  // back at its old place
    EXPECT_EQ(model.masks()[1].id, c);
}

}  // namespace
}  // namespace penloom
