/*
 * Works a SubdivisionPatternSection through its menus, length fields and sliders, and compares the
 * layer's config after each edit. The chosen shape decides which cut rows show and which motifs
 * are offered, so several tests switch shapes and check both the rows and the values behind them.
 * Lengths are stored in millimetres but typed in the display unit, a setting shared by the whole
 * program that tests must leave as they found it. Most edits end with an undo that has to restore
 * the full config and empty the history.
 */
#include "Penloom/inspector/SubdivisionPatternSection.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/MinMaxParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/tilings/SubdivisionConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gmock/gmock.h>

namespace penloom {
namespace {

using enum SubdivisionShape;
using enum SubdivisionMotif;

constexpr std::string_view kSubdivisionType = "Inspector.Pattern.subdivisionTypeLabel";
constexpr std::string_view kMotif = "Inspector.Pattern.subdivisionMotifLabel";
constexpr std::string_view kBalance = "Inspector.Pattern.subdivisionBalanceLabel";
constexpr std::string_view kBias = "Inspector.Pattern.subdivisionOrientationBiasLabel";
constexpr std::string_view kStop = "Inspector.Pattern.subdivisionStopChanceLabel";
constexpr std::string_view kSubdivisionVariation = "Inspector.Pattern.truchetVariationLabel";

class SubdivisionSectionTest : public test::DedicatedSectionFixture<SubdivisionPatternSection> {
protected:
    // The display unit outlives a test, so each one sets millimetres before it reads or types a
    // length.
    SubdivisionSectionTest() : DedicatedSectionFixture(PatternKind::subdivision) { AppSettings::setDisplayUnit(LengthUnit::millimeters); }

    [[nodiscard]] const SubdivisionConfig& cells() const {
        return dynamic_cast<const SubdivisionConfig&>(*layer->body().pattern()->config);
    }
    // Sets up a shape and motif through an editor without an undo manager, so that the history is
    // still empty when the edit under test begins.
    void show(SubdivisionShape shape, SubdivisionMotif motif) {
        auto config = std::make_shared<SubdivisionConfig>(cells());
        config->shape = shape;
        config->motif = motif;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    // Raises the signal of a user's pick without moving the combo's own index. The section writes
    // the config from the index it is handed.
    void choose(std::string_view menu, int index) {
        test::rowControl<QComboBox>(section.rows(), menu).activated(index);
    }
    /// Undoes the one step that the last edit recorded and checks that it brought `before` back.
    void expectOneStepBackTo(const SubdivisionConfig& before) {
        // An open edit is looked for first, since the undo is meant to act on a finished step. The
        // empty history at the end rules out a second step from the same edit.
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(cells(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(SubdivisionSectionTest, TheShapeShowsItsRowsAndHiddenRowsKeepTheirValues) {
    show(rectangle, plain);
    EXPECT_THAT(test::shownRowIds(section.rows()), testing::ElementsAre(kSubdivisionType, kMotif));
    EXPECT_THAT(test::shownRowIds(section.cutRows()), testing::ElementsAre(kBalance, kBias, kStop));
    EXPECT_THAT(test::shownRowIds(section.variationRow()), testing::ElementsAre(kSubdivisionVariation));
    // The copy holds the balance and bias, whose rows are about to disappear.
    const SubdivisionConfig before = cells();
    choose(kSubdivisionType, static_cast<int>(quadtree));
    // A quadtree keeps just the stop chance. The triangle below brings the balance back but not
    // the bias.
    EXPECT_THAT(test::shownRowIds(section.cutRows()), testing::ElementsAre(kStop));
    choose(kSubdivisionType, static_cast<int>(triangle));
    EXPECT_THAT(test::shownRowIds(section.cutRows()), testing::ElementsAre(kBalance, kStop));
    choose(kSubdivisionType, static_cast<int>(rectangle));
    EXPECT_THAT(test::shownRowIds(section.cutRows()), testing::ElementsAre(kBalance, kBias, kStop));
    // Equal in full after three changes of shape, so hiding a row neither cleared nor reset its
    // value.
    EXPECT_EQ(cells(), before);
}

TEST_F(SubdivisionSectionTest, AShapeThatCannotDrawTheMotifTurnsItPlainInTheSameStep) {
    // A diagonal motif is valid for a rectangle but not for the pinwheel chosen next.
    show(rectangle, diagonal);
    const SubdivisionConfig before = cells();
    choose(kSubdivisionType, static_cast<int>(pinwheel));
    EXPECT_EQ(cells().shape, pinwheel);
    EXPECT_EQ(cells().motif, plain);
    // The reference is used again after the undo, so the section must refill this combo box and
    // not replace it.
    const auto& motifs = test::rowControl<QComboBox>(section.rows(), kMotif);
    ASSERT_EQ(motifs.count(), 2);
    EXPECT_EQ(motifs.itemText(1).toStdString(), "Cross");
    // One undo restores shape and motif together. Were the motif written as a second step, the
    // history would not be empty.
    expectOneStepBackTo(before);
    EXPECT_EQ(motifs.count(), 3);
    // The list has grown back to three entries, with the diagonal selected again at position 1.
    EXPECT_EQ(motifs.currentIndex(), 1);
}

TEST_F(SubdivisionSectionTest, TheMotifMenuWritesTheMotifAtItsPosition) {
    show(triangle, plain);
    const SubdivisionConfig before = cells();
    // Position 1 means cross for a triangle, though it is the diagonal for a rectangle. The index
    // must be looked up in the list of the current shape and not be taken as the enum's value.
    choose(kMotif, 1);
    EXPECT_EQ(cells().motif, cross);
    expectOneStepBackTo(before);
}

TEST_F(SubdivisionSectionTest, UndoOfAShapeRecordsNoFurtherStep) {
    show(rectangle, plain);
    choose(kSubdivisionType, static_cast<int>(polygon));
    // The undo changes the shape that the menu shows. If the section took that for a new pick, it
    // would open an edit or record another step.
    undoManager.undo();
    EXPECT_EQ(cells().shape, rectangle);
    EXPECT_FALSE(editor.isEditing());
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SubdivisionSectionTest, TheSizesStayOrderedWithinTheirBoundsAndWriteOneEndEach) {
    const SubdivisionConfig before = cells();  // 6 mm to 40 mm
    // Each slider ends at the other size: the minimum runs from 2 up to the present maximum of 40,
    // the maximum from the present minimum of 6 up to 200.
    EXPECT_EQ(section.sizes().minLengthRow()->control().slider().range(), (platform::ClosedRange<double>{2, 40}));
    EXPECT_EQ(section.sizes().maxLengthRow()->control().slider().range(), (platform::ClosedRange<double>{6, 200}));
    // An entry beyond the other end stops at it and leaves that end alone: a minimum of 55 becomes
    // 40, and a maximum of 3 becomes 6. The outer limits hold 1 to 2 and 500 to 200, and 12.34 is
    // rounded to 12.3.
    const struct {
        bool isMin;
        QString typed;
        double minMM;
        double maxMM;
    } cases[] = {
        {true, "1", 2, 40}, {true, "55", 40, 40}, {true, "12.34", 12.3, 40}, {false, "500", 6, 200}, {false, "3", 6, 6},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        LengthParameterControl* row = entry.isMin ? section.sizes().minLengthRow() : section.sizes().maxLengthRow();
        test::enter(row->control(), entry.typed);
        EXPECT_DOUBLE_EQ(cells().minSizeMM, entry.minMM);
        EXPECT_DOUBLE_EQ(cells().maxSizeMM, entry.maxMM);
        // Besides checking the step, this returns the sizes to 6 and 40, from which each entry's
        // expected values are reckoned.
        expectOneStepBackTo(before);
    }
}

TEST_F(SubdivisionSectionTest, TheGapIsALengthInTheDisplayUnit) {
    const SubdivisionConfig before = cells();
    // The gap's upper limit is 10 mm, so the typed 12 is cut to it.
    test::enter(section.gap().control(), "12");
    EXPECT_DOUBLE_EQ(cells().gapMM, 10);
    expectOneStepBackTo(before);

    // The unit changes while the section is alive, and its field must show the same stored gap
    // anew, here as 0.15 cm.
    AppSettings::setDisplayUnit(LengthUnit::centimeters);
    EXPECT_EQ(section.gap().control().field().text().toStdString(), "0.15 cm");
    // Now read as centimetres: 0.5 cm is stored as 5 mm.
    test::enter(section.gap().control(), "0.5");
    EXPECT_DOUBLE_EQ(cells().gapMM, 5);
    expectOneStepBackTo(before);
    // Puts the shared setting back for whatever runs next.
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
}

TEST_F(SubdivisionSectionTest, DragsAreOneStepEach) {
    const SubdivisionConfig before = cells();
    auto& stop = test::rowControl<ContinuousSlider>(section.cutRows(), kStop);
    // The moves between press and release belong to one gesture, so the value of 0.4 on the way to
    // 0.5 must not become a step.
    stop.setSliderDown(true);
    stop.onMove(0.4);
    stop.onMove(0.5);
    stop.setSliderDown(false);
    EXPECT_DOUBLE_EQ(cells().stopChance, 0.5);
    expectOneStepBackTo(before);

    auto& variation = test::rowControl<ContinuousSlider>(section.variationRow(), kSubdivisionVariation);
    variation.setSliderDown(true);
    // The seed is a whole number, so 2.5 is rounded up to 3.
    variation.onMove(2.5);
    variation.setSliderDown(false);
    EXPECT_EQ(cells().seed, 3);
    expectOneStepBackTo(before);
}

TEST_F(SubdivisionSectionTest, ShowsNothingForAnotherBody) {
    // Built on a layer whose body is not a subdivision, the section has nothing to edit and must
    // say so.
    SubdivisionPatternSection other(document->model().layers[1], editor, random);
    EXPECT_FALSE(other.isShowingContent());
}

TEST_F(SubdivisionSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // Checks the editor that was really created, as the cast is null for a widget of another type.
    EXPECT_NE(dynamic_cast<SubdivisionPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
