/*
 * Puts the layer strip in a window beside a plain text field and checks that list, selection and
 * document agree whichever of them changes first. Buttons, menu entries and key presses act on the
 * selected layers through the editor, so their effect is read from the document as well as from
 * the rows. File choice, notices and errors reach the strip through replaceable callbacks, which
 * lets the tests run without dialogs. The key test alone needs an active window, because it
 * depends on real keyboard focus.
 */
#include "Penloom/browser/model/PatternBrowserSession.h"
#include "Penloom/inspector/LayersStrip.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/LayerRow.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QBoxLayout>
#include <fstream>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class LayersStripTest : public testing::Test {
protected:
    // Adding the widgets to the layout makes the window their parent, so the window deletes both.
    // It is declared after the editor and the selection and is therefore destroyed before them,
    // which means the strip never outlives what it refers to.
    LayersStripTest() {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(strip);
        column->addWidget(field);
    }
    // Read from the document, not from the list, so that a test can compare the two.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const LayerPtr& layer : document->model().layers)
            result.push_back(layer->name());
        return result;
    }
    void showActive() {
        window.show();
        window.activateWindow();
        // Qt gives keyboard focus only within an active window. A failure here returns from this
        // helper alone.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    QWidget window;
    LayersStrip* strip = new LayersStrip(editor, selection);
    QLineEdit* field = new QLineEdit;  ///< Stands for any text field of the window.
};

TEST_F(LayersStripTest, ShowsOneRowPerLayerAndSelectsTheFirst) {
    ASSERT_EQ(names().size(), 5u);
    ASSERT_EQ(strip->list().count(), 5);
    EXPECT_EQ(strip->row(0)->nameLabel().text(), "Rosette");
    // Nobody selected anything: building the strip was enough to select the first layer.
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{document->model().layers[0]->id()});
    EXPECT_TRUE(strip->list().item(0)->isSelected());
    EXPECT_EQ(strip->list().height(), 156);
}

TEST_F(LayersStripTest, ListSelectionIsTheWindowsSelectionAndNeverEmpty) {
    // Adds to the first row's selection, which makes two layers.
    strip->list().item(2)->setSelected(true);
    EXPECT_EQ(selection.selectedLayerIDs().size(), 2u);
    EXPECT_TRUE(strip->deleteButton().isEnabled());
    // The list cannot be left without a selection: emptying it selects the first layer again.
    strip->list().clearSelection();
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{document->model().layers[0]->id()});
    // Now the other way round: the selection changes and the list has to follow.
    selection.setSelectedLayerIDs({document->model().layers[3]->id()});
    EXPECT_TRUE(strip->list().item(3)->isSelected());
    EXPECT_FALSE(strip->list().item(0)->isSelected());
}

// A deletion would leave no layer with every layer selected, so the "−" button is disabled then, however the layers
// came to be selected, and enabled again once one is not.
TEST_F(LayersStripTest, WithEveryLayerSelectedTheDeleteButtonIsDisabled) {
    strip->list().selectAll();
    EXPECT_EQ(selection.selectedLayerIDs().size(), 5u);
    EXPECT_FALSE(strip->deleteButton().isEnabled());
    strip->list().item(4)->setSelected(false);
    EXPECT_TRUE(strip->deleteButton().isEnabled());
    // Selects all five through the selection instead of the list; the button must react to this
    // route too.
    selection.setSelectedLayerIDs(test::layerIDs(document->model().layers, {0, 1, 2, 3, 4}));
    EXPECT_FALSE(strip->deleteButton().isEnabled());
}

// Undoing a duplicate gives the selection back to the source, in the list as in the inspector.
TEST_F(LayersStripTest, UndoingADuplicateSelectsTheSourceRowAgain) {
    // The third layer rather than the first, so that a mere fall back to the first layer would not
    // pass for a return to the source.
    selection.setSelectedLayerIDs({document->model().layers[2]->id()});
    strip->duplicateButton().click();
    EXPECT_TRUE(strip->list().item(5)->isSelected());
    undoManager.undo();
    test::settle();
    ASSERT_EQ(names().size(), 5u);
    ASSERT_EQ(strip->list().count(), 5);
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{document->model().layers[2]->id()});
    EXPECT_TRUE(strip->list().item(2)->isSelected());
}

TEST_F(LayersStripTest, ButtonsDuplicateAndDeleteAndTheRowsFollowUndo) {
    strip->duplicateButton().click();
    EXPECT_EQ(strip->list().count(), 6);
    EXPECT_EQ(strip->row(5)->nameLabel().text(), "Rosette 2");
    EXPECT_TRUE(strip->list().item(5)->isSelected());
    // The copy at the end is the selected layer, so this deletes the copy and not "Rosette";
    // undoing it gives six layers again.
    strip->deleteButton().click();
    EXPECT_EQ(strip->list().count(), 5);
    undoManager.undo();
    document->notifyChanged();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(names().size(), 6u);
}

TEST_F(LayersStripTest, AnImportTellsWhatItLeftOutOfTheDrawing) {
    const auto file = std::filesystem::temp_directory_path() / "penloom-strip-filled.svg";
    std::vector<QString> notices;
    strip->showImportNotice = [&](const QString& message) { notices.push_back(message); };
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // import reads it.
    std::ofstream(file)
        << "<svg><line x2='9' stroke='red'/><circle r='3' fill='red'/><rect width='2' height='2'/></svg>";
    strip->importSVGFile(file);
    ASSERT_EQ(notices.size(), 1u);
    // Two shapes are left out, the circle and the rectangle, neither of which has a stroke. The
    // red line has one and is drawn.
    EXPECT_EQ(notices[0].toStdString(), localizedFormat("Inspector.Layers.svgImportLeftOutShapes%lld", 2));
    // The notice does not stop the import: the layer is added and named after the file without its
    // extension.
    EXPECT_EQ(names().back(), "penloom-strip-filled");

    std::ofstream(file, std::ios::trunc) << test::kSampleSvg;
    strip->importSVGFile(file);
    std::filesystem::remove(file);
    EXPECT_EQ(notices.size(), 1u);  // every shape drawn: nothing to tell
}

TEST_F(LayersStripTest, TheAddMenuAddsEveryTypeOfLayer) {
    strip->addTextLayer();
    strip->addCalibrationLayer();
    const auto file = std::filesystem::temp_directory_path() / "penloom-strip-logo.svg";
    {
        // The inner block closes the stream before the file is read.
        std::ofstream out(file);
        out << test::kSampleSvg;
    }
    // Supplies the path that the user would otherwise pick.
    strip->chooseSVGFile = [file] { return std::optional(file); };
    strip->importSVGLayer();
    std::filesystem::remove(file);
    QString failure;
    // Set before the failing import, which reports through this callback.
    strip->showImportError = [&](const QString& message) { failure = message; };
    strip->importSVGFile("/nonexistent/penloom.svg");
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(names().back(), "penloom-strip-logo");
    EXPECT_EQ(document->model().layers[0]->body().type(), LayerType::calibration);  // calibration layers lead
    // Five sample layers plus text, calibration and the logo make eight; the failed import added
    // none.
    EXPECT_EQ(strip->list().count(), 8);
    // The pattern sub-menu holds the kinds; the first family's first kind adds a layer.
    QMenu* patterns = strip->addMenu().actions().at(0)->menu();
    ASSERT_NE(patterns, nullptr);
    // Two menus deep: the first action opens a family, whose own first action is a kind.
    patterns->actions().at(0)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(strip->list().count(), 9);
}

TEST_F(LayersStripTest, TheBrowserEntryAddsThePickedPresetWhileTheStripLives) {
    // The session is shared by the whole process, so what is set on it here outlasts the test
    // unless it is taken back.
    PatternBrowserSession& session = PatternBrowserSession::shared();
    int presented = 0;
    session.setWindowPresenter([&] { ++presented; });
    QMenu* patterns = strip->addMenu().actions().at(0)->menu();
    ASSERT_NE(patterns, nullptr);
    QAction* browse = patterns->findChild<QAction*>("browsePatterns");
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(patterns->actions().back(), browse);

    browse->trigger();
    EXPECT_EQ(presented, 1);
    const std::size_t count = document->model().layers.size();
    // Picking answers the request made by the browse entry, and the layer takes both the kind and
    // the preset index.
    session.pick(PatternKind::spiral, 2);
    ASSERT_EQ(document->model().layers.size(), count + 1);
    const LayerPtr& added = document->model().layers.back();
    EXPECT_EQ(added->body().pattern()->kind, PatternKind::spiral);
    EXPECT_EQ(added->presetIndex(), 2);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.addLayer");

    // The window closes with the browser still waiting: nothing is left to add to its document.
    browse->trigger();
    // Deleting a child widget detaches it from its parent, so the window will not delete it a
    // second time.
    delete strip;
    EXPECT_FALSE(session.isWaiting());
    // The presenter refers to the local counter, so it must be gone before this function returns.
    session.setWindowPresenter(nullptr);
}

TEST_F(LayersStripTest, KeysOfTheStripNeverActWhileTypingInAField) {
    showActive();
    const LayerPtr rosette = document->model().layers[0];
    const std::size_t masks = rosette->negativeMasks().size();
    // With a mask selected, a plain Delete has something to remove, so an unchanged mask count
    // means that the key was really held back.
    selection.setSelectedMaskID(rosette->negativeMasks().at(0).id);
    field->setFocus();
    ASSERT_TRUE(LayersStrip::isTypingInField());
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::CTRL | Qt::Key_Delete),
                                       QKeyCombination(Qt::CTRL | Qt::Key_D)})
        QTest::keyClick(field, keys.key(), keys.keyboardModifiers());
    EXPECT_EQ(rosette->negativeMasks().size(), masks);
    EXPECT_EQ(document->model().layers.size(), 5u);

    // The same inside a row's rename field.
    strip->row(0)->beginRename();
    ASSERT_TRUE(LayersStrip::isTypingInField());
    QTest::keyClick(&strip->row(0)->nameField(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(document->model().layers.size(), 5u);
    // Closes the rename field without storing a name, before the focus moves on.
    strip->row(0)->cancelRename();

    // Elsewhere they act.
    strip->list().setFocus();
    ASSERT_FALSE(LayersStrip::isTypingInField());
    // Delete takes the selected mask and leaves the layer; with Ctrl it deletes the layer, as the
    // last press shows.
    QTest::keyClick(&strip->list(), Qt::Key_Delete);
    EXPECT_EQ(rosette->negativeMasks().size(), masks - 1);
    EXPECT_EQ(document->model().layers.size(), 5u);
    // Goes from five layers to six, and the Ctrl+Delete after it brings the count back to five.
    QTest::keyClick(&strip->list(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(document->model().layers.size(), 6u);
    QTest::keyClick(&strip->list(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(document->model().layers.size(), 5u);
}

}  // namespace
}  // namespace penloom
