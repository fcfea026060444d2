/*
 * Drives document sessions from an edit through saving and closing to the package on disk, without
 * a real dialog. A scripted presenter answers what a session asks and records it. A test sets the
 * answers, starts an operation, lets the main loop run until the completion has been told, and
 * then checks the result, the recorded questions and errors, and often the package read back from
 * disk. A second window with its own presenter and session competes for the same package. The last
 * two tests cover the path helpers and the list of recent documents, which need no session.
 */
#include "Penloom/document/session/DocumentSession.h"

#include "Penloom/document/session/PackagePaths.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Answers as it is told, and notes what was asked.
class ScriptedPresenter final : public DocumentPresenter {
public:
    // Empty means that the user cancels the dialog at once, which is the default.
    std::optional<fs::path> location;
    /// The places the user chooses after a refusal of the last, in order; once none is left the user cancels.
    std::vector<fs::path> laterLocations;
    SaveChoice choice = SaveChoice::cancel;
    // By default a package changed on disk is not overwritten, while replacing what the dialog
    // finds at a chosen place is agreed to.
    bool overwrites = false;
    bool replaces = true;
    // Each entry begins with the kind of question, where, replace, save or overwrite, followed by
    // a name, so tests can check both kind and order.
    std::vector<std::string> questions;
    std::vector<std::string> errors;

    // Goes through the places until the refusal check accepts one or none is left, and only then
    // looks at the disk. A refused place therefore never leads to a replace question, and one call
    // adds a single where question however many places are tried. Each way out calls answer once,
    // with an empty place for cancelling.
    void chooseSaveLocation(const std::string& proposedName, SaveRefusalCheck refusal,
                            std::function<void(const std::optional<fs::path>&)> answer) override {
        questions.push_back("where " + proposedName);
        // As the dialog does: a refused place is told and the user chooses again, without leaving the dialog.
        std::optional<fs::path> chosen = location;
        auto later = laterLocations.begin();
        while (chosen) {
            const std::optional<SaveRefusal> refused = refusal(*chosen);
            if (!refused)
                break;
            errors.push_back(refused->summary);
            // With location A refused and B in laterLocations, the first pass notes one error and
            // takes B. If B is refused too, a second error is noted and the choice ends empty.
            chosen = later == laterLocations.end() ? std::nullopt : std::optional(*later++);
        }
        if (!chosen)
            return answer(std::nullopt);
        // A place that holds something is replaced once the user agrees.
        if (fs::exists(*chosen)) {
            questions.push_back("replace " + chosen->filename().string());
            if (!replaces)
                return answer(std::nullopt);
        }
        answer(chosen);
    }
    void askToSaveChanges(const std::string& displayName, std::function<void(SaveChoice)> answer) override {
        questions.push_back("save " + displayName);
        answer(choice);
    }
    void askToOverwriteChangedPackage(const std::string& displayName, std::function<void(bool)> answer) override {
        questions.push_back("overwrite " + displayName);
        answer(overwrites);
    }
    // Just the summary is kept, in the same list as the refusals, so a test that counts errors
    // counts both.
    void showError(const std::string& summary, const std::string&) override { errors.push_back(summary); }
};

// Members are built in the order written and destroyed in reverse, so the folder and the presenter
// exist before the session and outlast it.
class DocumentSessionTest : public testing::Test {
protected:
    /// A second window with a document of its own, whose user picks the first window's package, "Art.penloom".
    struct OtherWindow {
        // The presenter is declared before the session because the session is built with it. Its
        // location can still be set in the body, since it is read when a place is asked for.
        OtherWindow(const fs::path& folder, const ThumbnailDrawing& drawThumbnail)
            : session(PenloomDocument::create(test::modelWith({test::svgLayer("Theirs")})), std::nullopt, presenter,
                      drawThumbnail) {
            presenter.location = folder / "Art.penloom";
        }

        ScriptedPresenter presenter;
        DocumentSession session;
    };

    /// What the completion was told, once the save has ended.
    std::optional<bool> outcome(const std::function<void(DocumentSession::Completion)>& operation) {
        // Stays empty when the completion is never called, so a comparison with either true or
        // false fails then.
        std::optional<bool> result;
        operation([&](bool done) { result = done; });
        // Watches the fixture's own session, whichever session the operation belongs to. The
        // settling afterwards runs what is still queued on the main loop, and an operation of
        // another window has until the end of it to complete.
        EXPECT_TRUE(test::runUntil([&] { return !session.isSaving(); }));
        test::settle();
        return result;
    }
    // Goes through the session's editor, so a rename becomes a step in its undo history.
    void rename(std::string name) { session.editor().setName(session.document()->model().layers[0], std::move(name)); }

    platform::TemporaryDirectory folder;
    ScriptedPresenter presenter;
    /// Stands in for the writers' thumbnail, which the application gives its sessions.
    ThumbnailDrawing drawThumbnail = [](const ExportSnapshot&) { return std::string("%PDF-1.4 stand-in"); };
    DocumentSession session{PenloomDocument::create(test::sampleModel()), std::nullopt, presenter, drawThumbnail};
};

TEST_F(DocumentSessionTest, EditsThroughTheEditorAreUndoneInTheSessionsHistoryAndCompareByValue) {
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(session.selection().singleSelectedLayerID(), session.document()->model().layers[0]->id());
    rename("Changed");
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.undoManager().undoActionName(), "Undo.renameLayer");
    session.undoManager().undo();
    EXPECT_FALSE(session.isModified()) << "back to the saved values";
    session.undoManager().redo();
    EXPECT_TRUE(session.isModified());
}

TEST_F(DocumentSessionTest, TheFirstSaveAsksForAPlaceAndTheNextGoesThereAtOnce) {
    EXPECT_EQ(session.displayName(), "Untitled");
    rename("Changed");
    // The place has no extension and is kept as given: the session's path below has none either.
    presenter.location = folder.path() / "Art";
    int notices = 0;
    const platform::Connection connection = session.changed.connect([&] { ++notices; });
    EXPECT_EQ(outcome([&](auto done) { session.save(done); }), true);
    EXPECT_THAT(presenter.questions, ElementsAre("where Untitled.penloom"));
    // The temporary folder may itself be reached through a link, so the expected path is resolved
    // before it is compared.
    EXPECT_EQ(session.path(), fs::weakly_canonical(folder.path() / "Art"));
    EXPECT_EQ(session.displayName(), "Art");
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(RecentDocuments::paths().front(), *session.path());
    EXPECT_GE(notices, 2) << "saving began and ended";

    rename("Again");
    EXPECT_EQ(outcome([&](auto done) { session.save(done); }), true);
    // Still the one question of the first save, because the session now has a path.
    EXPECT_EQ(presenter.questions.size(), 1U);
    EXPECT_EQ(PenloomDocument::open(*session.path())->model().layers[0]->name(), "Again");
}

TEST_F(DocumentSessionTest, ASavePutsTheThumbnailThatTheSessionWasGivenInThePackage) {
    presenter.location = folder.path() / "Art.penloom";
    ASSERT_EQ(outcome([&](auto done) { session.save(done); }), true);
    EXPECT_EQ(platform::readFile(*session.path() / "thumbnail.pdf", 1 << 10), "%PDF-1.4 stand-in");
}

TEST_F(DocumentSessionTest, ACancelledOrFailedSaveKeepsTheChanges) {
    rename("Changed");
    // No location is set yet, so the dialog is cancelled and no error is noted.
    EXPECT_EQ(outcome([&](auto done) { session.saveAs(done); }), false);
    // The parent folder does not exist, so the package cannot be written there. This attempt gives
    // the single error expected below.
    presenter.location = folder.path() / "missing" / "Art.penloom";
    EXPECT_EQ(outcome([&](auto done) { session.saveAs(done); }), false);
    EXPECT_THAT(presenter.errors, ElementsAre(testing::HasSubstr("Art.penloom")));
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.path(), std::nullopt);
}

TEST_F(DocumentSessionTest, ClosingAsksOnlyAboutChangesAndFollowsTheAnswer) {
    EXPECT_EQ(outcome([&](auto done) { session.confirmClose(done); }), true);
    EXPECT_TRUE(presenter.questions.empty());

    rename("Changed");
    // Saving has to come last. It leaves nothing modified, so a later round would close without
    // asking and its choice would go untested.
    const struct {
        SaveChoice choice;
        bool closes;
    } cases[] = {{SaveChoice::cancel, false}, {SaveChoice::discard, true}, {SaveChoice::save, true}};
    // Needed for the save round: the session has no path yet, so saving asks for one.
    presenter.location = folder.path() / "Art.penloom";
    for (const auto& c : cases) {
        presenter.choice = c.choice;
        EXPECT_EQ(outcome([&](auto done) { session.confirmClose(done); }), c.closes);
    }
    EXPECT_FALSE(session.isModified()) << "the last answer saved";
}

// A place that another window keeps is refused before anything is asked about replacing what is there.
TEST_F(DocumentSessionTest, ASaveAsOntoAnotherWindowsPackageIsRefusedBeforeAskingToReplaceIt) {
    presenter.location = folder.path() / "Art.penloom";
    ASSERT_EQ(outcome([&](auto done) { session.save(done); }), true);
    // The fixture's session keeps Art.penloom from the save above, and the other window's user
    // picks the same place.
    OtherWindow window(folder.path(), drawThumbnail);
    ScriptedPresenter& otherPresenter = window.presenter;
    DocumentSession& other = window.session;
    EXPECT_EQ(outcome([&](auto done) { other.saveAs(done); }), false);
    EXPECT_EQ(otherPresenter.questions.size(), 1U);
    // There is one refusal and no further place in laterLocations, so the dialog ends empty and
    // the save answers false.
    EXPECT_EQ(otherPresenter.errors.size(), 1U);

    // A package that no window keeps is asked about.
    presenter.questions.clear();
    // The session's own package passes the refusal check. It exists on disk, so the dialog goes on
    // to ask about replacing it, and the presenter agrees by default.
    presenter.location = folder.path() / "Art.penloom";
    EXPECT_EQ(outcome([&](auto done) { session.saveAs(done); }), true);
    EXPECT_THAT(presenter.questions, ElementsAre(testing::StartsWith("where"), "replace Art.penloom"));
}

// The refusal says to choose another name, so the choice goes on instead of ending the save.
TEST_F(DocumentSessionTest, AfterARefusedPlaceTheUserChoosesAnotherAndTheSaveGoesThere) {
    presenter.location = folder.path() / "Art.penloom";
    ASSERT_EQ(outcome([&](auto done) { session.save(done); }), true);
    OtherWindow window(folder.path(), drawThumbnail);
    ScriptedPresenter& otherPresenter = window.presenter;
    DocumentSession& other = window.session;
    // Taken once Art.penloom has been refused. Nothing exists there, so no replace question
    // follows.
    otherPresenter.laterLocations = {folder.path() / "Art 2.penloom"};
    EXPECT_EQ(outcome([&](auto done) { other.saveAs(done); }), true);
    EXPECT_THAT(otherPresenter.errors, ElementsAre(testing::HasSubstr("Art.penloom")));
    EXPECT_EQ(otherPresenter.questions.size(), 1U) << "one dialog, kept open";
    EXPECT_EQ(other.path(), folder.path() / "Art 2.penloom");
    // The refused attempt must leave the first package as this session wrote it, without the other
    // document's layer named Theirs.
    EXPECT_EQ(PenloomDocument::open(*session.path())->model().layers[0]->name(),
              session.document()->model().layers[0]->name());
}

TEST_F(DocumentSessionTest, ASaveAsOntoADocumentOpenInAnotherSessionIsRefused) {
    presenter.location = folder.path() / "Art.penloom";
    ASSERT_EQ(outcome([&](auto done) { session.save(done); }), true);
    {
        // The block ends the other window's life before a further session is built on the same
        // package.
        OtherWindow window(folder.path(), drawThumbnail);
        ScriptedPresenter& otherPresenter = window.presenter;
        DocumentSession& other = window.session;
        std::optional<bool> saved;
        other.saveAs([&](bool done) { saved = done; });
        test::settle();
        EXPECT_EQ(saved, false);
        EXPECT_EQ(otherPresenter.errors.size(), 1U);
        EXPECT_THAT(otherPresenter.errors, ElementsAre(testing::HasSubstr("Art.penloom")));
        EXPECT_EQ(other.path(), std::nullopt);
        EXPECT_EQ(PenloomDocument::open(*session.path())->model().layers[0]->name(),
                  session.document()->model().layers[0]->name());

        // Saving as itself is no conflict.
        EXPECT_EQ(outcome([&](auto done) { session.saveAs(done); }), true);
    }
    // The first session still has this path, yet building a second one on it raises no error.
    const DocumentSession reopened{PenloomDocument::open(*session.path()), *session.path(), presenter, drawThumbnail};
    EXPECT_TRUE(presenter.errors.empty());
}

TEST_F(DocumentSessionTest, ASaveAsksBeforeOverwritingAPackageThatChangedOnDiskSinceItWasReadOrWritten) {
    presenter.location = folder.path() / "Art.penloom";
    ASSERT_EQ(outcome([&](auto done) { session.save(done); }), true);
    rename("Mine");
    EXPECT_EQ(outcome([&](auto done) { session.save(done); }), true);
    EXPECT_THAT(presenter.questions, ElementsAre("where Untitled.penloom")) << "our own saves change nothing";

    // Another program, or another copy of Penloom, writes the package.
    test::saveAndWait(*PenloomDocument::create(test::modelWith({test::svgLayer("Theirs")})), *session.path());
    rename("Mine again");
    presenter.overwrites = false;
    EXPECT_EQ(outcome([&](auto done) { session.save(done); }), false);
    EXPECT_EQ(presenter.questions.back(), "overwrite Art.penloom");
    // Declining leaves the foreign version on disk and the edit in memory, so the same save can be
    // tried again below.
    EXPECT_EQ(PenloomDocument::open(*session.path())->model().layers[0]->name(), "Theirs");
    EXPECT_TRUE(session.isModified());

    presenter.overwrites = true;
    EXPECT_EQ(outcome([&](auto done) { session.save(done); }), true);
    EXPECT_EQ(PenloomDocument::open(*session.path())->model().layers[0]->name(), "Mine again");
    rename("Once more");
    // Overwriting has to renew what the session remembers of the package. If it kept the older
    // state, the next save would ask again.
    const std::size_t asked = presenter.questions.size();
    EXPECT_EQ(outcome([&](auto done) { session.save(done); }), true);
    EXPECT_EQ(presenter.questions.size(), asked) << "what this session wrote is what it knows";
}

// The directory is real but stays empty. Its document.json is never created, so the package is
// named from the path alone, and an empty directory with the extension counts as a package.
TEST(PackagePathsTest, NamesThePackageAroundADocumentFile) {
    const platform::TemporaryDirectory folder;
    const fs::path package = fs::weakly_canonical(folder.path()) / "Art.penloom";
    fs::create_directory(package);
    EXPECT_EQ(resolvedPackagePath(package / "document.json"), package);
    EXPECT_EQ(resolvedPackagePath(package), package);
    EXPECT_TRUE(isPackage(package));
    EXPECT_FALSE(isPackage(folder.path()));
    // The extension is added once: a name that already has it comes back unchanged.
    EXPECT_EQ(withPackageExtension("Art"), "Art.penloom");
    EXPECT_EQ(withPackageExtension("Art.penloom"), "Art.penloom");
}

TEST(RecentDocumentsTest, KeepsTheLatestTenMostRecentFirstWithoutRepeats) {
    // More entries are noted than the list holds, which pushes out those that earlier tests left
    // in it. After 0 to 11 it holds 11 down to 2, and noting 5 again moves it to the front: 5, 11,
    // 10, 9, 8, 7, 6, 4, 3, 2.
    for (int i = 0; i < 12; ++i)
        RecentDocuments::note("/art/" + std::to_string(i));
    RecentDocuments::note("/art/5");
    const std::vector<fs::path> paths = RecentDocuments::paths();
    ASSERT_EQ(paths.size(), RecentDocuments::kMaxCount);
    EXPECT_EQ(paths[0], "/art/5");
    EXPECT_EQ(paths[1], "/art/11");
    EXPECT_EQ(std::ranges::count(paths, fs::path("/art/5")), 1);
}

}  // namespace
}  // namespace penloom
