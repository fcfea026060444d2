/*
 * Checks one layer's row against a live document in both directions: renames and clicks on the box
 * must reach the layer as undoable steps, and undo or edits made through the editor must show in
 * the row. The labels are read straight after each change, with no turn of the event loop between.
 */
#include "Penloom/inspector/LayerRow.h"

#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class LayerRowTest : public testing::Test {
protected:
    // The order matters: the editor needs the document and the undo manager, the row needs the
    // layer and the editor, and destruction runs the other way round.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    LayerRow row{layer, editor};
};

TEST_F(LayerRowTest, RenameStoresTheTrimmedNameAsOneStep) {
    row.beginRename();
    EXPECT_TRUE(row.isEditing());
    EXPECT_EQ(row.nameField().text(), "Rosette");
    test::typeInto(row.nameField(), "  Petals  ");
    QTest::keyClick(&row.nameField(), Qt::Key_Return);
    EXPECT_FALSE(row.isEditing());
    EXPECT_EQ(layer->name(), "Petals");
    EXPECT_EQ(row.nameLabel().text(), "Petals");
    EXPECT_EQ(undoManager.undoActionName(), "Undo.renameLayer");
    undoManager.undo();
    EXPECT_EQ(layer->name(), "Rosette");
    EXPECT_EQ(row.nameLabel().text(), "Rosette");
}

TEST_F(LayerRowTest, BlankNamesAndEscapeKeepTheNameAndFocusLossCommits) {
    row.beginRename();
    test::typeInto(row.nameField(), "  ");
    // Two spaces trim to nothing, so the old name stays and no step is recorded.
    QTest::keyClick(&row.nameField(), Qt::Key_Return);
    EXPECT_EQ(layer->name(), "Rosette");
    EXPECT_FALSE(undoManager.canUndo());
    row.beginRename();
    test::typeInto(row.nameField(), "Other");
    QTest::keyClick(&row.nameField(), Qt::Key_Escape);
    EXPECT_FALSE(row.isEditing());
    EXPECT_EQ(layer->name(), "Rosette");
    row.beginRename();
    test::typeInto(row.nameField(), "Leaves");
    // The event is sent directly, so the row need not be in an active window.
    test::sendFocus(row.nameField(), QEvent::FocusOut);
    EXPECT_EQ(layer->name(), "Leaves");
}

TEST_F(LayerRowTest, TheBoxHidesAndShowsTheLayerAsUndoableSteps) {
    row.visibilityBox().click();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(undoManager.undoActionName(), "Undo.hideLayer");
    undoManager.undo();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(row.visibilityBox().isChecked());
}

TEST_F(LayerRowTest, TheIconIsDrawnAnewOnlyWhenItsLookChanges) {
    // A pixmap's cache key changes when another image is set, so an equal key shows that the icon
    // was not drawn again.
    const auto iconKey = [this] { return row.icon().pixmap().cacheKey(); };
    const qint64 shown = iconKey();
    editor.setBody(layer, document->model().layers[2]->body());
    editor.setName(layer, "Petals");
    EXPECT_EQ(iconKey(), shown) << "an edit of the pattern's values";
    EXPECT_EQ(row.nameLabel().text(), "Petals");
    editor.setVisible(layer, false);
    EXPECT_NE(iconKey(), shown) << "dimmed for a hidden layer";
    EXPECT_EQ(row.nameLabel().foregroundRole(), QPalette::PlaceholderText);
}

}  // namespace
}  // namespace penloom
