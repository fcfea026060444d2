/*
 * Checks a grid drawing that places one doodle per cell, with jitter, size, mirroring and rotation
 * taken from a seeded generator. expectedDrawing() repeats the formula independently, calling
 * nextCell() once per cell so that both sides use the random numbers in the same order. Other
 * tests compare drawings of the same seed under different densities and splits, which works
 * because a cell's draws don't depend on whether it is shown. The rest covers decoding the pack,
 * the point budget, JSON and randomising.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/doodles/DoodlesEngine.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "platform/system/Bundle.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using platform::Rect;
using test::draw;

constexpr Rect kDoodlesArea{0, 0, 120, 120};

/// Two drawings: an L of two strokes inside 0...10 × 0...20, and a single point.
std::vector<DoodleShape> testPack() {
    // A stroke is a pair of lists, first the x values and then the y values. The L's first stroke
    // is therefore (0, 0), (0, 20), (10, 20), and its second is the lone point (5, 5). The other
    // doodle has two equal points (3, 4), so its bounds have no size.
    return DoodleShape::decodePack(R"({"doodles": [
        {"name": "ell", "strokes": [[[0, 0, 10], [0, 20, 20]], [[5], [5]]]},
        {"strokes": [[[3, 3], [4, 4]]]}]})");
}

// The default grid is 3 × 2 cells. The engine shares ownership of the pack and sees it as const,
// so copies of an engine can point to the same doodles.
DoodlesEngine doodlesEngine(std::vector<DoodleShape> pack) {
    DoodlesParameters parameters;
    parameters.columns = 3;
    parameters.rows = 2;
    parameters.density = 0.7;
    parameters.gap = 0.3;
    parameters.angle = 40;
    parameters.sizeVariation = 0.5;
    parameters.seed = 23;
    return DoodlesEngine(parameters, std::make_shared<const std::vector<DoodleShape>>(std::move(pack)));
}

/// The drawing of one cell from the formula, with the engine's draws made here in their order.
struct CellDraws {
    // q decides against the density whether the cell is drawn, jx and jy shift its centre and u
    // sets its size. Of the draws after these, a is the share of the largest rotation and k the
    // index of the doodle.
    double q, jx, jy, u;
    bool flip;
    double a;
    std::size_t k;
};

// The order of these seven calls is part of the format: moving one changes each later value of the
// same seed. The doodle count must be above 0 for an index to exist.
CellDraws nextCell(SeededGenerator& random, std::size_t doodles) {
    CellDraws d{};
    d.q = random.nextDouble(0, 1);
    d.jx = random.nextDoubleInClosed(-1, 1);
    d.jy = random.nextDoubleInClosed(-1, 1);
    d.u = random.nextDoubleInClosed(0, 1);
    d.flip = random.nextBool();
    d.a = random.nextDoubleInClosed(-1, 1);
    d.k = random.nextInt(doodles);
    return d;
}

std::vector<test::Points> expectedDrawing(const DoodlesEngine& engine, const Rect& area) {
    const double share = 1 - engine.gap;
    const double turn = engine.angle * std::numbers::pi / 180;
    // How far, in cells, a doodle may reach past the edge of the grid. It combines the largest
    // size factor, 1 + 1.2 × variation, the half extent of a rotated square and the jitter of
    // 0.15, less the half cell already inside. With the test values this is 0.7 × 1.6 × 1.409 / 2
    // + 0.15 − 0.5 ≈ 0.44.
    const double overhang =
        std::max(share * (engine.sizeVariation * 1.2 + 1) * (std::cos(turn) + std::sin(turn)) / 2 + 0.15 - 0.5, 0.0);
    // Leaves room for the overhang on both sides of the grid. In the 120 × 120 area, 3 columns
    // need about 3.88 cells and 2 rows about 2.88, so the width decides and a cell is about 30.9.
    const double cell =
        std::min(area.width / (2 * overhang + engine.columns), area.height / (2 * overhang + engine.rows));
    const Point origin{area.midX() - cell * engine.columns / 2, area.midY() - cell * engine.rows / 2};
    SeededGenerator random(engine.seed);
    std::vector<test::Points> strokes;
    for (int r = 0; r < engine.rows; ++r)
        for (int c = 0; c < engine.columns; ++c) {
            // Drawn before the check that may skip the cell. A hidden cell still uses up its seven
            // numbers, so the cells after it stay the same at any density.
            const CellDraws d = nextCell(random, engine.doodles->size());
            const DoodleShape& doodle = (*engine.doodles)[d.k];
            const double side = std::max(doodle.bounds.width, doodle.bounds.height);
            if (d.q >= engine.density || side <= 0)
                continue;
            const double rotation = turn * d.a;
            // The factor runs from 1 − 0.5 × variation to 1 + 1.2 × variation, here 0.75 to 1.6,
            // and isn't allowed below 0.05. Dividing by the longer side makes doodles of different
            // source sizes fill a similar part of the cell.
            const double f = share * cell * std::max(engine.sizeVariation * (d.u * 1.7 - 0.5) + 1, 0.05) / side;
            const Point center{origin.x + cell * (c + 0.5 + 0.15 * d.jx), origin.y + cell * (r + 0.5 + 0.15 * d.jy)};
            for (const auto& stroke : doodle.strokes) {
                test::Points points;
                for (const Point& p : stroke) {
                    // Mirrors about the doodle's own centre before the rotation; doing it
                    // afterwards would also reverse the direction of the turn.
                    const double mx = (d.flip ? -1 : 1) * f * (p.x - doodle.bounds.midX());
                    const double my = f * (p.y - doodle.bounds.midY());
                    points.push_back({center.x + std::cos(rotation) * mx - std::sin(rotation) * my,
                                      center.y + std::sin(rotation) * mx + std::cos(rotation) * my});
                }
                strokes.push_back(points);
            }
        }
    return strokes;
}

TEST(DoodlesTest, EachCellPlacesItsDoodleByItsSevenDraws) {
    const DoodlesEngine engine = doodlesEngine(testPack());
    // The width limits the cell size in the first area and the height in the second, whose offset
    // also tests the origin.
    for (const Rect& area : {kDoodlesArea, Rect{10, 20, 300, 90}}) {
        const auto expected = expectedDrawing(engine, area);
        ASSERT_FALSE(expected.empty());
        EXPECT_THAT(test::subpathVertices(draw(engine, area)), test::polylinesNear(expected, 1e-9));
    }
}

TEST(DoodlesTest, APointDoodleLeavesItsCellEmptyAndStrokesStayOpen) {
    std::vector<DoodleShape> pack = testPack();
    DoodlesEngine engine = doodlesEngine({pack[1]});
    engine.density = 1;
    EXPECT_TRUE(draw(engine, kDoodlesArea).isEmpty());
    engine = doodlesEngine({pack[0]});
    engine.density = 1;
    const platform::Path path = draw(engine, kDoodlesArea);
    // 3 × 2 cells, each with the L's two strokes; at density 1 no cell is skipped.
    EXPECT_EQ(path.subpathCount(), 12u);
    EXPECT_EQ(test::verbCount(path, platform::PathVerb::close), 0u);
}

TEST(DoodlesTest, TheDensityAndTheSplitOnlyChooseAmongTheSameCells) {
    DoodlesEngine engine = doodlesEngine(testPack());
    engine.columns = engine.rows = 8;
    engine.density = 1;
    // Strokes are looked up by exact equality below, with no tolerance. That holds because the
    // density affects neither the cell size nor the draws.
    const auto full = test::subpathVertices(draw(engine, kDoodlesArea));
    EXPECT_EQ(draw(engine, kDoodlesArea), draw(engine, kDoodlesArea));
    engine.density = 0.5;
    const auto thinned = test::subpathVertices(draw(engine, kDoodlesArea));
    ASSERT_LT(thinned.size(), full.size());
    for (const auto& stroke : thinned)
        EXPECT_NE(std::ranges::find(full, stroke), full.end());
    // A draw of 0 or more is never below a density of 0, so nothing is shown.
    engine.density = 0;
    EXPECT_TRUE(draw(engine, kDoodlesArea).isEmpty());

    engine.density = 0.6;
    const auto unsplit = test::subpathVertices(draw(engine, kDoodlesArea));
    for (const std::optional<std::uint64_t> dealSeed :
         {std::optional<std::uint64_t>{}, std::optional<std::uint64_t>{5}}) {
        SCOPED_TRACE(dealSeed ? "dealt at random" : "dealt in turn");
        std::size_t together = 0;
        for (std::int64_t residue = 0; residue < 3; ++residue) {
            DoodlesEngine member = engine;
            member.splitClassCount = 3;
            member.splitResidue = residue;
            member.splitRandomSeed = dealSeed;
            const auto strokes = test::subpathVertices(draw(member, kDoodlesArea));
            EXPECT_FALSE(strokes.empty());
            for (const auto& stroke : strokes)
                EXPECT_NE(std::ranges::find(unsplit, stroke), unsplit.end());
            // Finding each stroke in the unsplit drawing doesn't exclude duplicates or gaps
            // between classes; the total checked after the loop does.
            together += strokes.size();
        }
        // Every stroke of the unsplit drawing is in one place, so the classes hold each exactly once.
        EXPECT_EQ(together, unsplit.size());
    }
    // One class, or none, is no split whatever the residue says.
    engine.splitResidue = 4;
    for (const std::optional<std::int64_t> count : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{1}}) {
        engine.splitClassCount = count;
        EXPECT_EQ(test::subpathVertices(draw(engine, kDoodlesArea)), unsplit);
    }
}

// Uses only the L, so that strokes come in pairs and a drawn cell can be found by its index.
TEST(DoodlesTest, ClassesInTurnTakeEveryThirdDrawnCell) {
    DoodlesEngine engine = doodlesEngine({testPack()[0]});
    engine.columns = 6;
    engine.rows = 5;
    engine.density = 0.7;
    const auto unsplit = expectedDrawing(engine, kDoodlesArea);
    // Every drawn cell gives the L's two strokes.
    for (std::int64_t residue = 0; residue < 3; ++residue) {
        std::vector<test::Points> expected;
        // Counts drawn cells, not grid cells. Residue 1 takes drawn cells 1, 4, 7 and so on, which
        // are strokes 2 and 3, then 8 and 9. The bound makes sure both strokes of a pair exist.
        for (std::size_t cell = static_cast<std::size_t>(residue); 2 * cell + 1 < unsplit.size(); cell += 3)
            expected.insert(expected.end(), {unsplit[2 * cell], unsplit[2 * cell + 1]});
        DoodlesEngine member = engine;
        member.splitClassCount = 3;
        member.splitResidue = residue;
        EXPECT_THAT(test::subpathVertices(draw(member, kDoodlesArea)), test::polylinesNear(expected)) << residue;
    }
}

TEST(DoodlesTest, ThePackKeepsOnlyUsableStrokes) {
    // In the first doodle, the strokes with three lists, with lists of unequal length and with
    // empty lists are dropped one by one, leaving (4, 2) to (6, 8). A doodle left without strokes
    // is dropped as a whole.
    const auto pack = DoodleShape::decodePack(R"({"doodles": [
        {"strokes": [[[0, 1, 2], [0, 1, 2], [0, 0, 0]], [[0, 1], [0]], [[], []], [[4, 6], [2, 8]]]},
        {"strokes": [[[1, 2], [3]]], "name": "nothing usable"},
        {"strokes": []}]})");
    ASSERT_EQ(pack.size(), 1u);
    EXPECT_EQ(pack[0].strokes, (std::vector<test::Points>{{{4, 2}, {6, 8}}}));
    EXPECT_EQ(pack[0].bounds, (Rect{4, 2, 2, 6}));
    // Wrong structure or types throw, unlike the unusable strokes above, which are skipped
    // quietly. A bundle that doesn't exist gives an empty pack instead of an exception.
    for (const char* malformed : {R"({"doodles": [{"name": "no strokes"}]})", R"({"doodles": [{"strokes": [["a"]]}]})",
                                  R"({"drawings": []})", "[1, 2"})
        EXPECT_ANY_THROW(DoodleShape::decodePack(malformed)) << malformed;
    EXPECT_TRUE(
        DoodleShape::loadPack(platform::Bundle(std::filesystem::temp_directory_path() / "no such bundle")).empty());
}

TEST(DoodlesTest, TheProgramShipsAVariedPack) {
    const auto& pack = DoodleShape::pack();
    ASSERT_GE(pack->size(), 40u);
    EXPECT_EQ(DoodleShape::pack(), pack);  // Loaded once and shared.
    // A doodle whose bounds have no size would leave its cell empty, as the point doodle does, so
    // none may be shipped.
    for (const DoodleShape& doodle : *pack)
        EXPECT_GT(std::max(doodle.bounds.width, doodle.bounds.height), 0);
    // Compares the shared pointers: the engine must refer to the loaded pack, not to a copy of it.
    EXPECT_EQ(test::engineOf<DoodlesEngine>(DoodlesConfig{}).doodles, pack);
}

TEST(DoodlesTest, DegenerateOversizedOrCancelledGridsDrawNothing) {
    const DoodlesConfig config;
    // INT_MAX columns by INT_MAX rows come to about 4.6e18 cells, so the size check has to cope
    // with products far beyond an int.
    for (const platform::JsonValue& json :
         {test::jsonWith(config, {{"columns", 0}}), test::jsonWith(config, {{"rows", -4}}),
          test::jsonWith(config, {{"columns", INT_MAX}, {"rows", INT_MAX}}),
          test::jsonWith(config, {{"columns", 1000}, {"rows", 1000}})})
        EXPECT_TRUE(draw(test::decoded<DoodlesConfig>(json)).isEmpty()) << json.dump();
    EXPECT_TRUE(draw(doodlesEngine({})).isEmpty());
    // The point budget counts the pack's largest doodle in every cell.
    DoodleShape large;
    for (int i = 0; i < 1000; ++i)
        large.strokes.push_back({{0, 0}, {1, 1}});
    // Set by hand, since only decoded packs get their bounds worked out; without a size the doodle
    // would be skipped.
    large.bounds = {0, 0, 1, 1};
    DoodlesEngine heavy = doodlesEngine({large, testPack()[0]});
    // A low density keeps the drawing small but doesn't lower the budget, which goes by grid
    // cells. One more column makes 2025 × 2000 = 4,050,000 points, and nothing is drawn.
    heavy.density = 0.01;
    heavy.columns = 44;
    heavy.rows = 45;  // 1980 cells × 2000 points, just within the budget.
    EXPECT_FALSE(draw(heavy, kDoodlesArea).isEmpty());
    heavy.columns = 45;
    EXPECT_TRUE(draw(heavy, kDoodlesArea).isEmpty());
    EXPECT_TRUE(config.makeEngine()->generatePath(kDoodlesArea, test::cancelledToken()).isEmpty());
    for (const double extreme : {1e300, -1e300, test::kNaN}) {
        DoodlesEngine wild = doodlesEngine(testPack());
        // Sets all three values at once, including NaN, and asks only that no coordinate becomes
        // infinite or NaN.
        wild.gap = wild.angle = wild.sizeVariation = extreme;
        EXPECT_TRUE(test::isFinite(draw(wild, kDoodlesArea))) << extreme;
    }
    // A negative angle turns nothing.
    DoodlesEngine still = doodlesEngine(testPack());
    still.angle = 0;
    DoodlesEngine negative = still;
    negative.angle = -30;
    EXPECT_EQ(draw(negative, kDoodlesArea), draw(still, kDoodlesArea));
}

TEST(DoodlesTest, TheSplitIsSavedOnlyBesideAClassCount) {
    DoodlesConfig config;
    // The mode isn't written and a reopened config is back in design mode. Residue and deal seed
    // mean nothing without a class count, so they are left out as well. The density is written
    // unrounded.
    config.parameterMode = ParameterMode::formula;
    config.density = 0.123456;
    config.splitResidue = 2;
    config.splitRandomSeed = 7;
    const auto plain = platform::JsonValue::parse(R"({
        "columns": 6, "rows": 8, "density": 0.123456, "gap": 0.2, "angle": 15, "sizeVariation": 0.3, "seed": 0})");
    EXPECT_EQ(config.toJson(), plain);
    const DoodlesConfig reopened = test::reloaded(config);
    EXPECT_EQ(reopened.splitResidue, 0);
    EXPECT_EQ(reopened.splitRandomSeed, std::nullopt);
    EXPECT_EQ(reopened.parameterMode, ParameterMode::design);

    config.parameterMode = ParameterMode::design;
    config.splitClassCount = 3;
    config.splitResidue = 1;
    config.splitRandomSeed.reset();
    EXPECT_EQ(config.toJson(), test::jsonWith(config, {}));
    EXPECT_EQ(config.toJson(), [&] {
        auto json = plain;
        json.set("splitClassCount", 3).set("splitResidue", 1);
        return json;
    }());
    EXPECT_EQ(test::reloaded(config), config);
    // The largest 64-bit value must survive JSON exactly, which it wouldn't if it passed through a
    // double.
    config.splitRandomSeed = UINT64_MAX;
    EXPECT_EQ(test::reloaded(config), config);

    // A class count alone is a valid document and its residue reads as 0, while a mode found in
    // the file is ignored.
    auto withoutResidue = plain;
    withoutResidue.set("splitClassCount", 2).set("parameterMode", "formula");
    const auto opened = test::decoded<DoodlesConfig>(withoutResidue);
    EXPECT_EQ(opened.splitClassCount, 2);
    EXPECT_EQ(opened.splitResidue, 0);
    EXPECT_EQ(opened.parameterMode, ParameterMode::design);
    EXPECT_THROW(test::decoded<DoodlesConfig>(test::jsonWith(config, {{"splitRandomSeed", -1}})), platform::JsonError);
    auto withoutSeed = plain;
    withoutSeed.remove("seed");
    EXPECT_THROW(test::decoded<DoodlesConfig>(withoutSeed), platform::JsonError);
}

TEST(DoodlesTest, RandomisingDrawsAWholeAngleAndKeepsTheSplit) {
    DoodlesConfig config;
    config.splitClassCount = 4;
    config.splitResidue = 3;
    config.splitRandomSeed = 8;
    // One share for each of the seven values, in the order of the JSON below. The 0.5 gives an
    // angle of 15. The split takes no draw and keeps what was set.
    auto random = test::ScriptedRandomSource::at({0, 1, 0, 1, 0.5, 1, 1});
    config.randomize(random);
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "columns": 5, "rows": 12, "density": 0.5, "gap": 0.4, "angle": 15, "sizeVariation": 0.6, "seed": 999999,
        "splitClassCount": 4, "splitResidue": 3, "splitRandomSeed": 8})"));
}

}  // namespace
}  // namespace penloom
