/*
 * Drives the undo history through a single integer whose every change registers its own inverse.
 * Undoing runs that inverse through the same method, which registers the step for redo.
 */
#include "platform/system/UndoManager.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class UndoManagerTest : public testing::Test {
protected:
    void assign(int next) {
        // Captures the value before it is overwritten; swapping the two lines would make undo
        // restore the new value.
        undo.registerUndo([this, previous = value] { assign(previous); });
        value = next;
    }

    UndoManager undo;
    int value = 0;
};

TEST_F(UndoManagerTest, AStepKeepsItsNameAndANewChangeEndsRedo) {
    assign(1);
    undo.setActionName("first");
    assign(2);
    undo.setActionName("second");

    undo.undo();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(undo.undoActionName(), "first");
    EXPECT_EQ(undo.redoActionName(), "second");
    undo.redo();
    EXPECT_EQ(value, 2);
    EXPECT_EQ(undo.undoActionName(), "second");

    undo.undo();
    assign(3);
    // The new change has dropped the redo step, so this does nothing and the value stays 3.
    undo.redo();
    EXPECT_EQ(value, 3);
}

TEST_F(UndoManagerTest, NestedGroupsAreOneStepAndEmptyOnesAreNone) {
    undo.beginGroup();
    assign(1);
    undo.beginGroup();
    assign(2);
    undo.endGroup();
    EXPECT_FALSE(undo.canUndo());
    assign(3);
    undo.endGroup();

    // The inverses must run last to first, 2, 1, 0; in order of registration the value would end
    // at 2.
    undo.undo();
    EXPECT_EQ(value, 0);
    // An empty group must also leave the pending redo alone, which the redo below relies on.
    undo.beginGroup();
    undo.endGroup();
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    EXPECT_EQ(value, 3);
}

TEST_F(UndoManagerTest, IsCleanOnlyAtTheSavedPointOfTheHistory) {
    assign(1);
    EXPECT_FALSE(undo.isClean());
    undo.markClean();
    undo.undo();
    EXPECT_FALSE(undo.isClean());
    undo.redo();
    EXPECT_TRUE(undo.isClean());

    undo.undo();
    assign(2);
    EXPECT_FALSE(undo.isClean()) << "same depth, other change";
}

TEST_F(UndoManagerTest, StaysUsableAfterAnActionThrows) {
    assign(1);
    undo.registerUndo([] { throw std::runtime_error("failed"); });
    EXPECT_THROW(undo.undo(), std::runtime_error);
    // The throwing action has left the history, so this undo reaches the assignment before it.
    undo.undo();
    EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace platform
