/*
 * Edits the render styles of a selection of two layers through one RenderStyleBinding. Reads come
 * from the first selected layer; edit changes a single field in the layers whose kind uses the
 * given parameter type, and the kind setters switch the layers that do not have the kind yet.
 * Field edits stay open until commit or a kind change closes them, so a drag is one undo step. The
 * binding sees a selection only after followSelection.
 */
#include "Penloom/inspector/model/RenderStyleBinding.h"

#include "Penloom/foundation/Localization.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class RenderStyleBindingTest : public testing::Test {
protected:
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    LayerPtr a = document->model().layers[0];
    LayerPtr b = document->model().layers[1];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    RenderStyleBinding binding{editor, selection};

    // Both calls are needed: the first changes the selection, the second makes the binding take it
    // over. The pattern layer comes first, so it is the one that reads show.
    void selectBoth() {
        selection.setSelectedLayerIDs({a->id(), b->id()});
        binding.followSelection();
    }
};

TEST_F(RenderStyleBindingTest, AParameterEditWritesOnlyItsFieldAndOnlyIntoLayersOfTheSameKind) {
    RenderStyle styleA;
    styleA.fill = FillStyle::defaultStyle(FillKind::parallelLines);
    RenderStyle styleB;
    styleB.line = LineStyle::wobble();
    styleB.fill = FillStyle::defaultStyle(FillKind::crosshatch);
    editor.setRenderStyle(a, styleA);
    editor.setRenderStyle(b, styleB);
    selectBoth();
    EXPECT_TRUE(binding.isKindMixed(RenderStylePart::fill));
    // FillParameters belongs to A's parallel lines, while B's crosshatch keeps
    // CrosshatchParameters, so B is passed over although it is selected.
    binding.edit<FillParameters>(RenderStylePart::fill, [](FillParameters& fill) { fill.spacing = 4; });
    binding.commit();
    EXPECT_EQ(a->renderStyle().fill.parameters<FillParameters>()->spacing, 4);
    EXPECT_EQ(b->renderStyle(), styleB);  // keeps its wobble line and its crosshatch
    undoManager.undo();
    EXPECT_EQ(a->renderStyle(), styleA);
}

TEST_F(RenderStyleBindingTest, LayersOfOneKindKeepTheirOtherFields) {
    RenderStyle styleA;
    styleA.fill = FillStyle::defaultStyle(FillKind::crosshatch);
    RenderStyle styleB = styleA;
    // B differs from A in its jitter and its repeats. Both would be lost if an edit copied the
    // first layer's style to the others.
    styleB.fill.parameters<CrosshatchParameters>()->jitter = 0.3;
    styleB.repeats = RepeatStyle::defaultStyle(RepeatKind::grid);
    editor.setRenderStyle(a, styleA);
    editor.setRenderStyle(b, styleB);
    selectBoth();
    // Three writes without a commit between them, as in a drag. Had each been a step, the undo
    // below would stop at an angle of 55.
    for (const double angle : {50.0, 55.0, 60.0})
        binding.edit<CrosshatchParameters>(RenderStylePart::fill,
                                           [angle](CrosshatchParameters& hatch) { hatch.angle = angle; });
    binding.commit();
    const CrosshatchParameters& hatchB = *b->renderStyle().fill.parameters<CrosshatchParameters>();
    EXPECT_EQ(hatchB.angle, 60);
    EXPECT_EQ(hatchB.jitter, 0.3);
    EXPECT_EQ(b->renderStyle().repeats.kind(), RepeatKind::grid);
    undoManager.undo();
    EXPECT_EQ(a->renderStyle(), styleA);
    EXPECT_EQ(b->renderStyle(), styleB);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeStyle");  // the setup's step: the drag was one
}

TEST_F(RenderStyleBindingTest, AKindChangeIsItsOwnStepAndTheCurrentKindChangesNothing) {
    selectBoth();
    // Both layers still have the default style, whose line is plain already, so no step may
    // appear.
    binding.setLineKind(LineKind::plain);
    EXPECT_FALSE(undoManager.canUndo());
    binding.setLineKind(LineKind::wobble);
    EXPECT_EQ(a->renderStyle().line, LineStyle::wobble());
    EXPECT_EQ(b->renderStyle().line, LineStyle::wobble());
    // Stays uncommitted on purpose: the repeat change that follows has to close this edit as a
    // separate step.
    binding.edit<WobbleParameters>(RenderStylePart::line, [](WobbleParameters& wobble) { wobble.amount = 1; });
    binding.setRepeatKind(RepeatKind::radial);
    EXPECT_EQ(binding.repeatKind(), RepeatKind::radial);
    // The undos run backwards through three steps: the radial repeats, then the wobble amount of
    // 1, then the change to a wobble line.
    undoManager.undo();
    EXPECT_EQ(a->renderStyle().repeats.kind(), RepeatKind::none);
    EXPECT_EQ(a->renderStyle().line.parameters<WobbleParameters>()->amount, 1);
    undoManager.undo();
    EXPECT_EQ(a->renderStyle().line, LineStyle::wobble());
    undoManager.undo();
    EXPECT_EQ(a->renderStyle(), RenderStyle{});
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(RenderStyleBindingTest, ALayerWithTheChosenKindKeepsItsParameters) {
    RenderStyle tuned;
    tuned.fill = FillStyle::defaultStyle(FillKind::stipple);
    tuned.fill.parameters<StippleParameters>()->density = 900;
    editor.setRenderStyle(b, tuned);
    selectBoth();
    // The kind is compared layer by layer: A changes and gets the default stipple, while B has it
    // already and keeps its density of 900.
    binding.setFillKind(FillKind::stipple);
    EXPECT_EQ(b->renderStyle(), tuned);
    EXPECT_EQ(a->renderStyle().fill, FillStyle::defaultStyle(FillKind::stipple));
}

TEST_F(RenderStyleBindingTest, ParametersReadFromTheFirstLayerAndNothingSelectedWritesNothing) {
    // Without a selection the binding reports a default style, whose plain line has no wobble
    // parameters, and edits find no layer to write to.
    EXPECT_EQ(binding.style(), RenderStyle{});
    EXPECT_FALSE(binding.parameters<WobbleParameters>(RenderStylePart::line));
    binding.edit<WobbleParameters>(RenderStylePart::line, [](WobbleParameters& wobble) { wobble.amount = 1; });
    binding.commit();
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(RenderStyleBindingTest, EveryKindHasAnEnglishName) {
    // A result equal to the key counts as a missing name. Going through allCases also covers a
    // kind that is added later.
    for (const LineKind kind : platform::allCases<LineKind>())
        EXPECT_NE(localizedString(RenderStyleBinding::nameKey(kind)), RenderStyleBinding::nameKey(kind));
    for (const FillKind kind : platform::allCases<FillKind>())
        EXPECT_NE(localizedString(RenderStyleBinding::nameKey(kind)), RenderStyleBinding::nameKey(kind));
    for (const RepeatKind kind : platform::allCases<RepeatKind>())
        EXPECT_NE(localizedString(RenderStyleBinding::nameKey(kind)), RenderStyleBinding::nameKey(kind));
}

}  // namespace
}  // namespace penloom
