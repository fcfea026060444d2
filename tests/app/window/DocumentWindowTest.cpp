/*
 * Drives document windows through their menu commands, file dialogs and alerts, and checks sizes,
 * undo, saving, opening, closing and quitting. Most tests choose a command, enter a path or answer
 * an alert, then call pump() to let the pending work end. Saving is not finished when the path has
 * been entered, and several tests use that gap to edit, close or quit while a save is running.
 * Results on disk are read back by opening the package anew, apart from the document held by the
 * window.
 */
#include "Penloom/browser/PatternBrowserCard.h"
#include "Penloom/browser/PatternBrowserThumbnail.h"
#include "Penloom/browser/PatternBrowserView.h"
#include "Penloom/browser/PatternBrowserWindow.h"
#include "Penloom/document/page/PageSettings.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/settings/PlotServerSettingsPane.h"
#include "platform/system/Files.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/document/SampleDocument.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>

namespace penloom {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class DocumentWindowTest : public test::WindowFixture {
protected:
    // Returns after pump(), so the save has had its chance to end. Tests that need to act during
    // the save choose the command and enter the path themselves.
    void saveAs(const fs::path& path) const {
        choose("Menu.File.saveAs");
        enterPath(path);
        pump();
    }

    // Opens the package from disk, so the result tells what was really written and not what the
    // window currently holds. The document must have at least one layer.
    static std::string savedName(const fs::path& path) {
        return PenloomDocument::open(path)->model().layers[0]->name();
    }

    const fs::path package = folder / "Wave.penloom";
};

TEST_F(DocumentWindowTest, LaunchShowsAnUntitledPatternSizedForTheDefaultOrientation) {
    PageSettings::setDefaultOrientation(PageOrientation::portrait);
    // With the welcome window off, launch() opens an untitled document, which is what this test
    // measures.
    AppSettings::setWelcomeWindowShowOnLaunch(false);
    PenloomApp launched;
    launched.launch({});
    ASSERT_EQ(launched.windows().size(), 1U);
    DocumentWindow& untitled = *launched.windows()[0];
    const auto& layers = untitled.session().document()->model().layers;
    ASSERT_EQ(layers.size(), 1U);
    EXPECT_TRUE(layers[0]->body().pattern());
    EXPECT_EQ(untitled.session().selection().singleSelectedLayer(layers), layers[0]);
    // Qt keeps "[*]" in windowTitle() as the place for the modified mark, so it is part of the
    // expected text.
    EXPECT_EQ(untitled.windowTitle(), "Untitled[*]");

    // The screen bounds the window with its frame.
    const int frameHeight = untitled.frameGeometry().height() - untitled.height();
    const int screenHeight = untitled.screen()->availableSize().height() - frameHeight;
    // The launched window wants a height of 875 and the fixture's own window 720. If the screen
    // leaves 600 below the title bar, both must be 600.
    EXPECT_EQ(untitled.height(), std::min(875, screenHeight));
    EXPECT_EQ(window->height(), std::min(720, screenHeight));
    EXPECT_THAT(RecentDocuments::paths(), testing::IsEmpty());
}

TEST_F(DocumentWindowTest, BrowsePatternsOpensANewDocumentWithThePickedPreset) {
    choose("Pattern.Browser.menuItem");
    PatternBrowserWindow* browser = nullptr;
    for (QWidget* each : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PatternBrowserWindow*>(each); found && found->isVisible())
            browser = found;
    ASSERT_NE(browser, nullptr);
    PatternBrowserCard* spiral = nullptr;
    for (PatternBrowserCard* card : browser->browser().cards())
        if (card->kind() == PatternKind::spiral)
            spiral = card;
    ASSERT_NE(spiral, nullptr);
    spiral->thumbnails()[2]->click();
    EXPECT_FALSE(browser->isVisible());
    // The fixture's window stays at index 0, and the picked preset opens in a new one at index 1.
    ASSERT_EQ(app.windows().size(), 2U);
    const auto& layers = app.windows()[1]->session().document()->model().layers;
    ASSERT_EQ(layers.size(), 1U);
    ASSERT_TRUE(layers[0]->body().pattern());
    EXPECT_EQ(layers[0]->body().pattern()->kind, PatternKind::spiral);
}

TEST_F(DocumentWindowTest, RefusesToShrinkBelowItsMinimumAndMakesRoomForTheInspector) {
    // The window hosts its inspector itself.
    window->resize(300, 200);
    pump();
    // 900 × 540, or as much of it as the screen has room for beside the frame.
    const int room = window->screen()->availableSize().width() - (window->frameGeometry().width() - window->width());
    EXPECT_EQ(window->view().size(), QSize(std::min(900, room), 540));
    // The inspector is part of the view and takes its width from the canvas: a view of 900 leaves
    // 599.
    EXPECT_EQ(window->view().canvas().width(), window->view().width() - 301) << "the inspector and its divider";
}

TEST_F(DocumentWindowTest, TheFirstSizeAndTheMinimumFitTheScreen) {
    // The test screen is smaller than the window would like: 800 × 600.
    const QSize screen = window->screen()->availableSize();
    // A precondition: on a screen wide enough for the minimum size, the checks below would not
    // show that the screen limits it.
    ASSERT_LT(screen.width(), PenloomDocumentView::kMinimumSize.width());
    pump();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());

    window->resize(300, 200);
    pump();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    EXPECT_EQ(window->frameGeometry().width(), screen.width()) << "as small as the screen allows, and no smaller";
}

TEST_F(DocumentWindowTest, UndoItemsAndTheModifiedMarkFollowTheEdits) {
    EXPECT_FALSE(command("Menu.Edit.undo").isEnabled());
    edit("Changed");
    pump();
    EXPECT_TRUE(window->isWindowModified());
    // In Qt texts "&U" marks the access key and "&&" stands for one ampersand, so the user reads
    // "Undo Cut & Paste".
    EXPECT_EQ(command("Menu.Edit.undo").text(), "&Undo Cut && Paste");

    choose("Menu.Edit.undo");
    pump();
    // Undoing the only edit leads back to the unmodified state, so the mark must go as well.
    EXPECT_FALSE(window->isWindowModified());
    choose("Menu.Edit.redo");
    EXPECT_EQ(document->model().layers[0]->name(), "Changed");
}

TEST_F(DocumentWindowTest, TheSettingsEntryAsksForTheSettingsAndAConfiguredServerBringsTheSendItem) {
    EXPECT_FALSE(command("Inspector.Document.sendToInkrelayButton").isVisible());
    int requests = 0;
    QObject::connect(window, &DocumentWindow::settingsRequested, [&] { ++requests; });
    choose("Menu.Edit.settings");
    EXPECT_EQ(requests, 1);

    PlotServerSettingsPane pane;
    pane.hostnameField()->setText("plotter.local");
    // setText() does not emit textEdited(), which Qt keeps for typing by the user. The signal is
    // emitted by hand so that the pane takes the value as typed.
    Q_EMIT pane.hostnameField()->textEdited("plotter.local");
    pane.apiKeyField()->setText("key");
    Q_EMIT pane.apiKeyField()->textEdited("key");
    pump();
    EXPECT_TRUE(command("Inspector.Document.sendToInkrelayButton").isVisible());
}

TEST_F(DocumentWindowTest, SaveThenOpenRoundTrips) {
    edit("Changed");
    choose("Menu.File.save");
    // The path is given without an extension, and the title then shows that ".penloom" was added.
    // The same must happen to "Copy v1.2" below, where ".2" does not count as an extension.
    enterPath(folder / "Wave");
    pump();
    EXPECT_EQ(window->windowTitle(), "Wave.penloom[*]");
    EXPECT_FALSE(window->isWindowModified());
    saveAs(folder / "Copy v1.2");
    EXPECT_THAT(RecentDocuments::paths(), ElementsAre(folder / "Copy v1.2.penloom", package));

    // The package folder, the document file within it and the folder with a trailing separator all
    // name one document. Only the first opens a window, so the count stays at two for each
    // spelling.
    for (const fs::path& spelling : {package, package / "document.json", package / ""}) {
        choose("Menu.File.open");
        enterPath(spelling);
        ASSERT_EQ(app.windows().size(), 2U) << "one window for each package";
    }
    const auto& reopened = app.windows()[1]->session().document()->model();
    EXPECT_EQ(ExportInputs::capture(reopened).makeSnapshot(0.05),
              ExportInputs::capture(document->model()).makeSnapshot(0.05));
    // Opening moves a document to the front of the list, ahead of the copy that was saved after
    // it.
    EXPECT_EQ(RecentDocuments::paths().front(), package);
}

TEST_F(DocumentWindowTest, SavingOverAPackageAsksFirstAndNeverSavesInsideIt) {
    // The package is on disk with its first layer named "Drawing" before the edit, so the name
    // read back later tells whether it was overwritten.
    test::saveAndWait(*document, package);
    edit("Changed");
    saveAs(folder / "Wave");
    answer(QMessageBox::RejectRole);
    pump();
    EXPECT_EQ(savedName(package), "Drawing");

    // A package is a folder, so a double click makes the file dialog enter it. That has to count
    // as choosing the package, with the same question about replacing it.
    Q_EMIT dialog<QFileDialog>()->directoryEntered(QString::fromStdString(package));  // a double click
    answer(QMessageBox::AcceptRole);
    pump();
    EXPECT_EQ(savedName(package), "Changed");
}

// The refusal says to choose another name: the save dialog is still there to do so.
TEST_F(DocumentWindowTest, SaveAsOntoAPackageOpenInAnotherWindowIsToldOverTheDialogThatStays) {
    // Another document object writes the package, so the fixture's document is not tied to this
    // path and the second window is the one that has it open.
    test::saveAndWait(*PenloomDocument::create(test::sampleModel()), package);
    choose("Menu.File.open");
    enterPath(package);
    pump();
    ASSERT_EQ(app.windows().size(), 2U);

    edit("Mine");
    saveAs(package);
    EXPECT_THAT(alertText(), HasSubstr("Wave.penloom"));
    ASSERT_NE(dialog<QFileDialog>(), nullptr) << "the save dialog stays";
    answer(QMessageBox::AcceptRole);
    EXPECT_NE(dialog<QFileDialog>(), nullptr);
    // The dialog left open by the refusal takes the new name, without the command being chosen
    // again.
    enterPath(folder / "Wave 2");
    pump();
    EXPECT_EQ(savedName(folder / "Wave 2.penloom"), "Mine");
    EXPECT_NE(savedName(package), "Mine");
    EXPECT_EQ(window->windowTitle(), "Wave 2.penloom[*]");
}

TEST_F(DocumentWindowTest, EditDuringASaveStaysUnsaved) {
    choose("Menu.File.save");
    enterPath(package);
    // The edit comes after the save has started and before pump() lets it end. The file must hold
    // the name from the start of the save, and the window must stay modified because the newer
    // name is not on disk.
    edit("Late");
    pump();
    EXPECT_EQ(savedName(package), "Drawing");
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(DocumentWindowTest, FailedSaveIsToldAndKeepsTheDocumentOpenUnderItsName) {
    saveAs(package);
    edit("Changed");
    choose("Menu.File.saveAs");
    // The folder "gone" does not exist, so the save fails. The markup in the name must appear
    // escaped in the alert, as "&lt;b&gt;", and not as bold text.
    enterPath(folder / "gone" / "<b>Lost");
    // Closing is asked for while the save is still running; its failure must cancel the close, or
    // the edit would be lost.
    choose("Menu.File.close");
    pump();
    EXPECT_THAT(alertText(), HasSubstr("“&lt;b&gt;Lost.penloom” could not be saved."));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindowModified());

    answer(QMessageBox::AcceptRole);
    // The plain save goes to the earlier package, which shows that the failed path did not become
    // the document's own.
    choose("Menu.File.save");
    pump();
    EXPECT_EQ(savedName(package), "Changed");
}

TEST_F(DocumentWindowTest, UnreadableDocumentIsToldOverAnUntitledWindow) {
    fs::create_directory(package);
    // A lone brace is not complete JSON, so the package exists but cannot be decoded.
    platform::writeFileAtomically(package / "document.json", "{");
    PenloomApp launched;
    launched.launch({package});
    // The fixture's window pointer is moved to the launched app's window before the alert is
    // looked for.
    window = launched.windows().at(0);
    EXPECT_THAT(alertText(), HasSubstr("“Wave.penloom” could not be opened."));
}

TEST_F(DocumentWindowTest, ClosingWithChangesAsksUntilTheyAreSaved) {
    edit("Changed");
    window->close();
    pump();
    answer(QMessageBox::RejectRole);
    EXPECT_TRUE(window->isVisible());

    choose("Menu.File.close");
    answer(QMessageBox::AcceptRole);
    // Agreeing to save and then cancelling the file dialog leaves the changes unsaved, so the
    // close is dropped too.
    dialog<QFileDialog>()->reject();
    EXPECT_TRUE(window->isVisible());

    choose("Menu.File.close");
    answer(QMessageBox::AcceptRole);
    enterPath(package);
    EXPECT_TRUE(window->isVisible()) << "until the save has ended";
    pump();
    EXPECT_TRUE(app.windows().empty());
    EXPECT_EQ(savedName(package), "Changed");
}

TEST_F(DocumentWindowTest, QuitStopsAtTheDocumentThatTheUserKeeps) {
    edit("Changed");
    choose("Menu.File.new");
    app.quit();
    app.quit();  // asks only once
    // The new document has no changes and closes without a question; only the edited one stays.
    // Rejecting the single alert must leave none, which shows that the second quit() did not add
    // another.
    EXPECT_THAT(app.windows(), ElementsAre(window));
    answer(QMessageBox::RejectRole);
    EXPECT_EQ(alertText(), "");

    choose("Menu.File.quit");
    // The destructive answer discards the changes, so the window is gone without waiting for a
    // save.
    answer(QMessageBox::DestructiveRole);
    EXPECT_TRUE(app.windows().empty());
}

TEST_F(DocumentWindowTest, QuitWaitsForARunningSave) {
    choose("Menu.File.save");
    enterPath(package);
    choose("Menu.File.quit");
    // Quitting neither interrupts the save nor closes the window before it ends; pump() then
    // completes both.
    EXPECT_TRUE(window->isVisible());
    pump();
    EXPECT_TRUE(app.windows().empty());
    EXPECT_EQ(savedName(package), "Drawing");
}

}  // namespace
}  // namespace penloom
