/*
 * Checks the sacred geometry section row by row: which rows it shows, how typed values are
 * limited, and that each edit is one undo step. The base fixture supplies the document, layer,
 * editor, undo manager and section; each test edits a control, reads the config back through the
 * layer and undoes the edit. Because the undo is part of the check, the cases in a table start
 * from the same figure and do not depend on their order.
 */
#include "Penloom/inspector/SacredGeometryPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/shapes/SacredGeometryConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <gmock/gmock.h>

namespace penloom {
namespace {

// These IDs serve both to find a row's control and to state the expected order of the rows, so a
// renamed row has to be changed here too.
constexpr std::string_view kSymmetry = "Inspector.Pattern.sacredGeometrySymmetryLabel";
constexpr std::string_view kSacredGeometryRings = "Inspector.Pattern.sacredGeometryRingsLabel";
constexpr std::string_view kOverlap = "Inspector.Pattern.sacredGeometryOverlapLabel";
constexpr std::string_view kConnection = "Inspector.Pattern.sacredGeometryConnectionLabel";
constexpr std::string_view kCenterCircle = "Inspector.Pattern.sacredGeometryCenterCircleLabel";
constexpr std::string_view kSacredGeometryClip = "Inspector.Pattern.sacredGeometryClipToCircleLabel";
constexpr std::string_view kConstruction = "Inspector.Pattern.sacredGeometryConstructionLinesLabel";

class SacredGeometrySectionTest : public test::DedicatedSectionFixture<SacredGeometryPatternSection> {
protected:
    SacredGeometrySectionTest() : DedicatedSectionFixture(PatternKind::sacredGeometry) {}

    // Reads the config that the layer holds now. Callers copy it before an edit, as the copy is
    // what they later compare with.
    [[nodiscard]] const SacredGeometryConfig& figure() const {
        return dynamic_cast<const SacredGeometryConfig&>(*layer->body().pattern()->config);
    }
    /// Undoes the one step that the last edit recorded and checks that it brought `before` back.
    void expectOneStepBackTo(const SacredGeometryConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(figure(), before);
        // With the history empty after a single undo, the edit recorded one step and no more. This
        // holds only if the history was empty before the edit, so call it after each edit rather
        // than after several.
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(SacredGeometrySectionTest, ShowsSevenRowsSymmetryFirst) {
    EXPECT_THAT(test::shownRowIds(section.rows()),
                testing::ElementsAre(kSymmetry, kSacredGeometryRings, kOverlap, kConnection, kCenterCircle,
                                     kSacredGeometryClip, kConstruction));
    const auto& menu = test::rowControl<QComboBox>(section.rows(), kConnection);
    ASSERT_EQ(menu.count(), 4);
    const char* const names[] = {"None", "All Pairs", "Nearest Neighbours", "To Centre"};
    // The entries must stand in the order of the enum's values, because the picker tests below
    // pass an enum value, cast to int, as the menu index.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu.itemText(i).toStdString(), names[i]);
}

TEST_F(SacredGeometrySectionTest, ShowsNothingForAnotherBody) {
    // The second layer of the fixture's document has a body of another kind, for which the section
    // stays empty instead of failing.
    SacredGeometryPatternSection other(document->model().layers[1], editor, random);
    EXPECT_FALSE(other.isShowingContent());
}

TEST_F(SacredGeometrySectionTest, TypedNumbersAreHeldToTheirRowsAndEachIsOneStep) {
    // Typed text and the value kept. Symmetry is held to 2 to 12 and rounded to a whole number, so
    // "13" gives 12 and "2.5" gives 3. Rings end at 8. Overlap keeps two decimals, so "1.234"
    // gives 1.23, and it ends at 2.
    const struct {
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {kSymmetry, "1", 2}, {kSymmetry, "13", 12},     {kSymmetry, "2.5", 3}, {kSacredGeometryRings, "0", 0},
        {kSacredGeometryRings, "9", 8},    {kOverlap, "1.234", 1.23}, {kOverlap, "3", 2},
    };
    const auto stored = [this](std::string_view row) {
        if (row == kSymmetry)
            return static_cast<double>(figure().symmetryOrder);
        if (row == kSacredGeometryRings)
            return static_cast<double>(figure().rings);
        return figure().overlap;
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.row) + " " + entry.typed.toStdString());
        const SacredGeometryConfig before = figure();
        test::enter(section.rows(), entry.row, entry.typed);
        EXPECT_DOUBLE_EQ(stored(entry.row), entry.stored);
        // A typed value that equals the current one changes nothing, so there is no step to undo
        // and the history check would fail.
        if (figure() == before)
            continue;
        expectOneStepBackTo(before);
    }
}

TEST_F(SacredGeometrySectionTest, AnOverlapDragIsOneStep) {
    const SacredGeometryConfig before = figure();
    auto& slider = test::rowControl<ContinuousSlider>(section.rows(), kOverlap);
    // The press and release mark the start and end of the drag. The moves between them belong to
    // one edit, which is closed on release; the last move, 1.5, is the value that stays.
    slider.setSliderDown(true);
    slider.onMove(0.5);
    slider.onMove(1.5);
    slider.setSliderDown(false);
    EXPECT_DOUBLE_EQ(figure().overlap, 1.5);
    expectOneStepBackTo(before);
}

TEST_F(SacredGeometrySectionTest, ThePickerAndEachToggleChangeOnlyTheirFieldInOneStep) {
    const auto choose = [this] {
        // Emitting activated directly is enough, since the section acts on that signal and not on
        // a change of the index.
        test::rowControl<QComboBox>(section.rows(), kConnection)
            .activated(static_cast<int>(SacredGeometryConnection::nearestNeighbors));
    };
    const auto toggle = [this](std::string_view id) {
        // The ID is captured by value because the returned function runs after this lambda's
        // parameter is gone. The control is looked up only when the edit runs.
        return [this, id] { test::rowControl<QCheckBox>(section.rows(), id).click(); };
    };
    const struct {
        std::function<void()> edit;
        std::function<void(SacredGeometryConfig&)> expected;
    } cases[] = {
        {choose, [](SacredGeometryConfig& c) { c.connectionRule = SacredGeometryConnection::nearestNeighbors; }},
        {toggle(kCenterCircle), [](SacredGeometryConfig& c) { c.centerCircle = !c.centerCircle; }},
        {toggle(kSacredGeometryClip),
         [](SacredGeometryConfig& c) { c.clipToBoundingCircle = !c.clipToBoundingCircle; }},
        {toggle(kConstruction), [](SacredGeometryConfig& c) { c.showConstructionLines = !c.showConstructionLines; }},
    };
    for (const auto& entry : cases) {
        const SacredGeometryConfig before = figure();
        // The expected change is made on a copy of the whole config, so comparing the two also
        // catches an edit that touches any other field.
        SacredGeometryConfig expected = before;
        entry.expected(expected);
        entry.edit();
        EXPECT_EQ(figure(), expected);
        expectOneStepBackTo(before);
    }
}

TEST_F(SacredGeometrySectionTest, ChoosingTheShownConnectionRecordsNothing) {
    // A combo box emits activated even when the user picks the entry already shown, so the section
    // has to compare before it opens an edit.
    test::rowControl<QComboBox>(section.rows(), kConnection).activated(static_cast<int>(figure().connectionRule));
    EXPECT_FALSE(editor.isEditing());
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SacredGeometrySectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // The choice alone does not prove which section was made, so the cast checks that the editor
    // widget has the right type.
    EXPECT_NE(dynamic_cast<SacredGeometryPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
