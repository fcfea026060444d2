/*
 * Drives file export and printing through a presenter that stores each question instead of showing
 * it. A test starts an action, answers by calling the stored callback, and then settles the main
 * loop so that the background work and its notices finish. What was written, the errors told and
 * the busy state are checked after that, and some tests change the document or destroy the actions
 * in between.
 */
#include "Penloom/export/actions/ExportActions.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "Penloom/foundation/AppSettings.h"
#include "platform/system/Files.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {
namespace fs = std::filesystem;
using namespace platform;

/// Keeps the questions for the test to answer.
struct RecordingPresenter : ExportPresenter {
    void chooseExportFile(ExportFileType, const std::string& name,
                          std::function<void(const fs::path&)> chosen) override {
        proposedName = name;
        // Kept and not called, so the export waits until the test picks a path. A second question
        // replaces the first callback.
        chooseFile = std::move(chosen);
    }
    void choosePrinter(std::shared_ptr<const ExportSnapshot> snapshot, const std::string&,
                       std::function<void(PrintJob)> chosen) override {
        page = std::move(snapshot);
        startJob = std::move(chosen);
    }
    void showError(const std::string& summary, const std::string& reason) override {
        // Joined with a space, so that a test compares the whole message as one string.
        errors.push_back(summary + " " + reason);
    }

    std::string proposedName;
    std::function<void(const fs::path&)> chooseFile;
    std::shared_ptr<const ExportSnapshot> page;
    std::function<void(PrintJob)> startJob;
    std::vector<std::string> errors;
};

class ExportActionsTest : public testing::Test {
protected:
    // Returns while the export may still be running; the caller must settle before it reads the
    // file.
    void exportSVG() {
        actions->exportFile(ExportFileType::svg);
        presenter.chooseFile(file);
    }
    std::string written() const { return readFile(file, 1 << 24); }

    const TemporaryDirectory folder;
    const fs::path file = folder.path() / "out.svg";
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    std::string displayName = "Wave.penloom";
    RecordingPresenter presenter;
    // Declared last because it is built from the members above, and so it is also destroyed before
    // them. It is optional so that a test can end it early. The name is read through a callback,
    // so a changed displayName counts for the next export.
    std::optional<ExportActions> actions{std::in_place, document, [this] { return displayName; }, presenter};
};

TEST_F(ExportActionsTest, ProposedNameLosesOnlyItsLastSuffix) {
    // Only the part after the last dot goes: "a.b.penloom" keeps "a.b", and ".penloom" leaves an
    // empty stem.
    for (const auto& [name, proposal] :
         {std::pair{"Untitled", "Untitled.pdf"}, {"a.b.penloom", "a.b.pdf"}, {".penloom", ".pdf"}}) {
        displayName = name;
        actions->exportFile(ExportFileType::pdf);
        EXPECT_EQ(presenter.proposedName, proposal);
        // An open question about the file does not count as exporting.
        EXPECT_FALSE(actions->isExporting());
    }
}

TEST_F(ExportActionsTest, WritesTheDocumentAsItIsWhenThePlaceIsChosen) {
    AppSettings::setExportResolutionMM(0.5);
    test::settle();
    actions->exportFile(ExportFileType::svg);
    DocumentEditor editor(document, nullptr);
    editor.setName(document->model().layers[0], "Unannounced edit");  // its notice is still on its way
    // Taken after the rename but before the file is chosen. The match below shows that the content
    // is captured at the choice, neither at exportFile() nor when the writing happens.
    const std::string expected = SVGExporter::svgString(ExportInputs::capture(document->model()).makeSnapshot(0.5));
    presenter.chooseFile(file);
    // Walks a copy of the list, because removeLayer() changes the one in the model.
    for (const LayerPtr& layer : std::vector(document->model().layers))
        editor.removeLayer(layer);
    EXPECT_TRUE(actions->isExporting());

    test::settle();
    EXPECT_FALSE(actions->isExporting());
    EXPECT_EQ(written(), expected);
}

TEST_F(ExportActionsTest, FailedWriteIsToldAndKeepsTheOldFile) {
    writeFileAtomically(file, "old");
    {
        // The limit must last through settle(), as the write happens there and not in exportSVG().
        // It ends with the block, before the old content is read back.
        const test::FileSizeLimit fullDisk(100);
        exportSVG();
        test::settle();
    }
    EXPECT_THAT(presenter.errors, testing::ElementsAre(testing::StartsWith("“Wave” could not be exported.")));
    EXPECT_FALSE(actions->isExporting());
    EXPECT_EQ(written(), "old");
}

TEST_F(ExportActionsTest, StaysBusyUntilTheLastOfOverlappingExportsEnds) {
    exportSVG();
    exportSVG();
    std::vector<bool> states;
    // Connected once both exports run, so the list holds the two endings: the first still finds
    // the other at work (true), the second finds none (false).
    const Connection connection = actions->changed.connect([&] { states.push_back(actions->isExporting()); });
    test::settle();
    EXPECT_THAT(states, testing::ElementsAre(true, false));
}

TEST_F(ExportActionsTest, PrintPreparesThePageThenRunsTheJobAndTellsItsFailure) {
    actions->print();
    // Preparing the page already counts as busy, before a printer is asked for.
    EXPECT_TRUE(actions->isExporting());
    test::settle();
    EXPECT_FALSE(actions->isExporting());
    ASSERT_TRUE(presenter.page);
    EXPECT_EQ(*presenter.page, ExportInputs::capture(document->model()).makeSnapshot(0.05));

    // The job runs after the printer is chosen; the text of what it throws becomes the reason
    // after the summary.
    presenter.startJob([] { throw Error("Out of paper."); });
    test::settle();
    EXPECT_THAT(presenter.errors, testing::ElementsAre("“Wave” could not be printed. Out of paper."));
}

TEST_F(ExportActionsTest, AbandonedWorkWritesNoPartialFileAndAsksNothing) {
    exportSVG();
    actions->print();
    actions.reset();
    test::settle();
    EXPECT_FALSE(presenter.page);
    // The write may or may not have finished before the reset, so both outcomes pass; a file that
    // exists must be whole.
    if (fs::exists(file)) {
        EXPECT_EQ(written(), SVGExporter::svgString(ExportInputs::capture(document->model()).makeSnapshot(0.05)));
    }
}

}  // namespace
}  // namespace penloom
