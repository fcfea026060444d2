/*
 * Drives a ridgeline section through its real controls and checks the layer's config, the visible
 * rows and the undo history after each edit. Controls write through the shared editor into the
 * document, and the undo manager holds the recorded steps, so a test proves the number of steps by
 * undoing until the old config is back. File imports finish off the calling path: after a click on
 * the CSV button, test::settle() has to run before the result or an error can be read. The file
 * chooser and the error message are replaced by callbacks that use the fixture's fields.
 */
#include "Penloom/inspector/RidgelinePatternSection.h"

#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/inspector/WarningLabel.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/HeldTaskPool.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>

namespace penloom {
namespace {

class RidgelineSectionTest : public testing::Test {
protected:
    RidgelineSectionTest() {
        // The callback reads the field when it is called, so a test can set or clear the chosen
        // path at any time before it clicks.
        section.chooseCSVFile = [this] { return chosen; };
        section.showImportError = [this](const QString& fileName, const QString& message) {
            errors.push_back((fileName + ": " + message).toStdString());
        };
    }

    // Looks the config up through the layer on each call, so it gives the state after the latest
    // edit. Tests that compare with an earlier state copy the result into a value, not a
    // reference. The cast throws std::bad_cast if the layer holds another kind of pattern.
    [[nodiscard]] const RidgelineConfig& ridgeline() const {
        return dynamic_cast<const RidgelineConfig&>(*layer->body().pattern()->config);
    }
    template <typename Control>
    [[nodiscard]] Control& control(const SchemaParameterView& view, std::string_view id) const {
        return test::rowControl<Control>(view, id);
    }
    /// Chooses an entry of a picker of the source rows as a user would.
    void choose(std::string_view id, int index) const {
        QComboBox& picker = control<QComboBox>(section.sourceRows(), id);
        picker.setCurrentIndex(index);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the
        // signal is raised by hand after the index is set.
        picker.activated(index);
    }
    // True only if the row exists and was not hidden explicitly. isHidden() is used rather than
    // isVisible(), because the section is not shown on screen here and isVisible() would be false
    // for every row.
    [[nodiscard]] bool shows(const SchemaParameterView& view, std::string_view id) const {
        const SchemaRow* row = view.row(id);
        return row && !row->isHidden();
    }
    [[nodiscard]] std::filesystem::path file(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path path = folder.path() / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Members are built in the order of declaration: the layer comes from the document, the editor
    // needs the document and the undo manager, and the section needs the layer, the editor and the
    // random source. Keep that order when adding fields.
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({{.body = LayerBody::preset(PatternKind::ridgeline)}}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
    RidgelinePatternSection section{layer, editor, random};
    platform::TemporaryDirectory folder;
    std::optional<std::filesystem::path> chosen;
    std::vector<std::string> errors;
};

TEST_F(RidgelineSectionTest, PickersAreOneStepEachAndTheCurrentChoiceRecordsNone) {
    ASSERT_EQ(ridgeline().source.kind, RidgelineSourceKind::noise);
    const RidgelineConfig before = ridgeline();
    choose("Inspector.Pattern.ridgelineProceduralTypeLabel", 1);
    EXPECT_EQ(ridgeline().source.kind, RidgelineSourceKind::waves);
    EXPECT_FALSE(editor.isEditing());
    EXPECT_FALSE(shows(section.sourceRows(), "Inspector.Pattern.ridgelineVariationLabel"));
    undoManager.undo();
    EXPECT_EQ(ridgeline(), before);
    // One undo restored the config and emptied the history, so the choice was exactly one step.
    EXPECT_FALSE(undoManager.canUndo());
    // The undo went back to noise, which is entry 0, so this chooses what is already current and
    // must leave the history empty.
    choose("Inspector.Pattern.ridgelineProceduralTypeLabel", 0);
    EXPECT_FALSE(undoManager.canUndo());

    // The mode switch relabels, converts nothing and is a step of its own.
    control<SegmentedControl>(section.sourceRows(), "Inspector.Pattern.modeLabel").segment(1)->click();
    EXPECT_EQ(ridgeline().parameterMode, ParameterMode::formula);
    EXPECT_TRUE(undoManager.canUndo());
    undoManager.undo();
    EXPECT_EQ(ridgeline(), before);
}

TEST_F(RidgelineSectionTest, TheTableBlockFollowsTheSourceAndAnImport) {
    EXPECT_TRUE(section.tableBlock().isHidden());
    choose("Inspector.Pattern.ridgelineSourceLabel", 1);
    ASSERT_EQ(ridgeline().source.kind, RidgelineSourceKind::custom);
    EXPECT_FALSE(section.tableBlock().isHidden());
    EXPECT_FALSE(section.tableWarning().isHidden());
    EXPECT_EQ(section.tableWarning().text().toStdString(),
              localizedString("Inspector.Pattern.ridgelineCustomNoDataLabel"));
    EXPECT_FALSE(shows(section.geometryRows(), "Inspector.Pattern.ridgelineRowCountLabel"));

    chosen = file("dunes.csv", "1,2,3\n4,5,6\n");
    section.csvButton().click();
    test::settle();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ridgeline().source.asset.originalFilename, "dunes.csv");
    EXPECT_TRUE(section.tableWarning().isHidden());
    EXPECT_EQ(section.tableFileName().toolTip(), "dunes.csv");
    EXPECT_FALSE(section.tableShape().text().isEmpty());

    // The steps come back in reverse: the first undo takes the table away and leaves the custom
    // source with its warning, the second returns to the procedural source, which hides the whole
    // block.
    undoManager.undo();
    EXPECT_FALSE(section.tableWarning().isHidden());
    undoManager.undo();
    EXPECT_TRUE(section.tableBlock().isHidden());
}

TEST_F(RidgelineSectionTest, AFailedImportNamesTheFileAndChangesNothing) {
    choose("Inspector.Pattern.ridgelineSourceLabel", 1);
    const RidgelineConfig before = ridgeline();
    // The file can be read but holds no numbers, so the failure comes from parsing and not from
    // opening it.
    chosen = file("notes.csv", "north,south\n");
    section.csvButton().click();
    test::settle();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "notes.csv: " + localizedString("Inspector.Pattern.ridgelineImportParseFailed"));
    EXPECT_EQ(ridgeline(), before);

    // An empty path is a cancelled chooser. The error count stays at 1, so cancelling is not
    // reported as a failure.
    chosen.reset();
    section.csvButton().click();
    test::settle();
    EXPECT_EQ(errors.size(), 1u);
}

// The window goes on while a table is read and parsed; a section that goes meanwhile takes no table.
TEST_F(RidgelineSectionTest, ATableIsReadAwayFromTheWindow) {
    choose("Inspector.Pattern.ridgelineSourceLabel", 1);
    const RidgelineConfig before = ridgeline();
    chosen = file("dunes.csv", "1,2,3\n4,5,6\n");
    {
        // While this object lives the import's work is held back, so the click returns with the
        // config untouched. The table arrives only after the scope ends and settle() has run.
        const test::HeldTaskPool held;
        section.csvButton().click();
        EXPECT_EQ(ridgeline(), before);
    }
    test::settle();
    EXPECT_EQ(ridgeline().source.asset.originalFilename, "dunes.csv");

    const RidgelineConfig imported = ridgeline();
    {
        auto gone = std::make_unique<RidgelinePatternSection>(layer, editor, random);
        gone->showImportError = [this](const QString&, const QString& message) {
            errors.push_back(message.toStdString());
        };
        const test::HeldTaskPool held;
        // One import would fail and the other would succeed, so the test covers both the error
        // callback and the write to the document after the section is gone.
        gone->importCSVFile(file("notes.csv", "north,south\n"));
        gone->importCSVFile(file("hills.csv", "1,2\n3,4\n"));
        // The section must be destroyed while the work is still held. Letting the scope end first
        // would release the pool with the section alive.
        gone.reset();
    }
    test::settle();
    EXPECT_EQ(ridgeline(), imported);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RidgelineSectionTest, TheExampleButtonImportsThePulsarTable) {
    choose("Inspector.Pattern.ridgelineSourceLabel", 1);
    section.exampleButton().click();
    // There is no settle() here: unlike a chosen file, the example table is in place when click()
    // returns.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ridgeline().source.asset.originalFilename, RidgelineDataAsset::kPulsarFilename);
    EXPECT_DOUBLE_EQ(layer->transform().scale, 0.75);
    EXPECT_EQ(section.tableFileName().toolTip().toStdString(), RidgelineDataAsset::kPulsarFilename);
}

TEST_F(RidgelineSectionTest, SlidersAndTheToggleCloseTheirOwnSteps) {
    const RidgelineConfig before = ridgeline();
    // The drag has three moves and the toggle one click. The two undos below take back the toggle
    // first and then the entire drag, which shows that the moves were joined in one step and not
    // merged with the toggle.
    test::drag(control<QSlider>(section.geometryRows(), "Inspector.Pattern.ridgelineWidthFractionLabel"), {10, 20, 30});
    EXPECT_FALSE(editor.isEditing());
    EXPECT_NE(ridgeline().widthFraction, before.widthFraction);
    control<QAbstractButton>(section.geometryRows(), "Inspector.Pattern.ridgelineOcclusionLabel").click();
    EXPECT_NE(ridgeline().occlusion, before.occlusion);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(ridgeline().occlusion, before.occlusion);
    EXPECT_NE(ridgeline().widthFraction, before.widthFraction);
    undoManager.undo();
    EXPECT_EQ(ridgeline(), before);
}

}  // namespace
}  // namespace penloom
