/*
 * Drives the control behind the split section and checks which preview it puts on the layer for a
 * strategy and its parameters. A choice passes from the control to the layer's previewSplit,
 * clamped to what the layer can offer, and never becomes an undo step. Layer changes reach the
 * control through layerChanged, which some tests call by hand and others connect to the layer's
 * signal. Calls to appeared and disappeared bracket the time on screen, outside which nothing is
 * previewed or measured. Tests that depend on background results call settle before reading them.
 */
#include "Penloom/inspector/model/SplitPreviewControl.h"

#include "Penloom/patterns/curves/SpiralConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "tests/support/document/SplitDocument.h"

namespace penloom {
namespace {

using enum SplitStrategy;

// The number of nested copies sets how many outlines there are to split between: five copies allow
// the indices 1 to 4.
LayerAttributes nestedLayer(std::int64_t count) {
    return {.name = "Nest",
            .body = LayerBody::preset(PatternKind::phyllotaxis),
            .renderStyle = {.repeats = RepeatStyle::nested({.count = count})}};
}

// The counter is static and shared by the tests in one process, so a seed's value depends on what
// ran earlier. Tests therefore compare seeds with one another and not with fixed numbers. The
// first call gives 101, and no seed comes twice, which makes a redraw detectable.
std::uint64_t countingSeeds() {
    static std::uint64_t next = 100;
    return ++next;
}

TEST(SplitPreviewControlTest, PreviewsTheChosenStrategyWithItsParameterInTheLayersRange) {
    test::SplitDocument split(nestedLayer(5));
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    // Called by hand since the control is never told here that it appeared.
    control.refreshCachedCounts();
    // Each row gives the value written and the preview expected from it. With five copies an
    // outline index of 9 comes down to 4 and 0 goes up to 1. An interleave cycle is rounded and
    // then kept at 2 or more: 1.4 rounds to 1 and becomes 2, 2.5 becomes 3, and 40 passes
    // unchanged. The strategies that expect no preview do not suit this layer, or are none.
    const struct {
        SplitStrategy strategy;
        std::optional<SplitParameter> parameter;
        double value;
        std::optional<LayerSplitPreview> preview;
    } cases[] = {
        {byPosition, SplitParameter::fraction, 0.5, split::ByPosition{0.5}},
        {byOutline, SplitParameter::outlineSplitIndex, 9, split::ByOutline{4}},
        {byOutline, SplitParameter::outlineSplitIndex, 0, split::ByOutline{1}},
        {moveFill, std::nullopt, 0, split::Decoration{}},
        {interleave, SplitParameter::interleaveCycle, 1.4, split::Interleave{2}},
        {interleave, SplitParameter::interleaveCycle, 2.5, split::Interleave{3}},
        {interleave, SplitParameter::interleaveCycle, 40, split::Interleave{40}},
        {byCityscapeElement, std::nullopt, 0, std::nullopt},
        {bySection, std::nullopt, 0, std::nullopt},
        {byLevel, std::nullopt, 0, std::nullopt},
        {none, std::nullopt, 0, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(platform::caseName(each.strategy)) + " " + std::to_string(each.value));
        control.setStrategy(each.strategy);
        // Strategies without a parameter skip the write; their value in the table is only a
        // filler.
        if (each.parameter)
            control.setParameter(*each.parameter, each.value);
        EXPECT_EQ(split.source->previewSplit(), each.preview);
    }
    EXPECT_FALSE(split.undoManager.canUndo()) << "a preview is no edit";
}

TEST(SplitPreviewControlTest, ARandomSplitDrawsANewSeedEachTimeItIsChosen) {
    TextConfig text;
    text.text = "abcdef";
    test::SplitDocument split({.body = LayerBody(text)});
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    control.setStrategy(random);
    const std::uint64_t first = control.controls().randomSeed;
    // Ten classes are asked for, but the text has six characters, so the preview is limited to
    // six.
    control.setParameter(SplitParameter::randomClassCount, 10);
    // The seed is drawn again until each of the six classes gets a character.
    EXPECT_EQ(split.source->previewSplit(), LayerSplitPreview(split::Interleave{6, control.controls().randomSeed}))
        << "at most the pieces";
    EXPECT_EQ(control.randomClassesDealt().size(), 6u);
    control.setStrategy(byPosition);
    control.setStrategy(random);
    // Choosing another strategy and coming back is what draws the new seed.
    EXPECT_NE(control.controls().randomSeed, first);
    // This parameter plays no part in a random split, so the preview must stay as it was.
    control.setParameter(SplitParameter::cellAreaThreshold, 0.9);
    EXPECT_EQ(split.source->previewSplit(), LayerSplitPreview(split::Interleave{6, control.controls().randomSeed}));
}

TEST(SplitPreviewControlTest, AStrategyTheLayerNoLongerOffersFallsBackToNone) {
    test::SplitDocument split(nestedLayer(5));
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    control.setStrategy(byOutline);
    ASSERT_TRUE(split.source->previewSplit());
    // The default style has no nested repeats, which takes away the outlines that the chosen
    // strategy splits between.
    split.editor->setRenderStyle(split.source, {});
    // No connection forwards the layer's signal in this test, so the change is reported by hand.
    control.layerChanged(LayerChange::renderStyle);
    EXPECT_EQ(control.controls().strategy, none);
    EXPECT_EQ(split.source->previewSplit(), std::nullopt);
}

// Whether the fill draws ink is measured in the background once the layer is drawn, never while it is off screen:
// Move Fill follows a new style or a new figure when that has been measured, and the section hears of it then.
TEST(SplitPreviewControlTest, MoveFillFollowsWhatTheFillDrawsOnceThatIsMeasured) {
    test::SplitDocument split({.body = LayerBody::preset(PatternKind::cellularField)});
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    const platform::Connection forward =
        split.source->changed.connect([&](LayerChange change) { control.layerChanged(change); });
    // Counts the announcements, so the test can tell a changed offer from a measurement that
    // leaves the offer alone.
    int heard = 0;
    const platform::Connection offer = control.offerChanged.connect([&] { ++heard; });
    const auto offersMoveFill = [&] {
        const std::vector<SplitStrategy> offered = control.availableStrategies();
        return std::ranges::find(offered, moveFill) != offered.end();
    };
    control.appeared();
    test::settle();
    EXPECT_FALSE(offersMoveFill()) << "no fill";

    split.editor->setRenderStyle(split.source, {.fill = FillStyle::stipple()});
    // Read before settling on purpose: the new fill must not be offered on the strength of the
    // style alone.
    EXPECT_FALSE(offersMoveFill()) << "not measured yet";
    test::settle();
    EXPECT_TRUE(offersMoveFill()) << "closed cells";
    // One announcement covers both measurements so far, since the first left the offer as it was.
    EXPECT_EQ(heard, 1);
    control.setStrategy(moveFill);

    // A selection that keeps no cell leaves nothing to fill, and the strategy chosen falls back to none.
    split.editor->setInterleaveSelection(split.source, LayerInterleaveSelection{.cycleLength = 1000, .residue = 999});
    test::settle();
    EXPECT_FALSE(offersMoveFill());
    EXPECT_EQ(control.controls().strategy, none);
    EXPECT_EQ(heard, 2);

    control.disappeared();
    // Clearing the selection makes the cells fillable again, but off screen this goes unmeasured;
    // the count moves from 2 to 3 only after the control reappears.
    split.editor->setInterleaveSelection(split.source, std::nullopt);
    test::settle();
    EXPECT_EQ(heard, 2) << "measured only on screen";
    control.appeared();
    test::settle();
    EXPECT_TRUE(offersMoveFill());
    EXPECT_EQ(heard, 3);
}

TEST(SplitPreviewControlTest, ClampsEveryParameterToWhatTheLayerAllows) {
    auto contours = std::make_shared<ContourFieldConfig>();
    // Six levels can be split at thresholds 1 to 5, which is why 9 ends as 5 below and 0 ends as
    // 1.
    contours->levelCount = 6;
    test::SplitDocument split({.body = LayerBody(PatternKind::contourField, contours)});
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    control.setParameter(SplitParameter::interleaveCycle, 40);
    control.setParameter(SplitParameter::levelSplitThreshold, 9);
    control.setParameter(SplitParameter::spiralArmCount, 20);
    control.setParameter(SplitParameter::cellAreaThreshold, 0.9);
    control.setParameter(SplitParameter::sectionSplitIndex, 4);
    // The argument affects the cycle's limit: with 30 a cycle of 40 is cut to 24, while with 1
    // further down the same 40 is left alone.
    control.clampParameters(30);
    EXPECT_EQ(control.controls().interleaveCycle, 24);
    EXPECT_EQ(control.controls().levelSplitThreshold, 5);
    // Parameters that do not apply to this layer are still brought to a fixed value, here from 20
    // to 8, so no stale number waits for a later layer.
    EXPECT_EQ(control.controls().spiralArmCount, 8) << "no phyllotaxis";
    EXPECT_EQ(control.controls().cellAreaThreshold, 0.5) << "no cells";
    EXPECT_EQ(control.controls().sectionSplitIndex, 1) << "no sections";
    control.setParameter(SplitParameter::interleaveCycle, 40);
    control.clampParameters(1);
    EXPECT_EQ(control.controls().interleaveCycle, 40);
    control.setStrategy(byLevel);
    control.setParameter(SplitParameter::levelSplitThreshold, 0);
    EXPECT_EQ(split.source->previewSplit(), LayerSplitPreview(split::ByContourLevel{1}));
}

// A body edited while the layer computes is measured once the layer delivers its new path: here one stroke as before,
// whose fewer turns leave fewer sections to split at.
TEST(SplitPreviewControlTest, ABodyEditedWhileTheLayerComputesIsClampedWhenItsPathArrives) {
    // Builds a new configuration on each call, so the edit below replaces the object instead of
    // changing the one the layer holds.
    const auto spiral = [](double turns) {
        auto config = std::make_shared<SpiralConfig>();
        config->turns = turns;
        return config;
    };
    test::SplitDocument split({.body = LayerBody(PatternKind::spiral, spiral(8))});
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    const platform::Connection forward =
        split.source->changed.connect([&](LayerChange change) { control.layerChanged(change); });
    control.appeared();
    test::settle();
    ASSERT_EQ(control.controls().cachedSubpathCount, 1);
    control.setStrategy(bySection);
    // Eight turns leave room for index 7, so the value is accepted unchanged and has to be cut
    // later.
    control.setParameter(SplitParameter::sectionSplitIndex, 7);
    ASSERT_EQ(control.controls().sectionSplitIndex, 7);

    split.editor->setPatternConfig(split.source, spiral(3));
    test::settle();
    const std::vector<double> sections = split.source->sectionBoundaryFractions();
    // An ASSERT, because the last check reads the second element.
    ASSERT_EQ(sections.size(), 2U);
    // The stroke count is the same before and after, so it cannot serve as the sign that the
    // parameters need clamping again.
    EXPECT_EQ(control.controls().cachedSubpathCount, 1);
    EXPECT_EQ(control.controls().sectionSplitIndex, 2);
    // A section split is previewed as a position split at the boundary's fraction. The index
    // counts from 1, so index 2 reads sections[1].
    EXPECT_EQ(split.source->previewSplit(), LayerSplitPreview(split::ByPosition{sections[1]}));
}

// The section shows one layer at a time: moving to another layer must neither leave the first one's preview on the
// canvas nor hand its strategy and parameters to the next.
TEST(SplitPreviewControlTest, ShowingAnotherLayerClearsTheOldPreviewAndStartsAfresh) {
    test::SplitDocument split(nestedLayer(5));
    const LayerPtr other = split.document->model().layers[0];
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    control.setStrategy(byOutline);
    control.setParameter(SplitParameter::outlineSplitIndex, 3);
    ASSERT_TRUE(split.source->previewSplit());

    // The old layer has to lose its preview here, because the control stops tracking it from now
    // on.
    control.showLayer(other);
    EXPECT_EQ(split.source->previewSplit(), std::nullopt);
    EXPECT_EQ(control.layer(), other);
    EXPECT_EQ(control.controls().strategy, none);
    EXPECT_EQ(control.controls().outlineSplitIndex, 1);
    EXPECT_EQ(other->previewSplit(), std::nullopt);

    control.setStrategy(byPosition);
    // Showing the layer already shown must not start afresh, or the strategy just chosen would be
    // lost.
    control.showLayer(other);
    EXPECT_EQ(control.controls().strategy, byPosition) << "the same layer keeps its controls";
    control.disappeared();
    EXPECT_EQ(other->previewSplit(), std::nullopt);
    // Neither a layer change nor a parameter write may bring the preview back while the section is
    // off screen.
    control.layerChanged(LayerChange::body);
    control.setParameter(SplitParameter::fraction, 0.3);
    EXPECT_EQ(other->previewSplit(), std::nullopt) << "nothing is previewed off screen";
    control.appeared();
    control.setParameter(SplitParameter::fraction, 0.4);
    // The strategy was not set again, so it outlived the time off screen.
    EXPECT_EQ(other->previewSplit(), LayerSplitPreview(split::ByPosition{0.4}));
}

TEST(SplitPreviewControlTest, AResetSuitsTheParametersToTheLayer) {
    test::SplitDocument split(nestedLayer(7));
    SplitPreviewControl control(*split.editor, split.source, countingSeeds);
    control.setStrategy(byOutline);
    control.setParameter(SplitParameter::spiralArmCount, 20);
    control.reset();
    EXPECT_EQ(control.controls().strategy, none);
    // Seven copies allow the indices 1 to 6, and a reset picks 3, unlike the 1 that a newly shown
    // layer starts with above.
    EXPECT_EQ(control.controls().outlineSplitIndex, 3);
    EXPECT_EQ(control.controls().spiralArmCount, 8);
    EXPECT_EQ(control.controls().generationThreshold, 1);
    EXPECT_EQ(split.source->previewSplit(), std::nullopt);
}

}  // namespace
}  // namespace penloom
