/*
 * Tests the tile weave section by typing, dragging and choosing in its rows, then comparing the
 * layer's whole config with an expected copy. Rows are found by their label ids, and the fixture
 * supplies the layer, the editor and the undo manager. Comparing whole configs also catches an
 * edit that disturbs a neighbouring value. Most edits end in expectOneStepBackTo, which undoes
 * them and requires an empty history, so the next edit starts from the same state.
 */
#include "Penloom/inspector/TileWeavePatternSection.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/patterns/tilings/TileWeaveConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gmock/gmock.h>

namespace penloom {
namespace {

// These ids are the keys by which rows are found and their order is checked. The variation row
// uses the id with the truchet name.
constexpr std::string_view kStyle = "Inspector.Pattern.tileWeaveTypeLabel";
constexpr std::string_view kTileWeaveColumns = "Inspector.Pattern.tileWeaveColumnsLabel";
constexpr std::string_view kTileWeaveRows = "Inspector.Pattern.tileWeaveRowsLabel";
constexpr std::string_view kTileWeaveLines = "Inspector.Pattern.tileWeaveLinesLabel";
constexpr std::string_view kTileWeaveVariation = "Inspector.Pattern.truchetVariationLabel";

class TileWeaveSectionTest : public test::DedicatedSectionFixture<TileWeavePatternSection> {
protected:
    TileWeaveSectionTest() : DedicatedSectionFixture(PatternKind::tileWeave) {}

    // The reference cast throws if the layer holds another kind of config. Tests that need the
    // earlier values copy the result before they edit.
    [[nodiscard]] const TileWeaveConfig& weave() const {
        return dynamic_cast<const TileWeaveConfig&>(*layer->body().pattern()->config);
    }
    // Emits the picker's signal without moving its index. When the index is right afterwards, the
    // section itself has set it from the config.
    void chooseStyle(TileWeaveStyle style) {
        test::rowControl<QComboBox>(section.rows(), kStyle).activated(static_cast<int>(style));
    }
    /// Undoes the one step that the last edit recorded and checks that it brought `before` back.
    void expectOneStepBackTo(const TileWeaveConfig& before) {
        // An edit that is still open has not been recorded yet, so this is checked before the
        // undo. The last check also demands that the history was empty before the edit, so callers
        // must not leave older steps behind.
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(weave(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(TileWeaveSectionTest, ShowsTheSameFiveRowsForEveryStyle) {
    const auto& menu = test::rowControl<QComboBox>(section.rows(), kStyle);
    const char* const names[] = {"Arcs", "Lines", "Waves", "Arcs and Lines", "Loops"};
    ASSERT_EQ(menu.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menu.itemText(i).toStdString(), names[i]);
    // The styles are chosen one after another without undoing, so the rows must stay the same
    // five, in the same order, across each switch.
    for (const TileWeaveStyle style : platform::allCases<TileWeaveStyle>()) {
        chooseStyle(style);
        EXPECT_EQ(weave().style, style);
        EXPECT_EQ(menu.currentIndex(), static_cast<int>(style));
        EXPECT_THAT(test::shownRowIds(section.rows()), testing::ElementsAre(kStyle, kTileWeaveColumns, kTileWeaveRows,
                                                                            kTileWeaveLines, kTileWeaveVariation));
    }
}

TEST_F(TileWeaveSectionTest, ShowsNothingForAnotherBody) {
    TileWeavePatternSection other(document->model().layers[1], editor, random);
    EXPECT_FALSE(other.isShowingContent());
}

TEST_F(TileWeaveSectionTest, TypedCountsAreRoundedThenHeldToTheirRowsInOneStepEach) {
    // Values are rounded first and then held to the row's range: 12.5 becomes 13, 75 becomes 60,
    // and 0 and -4 both become 1. A comma counts as a decimal separator, so "3,4" is read as 3.4
    // and stored as 3. The member pointer names the field that should change.
    const struct {
        std::string_view row;
        QString typed;
        std::int64_t stored;
        std::int64_t TileWeaveParameters::*field;
    } cases[] = {
        {kTileWeaveColumns, "0", 1, &TileWeaveParameters::columns},
        {kTileWeaveColumns, "75", 60, &TileWeaveParameters::columns},
        {kTileWeaveColumns, "12.5", 13, &TileWeaveParameters::columns},
        {kTileWeaveRows, "3,4", 3, &TileWeaveParameters::rows},
        {kTileWeaveLines, "25", 20, &TileWeaveParameters::lineCount},
        {kTileWeaveLines, "-4", 1, &TileWeaveParameters::lineCount},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.row) + " " + entry.typed.toStdString());
        const TileWeaveConfig before = weave();
        test::enter(section.rows(), entry.row, entry.typed);
        // The expected config differs from the old one in a single field, so a write to any other
        // field fails the comparison.
        TileWeaveConfig expected = before;
        expected.*entry.field = entry.stored;
        EXPECT_EQ(weave(), expected);
        expectOneStepBackTo(before);
    }
}

TEST_F(TileWeaveSectionTest, DragsWriteRoundedValuesAndAreOneStepEach) {
    const TileWeaveConfig before = weave();
    auto& rows = test::rowControl<ContinuousSlider>(section.rows(), kTileWeaveRows);
    // Moves between press and release write to the config at once but share one step. Halves go
    // up, so 30.5 gives 31, where rounding to the even neighbour would give 30.
    rows.setSliderDown(true);
    rows.onMove(20.4);
    EXPECT_EQ(weave().rows, 20);
    rows.onMove(30.5);
    EXPECT_EQ(weave().rows, 31);
    rows.setSliderDown(false);
    expectOneStepBackTo(before);

    auto& variation = test::rowControl<ContinuousSlider>(section.rows(), kTileWeaveVariation);
    variation.setSliderDown(true);
    variation.onMove(1234.5);
    variation.setSliderDown(false);
    EXPECT_EQ(weave().seed, 1235);
    expectOneStepBackTo(before);
}

TEST_F(TileWeaveSectionTest, AStyleChoiceIsAStepOfItsOwn) {
    const TileWeaveConfig before = weave();
    chooseStyle(TileWeaveStyle::waves);
    EXPECT_EQ(weave().style, TileWeaveStyle::waves);
    expectOneStepBackTo(before);
    // The undo has already restored this style, so choosing it again changes nothing and must
    // record no step.
    chooseStyle(before.style);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(TileWeaveSectionTest, ResetKeepsTheChosenStyle) {
    const TileWeaveConfig preset = weave();
    chooseStyle(TileWeaveStyle::loops);
    test::enter(section.rows(), kTileWeaveColumns, "30");
    section.header().resetButton()->click();
    // The reset takes the columns back from 30 to their starting value, but the style stays at
    // loops, so the expected config is the starting one with that style put in.
    TileWeaveConfig expected = preset;
    expected.style = TileWeaveStyle::loops;
    EXPECT_EQ(weave(), expected);
}

TEST_F(TileWeaveSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // The pointer cast yields null for any other editor type, so this checks which section was
    // built as well as that there is one.
    EXPECT_NE(dynamic_cast<TileWeavePatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
