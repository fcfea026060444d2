/*
 * Runs the ways of splitting a layer on a small test document and checks the layers, names and
 * undo history that result. `open` builds the document and records its content in `before`; a test
 * then calls the splitter on `source` and reads the layers by index. Index 0 and the last are the
 * untouched neighbours, 1 is the source, and new layers follow it. After a split,
 * `expectOneUndoableStep` goes back to `before` and forward again, which leaves the split in
 * place. The last test compares the ink drawn before and after.
 */
#include "Penloom/document/split/LayerSplitter.h"

#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "tests/support/document/SplitDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// `open` has to come first in a test, since `split` is empty and `splitter` null until then.
// Calling it again within a test starts over with a new document and an empty undo history.
class SplitOperationTest : public testing::Test {
protected:
    /// A document of three layers; the middle one, "Rose", is the one split.
    void open(LayerAttributes attributes) {
        // Set here, over any name the caller gave, because the expected names are built on "Rose".
        attributes.name = "Rose";
        // This replaces the previous document's owner, so the members below must be refreshed
        // right after it: `splitter` is a plain pointer into the object just given up. `before`
        // comes last because `content()` reads through the new `split`.
        split = std::make_unique<test::SplitDocument>(std::move(attributes));
        document = split->document;
        source = split->source;
        splitter = split->splitter.get();
        before = content();
    }
    [[nodiscard]] std::vector<LayerAttributes> content() const { return split->content(); }
    [[nodiscard]] std::vector<std::string> names() const { return split->names(); }
    [[nodiscard]] const LayerAttributes& at(std::size_t index) const {
        // The index is not checked, so a test first makes sure that the split succeeded. The
        // result refers to the layer's own attributes and is no snapshot.
        return document->model().layers[index]->attributes();
    }

    /// One step named "Undo.splitLayer" whose undo brings back `before` and whose redo the split, same layers.
    void expectOneUndoableStep() {
        // The split must be the only undoable step since `open`, because `before` dates from there
        // and one undo has to empty the history. Attributes and layer pointers are both copied
        // before the undo: equal attributes alone would not show that redo restores the same
        // objects.
        const std::vector<LayerAttributes> after = content();
        const std::vector<LayerPtr> afterLayers = document->model().layers;
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(undoManager().canUndo());
        EXPECT_EQ(undoManager().undoActionName(), "Undo.splitLayer");
        undoManager().undo();
        EXPECT_EQ(content(), before);
        EXPECT_FALSE(undoManager().canUndo()) << "a split is one step";
        undoManager().redo();
        EXPECT_EQ(content(), after);
        EXPECT_EQ(document->model().layers, afterLayers) << "redo brings back the same layer objects";
    }
    /// A pattern layer of a configuration.
    template <typename Config>
    static LayerAttributes patternLayer(PatternKind kind, std::shared_ptr<Config> config) {
        // The drawing attributes are set to recognisable values, so that a split that loses one of
        // them differs from `before`. The selection also matters to the doodle test, where it has
        // to stay at residue 1 of 3 while the configuration is divided.
        return {.body = LayerBody(kind, std::move(config)),
                .renderStyle = {.fill = FillStyle::crosshatch()},
                .renderPart = LayerRenderPart::full,
                .bakedShape = {.scale = 0.5, .rotationDegrees = 10},
                .interleaveSelection = LayerInterleaveSelection{.cycleLength = 3, .residue = 1}};
    }
    template <typename Config>
    [[nodiscard]] const Config& configAt(std::size_t index) const {
        // The layer must hold a pattern. A configuration of another type makes the reference cast
        // throw `std::bad_cast`, which fails the test instead of reading the wrong type.
        return dynamic_cast<const Config&>(*document->model().layers[index]->body().pattern()->config);
    }

    /// A new one for each document.
    platform::UndoManager& undoManager() { return split->undoManager; }

    // Owns what `splitter` points to and the undo manager that `undoManager()` returns. Being
    // declared before the other members, it is destroyed after them.
    std::unique_ptr<test::SplitDocument> split;
    std::shared_ptr<PenloomDocument> document;
    LayerPtr source;
    LayerSplitter* splitter = nullptr;
    std::vector<LayerAttributes> before;

    const RenderStyle styled{.fill = FillStyle::crosshatch(), .repeats = RepeatStyle::radial()};
    const LayerInterleaveSelection held{.cycleLength = 2, .residue = 1};
};

TEST_F(SplitOperationTest, APositionSplitCutsThePathRangeAndKeepsWhatTheLayerDrawsWith) {
    open({.renderStyle = styled,
          .plotterSpeed = LayerPlotterSpeed{},
          .pathRange = {0.2, 0.6},
          .renderPart = LayerRenderPart::decoration,
          .bakedShape = {.scale = 0.5, .rotationDegrees = 30},
          .interleaveSelection = held});
    // A cut at either end would leave one side with nothing, so it is refused and no undo step is
    // recorded.
    EXPECT_FALSE(splitter->splitByPosition(source, 0));
    EXPECT_FALSE(splitter->splitByPosition(source, 1));
    EXPECT_FALSE(undoManager().canUndo());

    // The position is a fraction of the range the layer draws, not of the whole path: 0.2 + 0.25 ×
    // (0.6 − 0.2) = 0.3, where the first piece ends and the second begins.
    ASSERT_TRUE(splitter->splitByPosition(source, 0.25));
    EXPECT_THAT(names(), ElementsAre("Before", "Rose a", "Rose b", "After"));
    // The source is shortened in place and stays the same object; only the second piece is a new
    // layer.
    EXPECT_EQ(document->model().layers[1], source);
    const LayerAttributes& cut = at(1);
    const LayerAttributes& made = at(2);
    EXPECT_DOUBLE_EQ(cut.pathRange.lower, 0.2);
    EXPECT_DOUBLE_EQ(cut.pathRange.upper, 0.3);
    EXPECT_DOUBLE_EQ(made.pathRange.lower, 0.3);
    EXPECT_DOUBLE_EQ(made.pathRange.upper, 0.6);
    for (const LayerAttributes* each : {&cut, &made}) {
        EXPECT_EQ(each->renderStyle, styled);
        EXPECT_EQ(each->renderPart, LayerRenderPart::decoration);
        EXPECT_EQ(each->bakedShape, (LayerBakedShape{.scale = 0.5, .rotationDegrees = 30}));
        EXPECT_EQ(each->interleaveSelection, held);
        EXPECT_EQ(each->body, before[1].body);
    }
    // The plotter speed is the exception to what both pieces share: it stays with the source and
    // the new layer starts without one.
    EXPECT_TRUE(cut.plotterSpeed);
    EXPECT_FALSE(made.plotterSpeed);
    EXPECT_NE(made.id, cut.id);
    expectOneUndoableStep();
}

TEST_F(SplitOperationTest, ASplitAtEverySectionGivesOneLayerPerPieceInOneStep) {
    open({});
    // The cuts are given out of order on purpose: the pieces still come out in path order. Three
    // cuts make four pieces, of which the source keeps the first.
    ASSERT_TRUE(splitter->splitAllSections(source, {0.75, 0.25, 0.5}));
    EXPECT_THAT(names(), ElementsAre("Before", "Rose a", "Rose b", "Rose c", "Rose d", "After"));
    const std::pair<double, double> pieces[] = {{0, 0.25}, {0.25, 0.5}, {0.5, 0.75}, {0.75, 1}};
    // Quarters are exact in binary, so the ranges can be compared for equality here.
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_EQ(at(1 + j).pathRange, (LayerPathRange{pieces[j].first, pieces[j].second})) << j;
    expectOneUndoableStep();
    // Cuts at the two ends divide nothing, so a list of only those is refused.
    EXPECT_FALSE(splitter->splitAllSections(source, {0, 1}));
}

TEST_F(SplitOperationTest, ATwoWayOutlineSplitKeepsTheNestAndDividesItsCopies) {
    // Scale, rotation and origin are all given, since each copy's place in the nest depends on
    // them; a split may change nothing but the range of copies.
    const NestedOutlinesParameters nest{.count = 5, .scale = 0.8, .rotation = 10, .originX = 0.3, .originY = 0.2};
    open({.renderStyle = {.line = LineStyle::wobble(),
                          .fill = FillStyle::stipple(),
                          .repeats = RepeatStyle::nested(nest)},
          .bakedShape = {.scale = 0.5, .rotationDegrees = 5},
          .interleaveSelection = held});
    // The index names the first copy that moves: of copies 0 to 4, the source keeps 0 and 1 and
    // the new layer takes 2 to 4.
    ASSERT_TRUE(splitter->splitByOutline(source, 2));
    const struct {
        std::size_t layer;
        CopyIndexRange copies;
    } layers[] = {{1, {0, 1}}, {2, {2, 4}}};
    for (const auto& each : layers) {
        NestedOutlinesParameters drawn = nest;
        drawn.indexRange = each.copies;
        EXPECT_EQ(at(each.layer).renderStyle.repeats, RepeatStyle::nested(drawn)) << each.layer;
        EXPECT_EQ(at(each.layer).renderStyle.line, LineStyle::wobble());
        EXPECT_EQ(at(each.layer).renderStyle.fill, FillStyle::stipple());
        EXPECT_EQ(at(each.layer).bakedShape, (LayerBakedShape{.scale = 0.5, .rotationDegrees = 5}));
        EXPECT_EQ(at(each.layer).interleaveSelection, held);
    }
    expectOneUndoableStep();
}

// The first copy to move is held between the second and the last copy drawn, so that both layers
// keep at least one. With five copies, index 0 acts as 1 and index 9 as 4, while 2.5 goes up to 3.
// A held range of 2 to 9 first shrinks to the copies that exist, 2 to 4, so index 7 moves copy 4
// alone.
TEST_F(SplitOperationTest, AnOutlineSplitHoldsItsIndexToTheCopiesDrawn) {
    const struct {
        std::optional<CopyIndexRange> drawn;
        double index;
        CopyIndexRange kept;
        CopyIndexRange moved;
    } cases[] = {
        {std::nullopt, 0, {0, 0}, {1, 4}},
        {std::nullopt, 9, {0, 3}, {4, 4}},
        {std::nullopt, 2.5, {0, 2}, {3, 4}},
        {CopyIndexRange{1, 3}, 1, {1, 1}, {2, 3}},
        {CopyIndexRange{2, 9}, 7, {2, 3}, {4, 4}},
    };
    for (const auto& each : cases) {
        // A new document for each row, because the split before it has already narrowed the
        // source's range.
        open({.renderStyle = {.repeats = RepeatStyle::nested({.count = 5, .indexRange = each.drawn})}});
        ASSERT_TRUE(splitter->splitByOutline(source, each.index));
        EXPECT_EQ(at(1).renderStyle.repeats.parameters<NestedOutlinesParameters>()->indexRange, each.kept)
            << each.index;
        EXPECT_EQ(at(2).renderStyle.repeats.parameters<NestedOutlinesParameters>()->indexRange, each.moved)
            << each.index;
    }
    // Fewer than two copies drawn leave nothing to split.
    for (const RepeatStyle& style : {RepeatStyle::nested({.count = 1}), RepeatStyle::radial(),
                                     RepeatStyle::nested({.count = 5, .indexRange = CopyIndexRange{4, 9}})}) {
        // The range 4 to 9 belongs here because only copy 4 of the five exists, and radial repeats
        // have no nested copies to divide.
        open({.renderStyle = {.repeats = style}});
        EXPECT_FALSE(splitter->splitByOutline(source, 1));
        EXPECT_FALSE(splitter->splitAllOutlines(source));
    }
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(SplitOperationTest, OneLayerPerOutlineDrawsOneCopyEachAndKeepsTheBakedShape) {
    // The range leaves out copy 0, so the number of layers must follow the copies drawn, four, and
    // not the count of five.
    const NestedOutlinesParameters nest{.count = 5, .scale = 0.9, .rotation = 15, .indexRange = {{1, 4}}};
    open({.renderStyle = {.fill = FillStyle::stipple(), .repeats = RepeatStyle::nested(nest)},
          .bakedShape = {.scale = 0.5, .rotationDegrees = 0}});
    ASSERT_TRUE(splitter->splitAllOutlines(source));
    EXPECT_THAT(names(), ElementsAre("Before", "Rose a", "Rose b", "Rose c", "Rose d", "After"));
    for (std::int64_t j = 0; j < 4; ++j) {
        NestedOutlinesParameters drawn = nest;
        // Layer j draws copy j + 1, counted in the full nest. The count stays at five and only the
        // range shrinks to one copy.
        drawn.indexRange = CopyIndexRange{j + 1, j + 1};
        EXPECT_EQ(at(1 + j).renderStyle,
                  (RenderStyle{.fill = FillStyle::stipple(), .repeats = RepeatStyle::nested(drawn)}))
            << j;
        EXPECT_EQ(at(1 + j).bakedShape, (LayerBakedShape{.scale = 0.5, .rotationDegrees = 0})) << j;
    }
    expectOneUndoableStep();
}

TEST_F(SplitOperationTest, MovingTheFillLeavesTheOutlineAndGivesTheNewLayerTheFillAlone) {
    // A selection that keeps the closed curve, so that the fill has something to fill.
    const LayerInterleaveSelection curve{.cycleLength = 2, .residue = 0};
    open({.renderStyle = {.fill = FillStyle::crosshatch(), .repeats = RepeatStyle::grid()},
          .bakedShape = {.scale = 0.7, .rotationDegrees = 20},
          .interleaveSelection = curve});
    ASSERT_TRUE(splitter->moveFill(source));
    // Both keep the styling, each drawing its part of the filled drawing.
    EXPECT_EQ(at(1).renderStyle, before[1].renderStyle);
    // The division is recorded in the render part alone. The source draws the outline and the new
    // layer the fill, while the fill style stays on both.
    EXPECT_EQ(at(1).renderPart, LayerRenderPart::outline);
    EXPECT_EQ(at(2).renderStyle, before[1].renderStyle);
    EXPECT_EQ(at(2).renderPart, LayerRenderPart::fill);
    EXPECT_EQ(at(2).bakedShape, before[1].bakedShape);
    EXPECT_EQ(at(2).interleaveSelection, curve);
    expectOneUndoableStep();

    open({});
    EXPECT_FALSE(splitter->moveFill(source));
    EXPECT_FALSE(undoManager().canUndo());
    // A layer that draws a part of its filled drawing has no fill to move away from an outline.
    for (const LayerRenderPart part : {LayerRenderPart::decoration, LayerRenderPart::outline, LayerRenderPart::fill}) {
        // The fill and the selection are those of a layer whose fill can be moved, which leaves
        // the render part as the reason for the refusal.
        open({.renderStyle = {.fill = FillStyle::crosshatch()}, .renderPart = part, .interleaveSelection = curve});
        EXPECT_FALSE(splitter->moveFill(source)) << platform::caseName(part);
        EXPECT_FALSE(undoManager().canUndo());
    }
}

TEST_F(SplitOperationTest, ASourceThatIsNotInTheDocumentIsNotSplit) {
    open({});
    const auto stray = std::make_shared<Layer>(LayerAttributes{.name = "Stray"});
    // 0.5 is a position that a layer of the document would accept, so the refusal comes from the
    // layer being a stranger to it.
    EXPECT_FALSE(splitter->splitByPosition(stray, 0.5));
    EXPECT_EQ(content(), before);
    EXPECT_FALSE(undoManager().canUndo());
}

// The cut is held so that each side keeps a level. Of levels 0 to 4, a threshold of 2.5 gives 0 to
// 2 and 3 to 4, and a threshold of 7 still leaves level 4 for the new layer. A held range of 3 to
// 4 moves a threshold of 1 up to between those two. A single level cannot be cut.
TEST_F(SplitOperationTest, ContourLevelsAreCutWithinTheLevelsTheSourceDraws) {
    const struct {
        int levelCount;
        std::optional<platform::ClosedRange<std::int64_t>> held;
        double threshold;
        std::optional<std::pair<std::int64_t, std::int64_t>> cut;  ///< The source's last level, the new layer's first.
    } cases[] = {
        {5, std::nullopt, 2.5, std::pair<std::int64_t, std::int64_t>{2, 3}},
        {2, std::nullopt, 0.4, std::pair<std::int64_t, std::int64_t>{0, 1}},
        {5, std::nullopt, 7, std::pair<std::int64_t, std::int64_t>{3, 4}},
        {5, platform::ClosedRange<std::int64_t>{3, 4}, 1, std::pair<std::int64_t, std::int64_t>{3, 4}},
        {5, platform::ClosedRange<std::int64_t>{4, 4}, 1, std::nullopt},
        {1, std::nullopt, 1, std::nullopt},
    };
    for (const auto& each : cases) {
        // Each case gets its own configuration, as the layer shares the object it is given. The
        // pointer kept here also supplies the seed that the new layer is compared with further
        // down.
        auto config = std::make_shared<ContourFieldConfig>();
        config->levelCount = each.levelCount;
        config->levelIndexRange = each.held;
        open(patternLayer(PatternKind::contourField, config));
        // The outer ends of the two new ranges are those the source drew before: the held range,
        // or every level from 0 to the count less one.
        const std::int64_t lo = each.held ? each.held->lower : 0;
        const std::int64_t hi = each.held ? each.held->upper : each.levelCount - 1;
        ASSERT_EQ(splitter->splitByLevel(source, each.threshold), each.cut.has_value()) << each.threshold;
        if (!each.cut) {
            EXPECT_FALSE(undoManager().canUndo());
            continue;
        }
        EXPECT_EQ(configAt<ContourFieldConfig>(1).levelIndexRange,
                  (platform::ClosedRange<std::int64_t>{lo, each.cut->first}));
        EXPECT_EQ(configAt<ContourFieldConfig>(2).levelIndexRange,
                  (platform::ClosedRange<std::int64_t>{each.cut->second, hi}));
        EXPECT_EQ(at(2).bakedShape, before[1].bakedShape);
        EXPECT_EQ(at(2).interleaveSelection, before[1].interleaveSelection);
        EXPECT_EQ(at(2).renderStyle, before[1].renderStyle);
        EXPECT_EQ(configAt<ContourFieldConfig>(2).seed, config->seed);
        expectOneUndoableStep();
    }
}

TEST_F(SplitOperationTest, FractionScalesAreCutBetweenFivePercentAndNinetyFivePercentOfTheHeldRange) {
    using Range = platform::ClosedRange<double>;
    const struct {
        double threshold;
        std::optional<Range> held;
        std::optional<double> cut;
    } cases[] = {
        {0.5, std::nullopt, 0.5},           {0.02, std::nullopt, 0.05}, {0.97, std::nullopt, 0.95},
        {0.5, Range{0.5, 1}, std::nullopt}, {0.7, Range{0.5, 1}, 0.7},
    };
    for (const auto& each : cases) {
        auto cells = std::make_shared<CellularFieldConfig>();
        cells->cellAreaRange = each.held;
        open(patternLayer(PatternKind::cellularField, cells));
        ASSERT_EQ(splitter->splitByCellArea(source, each.threshold), each.cut.has_value()) << each.threshold;
        const Range range = each.held.value_or(Range{0, 1});
        if (each.cut) {
            // Both ranges contain the cut value itself as a bound, unlike the whole-number ranges
            // of levels and copies, where the second starts one higher.
            EXPECT_EQ(configAt<CellularFieldConfig>(1).cellAreaRange, (Range{range.lower, *each.cut}));
            EXPECT_EQ(configAt<CellularFieldConfig>(2).cellAreaRange, (Range{*each.cut, range.upper}));
            expectOneUndoableStep();
        }

        // The same rows run against the packing, so cell areas and radius ranks have to keep to
        // the same limits.
        auto packing = std::make_shared<GeometricPackingConfig>();
        packing->radiusRankRange = each.held;
        open(patternLayer(PatternKind::geometricPacking, packing));
        ASSERT_EQ(splitter->splitByPackingSize(source, each.threshold), each.cut.has_value()) << each.threshold;
        if (each.cut) {
            EXPECT_EQ(configAt<GeometricPackingConfig>(1).radiusRankRange, (Range{range.lower, *each.cut}));
            EXPECT_EQ(configAt<GeometricPackingConfig>(2).radiusRankRange, (Range{*each.cut, range.upper}));
            expectOneUndoableStep();
        }
    }
}

TEST_F(SplitOperationTest, TilesAreSplitByOrientationOnlyOnce) {
    open(patternLayer(PatternKind::truchet, std::make_shared<TruchetConfig>()));
    ASSERT_TRUE(splitter->splitByTileOrientation(source));
    EXPECT_EQ(configAt<TruchetConfig>(1).orientationFilter, 0);
    EXPECT_EQ(configAt<TruchetConfig>(2).orientationFilter, 1);
    expectOneUndoableStep();
    // This layer already draws only orientation 1, so there is no second orientation left to give
    // away.
    EXPECT_FALSE(splitter->splitByTileOrientation(document->model().layers[2]));
}

TEST_F(SplitOperationTest, GenerationsAreCutBelowTheDeepestNesting) {
    using Range = platform::ClosedRange<std::int64_t>;
    open(patternLayer(PatternKind::lSystem, std::make_shared<LSystemConfig>()));
    EXPECT_FALSE(splitter->splitByGeneration(source, 1, 1));
    // The 5 lies beyond the deepest level, 2, and the cut falls at 1: the source keeps depth 0 and
    // the new layer gets 1 to 2. With a deepest level of 1, as above, the split is refused.
    ASSERT_TRUE(splitter->splitByGeneration(source, 5, 2));
    EXPECT_EQ(configAt<LSystemConfig>(1).bracketDepthRange, (Range{0, 0}));
    EXPECT_EQ(configAt<LSystemConfig>(2).bracketDepthRange, (Range{1, 2}));
    expectOneUndoableStep();

    // Depths 1 and 2 can only be parted between them, so the threshold of 0 ends up there.
    // `expectOneUndoableStep` does not fit after this second split: the history now holds two
    // steps, and one undo would not lead back to `before`.
    ASSERT_TRUE(splitter->splitByGeneration(document->model().layers[2], 0, 2));
    EXPECT_EQ(configAt<LSystemConfig>(2).bracketDepthRange, (Range{1, 1}));
    EXPECT_EQ(configAt<LSystemConfig>(3).bracketDepthRange, (Range{2, 2}));
    EXPECT_EQ(configAt<LSystemConfig>(1).bracketDepthRange, (Range{0, 0})) << "the sibling keeps its own copy";
}

TEST_F(SplitOperationTest, AClassSplitGivesEachLayerOneClassAndKeepsWhatTheLayerDrawsWith) {
    open({.body = LayerBody::calibration(),
          .renderStyle = styled,
          .pathRange = {0.1, 0.7},
          .renderPart = LayerRenderPart::decoration,
          .bakedShape = {.scale = 0.5, .rotationDegrees = 30}});
    // One class would be the layer itself, so at least two are needed.
    EXPECT_FALSE(splitter->splitIntoClasses(source, 1, std::nullopt));
    ASSERT_TRUE(splitter->splitIntoClasses(source, 3, 7));
    EXPECT_THAT(names(), ElementsAre("Before", "Rose a", "Rose b", "Rose c", "After"));
    // The source takes class 0 and the new layers the classes after it. All three must carry the
    // same cycle and seed: only then do their residues divide one and the same draw, with no
    // element left out or drawn twice.
    for (std::int64_t c = 0; c < 3; ++c) {
        const LayerAttributes& layer = at(1 + static_cast<std::size_t>(c));
        EXPECT_EQ(layer.interleaveSelection,
                  (LayerInterleaveSelection{.cycleLength = 3, .residue = c, .randomSeed = 7}));
        EXPECT_EQ(layer.renderStyle, styled);
        EXPECT_EQ(layer.pathRange, (LayerPathRange{0.1, 0.7}));
        EXPECT_EQ(layer.renderPart, LayerRenderPart::decoration);
        EXPECT_EQ(layer.bakedShape, (LayerBakedShape{.scale = 0.5, .rotationDegrees = 30}));
    }
    expectOneUndoableStep();
}

TEST_F(SplitOperationTest, SplittingAClassAgainDealsOnlyTheElementsItKeeps) {
    // Of a cycle of 3, residue 1 keeps elements 1, 4, 7, 10, ...; dealt in turn into 2 classes, those are
    // 1, 7, 13, ... (residue 1 of 6) and 4, 10, 16, ... (residue 4 of 6).
    open({.body = LayerBody::calibration(),
          .interleaveSelection = LayerInterleaveSelection{.cycleLength = 3, .residue = 1}});
    // The new cycle is the product 3 × 2 = 6, and class c gets residue 1 + 3c, which gives 1 and
    // 4.
    ASSERT_TRUE(splitter->splitIntoClasses(source, 2, std::nullopt));
    EXPECT_EQ(at(1).interleaveSelection, (LayerInterleaveSelection{.cycleLength = 6, .residue = 1}));
    EXPECT_EQ(at(2).interleaveSelection, (LayerInterleaveSelection{.cycleLength = 6, .residue = 4}));
    expectOneUndoableStep();

    EXPECT_FALSE(splitter->splitIntoClasses(source, 2, 5)) << "a seeded draw among a held class has no one class";
    // The other way round: here the held class is the seeded one, and even a split without a seed
    // is refused, since its elements follow no regular step that a longer cycle could describe.
    open({.body = LayerBody::calibration(),
          .interleaveSelection = LayerInterleaveSelection{.cycleLength = 2, .residue = 0, .randomSeed = 9}});
    EXPECT_FALSE(splitter->splitIntoClasses(source, 2, std::nullopt));
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(SplitOperationTest, AClassSplitOfDoodlesOrTextIsRecordedInTheirConfiguration) {
    auto doodles = std::make_shared<DoodlesConfig>();
    // The layer starts as class 1 of 2. Dividing it by three gives 6 classes, and class c gets
    // residue 1 + 2c, hence 1, 3 and 5, by the same arithmetic as for a selection.
    doodles->splitClassCount = 2;
    doodles->splitResidue = 1;
    open(patternLayer(PatternKind::doodles, doodles));
    ASSERT_TRUE(splitter->splitIntoClasses(source, 3, std::nullopt));
    const std::int64_t residues[] = {1, 3, 5};
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(configAt<DoodlesConfig>(1 + c).splitClassCount, 6);
        EXPECT_EQ(configAt<DoodlesConfig>(1 + c).splitResidue, residues[c]);
        EXPECT_EQ(at(1 + c).interleaveSelection, before[1].interleaveSelection) << "the selection stays as it was";
    }
    expectOneUndoableStep();

    TextConfig text;
    text.text = "abc";
    open({.body = LayerBody(text)});
    // The text starts undivided, so the counts are those asked for, and the seed goes into the
    // text's configuration along with them.
    ASSERT_TRUE(splitter->splitIntoClasses(source, 2, 4));
    EXPECT_EQ(at(1).body.text()->splitClassCount, 2);
    EXPECT_EQ(at(2).body.text()->splitResidue, 1);
    EXPECT_EQ(at(2).body.text()->splitRandomSeed, 4u);
    expectOneUndoableStep();
}

/// The ink of what a layer draws once its geometry has settled.
double drawnInk(const Layer& layer) {
    const platform::Rect area{0, 0, 400, 400};
    // The path counts only if the layer is no longer working after the call that returned it;
    // otherwise the loop lets the work settle and asks again. This keeps an unfinished path from
    // being measured.
    for (;; test::settle())
        if (const SharedPath path = layer.visiblePath(area, area.center()); !layer.isWorking())
            return test::inkLength(*path);
}

TEST_F(SplitOperationTest, TheSplitLayersTogetherDrawWhatTheSourceDrew) {
    // Closed, so that the fill's regions are the path itself.
    const auto fixed = std::make_shared<test::FixedPattern>(test::rectanglePath({0, 0, 10, 9}));
    const LayerAttributes drawing{
        .body = fixed->body(), .renderStyle = {.fill = FillStyle::crosshatch()}, .pathRange = {0.1, 0.9}};
    // The lambdas capture the fixture, not the splitter or source of the moment, so each uses the
    // document that the loop has opened just before calling it.
    const std::function<bool()> splits[] = {
        [this] { return splitter->splitByPosition(source, 0.35); },
        [this] {
            return splitter->splitAllSections(source, {0.2, 0.5, 0.8});
        },
        [this] { return splitter->moveFill(source); },
    };
    for (std::size_t index = 0; index < std::size(splits); ++index) {
        LayerAttributes layer = drawing;
        // The range trims outline and fill as one path, which two layers cannot repeat.
        if (index == 2)
            layer.pathRange = {};
        open(layer);
        // Measured before the split, because the split changes the source in place. The check
        // below keeps two empty drawings from passing as equal.
        const double whole = drawnInk(*source);
        ASSERT_GT(whole, 0);
        ASSERT_TRUE(splits[index]());
        double pieces = 0;
        // Runs over the source and its new layers, leaving out the first and last layer of the
        // document, whose ink is not part of `whole`.
        for (std::size_t layer = 1; layer + 1 < document->model().layers.size(); ++layer)
            pieces += drawnInk(*document->model().layers[layer]);
        // The tolerance grows with the length, as cutting a path at fractions and adding up the
        // pieces brings rounding errors.
        EXPECT_NEAR(pieces, whole, 1e-6 * whole) << index;
    }
}

}  // namespace
}  // namespace penloom
