/*
 * Adds a layer that draws the solution of an existing maze layer, and checks its content, its
 * place, the selection and undo. The fixture puts the maze between two text layers and hands its
 * current config to MazeSolutionLayer::add. Setup goes through editors without an undo manager, so
 * the stack holds only what add records.
 */
#include "Penloom/inspector/model/MazeSolutionLayer.h"

#include "Penloom/patterns/maze/MazeConfig.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class MazeSolutionLayerTest : public testing::Test {
protected:
    // Works on a copy of the config and sets it through an editor that records nothing, which
    // leaves the undo stack empty for the tests. The random mask ID gives add a selected mask to
    // clear.
    MazeSolutionLayerTest() {
        auto config = std::make_shared<MazeConfig>(maze());
        config->type = MazeType::hex;
        config->seed = 42;
        config->cellCount = 31;
        DocumentEditor(document, nullptr).setPatternConfig(source, config);
        selection.setSelectedLayerIDs({source->id()});
        selection.setSelectedMaskID(platform::Uuid::random());
    }
    // Reads the config that the source holds at the time of the call. A source without a
    // MazeConfig would make the reference cast throw.
    [[nodiscard]] const MazeConfig& maze() const {
        return dynamic_cast<const MazeConfig&>(*source->body().pattern()->config);
    }
    [[nodiscard]] static const MazeConfig& mazeOf(const Layer& layer) {
        return dynamic_cast<const MazeConfig&>(*layer.body().pattern()->config);
    }
    // Refers to the live list, so tests that compare across an undo or an edit take a copy first.
    [[nodiscard]] const std::vector<LayerPtr>& layers() const { return document->model().layers; }
    LayerPtr add() { return MazeSolutionLayer::add(editor, &selection, source, maze()); }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith(
        {test::textLayer(), {.name = "Maze", .body = LayerBody::preset(PatternKind::maze)}, test::textLayer("Last")}));
    // The maze sits in the middle, at index 1 of three, so a layer placed right after it differs
    // from one put at the front or the end.
    LayerPtr source = document->model().layers[1];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
};

TEST_F(MazeSolutionLayerTest, TheNewLayerDrawsTheSameMazeAsItsSolutionInRed) {
    auto stroke = source->stroke();
    stroke.width = 0.8;
    stroke.dash = {2, 1};
    DocumentEditor unrecorded(document, nullptr);
    unrecorded.setStroke(source, stroke);
    // The hidden source, its changed stroke and its transform let the checks below show what the
    // new layer takes over. Just the stroke's colour is expected to differ.
    unrecorded.setVisible(source, false);
    unrecorded.setTransform(source, {.scale = 1.5, .rotation = 30});
    const LayerPtr added = add();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name(), "Maze Solution");
    EXPECT_NE(added->id(), source->id());
    EXPECT_FALSE(added->isVisible());
    EXPECT_EQ(added->presetIndex(), 0);
    EXPECT_EQ(added->body().pattern()->kind, PatternKind::maze);
    // Starts from the source's whole config and changes the render mode alone, so a different
    // seed, type or cell count would fail the comparison: the solution must belong to the same
    // maze.
    MazeConfig expected = maze();
    expected.renderMode = MazeRenderMode::solution;
    EXPECT_EQ(mazeOf(*added), expected);
    EXPECT_EQ(added->stroke().color, "#FF0000");
    EXPECT_EQ(added->stroke().width, 0.8);
    EXPECT_EQ(added->stroke().dash, stroke.dash);
    EXPECT_EQ(added->transform(), source->transform());
    EXPECT_TRUE(added->negativeMasks().empty());
    EXPECT_EQ(added->renderStyle(), RenderStyle{});
    // The source is as it was.
    EXPECT_EQ(maze().renderMode, MazeRenderMode::walls);
}

TEST_F(MazeSolutionLayerTest, SolutionsGoRightAfterTheSourceNewestFirstWithUniqueNames) {
    const LayerPtr first = add();
    const LayerPtr second = add();
    ASSERT_EQ(layers().size(), 5u);
    EXPECT_EQ(layers()[1], source);
    // Both solutions go in at index 2, right after the source, so the second pushes the first down
    // to 3.
    EXPECT_EQ(layers()[2], second);
    EXPECT_EQ(layers()[3], first);
    EXPECT_EQ(second->name(), "Maze Solution 2");
}

TEST_F(MazeSolutionLayerTest, TheNewLayerIsSelectedAloneAndUndoAndRedoLeaveTheSelection) {
    const LayerPtr added = add();
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{added->id()});
    EXPECT_FALSE(selection.selectedMaskID());
    EXPECT_EQ(undoManager.undoActionName(), "Undo.addSolutionLayer");
    const std::vector<LayerPtr> after = layers();
    undoManager.undo();
    EXPECT_EQ(layers().size(), 3u);
    EXPECT_EQ(std::ranges::count(layers(), added), 0);
    // Undo takes the layer out but leaves its ID selected, so here the selection can name a layer
    // that the document does not have.
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{added->id()});
    undoManager.redo();
    EXPECT_EQ(layers(), after);
    EXPECT_EQ(layers()[2]->name(), "Maze Solution");
}

TEST_F(MazeSolutionLayerTest, ARedoPastTheEndOfAShortenedListAddsNothing) {
    add();
    undoManager.undo();
    // Changes that record no step leave a list too short for the place the layer had.
    DocumentEditor unrecorded(document, nullptr);
    // After the undo three layers are left, and these two removals leave one. The solution's old
    // place was index 2, now past the end, so redo must leave the list alone.
    unrecorded.removeLayer(layers().back());
    unrecorded.removeLayer(layers().back());
    const std::vector<LayerPtr> shortened = layers();
    undoManager.redo();
    EXPECT_EQ(layers(), shortened);
}

TEST_F(MazeSolutionLayerTest, ASourceOutsideTheDocumentGetsItsSolutionFirst) {
    // A separate Layer object that was never put in the document. With the real source removed
    // too, there is no place to insert after, so the solution goes to the front.
    const auto stray = std::make_shared<Layer>(source->attributes());
    DocumentEditor(document, nullptr).removeLayer(source);
    const LayerPtr added = MazeSolutionLayer::add(editor, &selection, stray, maze());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(layers().front(), added);
}

TEST_F(MazeSolutionLayerTest, WithoutAnUndoManagerTheLayerIsStillAddedAndSelected) {
    DocumentEditor unrecorded(document, nullptr);
    const LayerPtr added = MazeSolutionLayer::add(unrecorded, &selection, source, maze());
    EXPECT_EQ(layers()[2], added);
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{added->id()});
    // The editor used here has no undo manager, so the fixture's own stack must stay empty.
    EXPECT_FALSE(undoManager.canUndo());
}

}  // namespace
}  // namespace penloom
