/*
 * Runs the cityscape editor against a document with a cityscape layer and a text layer. The tests
 * act on the widgets of one section, such as a segment, slider, typed field or header button, then
 * read the result from city(). Most edits end in expectOneStepBackTo(), which undoes them and
 * requires an empty stack, so setup changes are written through an editor without an undo manager.
 * The remaining checks cover the order of the sections, which rows show, and what happens when the
 * layer holds no cityscape.
 */
#include "Penloom/inspector/CityscapeEditor.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/widgets/LocalizedText.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QLabel>
#include <gmock/gmock.h>

namespace penloom {
namespace {

using enum CityscapeElement;

// The members build on one another in declaration order: the layer comes from the document, the
// editor needs the document and the undo manager, and the view needs the layer, protocol and
// random source. Destruction runs the other way, so the view goes before the objects it was given.
class CityscapeEditorTest : public testing::Test {
protected:
    [[nodiscard]] const CityscapeConfig& city() const {
        return dynamic_cast<const CityscapeConfig&>(*layer->body().pattern()->config);
    }
    [[nodiscard]] const SchemaParameterView& rows(CityscapeElement element) const {
        return *view.section(element).rows;
    }
    // Proves that the edit just made is closed and took exactly one undo step. The stack must be
    // empty before that edit, and the argument must be a copy taken earlier, since city() refers
    // to the config the layer holds now. ASSERT_TRUE returns from this helper before undo() is
    // called on an empty stack.
    void expectOneStepBackTo(const CityscapeConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(city(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({{.body = LayerBody::preset(PatternKind::cityscape)}, test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    // This script holds no values; the test that draws numbers builds its own source and its own
    // editor.
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
    CityscapeEditor view{layer, protocol, random};
};

TEST_F(CityscapeEditorTest, ShowsSixSectionsUnderTheirHeaders) {
    const struct {
        CityscapeElement element;
        std::string_view title;
        std::string_view firstRow;
    } expected[] = {
        {all, "Inspector.Pattern.parametersLabel", "zoomMode"},
        {walls, "Inspector.Pattern.cityscapeBuildingsHeader", "oneByOneFootprint"},
        {roofs, "Inspector.Pattern.cityscapeRoofsHeader", "flatRoof"},
        {doors, "Inspector.Pattern.cityscapeDoorsHeader", "leftDoor"},
        {windows, "Inspector.Pattern.cityscapeWindowsHeader", "noneWindow"},
        {hatching, "Inspector.Pattern.cityscapeHatchingHeader", "hatchingSide"},
    };
    // A fatal check, because the loop below indexes sections() by the length of the expected
    // table. The table's order is part of the test.
    ASSERT_EQ(view.sections().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CityscapeEditor::Section& section = view.sections()[i];
        EXPECT_EQ(section.element, expected[i].element);
        EXPECT_EQ(section.header->findChild<QLabel*>()->text(), localizedText(expected[i].title));
        EXPECT_EQ(test::shownRowIds(*section.rows).front(), expected[i].firstRow);
    }
}

TEST_F(CityscapeEditorTest, TheHatchingSideDecidesWhetherItsOtherRowsShow) {
    auto none = std::make_shared<CityscapeConfig>(city());
    none->hatching.side = CityscapeHatchingSide::none;
    // The section must follow a config replaced from outside: with the side set to none, only the
    // row that chooses the side is left.
    DocumentEditor(document, nullptr).setPatternConfig(layer, none);
    EXPECT_EQ(test::shownRowIds(rows(hatching)), std::vector<std::string>{"hatchingSide"});

    const CityscapeConfig before = city();
    // Segment 2 stands for the right side. Choosing it brings back the style, angle and spacing
    // rows, and the undo at the end has to hide them again, so the rows follow undo as well as
    // edits.
    test::rowControl<SegmentedControl>(rows(hatching), "hatchingSide").segment(2)->click();
    EXPECT_EQ(city().hatching.side, CityscapeHatchingSide::right);
    EXPECT_THAT(test::shownRowIds(rows(hatching)), testing::ElementsAre("hatchingSide", "hatchingStyle", "angleHatching", "spacingHatching"));
    expectOneStepBackTo(before);
    EXPECT_EQ(test::shownRowIds(rows(hatching)).size(), 1u);
}

TEST_F(CityscapeEditorTest, AZoomChoiceIsOneStep) {
    const CityscapeConfig before = city();
    // Picks the segment that is not yet selected, so the click changes the mode whatever the
    // preset starts with: fit leads to segment 1, another mode to segment 0.
    const int other = before.zoomMode == CityscapeZoomMode::fit ? 1 : 0;
    test::rowControl<SegmentedControl>(rows(all), "zoomMode").segment(other)->click();
    EXPECT_NE(city().zoomMode, before.zoomMode);
    expectOneStepBackTo(before);
}

TEST_F(CityscapeEditorTest, AGridSizeDragAndATypedWeightAreOneStepEach) {
    const CityscapeConfig before = city();
    ContinuousSlider& slider = test::rowControl<ContinuousSlider>(rows(all), "gridSize");
    // Both moves happen while the slider is held down, so they count as one edit. The last
    // position, 12.5, rounds up to a stored grid size of 13.
    slider.setSliderDown(true);
    slider.onMove(9.4);
    slider.onMove(12.5);
    slider.setSliderDown(false);
    EXPECT_EQ(city().gridSize, 13);
    expectOneStepBackTo(before);

    // A typed weight is kept to two decimals, so 0.456 becomes 0.46. The helper has already undone
    // the drag, which is why the same copy still serves as the starting state.
    test::enter(rows(roofs), "shedRoof", "0.456");
    EXPECT_DOUBLE_EQ(city().roofMix.shed, 0.46);
    expectOneStepBackTo(before);
}

TEST_F(CityscapeEditorTest, AGroupsResetChangesThatGroupOnlyInOneStep) {
    auto changed = std::make_shared<CityscapeConfig>(city());
    // Two groups are moved away from the preset so that the reset can be seen to restore the roofs
    // while the door weight stays at 0.02.
    changed->roofMix.flat = 0.01;
    changed->doorMix.left = 0.02;
    DocumentEditor(document, nullptr).setPatternConfig(layer, changed);
    const CityscapeConfig before = city();
    view.section(roofs).header->resetButton()->click();
    const auto& preset =
        dynamic_cast<const CityscapeConfig&>(*LayerBody::preset(PatternKind::cityscape).pattern()->config);
    EXPECT_EQ(city().roofMix, preset.roofMix);
    EXPECT_EQ(city().doorMix.left, 0.02);
    // Reads the text in the field, which shows that the row was refreshed along with the stored
    // config.
    EXPECT_EQ(test::rowControl<ParameterControl>(rows(roofs), "flatRoof").field().text().toDouble(),
              preset.roofMix.flat);
    expectOneStepBackTo(before);
}

TEST_F(CityscapeEditorTest, AGroupsRandomiseDrawsForThatGroupOnlyInOneStep) {
    test::ScriptedRandomSource words = test::ScriptedRandomSource::at({0.1, 0.2, 0.3, 0.4, 0.5});
    // A second editor on the same layer and protocol, differing from the fixture's view in its
    // random source, which has five scripted values to draw from.
    CityscapeEditor withWords{layer, protocol, words};
    const CityscapeConfig before = city();
    withWords.section(windows).header->randomizeButton()->click();
    EXPECT_NE(city().windowMix, before.windowMix);
    // Putting the old window weights back into a copy of the new config must give the starting
    // config again; a change in another field would break the equality.
    CityscapeConfig others = city();
    others.windowMix = before.windowMix;
    EXPECT_EQ(others, before);
    expectOneStepBackTo(before);
}

TEST_F(CityscapeEditorTest, HidesItselfWhenTheLayerHoldsNoCityscape) {
    EXPECT_FALSE(view.section(all).header->parentWidget()->isHidden());
    // The view was built for a cityscape and keeps its sections when the pattern changes, hiding
    // the widget around them. An editor created for a text layer has no sections at all.
    DocumentEditor(document, nullptr).selectPattern(layer, PatternKind::truchet, 0);
    for (const CityscapeEditor::Section& section : view.sections())
        EXPECT_TRUE(section.header->parentWidget()->isHidden());
    CityscapeEditor text{document->model().layers[1], protocol, random};
    EXPECT_TRUE(text.sections().empty());
}

TEST_F(CityscapeEditorTest, TheBodyEditorShowsTheEditor) {
    PatternBodyEditor body{layer, protocol, random};
    // Checks both the selected editor and the widget that was created for it.
    EXPECT_EQ(body.editorChoice(), KindEditorTable::Choice::cityscapeEditor);
    EXPECT_NE(dynamic_cast<CityscapeEditor*>(body.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
