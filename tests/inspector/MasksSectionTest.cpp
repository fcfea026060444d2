/*
 * Drives the mask list of one layer through its add menu, row clicks and delete button. Edits go
 * through the document editor to the layer and the undo manager, while the highlight comes from
 * the shared selection.
 */
#include "Penloom/inspector/MasksSection.h"

#include "Penloom/inspector/MaskRow.h"
#include "tests/support/document/SampleDocument.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class MasksSectionTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the section comes last because it
    // refers to the layer, editor and selection above it.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::patternLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    MasksSection section{layer, editor, selection};
};

TEST_F(MasksSectionTest, TheMenuAddsHighlightedRowsThatClicksSelectAndButtonsDelete) {
    EXPECT_EQ(section.rowCount(), 0);
    QMenu* menu = section.addButton().menu();
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions()[0]->trigger();
    menu->actions()[1]->trigger();
    ASSERT_EQ(section.rowCount(), 2);
    EXPECT_EQ(layer->negativeMasks()[0].shape, LayerMask::Shape::rect);
    EXPECT_EQ(layer->negativeMasks()[1].shape, LayerMask::Shape::ellipse);
    EXPECT_FALSE(section.row(0)->isSelected());
    // A newly added mask takes over the selection.
    EXPECT_TRUE(section.row(1)->isSelected());
    QTest::mouseClick(section.row(0), Qt::LeftButton);
    EXPECT_TRUE(section.row(0)->isSelected());
    EXPECT_EQ(selection.selectedMaskID(), layer->negativeMasks()[0].id);
    section.row(0)->deleteButton().click();
    EXPECT_EQ(layer->negativeMasks().size(), 1u);
    EXPECT_EQ(section.rowCount(), 1);
    // The selection holds a mask's ID, not a row number, so the ellipse that moves up to row 0
    // does not inherit the highlight.
    EXPECT_FALSE(section.row(0)->isSelected());
    undoManager.undo();
    EXPECT_EQ(section.rowCount(), 2);
    EXPECT_EQ(undoManager.redoActionName(), "Undo.removeMask");
}

}  // namespace
}  // namespace penloom
