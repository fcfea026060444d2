#include "Penloom/document/pipeline/EngineStage.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/engines/simulation/ContourFieldEngine.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/EditableLayer.h"
#include "tests/support/document/LayerFixtures.h"

namespace penloom {
namespace {

using platform::Path;
using platform::Rect;
using test::FixedPattern;
using test::rectNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kArea{0, 0, 100, 100};
const LayerTransform kTenPointsRight{.offset = {millimetersFromPoints(10), 0}};

std::vector<Path> settledClasses(const Layer& layer, const split::Interleave& classes) {
    std::ignore = layer.splitPreviewPaths(classes, kArea);
    test::settle();
    return *layer.splitPreviewPaths(classes, kArea);
}

Path highlight(const LayerAttributes& attributes, const LayerSplitPreview& preview) {
    const Layer layer(attributes);
    test::settledPath(layer, kArea);
    return layer.computeSplitPreviewPaths(preview, kArea);
}

std::vector<double> rungHeights(const Path& path) {
    std::vector<double> heights;
    for (const test::Points& rung : test::subpathVertices(path))
        heights.push_back(rung.front().y);
    return heights;
}

TEST(SplitPreviewTest, SubpathsAreDealtInTurnFromOneRunOfTheEngine) {
    const FixedPattern pattern(test::rungs(7));
    const Layer layer({.body = pattern.body(), .interleaveSelection = {{2, 0}}});
    EXPECT_THAT(*layer.splitPreviewPaths({1}, kArea), IsEmpty());
    EXPECT_FALSE(layer.isWorking());

    const auto classes = settledClasses(layer, {3});
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_THAT(rungHeights(classes[0]), ElementsAre(0, 3, 6));
    EXPECT_THAT(rungHeights(classes[1]), ElementsAre(1, 4));
    EXPECT_THAT(rungHeights(classes[2]), ElementsAre(2, 5));
    EXPECT_EQ(*pattern.runs, 1);
}

TEST(SplitPreviewTest, EachClassIsWhatTheSplitLayerWouldDraw) {
    LayerAttributes attributes{.body = FixedPattern(test::rungs(20)).body(),
                               .transform = {2, 30, {1, 2}},
                               .renderStyle = {.repeats = RepeatStyle::grid()},
                               .bakedShape = {0.5, 10}};
    const auto classes = settledClasses(Layer(attributes), {3, 42});
    ASSERT_EQ(classes.size(), 3u);
    for (int residue = 0; residue < 3; ++residue) {
        attributes.interleaveSelection = {3, residue, 42};
        EXPECT_EQ(classes[residue], computeRenderedPath(attributes, kArea));
    }
}

TEST(SplitPreviewTest, ATextIsDealtByGlyphs) {
    TextConfig text;
    text.text = "HH";  // Several strokes to a glyph.
    const auto classes = settledClasses(Layer({.body = text}), {2});
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_LT(classes[0].boundingBox().maxX(), classes[1].boundingBox().minX());
}

TEST(SplitPreviewTest, TheOldClassesShowUntilThoseOfAnEditArrive) {
    test::EditableLayer layer({.body = FixedPattern(test::rungs(4)).body()});
    const auto before = settledClasses(layer, {2});
    layer.setTransform(kTenPointsRight);
    EXPECT_EQ(*layer.splitPreviewPaths({2}, kArea), before);
    EXPECT_THAT(settledClasses(layer, {2}).at(0).boundingBox(), rectNear({10, 0, 10, 2}));
}

TEST(SplitPreviewTest, ByPositionShowsTheRestOfThePath) {
    const LayerAttributes layer{.body = FixedPattern(test::rungs(4)).body()};
    EXPECT_THAT(rungHeights(highlight(layer, split::ByPosition{0.5})), ElementsAre(2, 3));
    EXPECT_THAT(rungHeights(highlight(layer, split::ByPosition{-0.2})), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(highlight(layer, split::ByPosition{1.5}).isEmpty());
}

TEST(SplitPreviewTest, ByOutlineShowsTheInnerOutlinesCentredAndUnfilled) {
    const LayerAttributes layer{
        .body = FixedPattern(test::rectanglePath({0, 0, 40, 40})).body(),
        .transform = kTenPointsRight,
        .renderStyle = {.fill = FillStyle::crosshatch(),
                        .repeats = RepeatStyle::nested({.count = 4, .scale = 0.5, .originX = 0.3})},
        .bakedShape = {2, 0}};
    const Path inner = highlight(layer, split::ByOutline{2});
    EXPECT_EQ(inner.subpathCount(), 2u);
    EXPECT_THAT(inner.boundingBox(), rectNear({20, 10, 20, 20}));
    EXPECT_TRUE(highlight(layer, split::ByOutline{0}).isEmpty());
    EXPECT_TRUE(highlight(layer, split::ByOutline{4}).isEmpty());
}

TEST(SplitPreviewTest, DecorationShowsTheFillAlone) {
    LayerAttributes layer{.body = FixedPattern(test::rectanglePath({0, 0, 40, 40})).body(),
                          .transform = kTenPointsRight,
                          .renderStyle = {.fill = FillStyle::crosshatch(), .repeats = RepeatStyle::grid()}};
    const Path fill = highlight(layer, split::Decoration{});
    layer.renderPart = LayerRenderPart::decoration;
    EXPECT_FALSE(fill.isEmpty());
    EXPECT_EQ(fill, computeRenderedPath(layer, kArea));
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
    upper.levelIndexRange = platform::ClosedRange<std::int64_t>{2, 4};
    const Rect inset = EngineKey::of(layer, kArea).rect;
    const Path expected =
        upper.generatePath(inset, platform::CancellationToken::never()).transformed(layer.transform.matrix(kArea));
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
    const Path expected = larger.generatePath(EngineKey::of(layer, kArea).rect, platform::CancellationToken::never())
                              .transformed(layer.transform.matrix(kArea));
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(highlight(layer, split::ByCellArea{0.5}), expected);
    for (const double threshold : {0.0, 1.0, -0.5})
        EXPECT_TRUE(highlight(layer, split::ByCellArea{threshold}).isEmpty()) << threshold;
}

TEST(SplitPreviewTest, ASplitThatDoesNotSuitTheLayerShowsNothing) {
    const LayerSplitPreview previews[] = {split::ByOutline{1},    split::Interleave{2},       split::ByContourLevel{1},
                                          split::ByCellArea{0.5}, split::ByTileOrientation{}, split::ByPackingSize{0.5},
                                          split::ByGeneration{1}, split::Decoration{}};
    for (const LayerSplitPreview& preview : previews)
        EXPECT_TRUE(highlight({.body = TextConfig{}}, preview).isEmpty()) << preview.index();
    EXPECT_THAT(settledClasses(Layer({.body = test::lineDrawing()}), {2}), ElementsAre(Path{}, Path{}));
}

}  // namespace
}  // namespace penloom
