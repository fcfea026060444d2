/*
 * Tests the line, fill and repeat editors of one section against a document with a tessellation, a
 * text and a trochoid layer. A choice in a picker writes a new kind to every selected layer and
 * builds the parameter rows for it; typing in a row then changes one parameter. Results are read
 * from the layers, and the undo manager shows that each action is one step. After a change made
 * past the section, such as by the document editor or an undo, the tests call refresh() before
 * reading its widgets. The fill and repeat suites are aliases of the base fixture, and the line
 * suite adds only a cleanup.
 */
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/RenderStyleParameterRows.h"
#include "Penloom/inspector/RenderStyleSection.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

// The three parts of the render-style section: line, fill and repeat editors.
namespace penloom {
namespace {

class RenderStyleEditorTest : public testing::Test {
protected:
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith(
        {LayerAttributes{.name = "Tiles", .body = LayerBody::preset(PatternKind::tessellation)}, test::textLayer(),
         test::patternLayer("Trochoid")}));
    // Refers to the document's live list, so a layer inserted during a test can be reached through
    // it.
    const std::vector<LayerPtr>& layers = document->model().layers;
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;

    void select(std::initializer_list<std::size_t> indices) {
        selection.setSelectedLayerIDs(test::layerIDs(layers, indices));
    }
    // Finds a row by position and checks its type. It throws on a bad index or type because the
    // fatal test macros can't be used in a function that returns a value; the exception fails the
    // test.
    template <typename Control>
    [[nodiscard]] static Control& control(const RenderStyleSection& section, RenderStylePart part, std::size_t index) {
        const std::vector<QWidget*>& controls = section.parameterRows(part).controls();
        auto* found = index < controls.size() ? dynamic_cast<Control*>(controls[index]) : nullptr;
        if (!found)
            throw std::runtime_error("no such control");
        return *found;
    }
    // Undoes everything while counting, so it has to be the last look at the document.
    [[nodiscard]] int steps() {
        int count = 0;
        for (; undoManager.canUndo(); ++count)
            undoManager.undo();
        return count;
    }
};

class LineStyleEditorTest : public RenderStyleEditorTest {
protected:
    // The display unit is a process-wide setting, and a test that leaves centimetres behind would
    // change the texts other tests expect.
    void TearDown() override { AppSettings::setDisplayUnit(LengthUnit::millimeters); }
};

TEST_F(LineStyleEditorTest, AWobbleLineShowsItsRowsWithTheAmountInTheDisplayUnit) {
    AppSettings::setDisplayUnit(LengthUnit::centimeters);
    select({0});
    RenderStyleSection section(editor, selection);
    // A plain line has no parameters, so the rows appear only once a kind with some is chosen.
    EXPECT_TRUE(section.parameterRows(RenderStylePart::line).controls().empty());
    test::choose(section.picker(RenderStylePart::line), static_cast<int>(LineKind::wobble));
    EXPECT_EQ(section.parameterRows(RenderStylePart::line).controls().size(), 4u);
    auto& amount = control<LengthParameterControl>(section, RenderStylePart::line, 1);
    EXPECT_EQ(amount.control().text(), "0.04 cm");
    // The range is converted as well as the value: 0.3 cm is the upper end of 3 mm.
    EXPECT_EQ(amount.control().model().range, (platform::ClosedRange<double>{0, 0.3}));
    EXPECT_EQ(control<ParameterControl>(section, RenderStylePart::line, 3).text(), "1");

    test::enter(amount.control(), "0.07");
    // Stored in millimetres, ten times the typed centimetres. The comparison is exact, so the
    // conversion must end on 0.7 itself with no rounding remainder.
    EXPECT_EQ(layers[0]->renderStyle().line.parameters<WobbleParameters>()->amount, 0.7);
    EXPECT_EQ(steps(), 2) << "the kind and the amount, one step each";
}

TEST_F(LineStyleEditorTest, ResetGivesAPlainLineAndKeepsFillAndRepeats) {
    // The fill is set away from its default so that a reset reaching too far would show.
    RenderStyle styled{.line = LineStyle::dotted(), .fill = FillStyle::defaultStyle(FillKind::crosshatch)};
    editor.setRenderStyle(layers[0], styled);
    select({0});
    RenderStyleSection section(editor, selection);
    ASSERT_NE(section.header(RenderStylePart::line).resetButton(), nullptr);
    section.header(RenderStylePart::line).resetButton()->click();
    EXPECT_EQ(layers[0]->renderStyle().line.kind(), LineKind::plain);
    EXPECT_EQ(layers[0]->renderStyle().fill, styled.fill);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeLine");
    // Takes back only the reset; the step that applied the style lies below it and stays.
    undoManager.undo();
    EXPECT_EQ(layers[0]->renderStyle(), styled);
    // The undo went past the section, so the picker is reloaded before it is read.
    section.refresh();
    EXPECT_EQ(section.picker(RenderStylePart::line).currentData().toInt(), static_cast<int>(LineKind::dotted));
}

TEST_F(LineStyleEditorTest, MixedKindsShowNoChoice) {
    RenderStyle wobbly;
    wobbly.line = LineStyle::wobble();
    editor.setRenderStyle(layers[1], wobbly);
    select({0, 1});
    RenderStyleSection section(editor, selection);
    // An index of -1 is how a combo box shows no choice. The repeats of both layers agree, so that
    // picker keeps its first entry.
    EXPECT_EQ(section.picker(RenderStylePart::line).currentIndex(), -1);
    EXPECT_EQ(section.picker(RenderStylePart::repeats).currentIndex(), 0);
}

using FillStyleEditorTest = RenderStyleEditorTest;

TEST_F(FillStyleEditorTest, TheRowsOfTheChosenKindEditItsParametersAsOneStepEach) {
    select({0, 1});
    RenderStyleSection section(editor, selection);
    EXPECT_TRUE(section.parameterRows(RenderStylePart::fill).controls().empty());
    test::choose(section.picker(RenderStylePart::fill), static_cast<int>(FillKind::crosshatch));
    ASSERT_EQ(section.parameterRows(RenderStylePart::fill).controls().size(), 5u);
    test::enter(control<ParameterControl>(section, RenderStylePart::fill, 0), "30");
    EXPECT_EQ(layers[0]->renderStyle().fill.parameters<CrosshatchParameters>()->angle, 30);
    EXPECT_EQ(layers[1]->renderStyle().fill.parameters<CrosshatchParameters>()->angle, 30);
    // The angle returns to its default of 45 while the kind stays crosshatch, so choosing and
    // typing were separate steps.
    undoManager.undo();
    EXPECT_EQ(layers[1]->renderStyle().fill.parameters<CrosshatchParameters>()->angle, 45);
    EXPECT_EQ(layers[1]->renderStyle().fill.kind(), FillKind::crosshatch);
}

TEST_F(FillStyleEditorTest, ATextLayerLimitsTheRingFillsToTheCurrentOne) {
    using enum FillKind;
    // Turns kinds into the integers the picker stores as item data. Order is kept, so the
    // comparisons also check the order of the entries.
    const auto offered = [](std::initializer_list<FillKind> kinds) {
        std::vector<int> data;
        for (const FillKind kind : kinds)
            data.push_back(static_cast<int>(kind));
        return data;
    };
    select({0});
    RenderStyleSection section(editor, selection);
    QComboBox& picker = section.picker(RenderStylePart::fill);
    EXPECT_EQ(test::itemData(picker),
              offered({none, concentric, spiral, parallelLines, wobbleLines, crosshatch, stipple}));
    select({0, 1});
    section.refresh();
    // The text layer removes concentric and spiral for the whole selection, even though the
    // tessellation alone could have them.
    EXPECT_EQ(test::itemData(picker), offered({none, parallelLines, wobbleLines, crosshatch, stipple}));

    editor.setRenderStyle(layers[0], RenderStyle{.fill = FillStyle::defaultStyle(spiral)});
    section.refresh();
    // Spiral returns because a selected layer already uses it; concentric, which no layer uses,
    // stays out.
    EXPECT_EQ(test::itemData(picker), offered({none, spiral, parallelLines, wobbleLines, crosshatch, stipple}));
    EXPECT_EQ(picker.currentIndex(), -1) << "the kinds differ";
    test::choose(picker, static_cast<int>(none));
    // Once no layer has the spiral it leaves the list, and here without a refresh because the
    // change came through the picker.
    EXPECT_EQ(test::itemData(picker), offered({none, parallelLines, wobbleLines, crosshatch, stipple}));
}

TEST_F(FillStyleEditorTest, TheFillIsLeftOutWhereNoFillAppliesUnlessOneIsSet) {
    LayerAttributes open;
    // A single line between two points encloses no area, so there is nothing to fill.
    open.body = test::FixedPattern(test::pathThrough({{{0, 0}, {100, 100}}})).body();
    // Appended behind the three fixture layers, which makes its index 3.
    editor.insertLayer(std::make_shared<Layer>(open), layers.size());
    select({3});
    RenderStyleSection section(editor, selection);
    // Until the geometry is known the section can't tell that a fill is useless, so it keeps the
    // part visible. Settling below lets the geometry arrive.
    EXPECT_FALSE(section.part(RenderStylePart::fill).isHidden()) << "no geometry yet";
    test::settle();
    section.refresh();
    EXPECT_TRUE(section.part(RenderStylePart::fill).isHidden());
    editor.setRenderStyle(layers[3], RenderStyle{.fill = FillStyle::defaultStyle(FillKind::stipple)});
    section.refresh();
    // A fill that is set stays visible even where it doesn't apply; otherwise the user could
    // neither see it nor remove it.
    EXPECT_FALSE(section.part(RenderStylePart::fill).isHidden());
    section.header(RenderStylePart::fill).resetButton()->click();
    EXPECT_EQ(layers[3]->renderStyle().fill.kind(), FillKind::none);
    // Removing the fill takes away the only reason to show the part, and the reset updates the
    // section by itself.
    EXPECT_TRUE(section.part(RenderStylePart::fill).isHidden());
}

using RepeatStyleEditorTest = RenderStyleEditorTest;

TEST_F(RepeatStyleEditorTest, AGridRepeatShowsItsRowsAndResetRemovesIt) {
    select({0, 2});
    RenderStyleSection section(editor, selection);
    test::choose(section.picker(RenderStylePart::repeats), static_cast<int>(RepeatKind::grid));
    EXPECT_EQ(layers[2]->renderStyle().repeats.kind(), RepeatKind::grid);
    ASSERT_EQ(section.parameterRows(RenderStylePart::repeats).controls().size(), 5u);
    // This reference serves both entries below, but the reset removes the rows, so it must not be
    // used after that.
    auto& columns = control<ParameterControl>(section, RenderStylePart::repeats, 0);
    test::enter(columns, "7.6");
    // Columns are whole numbers, so 7.6 is rounded to 8; the 40 typed next is cut to the limit of
    // 12.
    EXPECT_EQ(layers[0]->renderStyle().repeats.parameters<GridRepeatParameters>()->columns, 8);
    EXPECT_EQ(layers[2]->renderStyle().repeats.parameters<GridRepeatParameters>()->columns, 8);
    test::enter(columns, "40");
    EXPECT_EQ(layers[2]->renderStyle().repeats.parameters<GridRepeatParameters>()->columns, 12);

    section.header(RenderStylePart::repeats).resetButton()->click();
    EXPECT_EQ(layers[0]->renderStyle().repeats.kind(), RepeatKind::none);
    EXPECT_TRUE(section.parameterRows(RenderStylePart::repeats).controls().empty());
    section.header(RenderStylePart::repeats).resetButton()->click();
    // The four are the choice of grid, the two column entries and the first reset.
    EXPECT_EQ(steps(), 4) << "a reset that changes nothing records nothing";
}

TEST_F(RepeatStyleEditorTest, TheLayersKindAndTextLimitNothingButTheFill) {
    select({1, 2});
    RenderStyleSection section(editor, selection);
    // Compared with the full list of cases, so a kind added later must appear in the picker too,
    // even with a text layer selected.
    EXPECT_EQ(section.picker(RenderStylePart::repeats).count(), static_cast<int>(platform::allCases<RepeatKind>().size()));
    EXPECT_EQ(section.picker(RenderStylePart::line).count(), static_cast<int>(platform::allCases<LineKind>().size()));
}

}  // namespace
}  // namespace penloom
