/*
 * Checks that the paths a layer shows as a preview of a split match what the layers made by that
 * split would draw. Interleave classes come from splitPreviewPaths, which answers at once with
 * what it has, so a test asks, lets the main loop settle and asks again. The other splits go
 * through computeSplitPreviewPaths, which returns its path directly. Expected paths are mostly
 * built on a second route: the split is written into the layer attributes, the pattern's config or
 * its engine, and that is drawn for the same area. Thresholds that would leave one side of the
 * split without content are expected to show an empty path.
 */
#include "Penloom/document/pipeline/EngineStage.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/engines/simulation/ContourFieldEngine.h"
#include "Penloom/engines/tilings/TruchetEngine.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/EditableLayer.h"
#include "tests/support/document/LayerFixtures.h"

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using platform::Rect;
using test::FixedPattern;
using test::rectNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kPreviewArea{0, 0, 100, 100};
// Layer offsets are in millimetres, so 10 pt becomes about 3.53 mm. Because the shift isn't zero,
// a preview that forgets the layer transform can't match its expected path.
const LayerTransform kTenPointsRight{.offset = {millimetersFromPoints(10), 0}};

// The first call is there to start the computation, and its result is dropped because it may be
// empty or hold the classes from before an edit. After the main loop settles, the second call with
// the same classes and area reads the finished paths, which are copied out so that they outlive a
// temporary layer.
std::vector<Path> settledClasses(const Layer& layer, const split::Interleave& classes) {
    std::ignore = layer.splitPreviewPaths(classes, kPreviewArea);
    test::settle();
    return *layer.splitPreviewPaths(classes, kPreviewArea);
}

// Builds a fresh layer for each call, so no state carries over between previews. The layer's own
// path is settled first, and the preview is then computed from a layer that has already drawn
// itself.
Path highlight(const LayerAttributes& attributes, const LayerSplitPreview& preview) {
    const Layer layer(attributes);
    test::settledPath(layer, kPreviewArea);
    return layer.computeSplitPreviewPaths(preview, kPreviewArea);
}

// Gives the y of the first vertex of each subpath in drawing order. As rung k of the fixture lies
// at y = k, the heights tell which rungs a path holds and in what order. Every subpath must have a
// vertex, since front() is taken unchecked.
std::vector<double> rungHeights(const Path& path) {
    std::vector<double> heights;
    for (const test::Points& rung : test::subpathVertices(path))
        heights.push_back(rung.front().y);
    return heights;
}

TEST(SplitPreviewTest, SubpathsAreDealtInTurnFromOneRunOfTheEngine) {
    const FixedPattern pattern(test::rungs(7));
    // The layer is itself one half of an interleave, yet the classes below hold heights 0 to 6:
    // the preview deals the whole drawing, not the share that this layer shows.
    const Layer layer({.body = pattern.body(), .interleaveSelection = {{2, 0}}});
    // A cycle of one class splits nothing, so the answer is an empty list and no work is started.
    EXPECT_THAT(*layer.splitPreviewPaths({1}, kPreviewArea), IsEmpty());
    EXPECT_FALSE(layer.isWorking());

    const auto classes = settledClasses(layer, {3});
    ASSERT_EQ(classes.size(), 3u);
    // Rung k goes to class k mod 3: 0, 3 and 6 to the first, 1 and 4 to the second, 2 and 5 to the
    // third.
    EXPECT_THAT(rungHeights(classes[0]), ElementsAre(0, 3, 6));
    EXPECT_THAT(rungHeights(classes[1]), ElementsAre(1, 4));
    EXPECT_THAT(rungHeights(classes[2]), ElementsAre(2, 5));
    // The three classes share a single run of the engine. A run for each class would leave 3 here.
    EXPECT_EQ(*pattern.runs, 1);
}

// Combines a transform, grid repeats, a baked shape and a seeded deal, so a class that skips one
// of these steps, or takes them in another order, differs from the rendered path. The comparison
// is exact, with no tolerance.
TEST(SplitPreviewTest, EachClassIsWhatTheSplitLayerWouldDraw) {
    LayerAttributes attributes{.body = FixedPattern(test::rungs(20)).body(),
                               .transform = {2, 30, {1, 2}},
                               .renderStyle = {.repeats = RepeatStyle::grid()},
                               .bakedShape = {0.5, 10}};
    const auto classes = settledClasses(Layer(attributes), {3, 42});
    ASSERT_EQ(classes.size(), 3u);
    for (int residue = 0; residue < 3; ++residue) {
        // The same cycle length and seed as the preview, with the residue picking the class. With
        // another seed the subpaths could be dealt differently.
        attributes.interleaveSelection = {3, residue, 42};
        EXPECT_EQ(classes[residue], computeRenderedPath(attributes, kPreviewArea));
    }
}

// Three columns by two rows make 6 pieces, so two classes get 3 each. Each piece must be one
// closed subpath, which is why both the subpaths and the close verbs are counted.
TEST(SplitPreviewTest, AJigsawIsDealtByWholePieces) {
    auto jigsaw = std::make_shared<JigsawConfig>();
    jigsaw->columns = 3;
    jigsaw->rows = 2;
    const LayerAttributes attributes{.body = LayerBody(PatternKind::jigsaw, jigsaw)};
    const auto classes = settledClasses(Layer(attributes), {2});
    ASSERT_EQ(classes.size(), 2u);
    // Closed outlines of the pieces of each class, as each split layer draws them.
    for (const std::int64_t residue : {0, 1}) {
        // A copy is changed rather than the shared config, which the whole layer's body also
        // refers to.
        auto part = std::make_shared<JigsawConfig>(*jigsaw);
        part->splitClassCount = 2;
        part->splitResidue = residue;
        const LayerAttributes split{.body = LayerBody(PatternKind::jigsaw, part)};
        EXPECT_EQ(classes[static_cast<std::size_t>(residue)], computeRenderedPath(split, kPreviewArea));
        EXPECT_EQ(classes[static_cast<std::size_t>(residue)].subpathCount(), 3u);
        EXPECT_EQ(test::verbCount(classes[static_cast<std::size_t>(residue)], platform::PathVerb::close), 3u);
    }
}

// The first H must end before the second begins. If strokes were dealt in turn instead of glyphs,
// both classes would hold strokes of both letters and their boxes would overlap.
TEST(SplitPreviewTest, ATextIsDealtByGlyphs) {
    TextConfig text;
    text.text = "HH";  // Several strokes to a glyph.
    const auto classes = settledClasses(Layer({.body = text}), {2});
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_LT(classes[0].boundingBox().maxX(), classes[1].boundingBox().minX());
}

TEST(SplitPreviewTest, ADoodlesLayerGivesEachClassItsOwnDoodles) {
    DoodlesConfig doodles;
    doodles.columns = 5;
    doodles.rows = 4;
    doodles.density = 0.8;
    doodles.seed = 11;
    const LayerBody whole(PatternKind::doodles, std::make_shared<DoodlesConfig>(doodles));
    const std::size_t strokes = computeRenderedPath({.body = whole}, kPreviewArea).subpathCount();
    // Runs once without a seed and once with seed 9, as the doodles must be divided the same way
    // by preview and split layer in both cases.
    for (const std::optional<std::uint64_t> seed : {std::optional<std::uint64_t>{}, std::optional<std::uint64_t>{9}}) {
        const auto classes = settledClasses(Layer({.body = whole}), {3, seed});
        ASSERT_EQ(classes.size(), 3u);
        std::size_t dealt = 0;
        for (std::int64_t residue = 0; residue < 3; ++residue) {
            DoodlesConfig member = doodles;
            member.splitClassCount = 3;
            member.splitResidue = residue;
            // This seed governs the split and is separate from the config's own seed, which stays
            // 11 so that the underlying drawing is unchanged.
            member.splitRandomSeed = seed;
            const LayerBody body(PatternKind::doodles, std::make_shared<DoodlesConfig>(member));
            EXPECT_FALSE(classes[residue].isEmpty());
            EXPECT_EQ(classes[residue], computeRenderedPath({.body = body}, kPreviewArea));
            dealt += classes[residue].subpathCount();
        }
        // The stroke counts of the three classes must add up to that of the undivided drawing,
        // which catches strokes that are lost or dealt twice.
        EXPECT_EQ(dealt, strokes);
    }
}

TEST(SplitPreviewTest, TheOldClassesShowUntilThoseOfAnEditArrive) {
    test::EditableLayer layer({.body = FixedPattern(test::rungs(4)).body()});
    const auto before = settledClasses(layer, {2});
    // 10 pt to the right, to the hundredth of a millimetre that the layer keeps.
    layer.setTransform(kTenPointsRight);
    // Straight after the edit the previous classes are still returned, unmoved, so the preview
    // doesn't go blank while the new ones are computed.
    EXPECT_EQ(*layer.splitPreviewPaths({2}, kPreviewArea), before);
    // Class 0 holds rungs 0 and 2, hence a box 2 pt high. Its left edge is 3.53 mm, about 10.006
    // pt, rather than exactly 10.
    EXPECT_THAT(settledClasses(layer, {2}).at(0).boundingBox(), rectNear({pointsFromMillimeters(3.53), 0, 10, 2}));
}

// Half of four equal rungs leaves rungs 2 and 3. A position below 0 shows the whole path, and one
// above 1 shows nothing.
TEST(SplitPreviewTest, ByPositionShowsTheRestOfThePath) {
    const LayerAttributes layer{.body = FixedPattern(test::rungs(4)).body()};
    EXPECT_THAT(rungHeights(highlight(layer, split::ByPosition{0.5})), ElementsAre(2, 3));
    EXPECT_THAT(rungHeights(highlight(layer, split::ByPosition{-0.2})), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(highlight(layer, split::ByPosition{1.5}).isEmpty());
}

// The inner copies turn about the nest's origin, 0.3 of the baked square's 80 pt right of its centre: copies 2 and 3
// span 28...48 by 10...30 before the transform moves them 10 pt right.
TEST(SplitPreviewTest, ByOutlineShowsTheInnerOutlinesWhereTheNestDrawsThemUnfilled) {
    const LayerAttributes layer{
        .body = FixedPattern(test::rectanglePath({0, 0, 40, 40})).body(),
        .transform = kTenPointsRight,
        .renderStyle = {.fill = FillStyle::crosshatch(),
                        .repeats = RepeatStyle::nested({.count = 4, .scale = 0.5, .originX = 0.3})},
        .bakedShape = {2, 0}};
    // Copies count from 0 and halve each time: copy 2 is 80 × 0.25 = 20 pt wide, and copy 3, 10 pt
    // wide, lies within it. The box is therefore that of copy 2, with its left edge at 28 + 10 =
    // 38. Crosshatch lines would raise the count above 2.
    const Path inner = highlight(layer, split::ByOutline{2});
    EXPECT_EQ(inner.subpathCount(), 2u);
    EXPECT_THAT(inner.boundingBox(), rectNear({38, 10, 20, 20}));
    // Neither end splits the four copies: from 0 on there would be no outer outline left, and from
    // 4 on no inner one.
    EXPECT_TRUE(highlight(layer, split::ByOutline{0}).isEmpty());
    EXPECT_TRUE(highlight(layer, split::ByOutline{4}).isEmpty());
}

TEST(SplitPreviewTest, DecorationShowsTheFillAlone) {
    LayerAttributes layer{.body = FixedPattern(test::rectanglePath({0, 0, 40, 40})).body(),
                          .transform = kTenPointsRight,
                          .renderStyle = {.fill = FillStyle::crosshatch(), .repeats = RepeatStyle::grid()}};
    const Path fill = highlight(layer, split::Decoration{});
    // Changed after the preview is taken, so the highlight comes from the complete layer and the
    // expected path from the part alone.
    layer.renderPart = LayerRenderPart::decoration;
    EXPECT_FALSE(fill.isEmpty());
    EXPECT_EQ(fill, computeRenderedPath(layer, kPreviewArea));
}

// Move Fill's highlight is what the fill layer will draw, where it will draw it: on a fitted pattern's Position half
// the dots of that half, fitted as the whole drawing is, not the fill of all of it before the fit.
TEST(SplitPreviewTest, DecorationShowsWhatTheFillLayerWillDraw) {
    // A lower bound of 0 keeps the whole path and 0.5 its second half, so the fill is compared
    // both with and without a cut.
    for (const double lower : {0.0, 0.5}) {
        SCOPED_TRACE(lower);
        LayerAttributes layer{.body = LayerBody::preset(PatternKind::trochoid, 1),
                              .transform = kTenPointsRight,
                              .renderStyle = {.fill = FillStyle::stipple()},
                              .pathRange = LayerPathRange::between(lower, 1)};
        const Path shown = highlight(layer, split::Decoration{});
        layer.renderPart = LayerRenderPart::fill;
        const Path drawn = computeVisiblePath(layer, kPreviewArea, kPreviewArea.center(), CancellationToken::never());
        EXPECT_FALSE(drawn.isEmpty());
        EXPECT_EQ(shown, drawn);
    }
}

// The preview must show exactly the shapes that the split layer would draw: the same engine values, ranked.
TEST(SplitPreviewTest, ByPackingSizeShowsTheLargerShapesThatTheSplitLayerDraws) {
    const auto preset = std::dynamic_pointer_cast<const GeometricPackingConfig>(
        PatternConfigCodingRegistry::config(PatternKind::geometricPacking));
    ASSERT_TRUE(preset);
    const LayerAttributes whole{.body = LayerBody(PatternKind::geometricPacking, preset), .transform = kTenPointsRight};
    auto larger = std::make_shared<GeometricPackingConfig>(*preset);
    // Ranks run from 0 to 1 by size, so a threshold of 0.5 corresponds to the range from 0.5 to 1.
    larger->radiusRankRange = platform::ClosedRange<double>{0.5, 1};
    LayerAttributes split = whole;
    split.body = LayerBody(PatternKind::geometricPacking, larger);

    constexpr Rect kPage{0, 0, 595, 842};  // The preset's shapes are millimetres wide.
    // Unlike highlight, this asks a layer that hasn't drawn itself yet, so the packing preview
    // must not rely on an earlier settled path.
    const auto shownAt = [&](double threshold) {
        return Layer(whole).computeSplitPreviewPaths(split::ByPackingSize{threshold}, kPage);
    };
    const Path shown = shownAt(0.5);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, computeRenderedPath(split, kPage));
    EXPECT_LT(shown.subpathCount(), computeRenderedPath(whole, kPage).subpathCount());
    // At 0 every shape would count as larger and at 1 the split has no useful upper part, so the
    // ends of the range show nothing, like a value outside it.
    for (const double threshold : {0.0, 1.0, -1.0})
        EXPECT_TRUE(shownAt(threshold).isEmpty()) << threshold;
}

TEST(SplitPreviewTest, ByGenerationShowsTheBranchesFromThatDepthOn) {
    auto tree = std::make_shared<LSystemConfig>();
    tree->type = LSystemType::tree;
    tree->iterations = 2;
    tree->angle = 25;
    const LayerAttributes layer{.body = LayerBody(PatternKind::lSystem, tree), .transform = kTenPointsRight};
    const std::int64_t depth = TurtleInterpreter::maxBracketDepth(*tree->engine().expandedCommands());
    // The expected range below ends at 2, the deepest bracket level. If the tree's rules changed
    // its depth, the test stops here rather than comparing the wrong branches.
    ASSERT_EQ(depth, 2);

    // What the turtle draws of those depths for the stroke-inset area, moved by the layer transform.
    LSystemEngine deep = tree->engine();
    deep.bracketDepthRange = platform::ClosedRange<std::int64_t>{2, 2};
    Path expected = deep.generatePath(EngineKey::of(layer, kPreviewArea).rect, platform::CancellationToken::never());
    // The engine draws in the layer's local coordinates, so its path needs the layer matrix before
    // it can equal the highlight.
    expected.transform(layer.transform.matrix(kPreviewArea));
    const Path branches = highlight(layer, split::ByGeneration{2});
    EXPECT_FALSE(branches.isEmpty());
    EXPECT_EQ(branches, expected);
    // Starting at depth 1 takes in more branches than starting at 2. Depth 3 is beyond this tree,
    // and 0 would take all of it, so both show nothing.
    EXPECT_LT(branches.elementCount(), highlight(layer, split::ByGeneration{1}).elementCount());
    EXPECT_TRUE(highlight(layer, split::ByGeneration{3}).isEmpty());
    EXPECT_TRUE(highlight(layer, split::ByGeneration{0}).isEmpty());
}

TEST(SplitPreviewTest, ByTileOrientationShowsTheTilesOfOneClassOfTheUnfilteredGrid) {
    auto truchet = std::make_shared<TruchetConfig>();
    truchet->tileType = TruchetTileType::diagonal;
    truchet->gridSize = 6;
    truchet->seed = 77;
    const LayerAttributes layer{.body = LayerBody(PatternKind::truchet, truchet), .transform = kTenPointsRight};
    const Rect inset = EngineKey::of(layer, kPreviewArea).rect;
    const auto tiles =
        test::subpathVertices(TruchetEngine(*truchet).generatePath(inset, platform::CancellationToken::never()));
    // Indexed by orientation: 0 for diagonals that run rightwards from their first vertex, 1 for
    // the others. The tiles come from the unfiltered engine and are moved by hand, hence the small
    // tolerance in the comparison.
    std::vector<test::Points> shifted[2];
    for (const test::Points& tile : tiles) {
        // A diagonal from the top left corner has orientation 0.
        const bool falling = tile[1].x > tile[0].x;
        test::Points moved;
        for (const platform::Point p : tile)
            moved.push_back({p.x + 10, p.y});
        shifted[falling ? 0 : 1].push_back(moved);
    }
    // Both orientations must occur for this seed, or one of the comparisons below would pass on
    // two empty lists.
    ASSERT_FALSE(shifted[0].empty());
    ASSERT_FALSE(shifted[1].empty());
    for (const int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        EXPECT_THAT(test::subpathVertices(highlight(layer, split::ByTileOrientation{orientation})),
                    test::polylinesNear(shifted[orientation], 1e-9));
    }
    EXPECT_TRUE(highlight(layer, split::ByTileOrientation{2}).isEmpty());
    EXPECT_TRUE(highlight(layer, split::ByTileOrientation{-1}).isEmpty());
}

TEST(SplitPreviewTest, ContourLevelsFromTheThresholdUpAreHighlighted) {
    ContourFieldConfig config;
    config.source = ContourFieldSource::waves;
    config.levelCount = 5;
    config.gridResolution = 40;
    const LayerAttributes layer{.body =
                                    LayerBody(PatternKind::contourField, std::make_shared<ContourFieldConfig>(config)),
                                .transform = kTenPointsRight};
    ContourFieldEngine upper(config);
    // Five levels have indices 0 to 4, so a threshold of 2 means levels 2 to 4. Thresholds 0 and 5
    // would leave the lower or the upper side empty.
    upper.levelIndexRange = platform::ClosedRange<std::int64_t>{2, 4};
    const Rect inset = EngineKey::of(layer, kPreviewArea).rect;
    const Path expected = upper.generatePath(inset, platform::CancellationToken::never())
                              .transformed(layer.transform.matrix(kPreviewArea));
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(highlight(layer, split::ByContourLevel{2}), expected);
    for (const std::int64_t threshold : {0, 5, -1})
        EXPECT_TRUE(highlight(layer, split::ByContourLevel{threshold}).isEmpty()) << threshold;
}

TEST(SplitPreviewTest, CellsFromTheAreaThresholdUpAreHighlighted) {
    CellularFieldConfig config;
    config.density = 30;
    const LayerAttributes layer{
        .body = LayerBody(PatternKind::cellularField, std::make_shared<CellularFieldConfig>(config)),
        .transform = kTenPointsRight};
    CellularFieldEngine larger(config);
    larger.cellAreaRange = platform::ClosedRange<double>{0.5, 1};
    const Rect rect = EngineKey::of(layer, kPreviewArea).rect;
    const Path cells = larger.generatePath(rect, platform::CancellationToken::never());
    EXPECT_FALSE(cells.isEmpty());
    // The cells' edges but those along the border of the area, which the whole field never draws.
    const auto onBorder = [&](Point a, Point b) {
        return (a.x == rect.minX() && b.x == rect.minX()) || (a.x == rect.maxX() && b.x == rect.maxX()) ||
               (a.y == rect.minY() && b.y == rect.minY()) || (a.y == rect.maxY() && b.y == rect.maxY());
    };
    // The same path twice, before and after the transform, so indices k and i name the same vertex
    // in both: the local copy decides whether an edge counts, and the placed one supplies its
    // position.
    const std::vector<test::Points> local = test::subpathVertices(cells);
    const std::vector<test::Points> placed =
        test::subpathVertices(cells.transformed(layer.transform.matrix(kPreviewArea)));
    std::vector<std::pair<Point, Point>> expected;
    std::size_t edges = 0;
    for (std::size_t k = 0; k < local.size(); ++k)
        for (std::size_t i = 1; i < local[k].size(); ++i, ++edges)
            if (!onBorder(local[k][i - 1], local[k][i]))
                expected.emplace_back(placed[k][i - 1], placed[k][i]);
    std::vector<std::pair<Point, Point>> shown;
    for (const test::Points& line : test::subpathVertices(highlight(layer, split::ByCellArea{0.5})))
        for (std::size_t i = 1; i < line.size(); ++i)
            shown.emplace_back(line[i - 1], line[i]);
    // Makes sure that the filter removed something, as the test would otherwise say nothing about
    // border edges.
    ASSERT_LT(expected.size(), edges) << "some edges lie along the border";
    EXPECT_EQ(shown.size(), expected.size());
    // Edges are matched one by one and in either direction, because the highlight may join them
    // into other polylines than the engine does. The equal counts above guard against extra edges.
    for (const auto& [a, b] : expected)
        EXPECT_TRUE(std::ranges::any_of(shown,
                                        [&](const auto& s) {
                                            return (distance(s.first, a) + distance(s.second, b) < 1e-9) ||
                                                   (distance(s.first, b) + distance(s.second, a) < 1e-9);
                                        }))
            << a.x << "," << a.y;
    for (const double threshold : {0.0, 1.0, -0.5})
        EXPECT_TRUE(highlight(layer, split::ByCellArea{threshold}).isEmpty()) << threshold;
}

TEST(SplitPreviewTest, ASplitThatDoesNotSuitTheLayerShowsNothing) {
    const LayerSplitPreview previews[] = {split::ByOutline{1},    split::Interleave{2},       split::ByContourLevel{1},
                                          split::ByCellArea{0.5}, split::ByTileOrientation{}, split::ByPackingSize{0.5},
                                          split::ByGeneration{1}, split::Decoration{}};
    // A text layer has no nest, packing, contours or tiles to divide, and the result must be an
    // empty path rather than a failure. The index printed tells which kind of split failed.
    for (const LayerSplitPreview& preview : previews)
        EXPECT_TRUE(highlight({.body = TextConfig{}}, preview).isEmpty()) << preview.index();
    // A line drawing still yields as many classes as were asked for, each an empty path, unlike
    // the one-class cycle, which yields an empty list.
    EXPECT_THAT(settledClasses(Layer({.body = test::lineDrawing()}), {2}), ElementsAre(Path{}, Path{}));
}

}  // namespace
}  // namespace penloom
