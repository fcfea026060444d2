/*
 * Exercises removeMask as a free function, with the layer, document, selection and undo manager
 * passed in. The fixture's layer is the very object the document holds, so tests read the outcome
 * from it directly. Notices are queued, and so they are counted only after settle.
 */
#include "Penloom/document/commands/MaskCommands.h"

#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using testing::ElementsAre;

class MaskCommandsTest : public testing::Test {
protected:
    void remove(const LayerMask& mask) { removeMask(mask.id, layer, *document, selection, &undoManager); }

    const LayerMask first{.id = {{1}}};
    // The size differs from the default, so comparing whole masks also shows that undo restores
    // more than the ID.
    const LayerMask second{.id = {{2}}, .sizeMM = {10, 20}};
    const LayerMask third{.id = {{3}}};
    LayerPtr layer = std::make_shared<Layer>(
        LayerAttributes{.body = LayerBody::calibration(), .negativeMasks = {first, second, third}});
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create({.layers = {layer}});
    DocumentSelection selection;
    platform::UndoManager undoManager;
    int notices = 0;
    platform::Connection connection = document->changed.connect([this] { ++notices; });
};

TEST_F(MaskCommandsTest, UndoPutsTheMaskBackInItsPlaceAndRedoRemovesItAgain) {
    remove(second);
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, third));
    EXPECT_EQ(undoManager.undoActionName(), "Remove Mask");

    undoManager.undo();
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, second, third));
    EXPECT_EQ(undoManager.redoActionName(), "Remove Mask");

    undoManager.redo();
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, third));
    test::settle();
    // Removal, undo and redo ran without the main loop in between, so notices that are queued
    // together are not merged into one.
    EXPECT_EQ(notices, 3);
}

TEST_F(MaskCommandsTest, OnlyTheRemovedMaskIsDeselected) {
    selection.setSelectedMaskID(second.id);
    remove(first);
    EXPECT_EQ(selection.selectedMaskID(), second.id);
    remove(second);
    undoManager.undo();
    // Undo brings the mask back but not its selection.
    EXPECT_EQ(selection.selectedMaskID(), std::nullopt);
}

TEST_F(MaskCommandsTest, AnUnknownMaskLeavesNoTrace) {
    const LayerMask stranger{.id = {{9}}};
    selection.setSelectedMaskID(stranger.id);
    remove(stranger);
    test::settle();
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(notices, 0);
    // The selection is cleared only as part of an actual removal, even if it names the ID that was
    // asked for.
    EXPECT_EQ(selection.selectedMaskID(), stranger.id);
}

TEST_F(MaskCommandsTest, WithoutAnUndoManagerTheMaskIsStillRemovedAndAnnounced) {
    removeMask(third.id, layer, *document, selection, nullptr);
    test::settle();
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first, second));
    EXPECT_EQ(notices, 1);
}

TEST_F(MaskCommandsTest, ARedoWhoseMaskIsGoneChangesNothing) {
    remove(third);
    undoManager.undo();
    // Changes the list behind the undo manager's back, so the redo step stays available although
    // its mask is gone.
    layer->setNegativeMasks({first});
    undoManager.redo();
    // The redo looks for its mask by what the layer holds now. Putting back a stored list would
    // have returned the second mask as well.
    EXPECT_THAT(layer->negativeMasks(), ElementsAre(first));
}

}  // namespace
}  // namespace penloom
