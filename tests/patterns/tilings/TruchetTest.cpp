/*
 * Checks Truchet tile drawings against geometry worked out from the seed: the i-th tile, counted
 * along the rows, takes the top bit of the i-th generator state as its orientation.
 * drawnOrientations() yields those bits, and the diagonal and hexagon tests combine them with
 * their own tile positions to predict the vertices that test::subpathVertices reads from the drawn
 * path. The other tests cover the remaining tile designs, orientation filters, grid limits, JSON
 * coding, randomising and the adoption of a variant.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/tilings/TruchetEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::JsonValue;
using platform::Point;
using std::numbers::pi;
using test::Points;

TruchetConfig tiles(TruchetTileType type, std::int64_t gridSize, std::int64_t seed = 3, double widthRatio = 1,
                    double heightRatio = 1) {
    TruchetConfig config;
    config.tileType = type;
    config.gridSize = gridSize;
    config.seed = seed;
    config.widthRatio = widthRatio;
    config.heightRatio = heightRatio;
    return config;
}

/// Bit 63 of each new state, from the generator's recurrence written out.
std::vector<int> drawnOrientations(std::int64_t seed, std::size_t count) {
    std::uint64_t state = static_cast<std::uint64_t>(seed);
    std::vector<int> result;
    for (std::size_t i = 0; i < count; ++i) {
        // The state advances before its bit is read, so the seed itself is not used as a draw.
        // Arithmetic wraps modulo 2^64, which gives negative seeds a meaning too. Seed 0 yields
        // the bare increment, whose leading hex digit 1 has a clear top bit, so its first
        // orientation is 0.
        state = state * 0x5851F42D4C957F2D + 0x14057B7EF767814F;
        result.push_back(static_cast<int>(state >> 63));
    }
    return result;
}

/// The diagonal of every tile of a square grid, from the rule.
std::vector<Points> expectedDiagonals(const platform::Rect& rect, const TruchetConfig& config, long columns,
                                      long rows) {
    // The side comes from the full width and gridSize alone; the ratios affect only how many tiles
    // there are. The centred grid may overhang: 62 rows of side 10 in a height of 612 start at 306
    // - 310 = -4.
    const double s = rect.width / static_cast<double>(config.gridSize);
    const double x0 = rect.center().x - s * static_cast<double>(columns) / 2;
    const double y0 = rect.center().y - s * static_cast<double>(rows) / 2;
    const auto turns = drawnOrientations(config.seed, static_cast<std::size_t>(columns * rows));
    std::vector<Points> result;
    for (long i = 0; i < columns * rows; ++i) {
        const double minX = x0 + s * static_cast<double>(i % columns);
        const double minY = y0 + s * static_cast<double>(i / columns);
        if (turns[static_cast<std::size_t>(i)] == 0)
            result.push_back({{minX, minY}, {minX + s, minY + s}});
        else
            result.push_back({{minX + s, minY}, {minX, minY + s}});
    }
    return result;
}

TEST(TruchetTest, SquareGridsTakeTheIthDrawForTheIthTile) {
    struct Case {
        const char* name;
        TruchetConfig config;
        platform::Rect rect;
        long columns;
        long rows;
    };
    using enum TruchetTileType;
    // Columns and rows are worked out by hand, rounding up: 10 · 0.25 = 2.5 gives 3 columns, and
    // 45 / 10 = 4.5 gives 5 rows. A ratio of 3 counts as 1, so gridSize 8 stays at 8 columns.
    const Case cases[] = {
        {"one tile", tiles(diagonal, 1), {0, 0, 50, 50}, 1, 1},
        {"a quarter of ten is 3 columns", tiles(diagonal, 10, 5, 0.25), {0, 0, 100, 100}, 3, 10},
        {"ratio below 0.05", tiles(diagonal, 20, 8, 0.01, 0.01), {0, 0, 200, 100}, 1, 1},
        {"ratio above 1", tiles(diagonal, 8, 9, 3.0, 3.0), {10, 20, 80, 45}, 8, 5},
        {"wide and short", tiles(diagonal, 4, 1), {0, 0, 400, 2}, 4, 1},
        {"parallel above 500 tiles", tiles(diagonal, 40, -77), {0, 0, 400, 612}, 40, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(test::subpathVertices(test::draw(c.config, c.rect)),
                    test::polylinesNear(expectedDiagonals(c.rect, c.config, c.columns, c.rows), 1e-9));
    }
}

TEST(TruchetTest, TileDesignsDrawTheirArcsAndTriangles) {
    const platform::Rect square{0, 0, 40, 40};
    const auto first = [&](TruchetTileType type, std::int64_t seed) {
        return test::subpathVertices(test::draw(tiles(type, 1, seed), square));
    };
    // Seeds whose first draw gives orientation 0 and 1.
    std::int64_t seeds[2] = {-1, -1};
    // Runs until both orientations have turned up. A later seed may replace an earlier one of the
    // same orientation, which is fine because only the first draw matters to a single tile.
    for (std::int64_t seed = 0; seeds[0] < 0 || seeds[1] < 0; ++seed)
        seeds[drawnOrientations(seed, 1)[0]] = seed;

    const auto arcZero = first(TruchetTileType::quarterCircle, seeds[0]);
    ASSERT_EQ(arcZero.size(), 2u);
    // With side 40, orientation 0 rounds the corners (40, 0) and (0, 40), each arc joining the
    // midpoints of the sides that meet there; orientation 1 does the same at (0, 0) and (40, 40).
    EXPECT_THAT(arcZero[0].front(), test::pointNear({20, 0}, 1e-9));
    EXPECT_THAT(arcZero[0].back(), test::pointNear({40, 20}, 1e-9));
    EXPECT_THAT(arcZero[1].front(), test::pointNear({0, 20}, 1e-9));
    EXPECT_THAT(arcZero[1].back(), test::pointNear({20, 40}, 1e-9));
    const auto arcOne = first(TruchetTileType::quarterCircle, seeds[1]);
    ASSERT_EQ(arcOne.size(), 2u);
    EXPECT_THAT(arcOne[0].front(), test::pointNear({20, 0}, 1e-9));
    EXPECT_THAT(arcOne[0].back(), test::pointNear({0, 20}, 1e-9));
    EXPECT_THAT(arcOne[1].front(), test::pointNear({40, 20}, 1e-9));
    EXPECT_THAT(arcOne[1].back(), test::pointNear({20, 40}, 1e-9));

    const platform::Path triangle = test::draw(tiles(TruchetTileType::triangle, 1, seeds[1]), square);
    EXPECT_EQ(test::verbCount(triangle, platform::PathVerb::close), 1u);
    // Orientation 1 has its right angle at (40, 40). The close verb supplies the third side, so
    // the start point is not listed again.
    EXPECT_THAT(test::subpathVertices(triangle), test::polylinesNear({{{40, 0}, {40, 40}, {0, 40}}}));
    // A quarter circle's arc is one cubic, so each subpath holds exactly one curve.
    const platform::Path arcs = test::draw(tiles(TruchetTileType::quarterCircle, 6));
    EXPECT_EQ(test::verbCount(arcs, platform::PathVerb::cubic), arcs.subpathCount());
}

TEST(TruchetTest, HexagonArcsJoinEdgeMidpointsAboutAlternateVertices) {
    const platform::Rect rect{0, 0, 300, 200};
    const TruchetConfig config = tiles(TruchetTileType::hexagonal, 6, 11);
    // These hexagons stand on a vertex and are √3 · R wide, so six across 300 give wh = 50 and R ≈
    // 28.87.
    const double radius = 300 / (6 * std::sqrt(3.0));
    const double wh = radius * std::sqrt(3.0);
    const long columns = 7;  // ceil(6 × 1) + 1
    // Rows lie 1.5 · R ≈ 43.3 apart, so 200 / 43.3 rounds up to 5 and the extra row makes 6. The
    // extra column lets even rows, from x = -25, and odd rows, shifted half a cell to x = 0, both
    // span the width.
    const long rows = static_cast<long>(std::ceil(200 / (1.5 * radius))) + 1;
    const double x0 = 150 - wh * columns / 2;
    const double y0 = 100 - 0.75 * radius * static_cast<double>(rows);
    // One draw turns a whole cell, so its three arcs share an orientation.
    const auto turns = drawnOrientations(config.seed, static_cast<std::size_t>(columns * rows));
    const auto arcs = test::subpathVertices(test::draw(config, rect));
    ASSERT_EQ(arcs.size(), static_cast<std::size_t>(3 * columns * rows));
    for (long cell = 0; cell < columns * rows; ++cell) {
        const long r = cell / columns;
        const long c = cell % columns;
        const Point centre{x0 + wh * c + wh / 2 + (r % 2 == 1 ? wh / 2 : 0), y0 + 1.5 * radius * r + radius};
        const auto vertex = [&](int k) {
            const double t = (k * 60.0 - 30.0) * pi / 180;
            return centre + radius * Point{std::cos(t), std::sin(t)};
        };
        const auto mid = [&](int k) { return (vertex(k) + vertex((k + 1) % 6)) / 2; };
        for (int a = 0; a < 3; ++a) {
            // Orientation 0 puts the arcs about vertices 1, 3 and 5, orientation 1 about 0, 2 and
            // 4. Each arc joins the midpoints of the two edges meeting at its vertex. Edge k
            // starts at vertex k, and adding 5 modulo 6 steps back one edge, so the arc about
            // vertex 0 begins on edge 5.
            const int pivot = turns[static_cast<std::size_t>(cell)] == 0 ? 2 * a + 1 : 2 * a;
            const Points& arc = arcs[static_cast<std::size_t>(3 * cell + a)];
            SCOPED_TRACE(testing::Message() << "cell " << cell << " arc " << a);
            EXPECT_THAT(arc.front(), test::pointNear(mid((pivot + 5) % 6), 1e-9));
            EXPECT_THAT(arc.back(), test::pointNear(mid(pivot), 1e-9));
            // 120° takes two cubics; their joint lies on the circle of radius R/2 about the vertex, inside the cell.
            ASSERT_EQ(arc.size(), 3u);
            EXPECT_NEAR(platform::distance(arc[1], vertex(pivot)), radius / 2, 1e-9);
            // The circle about the vertex also runs outside the cell, where the opposite point is
            // 1.5 · R from the centre. The right joint is 0.5 · R from it, so this tells an inward
            // arc from an outward one.
            EXPECT_LT(platform::distance(arc[1], centre), radius);
        }
    }
}

TEST(TruchetTest, TheTwoOrientationFiltersShareOutTheUnfilteredTiles) {
    for (const TruchetTileType type : {TruchetTileType::quarterCircle, TruchetTileType::hexagonal}) {
        SCOPED_TRACE(static_cast<int>(type));
        TruchetConfig config = tiles(type, 30, 123);
        const auto all = test::subpathVertices(test::draw(config));
        // A filter hides tiles but must not skip their draws; otherwise tiles after a hidden one
        // could change orientation, and the two filtered drawings would no longer add up to the
        // full one.
        config.orientationFilter = 0;
        const auto zero = test::subpathVertices(test::draw(config));
        config.orientationFilter = 1;
        const auto one = test::subpathVertices(test::draw(config));
        EXPECT_EQ(zero.size() + one.size(), all.size());
        // Each class keeps its tiles in order: merge them back by position in the unfiltered list.
        std::size_t z = 0;
        std::size_t o = 0;
        // Subpaths are compared without a tolerance, so filtering must not alter a coordinate.
        // Both counters reach their ends only if each filtered list appears in order within the
        // whole.
        for (const Points& subpath : all) {
            if (z < zero.size() && zero[z] == subpath)
                ++z;
            else if (o < one.size() && one[o] == subpath)
                ++o;
        }
        EXPECT_EQ(z, zero.size());
        EXPECT_EQ(o, one.size());
        config.orientationFilter = 2;
        EXPECT_TRUE(test::draw(config).isEmpty());
    }
}

TEST(TruchetTest, GridsAreCappedAndDegenerateOrCancelledDrawsNothing) {
    const TruchetEngine huge = test::engineOf<TruchetEngine>(tiles(TruchetTileType::diagonal, 10'000'000));
    EXPECT_EQ(huge.gridSize, 10'000'000);  // stored as it stands; the engine holds the grid
    const platform::Rect band{0, 0, 600, 2};
    EXPECT_EQ(test::pathDigest(test::draw(huge, band)),
              test::pathDigest(test::draw(tiles(TruchetTileType::diagonal, TruchetEngine::kMaxGridSize), band)));
    // A cell is 1 wide here and rows lie about 0.87 apart, so this height would ask for over 11
    // million rows. The bound below allows kMaxRows of them, with ceil(1) + 1 = 2 columns and 3
    // arcs per cell.
    const platform::Path strip = test::draw(tiles(TruchetTileType::hexagonal, 1), {0, 0, 1, 1e7});
    // W·w / wh, taken through the radius, can land a hair above a whole number; the grid keeps ceil(6 × 0.5) + 1.
    EXPECT_EQ(test::draw(tiles(TruchetTileType::hexagonal, 6, 1, 0.5), {0, 0, 300, 10}).subpathCount(), 3u * 4 * 2);
    EXPECT_LE(strip.subpathCount(), std::size_t(3 * 2 * TruchetEngine::kMaxRows));
    for (const std::int64_t gridSize : {0, -4})
        EXPECT_TRUE(test::draw(tiles(TruchetTileType::quarterCircle, gridSize)).isEmpty());
    EXPECT_TRUE(test::draw(tiles(TruchetTileType::diagonal, 5), {0, 0, 0, 100}).isEmpty());
    EXPECT_TRUE(test::draw(tiles(TruchetTileType::diagonal, 5, 1, test::kNaN)).isEmpty());
    EXPECT_TRUE(tiles(TruchetTileType::hexagonal, 5)
                    .makeEngine()
                    ->generatePath({0, 0, 9, 9}, test::cancelledToken())
                    .isEmpty());
}

TEST(TruchetTest, SameSeedSameDrawingAndNegativeSeedsWork) {
    const auto digest = [](std::int64_t seed) {
        return test::pathDigest(test::draw(tiles(TruchetTileType::quarterCircle, 20, seed)));
    };
    EXPECT_EQ(digest(-5), digest(-5));
    EXPECT_NE(digest(-5), digest(5));
}

TEST(TruchetTest, CodingRoundsRatiosAndWritesTheFilterOnlyWhenSet) {
    TruchetConfig config = tiles(TruchetTileType::hexagonal, 12, -4, 1.234, 0.125);
    // Ratios are written to two decimals. Binary holds 0.125 exactly, so this is a true tie, and
    // it goes up to 0.13 rather than to the even digit, 0.12.
    EXPECT_EQ(config.toJson().dump(), JsonValue::parse(R"({"tileType": "hexagonal", "gridSize": 12, "seed": -4,
        "widthRatio": 1.23, "heightRatio": 0.13})")
                                          .dump());
    TruchetConfig exact = tiles(TruchetTileType::triangle, 12, 9, 0.5, 0.75);
    EXPECT_EQ(test::reloaded(exact), exact);
    // Zero is a filter value of its own and differs from unset: it is written out, survives
    // reloading and makes the config unequal to one without a filter.
    exact.orientationFilter = 0;
    EXPECT_EQ(exact.toJson(), JsonValue::parse(R"({"tileType": "triangle", "gridSize": 12, "seed": 9,
        "widthRatio": 0.5, "heightRatio": 0.75, "orientationFilter": 0})"));
    EXPECT_EQ(test::reloaded(exact), exact);
    EXPECT_FALSE(exact == tiles(TruchetTileType::triangle, 12, 9, 0.5, 0.75));
    // These keys are required; orientationFilter is not among them because configs without it
    // reload as well.
    for (const char* key : {"tileType", "gridSize", "seed", "widthRatio", "heightRatio"}) {
        JsonValue json = exact.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<TruchetConfig>(json)) << key;
    }
    // A stored mode has no effect: decoding gives design even when the JSON says formula.
    JsonValue formula = exact.toJson();
    formula.set("parameterMode", JsonValue("formula"));
    EXPECT_EQ(test::decoded<TruchetConfig>(formula).parameterMode, ParameterMode::design);
}

TEST(TruchetTest, RandomisingDrawsOnlyGridSizeAndSeed) {
    TruchetConfig config = tiles(TruchetTileType::triangle, 9, 1, 0.4, 0.6);
    config.orientationFilter = 1;
    // Two scripted values serve the two draws, gridSize from 5 to 50 and the seed from 0 to
    // 999,999. Type, ratios and filter must come through both calls unchanged.
    auto low = test::ScriptedRandomSource::at({0, 0});
    config.randomize(low);
    EXPECT_EQ(config.gridSize, 5);
    EXPECT_EQ(config.seed, 0);
    auto high = test::ScriptedRandomSource::at({1, 1});
    config.randomize(high);
    EXPECT_EQ(config.gridSize, 50);
    EXPECT_EQ(config.seed, 999'999);
    TruchetConfig expected = tiles(TruchetTileType::triangle, 50, 999'999, 0.4, 0.6);
    expected.orientationFilter = 1;
    EXPECT_EQ(config, expected);
}

TEST(TruchetTest, AdoptingAVariantTakesTheTileTypeAndTheSectionEditsIt) {
    TruchetConfig config = tiles(TruchetTileType::diagonal, 9);
    // The variant's gridSize 40 and seed 8 are not taken over; 9 and the default seed 3 remain.
    config.adoptVariant(tiles(TruchetTileType::hexagonal, 40, 8));
    EXPECT_EQ(config, tiles(TruchetTileType::hexagonal, 9));
    EXPECT_EQ(config.schema().editor, PatternEditor::dedicatedSection);
}

}  // namespace
}  // namespace penloom
