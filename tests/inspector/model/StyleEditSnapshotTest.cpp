/*
 * Checks where one undo step ends and the next begins when style values are edited across changes
 * of selection. A value written through the model opens an edit, which a commit or a move to other
 * layers closes. Undoing afterwards must touch only the layers that the last step changed.
 */
#include "Penloom/inspector/model/StyleTabModel.h"

#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class StyleEditSnapshotTest : public testing::Test {
protected:
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    LayerPtr a = document->model().layers[0];
    LayerPtr b = document->model().layers[1];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    StyleTabModel model{editor, selection};

    // Setting the ids alone does not tell the model; followSelection makes it take up the new
    // layers and settle any open edit.
    void select(const LayerPtr& layer) {
        selection.setSelectedLayerIDs({layer->id()});
        model.followSelection();
    }
};

TEST_F(StyleEditSnapshotTest, AChangeOfSelectionClosesTheOpenEditSoUndoRestoresOnlyTheLaterLayer) {
    select(a);
    model.setStrokeValue(StrokeField::width, 1.5);  // no commit: the drag's end never came
    // Moving to b closes the open edit on a, so its width of 1.5 becomes a step of its own beneath
    // b's.
    select(b);
    model.setStrokeValue(StrokeField::width, 2.5);
    model.commitStroke();
    ASSERT_EQ(undoManager.undoActionName(), "Undo.changeStroke");
    undoManager.undo();
    EXPECT_EQ(b->stroke().width, 0.5);
    EXPECT_EQ(a->stroke().width, 1.5);
    undoManager.undo();
    EXPECT_EQ(a->stroke().width, 0.5);
    EXPECT_EQ(b->stroke().width, 0.5);
}

TEST_F(StyleEditSnapshotTest, EditAThenSelectAndEditBThenUndoChangesOnlyB) {
    select(a);
    model.setTransformValue(TransformField::rotation, 30);
    model.commitTransform();
    select(b);
    model.setTransformValue(TransformField::rotation, 60);
    model.commitTransform();
    undoManager.undo();
    EXPECT_EQ(a->transform().rotation, 30);
    EXPECT_EQ(b->transform().rotation, 0);
}

TEST_F(StyleEditSnapshotTest, ACommitWithoutChangeRegistersNoStep) {
    select(a);
    model.commitStroke();
    model.setStrokeValue(StrokeField::width, 0.5);  // the value it has
    model.commitStroke();
    model.commitTransform();
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(StyleEditSnapshotTest, AReselectionOfTheSameLayersKeepsTheEditOpen) {
    select(a);
    model.setStrokeValue(StrokeField::width, 1);
    select(a);
    EXPECT_TRUE(model.strokeSnapshot().isOpen());
    model.setStrokeValue(StrokeField::width, 2);
    model.commitStroke();
    undoManager.undo();
    EXPECT_EQ(a->stroke().width, 0.5);
    // The writes of 1 and 2 formed one step, so the reselection between them did not split the
    // edit.
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(StyleEditSnapshotTest, AnEditOpenedElsewhereIsNotCommittedByTheGroup) {
    select(a);
    editor.beginEdit("Undo.changeContent");
    // The snapshot did not open the edit that is running, so it reports itself closed and its
    // commit must leave that edit alone.
    StyleEditSnapshot snapshot(editor, "Inspector.Tab.strokeLabel");
    EXPECT_FALSE(snapshot.isOpen());
    snapshot.commit();
    EXPECT_TRUE(editor.isEditing());
    // Ends the edit that the test opened directly on the editor.
    editor.cancelEdit();
}

}  // namespace
}  // namespace penloom
