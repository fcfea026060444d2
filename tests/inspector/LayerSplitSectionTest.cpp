/*
 * Follows a split from the choice of a strategy, through its preview on the layer, to the buttons
 * that carry it out. The preview lives on the layer but is no edit: it records no undo step, and a
 * split, hiding the section or selecting another layer clears it. The later tests reach the
 * section through the pattern tab, which builds it for the selected layer. After a change made
 * through the editor or the selection, settle() runs before the section is read again.
 */
#include "Penloom/inspector/LayerSplitSection.h"

#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PatternTab.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace penloom {
namespace {

class LayerSplitSectionTest : public testing::Test {
protected:
    // The body runs once all members below are built and before a test makes its section.
    LayerSplitSectionTest() { test::settle(); }

    /// Picks a strategy as the user would, by its title.
    static void choose(LayerSplitSection& section, SplitStrategy strategy) {
        QComboBox& picker = section.strategyPicker();
        // Items carry the strategy's case name as a string, not a number.
        const int index = picker.findData(QString::fromStdString(std::string(platform::caseName(strategy))));
        // A strategy that is not offered fails the test here, but the assertion returns only from
        // this helper, so the calling test runs on.
        ASSERT_GE(index, 0);
        picker.setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // it is emitted by hand.
        Q_EMIT picker.activated(index);
    }

    // The first layer draws nested outlines, which is what makes splitting by outline possible;
    // the second has the default style.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({{.name = "Nest",
                          .body = LayerBody::preset(PatternKind::phyllotaxis),
                          .renderStyle = {.repeats = RepeatStyle::nested({.count = 5})}},
                         {.name = "Other", .body = LayerBody::preset(PatternKind::phyllotaxis)}}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
};

TEST_F(LayerSplitSectionTest, PreviewsTheChosenStrategyAndSplitsInOneStep) {
    LayerSplitSection section(layer, editor);
    section.show();
    EXPECT_EQ(section.strategyPicker().currentText(), "None");
    EXPECT_EQ(section.control(), nullptr);
    EXPECT_TRUE(section.buttons().empty());

    choose(section, SplitStrategy::byOutline);
    ASSERT_NE(section.control(), nullptr);
    // The preview is there at once, with the starting value 1, before anything is typed.
    EXPECT_EQ(layer->previewSplit(), LayerSplitPreview(split::ByOutline{1}));
    test::typeInto(section.control()->field(), "3");
    QTest::keyClick(&section.control()->field(), Qt::Key_Return);
    EXPECT_EQ(layer->previewSplit(), LayerSplitPreview(split::ByOutline{3}));
    ASSERT_EQ(section.buttons().size(), 2u);
    // The offers differ in how many layers result: 2, or 5, the same number as the nested count of
    // the fixture's layer.
    EXPECT_EQ(section.buttons()[0]->text(), "Split into 2");
    EXPECT_EQ(section.buttons()[1]->text(), "Split into 5");
    EXPECT_FALSE(undoManager.canUndo()) << "a preview is no edit";

    section.buttons()[0]->click();
    // Of the two layers, the first becomes two, which makes three; the new part comes right after
    // its source, before "Other".
    ASSERT_EQ(document->model().layers.size(), 3u);
    EXPECT_EQ(document->model().layers[1]->name(), "Nest b");
    EXPECT_EQ(layer->previewSplit(), std::nullopt);
    EXPECT_EQ(section.strategyPicker().currentText(), "None");
    EXPECT_EQ(undoManager.undoActionName(), "Undo.splitLayer");
    // A single undo empties the history, so neither the choice nor the typed value left a step of
    // its own.
    undoManager.undo();
    EXPECT_EQ(document->model().layers.size(), 2u);
    EXPECT_FALSE(undoManager.canUndo());
}

// The picker offers what the layer allows as it changes: nested outlines to split by while the style draws them, and
// the chosen strategy stays chosen among the others.
TEST_F(LayerSplitSectionTest, ThePickerOffersTheStrategiesThatTheLayerAllowsAsItChanges) {
    LayerSplitSection section(layer, editor);
    section.show();
    // Reads the items afresh at each call, since the picker's content changes with the layer.
    const auto offered = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < section.strategyPicker().count(); ++i)
            names.push_back(section.strategyPicker().itemData(i).toString().toStdString());
        return std::ranges::find(names, "byOutline") != names.end();
    };
    choose(section, SplitStrategy::byPosition);
    // The layer starts out nested, so the first case already takes the outlines away, the second
    // brings them back and the third removes them again.
    const struct {
        const char* name;
        RenderStyle style;
        bool offersOutlines;
    } cases[] = {
        {"plain", {}, false},
        {"nested", {.repeats = RepeatStyle::nested({.count = 5})}, true},
        {"plain again", {}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        editor.setRenderStyle(layer, each.style);
        test::settle();
        EXPECT_EQ(offered(), each.offersOutlines);
        // Compared by data rather than by index, as the chosen item's place can shift when others
        // come and go.
        EXPECT_EQ(section.strategyPicker().currentData().toString(), "byPosition");
    }
}

TEST_F(LayerSplitSectionTest, LeavingTheScreenClearsThePreview) {
    LayerSplitSection section(layer, editor);
    section.show();
    choose(section, SplitStrategy::byPosition);
    // Without a preview here, the check after hide() would pass for no reason.
    ASSERT_TRUE(layer->previewSplit());
    section.hide();
    EXPECT_EQ(layer->previewSplit(), std::nullopt);
}

// The pattern tab builds the section for the selected layer: moving the selection leaves no preview behind on the
// layer before, and the next layer's section starts with no strategy.
TEST_F(LayerSplitSectionTest, ASelectionChangeNeitherKeepsThePreviewNorCarriesTheStrategyOver) {
    DocumentSelection selection;
    selection.setSelectedLayerIDs({layer->id()});
    PatternTab tab(editor, selection);
    tab.show();
    auto* first = tab.findChild<LayerSplitSection*>();
    ASSERT_NE(first, nullptr);
    choose(*first, SplitStrategy::byPosition);
    ASSERT_TRUE(layer->previewSplit());

    const LayerPtr other = document->model().layers[1];
    selection.setSelectedLayerIDs({other->id()});
    test::settle();
    EXPECT_EQ(layer->previewSplit(), std::nullopt);
    LayerSplitSection* next = nullptr;
    // Looks the section up by its layer instead of reusing `first`, which was built for the layer
    // selected before.
    for (auto* each : tab.findChildren<LayerSplitSection*>())
        if (each->model().preview().layer() == other)
            next = each;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->strategyPicker().currentText(), "None");
    EXPECT_EQ(other->previewSplit(), std::nullopt);
}

// Stands apart from the fixture because it needs its own document with one layer of each sort, so
// it calls settle() itself.
TEST(LayerSplitSectionHostTest, PatternAndTextLayersShowTheSectionBelowTheirEditor) {
    test::settle();
    const auto document =
        PenloomDocument::create(test::modelWith({{.body = LayerBody::preset(PatternKind::phyllotaxis)},
                                                 {.body = LayerBody(TextConfig{})},
                                                 {.body = LayerBody::calibration()}}));
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    PatternTab tab(editor, selection);
    // One entry for each layer in order: pattern, text, calibration.
    const bool shows[] = {true, true, false};
    for (std::size_t i = 0; i < std::size(shows); ++i) {
        const LayerPtr layer = document->model().layers[i];
        selection.setSelectedLayerIDs({layer->id()});
        test::settle();
        bool found = false;
        // What counts is a section built for this very layer; one belonging to the layer selected
        // before does not.
        for (auto* section : tab.findChildren<LayerSplitSection*>())
            found = found || section->model().preview().layer() == layer;
        EXPECT_EQ(found, shows[i]) << i;
    }
}

}  // namespace
}  // namespace penloom
