/*
 * Exercises the inspector panel as a whole: the first tab's title, icon and content follow the
 * selection, and choosing a tab puts its view in place of the former one. The fixture tests change
 * the selection, click tab buttons, edit a body or add a layer in the strip, and then read the
 * panel's state. The last test instead takes down panel, editor and document in that order and
 * lets the remaining work run out.
 */
#include "Penloom/inspector/InspectorPanel.h"

#include "Penloom/inspector/LayersStrip.h"
#include "Penloom/inspector/MasksSection.h"
#include "Penloom/inspector/PageTab.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/PatternTab.h"
#include "Penloom/inspector/StyleTab.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The declaration order matters: the editor is built from the document and the undo manager, and
// the panel from the editor and the selection. Destruction runs in reverse, so the panel goes
// before everything it was given.
class InspectorPanelTest : public testing::Test {
protected:
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    InspectorPanel panel{editor, selection};
    // Replaces the whole selection with one layer. The index is not checked, and the tests count
    // on the sample model's order, with a text layer at 1.
    void selectLayer(std::size_t index) { selection.setSelectedLayerIDs({document->model().layers[index]->id()}); }
};

TEST(InspectorTabTest, TheFirstTabIsNamedAfterTheInspectedLayer) {
    // An absent type stands for no single inspected layer and gives the pattern title. The type
    // affects the first tab only; the other two titles must stay the same in all cases.
    struct Case { std::optional<LayerType> type; std::string_view key; };
    const Case cases[] = {{std::nullopt, "Inspector.Tab.patternLabel"}, {LayerType::pattern, "Inspector.Tab.patternLabel"},
                          {LayerType::text, "Inspector.Tab.textLabel"}, {LayerType::svg, "Inspector.Tab.svgLabel"},
                          {LayerType::calibration, "Inspector.Tab.calibrationLabel"}};
    for (const Case& c : cases) {
        EXPECT_EQ(titleKey(InspectorTab::pattern, c.type), c.key);
        EXPECT_EQ(titleKey(InspectorTab::output, c.type), "Inspector.Tab.outputLabel");
        EXPECT_EQ(titleKey(InspectorTab::document, c.type), "Inspector.Tab.pageLabel");
    }
}

// The test selects nothing itself, so the body editor must be there from construction on.
TEST_F(InspectorPanelTest, StartsOnThePatternTabWithTheFirstLayersEditor) {
    EXPECT_EQ(panel.width(), InspectorPanel::kWidth);
    EXPECT_EQ(panel.selectedTab(), InspectorTab::pattern);
    ASSERT_NE(panel.patternTab(), nullptr);
    EXPECT_NE(panel.patternTab()->bodyEditor(), nullptr);
    EXPECT_TRUE(panel.tabButton(InspectorTab::pattern).isChecked());
}

TEST_F(InspectorPanelTest, TheTabTitleAndContentFollowTheSelection) {
    selectLayer(1);
    EXPECT_EQ(panel.tabButton(InspectorTab::pattern).text().toStdString(), localizedString("Inspector.Tab.textLabel"));
    // A text layer still has the first tab, but no pattern body editor in it.
    EXPECT_EQ(panel.patternTab()->bodyEditor(), nullptr);
    // With two layers selected neither is inspected: a placeholder takes the editor's place and
    // the title falls back to the pattern one.
    selection.setSelectedLayerIDs({document->model().layers[0]->id(), document->model().layers[2]->id()});
    EXPECT_EQ(panel.patternTab()->placeholderTitle().text().toStdString(),
              localizedString("Inspector.Pattern.multiSelectTitle"));
    EXPECT_EQ(panel.tabButton(InspectorTab::pattern).text().toStdString(), localizedString("Inspector.Tab.patternLabel"));
}

TEST_F(InspectorPanelTest, TheTabIconsAreDrawnAnewOnlyWhenTheyChange) {
    // Copies of one icon share a cache key, while an icon made anew gets another, so comparing
    // keys reveals a needless redraw.
    const auto iconKey = [this](InspectorTab tab) { return panel.tabButton(tab).icon().cacheKey(); };
    selectLayer(0);
    const qint64 pattern = iconKey(InspectorTab::pattern);
    const qint64 output = iconKey(InspectorTab::output);
    // Layer 0 takes over the body of layer 2, which changes its values while the tab still stands
    // for a pattern, so the icon must be kept.
    editor.setBody(document->model().layers[0], document->model().layers[2]->body());
    EXPECT_EQ(iconKey(InspectorTab::pattern), pattern) << "an edit of the pattern's values";
    selectLayer(1);
    EXPECT_NE(iconKey(InspectorTab::pattern), pattern) << "the text layer's tab";
    EXPECT_EQ(iconKey(InspectorTab::output), output);
}

TEST_F(InspectorPanelTest, OnlyTheSelectedTabExists) {
    panel.tabButton(InspectorTab::output).click();
    EXPECT_EQ(panel.selectedTab(), InspectorTab::output);
    // Leaving a tab takes its view out of the panel, so patternTab() gives null here. Pointers to
    // a view must be fetched again after a switch.
    EXPECT_EQ(panel.patternTab(), nullptr);
    auto* style = dynamic_cast<StyleTab*>(panel.tabView());
    ASSERT_NE(style, nullptr);
    EXPECT_NE(style->masksSection(), nullptr);
    panel.tabButton(InspectorTab::document).click();
    EXPECT_NE(dynamic_cast<PageTab*>(panel.tabView()), nullptr);
    EXPECT_FALSE(panel.tabButton(InspectorTab::output).isChecked());
}

TEST_F(InspectorPanelTest, ALayerAddedInTheStripIsInspected) {
    panel.layersStrip().addPatternLayer(PatternKind::spiral);
    // The strip appends the new layer, so it is the last one. It must also become the only
    // selected layer, which is what brings its editor into the panel.
    const LayerPtr added = document->model().layers.back();
    EXPECT_EQ(selection.selectedLayerIDs(), std::set{added->id()});
    ASSERT_NE(panel.patternTab()->bodyEditor(), nullptr);
    EXPECT_EQ(panel.patternTab()->bodyEditor()->layer(), added);
}

TEST(InspectorPanelLifetimeTest, AReplacedTabGoesWithThePanelAndNeverOutlivesTheDocument) {
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    // Held by pointer, like the panel, so that the test can destroy them in a chosen order before
    // the end of the scope.
    auto editor = std::make_unique<DocumentEditor>(document, &undoManager);
    DocumentSelection selection;
    auto panel = std::make_unique<InspectorPanel>(*editor, selection);
    // Two switches replace the pattern tab and then the output tab, so there are former tabs to
    // clear away.
    panel->selectTab(InspectorTab::output);
    panel->selectTab(InspectorTab::document);
    // The layers finish their work later and tell the replaced tabs, which must be gone with the panel by then.
    panel.reset();
    editor.reset();
    document.reset();
    // Runs what is still queued now that the objects are gone. Deferred deletions are sent
    // explicitly, since processEvents does not by itself carry them out. There is no expectation
    // here: the test passes if nothing reaches for a destroyed object and crashes.
    test::settle();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace penloom
