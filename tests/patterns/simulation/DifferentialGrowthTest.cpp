/*
 * Checks the differential growth engine and its configuration from the seed shapes to the
 * finished, fitted drawing. Engine tests fill the parameters directly, while configuration tests
 * go through the conversion that turns knobs into forces and caps counts. Growth is expected to
 * depend on the parameters and the seed alone, so many tests draw twice under different conditions
 * and compare the paths exactly. The thread, processor and four-lane settings are switched for a
 * scope and reach the engine outside its parameters, so the lifetime of those guard objects
 * decides which drawing they affect.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/simulation/DifferentialGrowthEngine.h"
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/simulation/DifferentialGrowthConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/RangesCutFor.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/SingleProcessor.h"

#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using Group = DifferentialGrowthEngine::Group;

// A point is 1/72 inch and an inch is 25.4 mm, so a millimetre is about 2.835 points. The engine's
// lengths ending in MM are in millimetres, while areas and nodes are in points.
constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr platform::Rect kGrowthArea{0, 0, 400, 300};

// Fields not set here keep their defaults. The three seeds also decide how many rings the
// concentric type starts with, and the twelve nodes fix the last index of an open chain at 11.
DifferentialGrowthParameters growth(DifferentialGrowthType type, std::int64_t iterations) {
    DifferentialGrowthParameters parameters;
    parameters.type = type;
    parameters.iterations = iterations;
    parameters.seedNodeCount = 12;
    parameters.seedCount = 3;
    parameters.seed = 42;
    return parameters;
}

// The expected nodes are recomputed from a second generator with the same seed, so the test fixes
// the order of the draws as well as the formulas: one extra or swapped draw in the engine would
// shift each later node.
TEST(DifferentialGrowthTest, StartShapesFollowTheirFormulasAndDrawsInOrder) {
    auto parameters = growth(DifferentialGrowthType::closedLoop, 1);
    parameters.seedSize = 0.2;
    SeededGenerator random(parameters.seed);
    const auto groups = DifferentialGrowthEngine(parameters).makeSeedGroups(random, kGrowthArea);
    ASSERT_EQ(groups.size(), 1u);
    // The inner rectangle: 12 mm in from every side.
    const double margin = 12 * kPointsPerMillimetre;
    const Point centre{200, 150};
    // The size is a share of the shorter inner side: 12 mm is about 34.02 points, the inner height
    // 300 - 68.03 = 231.97, and a fifth of that gives a radius of about 46.39.
    const double radius = (300 - 2 * margin) * 0.2;
    SeededGenerator reference(std::int64_t{42});
    for (std::size_t i = 0; i < 12; ++i) {
        // Each node takes one draw, in index order, which moves it by at most 2 % of the radius,
        // here about 0.93 points. The angle takes no draw.
        const double r = radius + reference.nextDoubleInClosed(-radius * 0.02, radius * 0.02);
        const double angle = (static_cast<double>(i) * 2 * std::numbers::pi) / 12;
        EXPECT_NEAR(groups[0].nodes[i].x, centre.x + std::cos(angle) * r, 1e-12) << i;
        EXPECT_NEAR(groups[0].nodes[i].y, centre.y + std::sin(angle) * r, 1e-12) << i;
    }
    EXPECT_TRUE(groups[0].closed);

    parameters.type = DifferentialGrowthType::openChain;
    SeededGenerator chainRandom(parameters.seed);
    const auto chain = DifferentialGrowthEngine(parameters).makeSeedGroups(chainRandom, kGrowthArea);
    // The chain is four radii long unless that exceeds 95 % of the inner width. Here 4 · 46.39 =
    // 185.57 is less than 315.37, so the ends lie near x = 107.2 and x = 292.8.
    const double chainLength = std::min((400 - 2 * margin) * 0.95, (300 - 2 * margin) * 0.2 * 4);
    EXPECT_THAT((std::vector{chain[0].nodes.front(), chain[0].nodes.back()}),
                test::polylineNear({{200 - chainLength / 2, 150}, {200 + chainLength / 2, 150}}));
    EXPECT_EQ(chain[0].pinnedIndices, (std::set<std::int64_t>{0, 11}));

    parameters.type = DifferentialGrowthType::concentricRings;
    SeededGenerator ringRandom(parameters.seed);
    const auto rings = DifferentialGrowthEngine(parameters).makeSeedGroups(ringRandom, kGrowthArea);
    ASSERT_EQ(rings.size(), 3u);
    // Each ring is 8 % of the shorter inner side wider than the one before, so the third has a
    // radius of 46.39 + 2 · 18.56 = 83.51. Its jitter is a share of its own radius, not of the
    // first ring's.
    const double outer = radius + (300 - 2 * margin) * 0.08 * 2;
    for (const Point node : rings[2].nodes)
        EXPECT_NEAR(platform::length(node - centre), outer, outer * 0.02 + 1e-9);
}

TEST(DifferentialGrowthTest, TheSameSeedGrowsTheSameDrawingAndAnotherSeedAnother) {
    for (const auto type : {DifferentialGrowthType::closedLoop, DifferentialGrowthType::openChain,
                            DifferentialGrowthType::multipleSeeds, DifferentialGrowthType::concentricRings}) {
        SCOPED_TRACE(int(type));
        auto parameters = growth(type, 60);
        const platform::Path first = test::draw(DifferentialGrowthEngine(parameters), kGrowthArea);
        // Without this check, two empty paths would pass the comparison that follows.
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(test::draw(DifferentialGrowthEngine(parameters), kGrowthArea), first);
        parameters.seed = 43;
        EXPECT_NE(test::draw(DifferentialGrowthEngine(parameters), kGrowthArea), first);
        const platform::Rect bounds = first.boundingBox();
        // The drawing is scaled until one side fills the area; the larger of the two ratios is
        // therefore 1, and the other side may fall short.
        EXPECT_NEAR(std::max(bounds.width / kGrowthArea.width, bounds.height / kGrowthArea.height), 1, 1e-9)
            << "fitted";
    }
}

TEST(DifferentialGrowthTest, DegenerateInputsDrawNothingAndCancellationKeepsTheGrowthSoFar) {
    auto parameters = growth(DifferentialGrowthType::closedLoop, 40);
    // Either count alone is enough to give an empty path: no iterations or a negative number of
    // them, or a loop of three nodes or fewer. Only the first pair names its type; the braces
    // after it take that type from it.
    for (const auto& [iterations, nodes] : {std::pair{0, 12}, {-3, 12}, {40, 3}, {40, -1}}) {
        auto degenerate = parameters;
        degenerate.iterations = iterations;
        degenerate.seedNodeCount = nodes;
        EXPECT_TRUE(test::draw(DifferentialGrowthEngine(degenerate), kGrowthArea).isEmpty())
            << iterations << " " << nodes;
    }
    // The margins take about 68 points from a width of 60, so the inner rectangle would have a
    // negative width.
    EXPECT_TRUE(test::draw(DifferentialGrowthEngine(parameters), {0, 0, 60, 300}).isEmpty()) << "no inner area";
    EXPECT_TRUE(DifferentialGrowthEngine(parameters).generatePath(kGrowthArea, test::cancelledToken()).isEmpty());
}

// Growths this large have their forces computed in bands of the page on several threads; a band sums the pushes on
// each node in the same order as one band over the whole page, so the drawing is the same to the last bit.
TEST(DifferentialGrowthTest, LargeGrowthsDrawTheSameOnOneProcessorAsOnMany) {
    for (const auto type : {DifferentialGrowthType::closedLoop, DifferentialGrowthType::multipleSeeds}) {
        SCOPED_TRACE(int(type));
        DifferentialGrowthConfig config;
        config.type = type;
        config.iterations = DifferentialGrowthConfig::kMaxIterations;
        config.seed = 188;
        config.seedNodeCount = 20;
        config.seedSize = 0.19;
        config.complexity = 0.65;
        config.branching = 0.82;
        const platform::Path many = test::draw(config);
        EXPECT_GT(many.elementCount(), 1000u) << "grows past the node budget";
        // The bands of several threads, also where the machine has one processor or the threads gain nothing: the
        // largest steps run in one band for each.
        for (const std::size_t threads : {2u, 5u}) {
            const test::RangesCutFor bands(threads);
            EXPECT_TRUE(test::draw(config) == many) << threads << " threads";
            // The band count describes the latest growth only, so it has to be read before
            // anything else is drawn.
            EXPECT_EQ(DifferentialGrowthEngine::mostBandsOfLastGrowth(), threads);
        }
        // Declared after the loop, when the last guard that cuts the ranges has ended, so the two
        // settings do not overlap. It holds until the end of this type's pass.
        const test::SingleProcessor single;
        EXPECT_TRUE(test::draw(config) == many) << "one processor";
        EXPECT_EQ(DifferentialGrowthEngine::mostBandsOfLastGrowth(), 1u);
    }
}

// The search four entries at a time, taken where the processor has the instructions, finds the same forces in the
// same order as the plain loop, which the other processors take.
TEST(DifferentialGrowthTest, TheFourLaneSearchGrowsTheSameDrawingAsThePlainLoop) {
    // The switch is static and would outlast the test. Restoring it in the destructor turns the
    // four-lane search on again however the scope is left.
    struct PlainLoop {
        PlainLoop() { DifferentialGrowthEngine::allowFourAtATime(false); }
        ~PlainLoop() { DifferentialGrowthEngine::allowFourAtATime(true); }
    };
    std::vector<PatternConfigPtr> configs = PatternConfigCodingRegistry::presets(PatternKind::differentialGrowth);
    auto large = std::make_shared<DifferentialGrowthConfig>();
    large->type = DifferentialGrowthType::multipleSeeds;
    large->iterations = DifferentialGrowthConfig::kMaxIterations;
    large->seed = 188;
    large->seedNodeCount = 20;
    large->seedSize = 0.19;
    large->complexity = 0.65;
    large->branching = 0.82;
    // The presets are joined by one growth at the iteration limit. It comes last, so a failure
    // with the highest index means this one.
    configs.push_back(large);
    for (std::size_t index = 0; index < configs.size(); ++index) {
        const platform::Path fourAtATime = test::draw(*configs[index]);
        // The guard ends with each pass of the loop, so the next configuration's first drawing
        // uses four lanes again. On a processor without the instructions both drawings take the
        // plain loop, and the comparison shows nothing.
        const PlainLoop plain;
        EXPECT_TRUE(test::draw(*configs[index]) == fourAtATime) << "config " << index;
    }
}

TEST(DifferentialGrowthTest, TheEndsOfAnOpenChainStayPut) {
    // Edges of 0.1 invite removals and the last edge of 18.5 an insertion, so the node count may
    // change. The pinned index 7 must then follow the last node to its new index, or a later step
    // would hold the wrong node.
    Group chain{{{0, 0}, {1, 0}, {1.1, 0}, {1.2, 0}, {1.3, 0}, {1.4, 0}, {1.5, 0}, {20, 0}}, false, {0, 7}, {}};
    DifferentialGrowthEngine::resampleGroup(chain, true, 5, 0.5);
    EXPECT_EQ(chain.nodes.front(), (Point{0, 0}));
    EXPECT_EQ(chain.nodes.back(), (Point{20, 0}));
    EXPECT_EQ(chain.pinnedIndices, (std::set<std::int64_t>{0, static_cast<std::int64_t>(chain.nodes.size() - 1)}));
}

TEST(DifferentialGrowthTest, ResamplingNeverRemovesNeighboursInOnePassNorEmptiesAGroup) {
    struct Case {
        const char* name;
        Group group;
        std::vector<Point> expected;
    };
    // Ten nodes 0.1 apart, closed by an edge of 0.9: every node but the ends sits between two short edges.
    std::vector<Point> crowded;
    for (int i = 0; i < 10; ++i)
        crowded.push_back({0.1 * i, 0});
    // In the first case nodes 1, 3, 5 and 7 go. Node 8 also sits between short edges, but its
    // neighbour 7 has just gone, so it stays and six nodes remain. In the last case each edge is
    // split once: the closing edge of 14.14 gets (5, 5), though its halves of 7.07 are still
    // longer than 6.
    const Case cases[] = {
        {"every other node goes", {crowded, true, {}, {}}, {{0, 0}, {0.2, 0}, {0.4, 0}, {0.6, 0}, {0.8, 0}, {0.9, 0}}},
        {"a short group keeps its nodes",
         {{crowded.begin(), crowded.begin() + 6}, true, {}, {}},
         {crowded.begin(), crowded.begin() + 6}},
        {"a long edge gets its midpoint",
         {{{0, 0}, {10, 0}, {10, 10}}, true, {}, {}},
         {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 5}}},
    };
    for (const Case& c : cases) {
        Group group = c.group;
        DifferentialGrowthEngine::resampleGroup(group, true, 6, 0.5);
        EXPECT_THAT(group.nodes, test::polylineNear(c.expected)) << c.name;
    }
    // Even a ring that has shrunk to a point loses at most every other node, and nothing below 7 nodes.
    Group collapsed{std::vector<Point>(8, Point{1, 1}), true, {}, {}};
    // The two edges at this node are 0.01 long and the other six have no length, so all eight
    // count as short.
    collapsed.nodes[0] = {1.01, 1};
    for (int pass = 0; pass < 5; ++pass)
        DifferentialGrowthEngine::resampleGroup(collapsed, false, 6, 0.5);
    // A pass can take at most four of the eight nodes. Once four are left the ring is under the
    // limit of 7, and further passes leave it alone.
    EXPECT_EQ(collapsed.nodes.size(), 4u);
}

TEST(DifferentialGrowthTest, DesignKnobsGiveTheForcesAndCountsAreCappedWhereTheEngineIsBuilt) {
    DifferentialGrowthConfig config;
    config.complexity = 0.5;
    config.branching = 0.5;
    auto engine = test::engineOf<DifferentialGrowthEngine>(config);
    EXPECT_DOUBLE_EQ(engine.maxEdgeLengthMM, 2.75);
    // The radius scales with the edge length: at this branching it is 2.75 edges, and 2.75 · 2.75
    // = 7.5625.
    EXPECT_DOUBLE_EQ(engine.repulsionRadiusMM, 7.5625);
    EXPECT_DOUBLE_EQ(engine.attractionWeight, 0.2);
    EXPECT_DOUBLE_EQ(engine.repulsionWeight, 0.65);
    EXPECT_DOUBLE_EQ(engine.maxStepMM, 0.7);
    EXPECT_EQ(engine.maxNodes, 1200);

    // Knobs outside 0 to 1 must act as the nearest end: 1.4 as 1 and -0.2 as 0. Comparing whole
    // engines covers each derived force at once.
    auto clamped = config;
    clamped.complexity = 1.4;
    clamped.branching = -0.2;
    auto limits = config;
    limits.complexity = 1;
    limits.branching = 0;
    EXPECT_EQ(test::engineOf<DifferentialGrowthEngine>(clamped), test::engineOf<DifferentialGrowthEngine>(limits));

    struct Count {
        std::int64_t stored, drawn;
    };
    // Iterations are capped from above only. A negative count reaches the engine unchanged, and
    // there it draws nothing.
    for (const auto& [stored, drawn] : {Count{500, 200}, {120, 120}, {-4, -4}, {INT64_MAX, 200}}) {
        config.iterations = stored;
        EXPECT_EQ(test::engineOf<DifferentialGrowthEngine>(config).iterations, drawn);
    }
    config.seedNodeCount = 1'000'000'000;
    config.seedCount = 1'000'000'000;
    config.seedSize = -0.5;
    engine = test::engineOf<DifferentialGrowthEngine>(config);
    EXPECT_EQ(engine.seedNodeCount, DifferentialGrowthConfig::kMaxSeedNodeCount);
    EXPECT_EQ(engine.seedCount, DifferentialGrowthConfig::kMaxSeedCount);
    EXPECT_EQ(engine.seedSize, 0);
    // The caps apply while the engine is built, not on saving or loading, so a document keeps its
    // oversized counts.
    EXPECT_EQ(test::reloaded(config), config) << "the stored values stay";
}

TEST(DifferentialGrowthTest, TheIterationRowsOfferWhatTheEngineTakes) {
    const DifferentialGrowthConfig config;
    for (const ParameterMode mode : {ParameterMode::design, ParameterMode::formula}) {
        const auto rows = config.schema().descriptors(mode);
        const auto iterations = std::ranges::find(rows, "iterations", &ParameterDescriptor::id);
        // The search must have found a row before the iterator is dereferenced below.
        ASSERT_NE(iterations, rows.end());
        const auto& slider = std::get<ParameterDescriptor::IntSlider>(iterations->control);
        EXPECT_EQ(slider.range.upper, DifferentialGrowthConfig::kMaxIterations);
    }
}

TEST(DifferentialGrowthTest, ModesSyncThroughTheKnobsAndCompactnessMovesTheSeedSize) {
    DifferentialGrowthConfig config;
    config.complexity = 0.3;
    config.branching = 0.6;
    const auto formula = switchedToMode(config, ParameterMode::formula);
    const auto& synced = dynamic_cast<const DifferentialGrowthConfig&>(*formula);
    // The synced values are compared exactly because they are held to two decimals. The way back
    // to the knobs computes from them, so there the last bits may differ.
    EXPECT_EQ(synced.formulaMaxEdgeLengthMM, 3.65);
    EXPECT_EQ(synced.formulaRepulsionRadiusMM, 10.95);
    EXPECT_EQ(synced.formulaAttractionWeight, 0.26);
    EXPECT_EQ(synced.formulaRepulsionWeight, 0.55);
    const auto back = switchedToMode(*formula, ParameterMode::design);
    const auto& knobs = dynamic_cast<const DifferentialGrowthConfig&>(*back);
    EXPECT_DOUBLE_EQ(knobs.complexity, 0.3);
    EXPECT_DOUBLE_EQ(knobs.branching, 0.6);

    // The seed size runs from 0.3 down to 0.05 as compactness goes from 0 to 1, and values below 0
    // count as 0. For 0.33 the line gives 0.3 - 0.25 · 0.33 = 0.2175, kept as 0.22.
    const std::pair<double, double> compactness[] = {{1, 0.05}, {0, 0.3}, {-1, 0.3}, {0.33, 0.22}};
    for (const auto& [value, seedSize] : compactness) {
        config.setCompactness(value);
        EXPECT_DOUBLE_EQ(config.seedSize, seedSize) << value;
    }
    config.seedSize = 0.05;
    EXPECT_EQ(config.compactness(), 1);
}

TEST(DifferentialGrowthTest, RandomisingDrawsTheKnobsOnTheirStepsAndDerivesTheForces) {
    DifferentialGrowthConfig config;
    config.type = DifferentialGrowthType::concentricRings;
    config.iterations = 77;
    // The script is consumed in order: seed, complexity, branching, seed size, node count, seed
    // count. 0 gives the low end of a range and 1 the high end, so reordering the draws in the
    // configuration breaks these expectations. The iterations take no draw and stay at 77.
    auto random = test::ScriptedRandomSource::at({0.5, 0, 1, 0.5, 0, 1});
    config.randomize(random);
    EXPECT_EQ(config.seed, 500'000);
    EXPECT_EQ(config.complexity, 0.15);
    EXPECT_EQ(config.branching, 0.85);
    EXPECT_EQ(config.seedSize, 0.16);  // about 0.165, on the document's step
    EXPECT_EQ(config.seedNodeCount, 14);
    EXPECT_EQ(config.seedCount, 6);
    EXPECT_EQ(config.iterations, 77);
    // The edge length falls in a line with complexity, 5 - 4.5 · complexity: 0.15 gives 4.325,
    // kept as 4.33.
    EXPECT_EQ(config.formulaMaxEdgeLengthMM, 4.33);
    EXPECT_EQ(test::reloaded(config), config);
}

TEST(DifferentialGrowthTest, AReopenedGrowthIsTheSavedOne) {
    DifferentialGrowthConfig config;
    config.parameterMode = ParameterMode::formula;
    config.type = DifferentialGrowthType::multipleSeeds;
    config.iterations = 80;
    config.seed = -123456789;  // a negative seed seeds by its bit pattern
    const auto reopened = test::reloaded(config);
    EXPECT_EQ(reopened, config);
    EXPECT_EQ(test::draw(reopened), test::draw(config));
    EXPECT_FALSE(test::draw(config).isEmpty());
    for (const char* key : {"parameterMode", "type", "iterations", "seed", "seedNodeCount", "seedCount", "seedSize",
                            "complexity", "branching", "formulaMaxEdgeLengthMM", "formulaRepulsionRadiusMM",
                            "formulaAttractionWeight", "formulaRepulsionWeight", "formulaMaxStepMM"}) {
        // A fresh document for each key leaves exactly one missing at a time, so each key is shown
        // to be required by itself, the formula values as well as the design knobs.
        auto missing = config.toJson();
        missing.remove(key);
        EXPECT_ANY_THROW(test::decoded<DifferentialGrowthConfig>(missing)) << key;
    }
}

}  // namespace
}  // namespace penloom
