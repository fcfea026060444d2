/*
 * Exercises the section that names a layer's imported SVG and lets the user replace it. A click on
 * the replace button asks the chooser callback for a path, reads that file and either stores a new
 * asset as an undoable edit or calls the error callback; shapes left out are told through the
 * notice callback. Results are ready when click() returns, so the tests check the layer, the
 * labels and the collected messages directly.
 */
#include "Penloom/inspector/SVGLayerSection.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/PatternTab.h"
#include "tests/support/document/SampleDocument.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>

namespace penloom {
namespace {

class SVGLayerSectionTest : public testing::Test {
protected:
    SVGLayerSectionTest() {
        view.chooseSVGFile = [this] { return chosen; };
        view.showImportError = [this](const QString& fileName, const QString& message) {
            errors.push_back(fileName + ": " + message);
        };
        view.showImportNotice = [this](const QString& fileName, const QString& message) {
            notices.push_back(fileName + ": " + message);
        };
    }
    // Tests that write no drawing are fine here, since std::filesystem::remove() only returns
    // false when the file does not exist.
    ~SVGLayerSectionTest() override { std::filesystem::remove(file); }

    const SVGAsset& drawing() const { return *layer->body().svg(); }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::svgLayer("Logo")}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    // Built from the layer and the protocol, which itself needs the editor, so it has to be
    // declared after them.
    SVGLayerSection view{layer, protocol};
    std::filesystem::path file = std::filesystem::temp_directory_path() / "penloom-section-logo.svg";
    std::optional<std::filesystem::path> chosen;
    std::vector<QString> errors;
    std::vector<QString> notices;
};

TEST_F(SVGLayerSectionTest, ShowsTheFileNameWithItsTooltip) {
    EXPECT_EQ(view.fileNameLabel().toolTip().toStdString(), drawing().originalFilename);
    EXPECT_TRUE(view.missingRow().isHidden());
}

TEST_F(SVGLayerSectionTest, CancellingChangesNothing) {
    // The chosen path is still empty, which is how the chooser reports a cancel.
    view.replaceButton().click();
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SVGLayerSectionTest, ReplacingAMissingDrawingHidesTheWarningAndUndoBringsItBack) {
    // Restoring the asset without its content makes it missing. The view must show the warning in
    // response to this edit, as nothing refreshes it by hand.
    editor.setSVGAsset(layer, drawing().restored(std::nullopt));
    ASSERT_TRUE(drawing().isMissing());
    EXPECT_FALSE(view.missingRow().isHidden());
    const platform::Uuid before = drawing().assetID;

    std::ofstream(file, std::ios::binary) << test::kSampleSvg;
    chosen = file;
    view.replaceButton().click();
    EXPECT_FALSE(drawing().isMissing());
    EXPECT_TRUE(view.missingRow().isHidden());
    EXPECT_NE(drawing().assetID, before);
    EXPECT_EQ(view.fileNameLabel().toolTip().toStdString(), "penloom-section-logo.svg");
    // Only the drawing is replaced: the layer keeps its own name although the file name label
    // changes.
    EXPECT_EQ(layer->name(), "Logo");
    undoManager.undo();
    EXPECT_TRUE(drawing().isMissing());
    EXPECT_FALSE(view.missingRow().isHidden());
}

TEST_F(SVGLayerSectionTest, AReplacementTellsWhatItLeftOutByName) {
    // Setting the path before the file exists is fine, because it is read only on the click.
    chosen = file;
    std::ofstream(file, std::ios::binary) << test::kSampleSvg;
    view.replaceButton().click();
    // A drawing taken in whole gives no notice, so the single notice counted below comes from the
    // second file alone.
    EXPECT_TRUE(notices.empty());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "<svg><line x2='9' stroke='red'/><circle r='3'/></svg>";
    view.replaceButton().click();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].toStdString(),
              "penloom-section-logo.svg: " + localizedString("Inspector.Layers.svgImportLeftOutShape"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SVGLayerSectionTest, ABadFileIsReportedByNameAndChangesNothing) {
    // The tag is not closed, so parsing fails. The asset's ID and the empty history then show that
    // the failed import stopped before any edit.
    std::ofstream(file, std::ios::binary) << "<svg";
    chosen = file;
    const platform::Uuid before = drawing().assetID;
    view.replaceButton().click();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("penloom-section-logo.svg: ")) << errors[0].toStdString();
    EXPECT_EQ(drawing().assetID, before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SVGLayerSectionTest, ThePatternTabShowsTheSectionForAnImportedLayer) {
    DocumentSelection selection;
    PatternTab tab(editor, selection);
    // The layer is selected after the tab was built, so the tab has to create the section in
    // answer to the selection change.
    selection.setSelectedLayerIDs({layer->id()});
    EXPECT_FALSE(tab.findChildren<SVGLayerSection*>().isEmpty());
}

}  // namespace
}  // namespace penloom
