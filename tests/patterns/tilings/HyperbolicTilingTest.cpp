/*
 * Checks the hyperbolic tiling engine and its configuration by drawing small tilings into one
 * frame and comparing the paths with geometry worked out separately here. An expected point starts
 * in centralVertex in the unit disc, passes through klein when that model is drawn, and is carried
 * into the frame by laidOut last. The engine tests compare end points, subpath counts or whole
 * paths. The last three tests turn to the configuration: what it writes and reads back, when
 * randomising may touch the user's pair, and what the schema's controls set and show.
 */
#include "Penloom/engines/tilings/HyperbolicTilingEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/tilings/HyperbolicTilingConfig.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using namespace test;
using platform::JsonValue;
using platform::PathVerb;
using platform::Point;
using std::numbers::pi;

// The unit disc becomes the circle of radius 50 about (100, 50).
constexpr platform::Rect kHyperbolicFrame{0, 0, 200, 100};

HyperbolicTilingEngine hyperbolicEngine(int sides, int valence, HyperbolicModel model, int layers = 1,
                                        HyperbolicDecoration decoration = HyperbolicDecoration::none) {
    HyperbolicTilingEngine result;
    result.sides = sides;
    result.valence = valence;
    result.model = model;
    result.layers = layers;
    result.decoration = decoration;
    // The subpath counts below expect tile edges and decoration only, so a test that wants the
    // boundary circle has to switch it on itself.
    result.showBoundary = false;
    return result;
}

/// Vertex k of the central tile {p, q} in the Poincaré disc, before the layout.
Point centralVertex(int p, int q, int k) {
    // For p and q of at least 3 the radicand is positive only while 1/p + 1/q < 1/2; at {4, 4} it
    // is cos(pi/2) = 0 and the tile shrinks to a point. For {6, 4} it is 0.2588 / 0.9659, so r is
    // about 0.518.
    const double r = std::sqrt(std::cos(pi / p + pi / q) / std::cos(pi / p - pi / q));
    const double theta = pi / p + k * 2 * pi / p;
    return {r * std::cos(theta), r * std::sin(theta)};
}

Point laidOut(Point z) {
    return {100 + 50 * z.x, 50 + 50 * z.y};
}

// Moves a Poincaré point outwards along its radius to its place in the Klein model: (0.5, 0) has s
// = 1.6 and lands on (0.8, 0). Geodesics are straight chords there, which is why Klein edges can
// be expected to have just two points.
Point klein(Point z) {
    const double s = 2 / (1 + z.x * z.x + z.y * z.y);
    return {s * z.x, s * z.y};
}

// A pair is hyperbolic when (sides - 2)(valence - 2) > 4. Sides end up at 3 or more, and a valence
// that is too small rises to the first that fits: {4, 4} gives exactly 4 and becomes {4, 5}, while
// {8, 3} gives 6 and stays.
TEST(HyperbolicTilingTest, PairsAreRaisedToHyperbolicOnes) {
    const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
        {{2, 2}, {3, 7}}, {{4, 4}, {4, 5}}, {{6, 3}, {6, 4}}, {{8, 3}, {8, 3}}, {{5, 9}, {5, 9}}, {{-7, 0}, {3, 7}}};
    for (const auto& [given, drawn] : cases)
        EXPECT_EQ(hyperbolicSidesAndValence(given.first, given.second), drawn) << given.first << "," << given.second;
}

// The extreme pairs guard the distance arithmetic: INT_MIN minus a positive side count does not
// fit an int, and neither does the square of a difference near INT_MAX.
TEST(HyperbolicTilingTest, TheNearestTypeKeepsTheEarlierOnATie) {
    using enum HyperbolicTilingType;
    const std::tuple<int, int, HyperbolicTilingType> cases[] = {
        {3, 7, triangles37}, {6, 4, hexagons64}, {12, 12, octagons84},           {7, 7, pentagons55},
        {4, 4, squares45},   {3, 3, squares45},  {INT_MAX, INT_MAX, octagons84}, {INT_MIN, INT_MIN, squares45},
    };
    for (const auto& [sides, valence, type] : cases)
        EXPECT_EQ(nearestHyperbolicTilingType(sides, valence), type) << sides << "," << valence;
}

TEST(HyperbolicTilingTest, TheCentralTileSitsOnItsCircleInEitherModel) {
    for (const auto& [p, q] : {std::pair{7, 3}, {4, 5}, {3, 8}}) {
        SCOPED_TRACE(p);
        const auto klein0 = subpathVertices(draw(hyperbolicEngine(p, q, HyperbolicModel::klein), kHyperbolicFrame));
        ASSERT_FALSE(klein0.empty());
        EXPECT_THAT(
            klein0.front(),
            polylineNear({laidOut(klein(centralVertex(p, q, 0))), laidOut(klein(centralVertex(p, q, 1)))}, 1e-9));
        // Poincaré edges are curved, so one edge arrives as a run of points: at least one between
        // its ends and at most 64 pieces. The ends must still be the tile's vertices.
        const auto arc =
            subpathVertices(draw(hyperbolicEngine(p, q, HyperbolicModel::poincare), kHyperbolicFrame)).front();
        EXPECT_THAT(arc.front(), pointNear(laidOut(centralVertex(p, q, 0)), 1e-9));
        EXPECT_THAT(arc.back(), pointNear(laidOut(centralVertex(p, q, 1)), 1e-9));
        EXPECT_GE(arc.size(), 3u);
        EXPECT_LE(arc.size(), 65u);
    }
}

TEST(HyperbolicTilingTest, SharedEdgesAreDrawnOnceAndDualSegmentsOnlyBetweenTwoTiles) {
    // {7, 3} to one layer: the centre and its seven neighbours, each neighbour touching the next.
    const platform::Path edges = draw(hyperbolicEngine(7, 3, HyperbolicModel::klein), kHyperbolicFrame);
    // Seven central edges, six further edges for each neighbour, less the seven that adjacent
    // neighbours share: 42.
    EXPECT_EQ(edges.subpathCount(), 7u + 7 * 6 - 7);
    const platform::Path dual =
        draw(hyperbolicEngine(7, 3, HyperbolicModel::klein, 1, HyperbolicDecoration::dual), kHyperbolicFrame);
    // Seven segments join the centre to its neighbours and seven join neighbours to each other.
    // Edges on the outer rim have a tile on one side only and add none.
    EXPECT_EQ(dual.subpathCount() - edges.subpathCount(), 7u + 7);
    for (const auto& segment : subpathVertices(dual))
        EXPECT_EQ(segment.size(), 2u);
}

TEST(HyperbolicTilingTest, LayersAndTilesAreBounded) {
    // Layer counts are clamped at both ends: 0 draws as 1, and 20 draws as 8.
    EXPECT_EQ(draw(hyperbolicEngine(7, 3, HyperbolicModel::klein, 0), kHyperbolicFrame),
              draw(hyperbolicEngine(7, 3, HyperbolicModel::klein, 1), kHyperbolicFrame));
    EXPECT_EQ(draw(hyperbolicEngine(5, 4, HyperbolicModel::klein, 20), kHyperbolicFrame),
              draw(hyperbolicEngine(5, 4, HyperbolicModel::klein, 8), kHyperbolicFrame));
    HyperbolicTilingEngine capped = hyperbolicEngine(7, 3, HyperbolicModel::klein, 8, HyperbolicDecoration::nested);
    capped.maxTiles = 10;
    // Nested decoration closes one outline per tile while edges stay open, so the number of close
    // verbs is the number of tiles kept.
    EXPECT_EQ(verbCount(draw(capped, kHyperbolicFrame), PathVerb::close), 10u);
    // A hand-edited side count draws at the engine's bound instead of asking for a billion vertices per tile.
    EXPECT_EQ(draw(hyperbolicEngine(1'000'000'000, 3, HyperbolicModel::klein), kHyperbolicFrame),
              draw(hyperbolicEngine(HyperbolicTilingEngine::kMaxSides, 3, HyperbolicModel::klein), kHyperbolicFrame));
}

// The factor 0.55 must be applied after the change of model. For {6, 4} the Klein vertex lies at
// radius 0.816 and shrinks to 0.449; shrinking first and mapping afterwards would give about
// 0.527.
TEST(HyperbolicTilingTest, NestedOutlinesShrinkInTheModelThatIsDrawn) {
    for (const HyperbolicModel model : {HyperbolicModel::poincare, HyperbolicModel::klein}) {
        const auto outlines =
            subpathVertices(draw(hyperbolicEngine(6, 4, model, 1, HyperbolicDecoration::nested), kHyperbolicFrame));
        const Point vertex = centralVertex(6, 4, 0);
        const Point shown = model == HyperbolicModel::klein ? klein(vertex) : vertex;
        // The central tile's outline is the first closed one; its centre is the disc's.
        const platform::Path path = draw(hyperbolicEngine(6, 4, model, 1), kHyperbolicFrame);
        // Outlines follow all the edges, so the edge count of the undecorated drawing is the index
        // of the first outline.
        const auto first = outlines[path.subpathCount()];
        EXPECT_THAT(first.front(), pointNear(laidOut({0.55 * shown.x, 0.55 * shown.y}), 1e-9));
    }
}

TEST(HyperbolicTilingTest, DegenerateFramesAndCancellationDrawNothing) {
    const HyperbolicTilingEngine tiling = hyperbolicEngine(7, 3, HyperbolicModel::poincare, 3);
    EXPECT_TRUE(draw(tiling, {0, 0, 0, 100}).isEmpty());
    EXPECT_TRUE(draw(tiling, {0, 0, -100, 100}).isEmpty());
    EXPECT_TRUE(tiling.generatePath(kHyperbolicFrame, cancelledToken()).isEmpty());
    HyperbolicTilingEngine bounded = tiling;
    bounded.showBoundary = true;
    // Tiles stay inside the unit circle, so with the boundary drawn the box is that of the circle
    // itself.
    EXPECT_THAT(draw(bounded, kHyperbolicFrame).boundingBox(), rectNear({50, 0, 100, 100}, 1e-6));
}

TEST(HyperbolicTilingTest, DocumentsHoldTheActiveSetAndReadAsWritten) {
    HyperbolicTilingConfig config;
    config.tilingType = HyperbolicTilingType::squares46;
    // The formula pair is deliberately different from the design type, so the 4 and 6 written
    // below can only come from squares46.
    config.formulaSides = 9;
    config.formulaValence = 9;
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "tilingType": "squares46",
        "sides": 4, "valence": 6, "model": "poincare", "centering": "face", "decoration": "none", "layers": 4,
        "showBoundary": true})"));
    config.parameterMode = ParameterMode::formula;
    config.formulaSides = 7;
    config.formulaValence = 7;
    const JsonValue json = config.toJson();
    // In formula mode the written type is the one nearest to {7, 7}, but writing leaves the
    // configuration's own type alone. A document read back therefore holds pentagons55, and only
    // from then on does a round trip compare equal.
    EXPECT_EQ(json, jsonWith(config, {{"tilingType", "pentagons55"}, {"sides", 7}, {"valence", 7}}));
    EXPECT_EQ(config.tilingType, HyperbolicTilingType::squares46);
    const auto read = decoded<HyperbolicTilingConfig>(json);
    EXPECT_EQ(read.tilingType, HyperbolicTilingType::pentagons55);
    EXPECT_EQ(read.formulaSides, 7);
    EXPECT_EQ(read.formulaValence, 7);
    EXPECT_EQ(reloaded(read), read);
    JsonValue missing = json;
    missing.remove("showBoundary");
    EXPECT_THROW(decoded<HyperbolicTilingConfig>(missing), platform::JsonError);
}

TEST(HyperbolicTilingTest, RandomisingInFormulaModeKeepsTheUsersPair) {
    HyperbolicTilingConfig config;
    config.formulaSides = 9;
    config.formulaValence = 5;
    auto random = ScriptedRandomSource::at({1, 1});
    config.parameterMode = ParameterMode::formula;
    config.randomize(random);
    // The sync must do nothing in formula mode, otherwise the 9 and 5 typed by the user would be
    // lost.
    config.syncFormulaFromRandomizedDesign();
    EXPECT_EQ(config.layers, 5);
    EXPECT_EQ(std::pair(config.formulaSides, config.formulaValence), std::pair(9, 5));
    config.parameterMode = ParameterMode::design;
    config.randomize(random);
    // In design mode randomize copies the drawn type into the formula pair by itself; no sync call
    // is made here.
    EXPECT_EQ(std::pair(config.formulaSides, config.formulaValence), std::pair(7, 3));
    EXPECT_EQ(config.makeEngine()->generatePath(kHyperbolicFrame, platform::CancellationToken::never()),
              draw(HyperbolicTilingEngine(HyperbolicTilingParameters{7, 3, 5}), kHyperbolicFrame));
}

TEST(HyperbolicTilingTest, ThePickerSetsTheFormulaPairAndTheValenceRowShowsTheOneDrawn) {
    HyperbolicTilingConfig config;
    const ParameterSchema schema = config.schema();
    ASSERT_EQ(schema.designDescriptors.size(), 1u);
    const auto& picker = std::get<ParameterDescriptor::MenuPicker>(schema.designDescriptors[0].control);
    // Setting the picker has to update both the type and the formula pair, so that switching to
    // formula mode carries on from the same tiling.
    picker.selectedIndex.set(config, 2);
    EXPECT_EQ(config.tilingType, HyperbolicTilingType::squares45);
    EXPECT_EQ(std::pair(config.formulaSides, config.formulaValence), std::pair(4, 5));
    const auto& valence = std::get<ParameterDescriptor::IntSlider>(schema.formulaDescriptors[1].control);
    // The row shows the valence after raising, not the stored one: {3, 3} is stored as given but
    // reads 7.
    for (const auto& [sides, given, shown] : {std::tuple{3, 3, "7"}, {4, 4, "5"}, {8, 3, "3"}}) {
        config.formulaSides = sides;
        config.formulaValence = given;
        EXPECT_EQ(valence.displayValue(config), shown);
    }
}

}  // namespace
}  // namespace penloom
