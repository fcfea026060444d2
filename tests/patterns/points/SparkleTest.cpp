/*
 * Compares drawn sparkles with a second, independent calculation. The helpers replay the seeded
 * draws of a cell and build its outline from a closed form, so a test can predict each vertex from
 * the seed, the grid layout and the configuration. This works while the helpers consume random
 * numbers in exactly the engine's order; one draw more or less shifts the cells after it. Further
 * tests cover thinning, extreme values, saving and randomising.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/points/SparkleEngine.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "platform/graphics/Angle.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <cmath>

namespace penloom {
namespace {

using platform::Point;
using platform::Rect;
using test::draw;

constexpr Rect kSparkleArea{0, 0, 120, 120};
using platform::kPi;

/// Every cell drawn, no size spread, no gap.
SparkleConfig plainSparkles(int columns, int rows, int points) {
    SparkleConfig config;
    config.columns = columns;
    config.rows = rows;
    config.density = 1;
    config.gap = 0;
    config.sharpness = 0.5;
    config.rings = 0;
    config.sizeVariation = 0;
    config.pointsMin = config.pointsMax = points;
    config.seed = 17;
    return config;
}

/// The draws of one cell, in the engine's order.
struct SparkleCellDraws {
    double q, jx, jy, u;
    int points;
};

// Takes five values per cell from the shared generator, so it must be called once for each cell in
// row order, hidden cells included.
SparkleCellDraws nextSparkleCell(SeededGenerator& random, int fewest, int most) {
    SparkleCellDraws draws{};
    // The presence draw: a cell shows when q is below the density. As q stays under 1, a density
    // of 1 shows all cells and a density of 0 shows none.
    draws.q = random.nextDouble(0, 1);
    draws.jx = random.nextDoubleInClosed(-1, 1);
    draws.jy = random.nextDoubleInClosed(-1, 1);
    draws.u = random.nextDoubleInClosed(0, 1);
    // The upper bound is one past the most so that the most itself can come up. The draw happens
    // even when both ends are equal, which keeps later cells in step.
    draws.points = random.nextInt(fewest, most + 1);
    return draws;
}

/// One outline from the closed form: p sides of 60 segments along (cos^e φ, sin^e φ) between neighbouring points.
test::Points outline(Point center, double radius, int points, double exponent) {
    test::Points vertices;
    for (int i = 0; i < points; ++i) {
        // The quarter turn puts the first point straight along +y from the centre, where the
        // diamond test expects its first vertex.
        const double a = i * 2 * kPi / points + kPi / 2;
        const double b = (i + 1) * 2 * kPi / points + kPi / 2;
        // Later sides skip t = 0 because that corner already ended the previous side. An outline
        // therefore has 60 · p + 1 vertices, the last one back at the start: 241 for four points.
        for (int t = i == 0 ? 0 : 1; t <= 60; ++t) {
            const double phi = t / 60.0 * kPi / 2;
            const double c = std::pow(std::cos(phi), exponent);
            const double s = std::pow(std::sin(phi), exponent);
            vertices.push_back({center.x + radius * (std::cos(a) * c + std::cos(b) * s),
                                center.y + radius * (std::sin(a) * c + std::sin(b) * s)});
        }
    }
    return vertices;
}

// Sharpness 0 means an exponent of 2. Since cos² φ + sin² φ = 1, the points of a side then lie on
// the straight line between its two corners, and for four points |x| + |y| stays equal to the
// radius.
TEST(SparkleTest, StraightSidesMakeADiamondWithCornersOnTheAxes) {
    SparkleConfig config = plainSparkles(1, 1, 4);
    config.sharpness = 0;
    SeededGenerator random(config.seed);
    const SparkleCellDraws draws = nextSparkleCell(random, 4, 4);
    // Overhang 1 + 0.2 − 0.5 = 0.7 cells each side: a cell of 120 / 2.4 = 50 from (35, 35).
    const Point center{60 + 10 * draws.jx, 60 + 10 * draws.jy};
    const auto drawn = test::subpathVertices(draw(config, kSparkleArea));
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), 241u);
    EXPECT_THAT(drawn[0][0], test::pointNear(center + Point{0, 50}));
    for (const Point& p : drawn[0])
        EXPECT_NEAR(std::abs(p.x - center.x) + std::abs(p.y - center.y), 50, 1e-9);
}

// The table pins how settings are normalised. The exponent is 2 + 6 · sharpness with sharpness
// held to 0 to 1, so 0.25 gives 3.5, 1.5 gives 8 and −1 gives 2. The two point limits may come in
// either order and are raised to at least 3: 5 and 2 become 3 to 5, while 2 and 1 become 3 to 3.
TEST(SparkleTest, CellsTakeTheirDrawsInRowOrderAndTheDensityPicksWhichShow) {
    struct Case {
        const char* name;
        double sharpness;
        double exponent;
        int pointsMin, pointsMax, fewest, most;
    };
    const Case cases[] = {
        {"blunt, three to five", 0.25, 3.5, 5, 2, 3, 5},
        {"sharpest, always three", 1.5, 8, 2, 1, 3, 3},
        {"negative sharpness is straight", -1, 2, 6, 7, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SparkleConfig config = plainSparkles(3, 2, 3);
        config.density = 0.5;
        config.sharpness = c.sharpness;
        config.sizeVariation = 0.4;
        config.pointsMin = c.pointsMin;
        config.pointsMax = c.pointsMax;
        config.gap = 0.25;
        config.rings = 1;
        // Overhang 0.75 · 2 + 0.2 − 0.5 = 1.2: cells of min(120 / 5.4, 120 / 4.4) centred on (60, 60).
        const double cell = 120 / 5.4;
        const Point origin{60 - 1.5 * cell, 60 - cell};
        SeededGenerator random(config.seed);
        std::vector<test::Points> expected;
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 3; ++col) {
                const SparkleCellDraws d = nextSparkleCell(random, c.fewest, c.most);
                // Skipping comes after the cell's five draws; skipping before them would give the
                // next cell the wrong numbers.
                if (d.q >= 0.5)
                    continue;
                const Point center{origin.x + cell * (col + 0.5 + 0.2 * d.jx),
                                   origin.y + cell * (r + 0.5 + 0.2 * d.jy)};
                // With a variation of 0.4 the factor runs from 0.8 at u = 0 to 2 at u = 1, and
                // that 2 is the one in the overhang above. The floor of 0.05 keeps a strong
                // variation from producing a zero or negative radius.
                const double radius = 0.75 * cell * std::max(0.4 * (d.u * 3 - 0.5) + 1, 0.05);
                expected.push_back(outline(center, radius, d.points, c.exponent));
                // One ring adds a second outline at half the radius, using the same centre and
                // point count.
                expected.push_back(outline(center, radius / 2, d.points, c.exponent));
            }
        // Without a visible cell the comparison below would pass on two empty lists.
        ASSERT_FALSE(expected.empty());
        EXPECT_THAT(test::subpathVertices(draw(config, kSparkleArea)), test::polylinesNear(expected, 1e-9));
    }
}

TEST(SparkleTest, ThinningKeepsEachCellsDrawsAndTheSameSeedRepeats) {
    SparkleConfig config = plainSparkles(6, 6, 5);
    config.pointsMax = 8;
    config.rings = 2;
    const auto full = test::subpathVertices(draw(config, kSparkleArea));
    // Two rings give three outlines per cell, and a density of 1 shows all 36 cells.
    EXPECT_EQ(full.size(), 6u * 6u * 3u);
    EXPECT_EQ(draw(config, kSparkleArea), draw(config, kSparkleArea));
    config.density = 0.4;
    const auto thinned = test::subpathVertices(draw(config, kSparkleArea));
    ASSERT_FALSE(thinned.empty());
    ASSERT_LT(thinned.size(), full.size());
    // Exact matches show that density affects neither the layout scale nor the draws of the cells
    // that remain.
    for (const test::Points& shown : thinned)
        EXPECT_NE(std::ranges::find(full, shown), full.end());
    config.density = 0;
    EXPECT_TRUE(draw(config, kSparkleArea).isEmpty());
}

// A gap above 1 counts as a full gap. Taken literally, 1 − 1.5 would give a negative radius and a
// mirrored outline instead of a point. The outlines keep their 241 vertices.
TEST(SparkleTest, AFullGapCollapsesEverySparkleToItsCentre) {
    SparkleConfig config = plainSparkles(2, 2, 4);
    config.gap = 1.5;
    const auto drawn = test::subpathVertices(draw(config, kSparkleArea));
    ASSERT_EQ(drawn.size(), 4u);
    for (const test::Points& vertices : drawn) {
        EXPECT_EQ(vertices.size(), 241u);
        for (const Point& p : vertices)
            EXPECT_EQ(p, vertices.front());
    }
}

// Limits must hold for the product as well as for single values: 200 · 200 cells with 4 rings
// would be 200,000 outlines, and INT_MAX · INT_MAX does not fit an int.
TEST(SparkleTest, DegenerateOversizedOrCancelledGridsDrawNothing) {
    const SparkleConfig config;
    for (const platform::JsonValue& json :
         {test::jsonWith(config, {{"columns", 0}}), test::jsonWith(config, {{"rows", -1}}),
          test::jsonWith(config, {{"columns", INT_MAX}, {"rows", INT_MAX}}),
          test::jsonWith(config, {{"rings", INT_MAX}}), test::jsonWith(config, {{"pointsMax", INT_MAX}}),
          test::jsonWith(config, {{"columns", 200}, {"rows", 200}, {"rings", 4}})})
        EXPECT_TRUE(draw(test::decoded<SparkleConfig>(json)).isEmpty()) << json.dump();
    // Negative rings draw one outline.
    EXPECT_EQ(draw(test::decoded<SparkleConfig>(test::jsonWith(config, {{"rings", INT_MIN}}))).subpathCount(),
              draw(test::decoded<SparkleConfig>(test::jsonWith(config, {{"rings", 0}}))).subpathCount());
    EXPECT_TRUE(config.makeEngine()->generatePath(kSparkleArea, test::cancelledToken()).isEmpty());
    for (const double extreme : {1e300, -1e300, test::kNaN}) {
        SparkleConfig wild = plainSparkles(3, 3, 5);
        wild.gap = wild.sharpness = wild.sizeVariation = extreme;
        EXPECT_TRUE(test::isFinite(draw(wild, kSparkleArea))) << extreme;
    }
}

TEST(SparkleTest, IsSavedUnroundedAndWithoutAMode) {
    SparkleConfig config = plainSparkles(3, 4, 5);
    config.parameterMode = ParameterMode::formula;
    config.density = 0.123456;
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "columns": 3, "rows": 4, "density": 0.123456, "gap": 0, "sharpness": 0.5, "rings": 0, "sizeVariation": 0,
        "pointsMin": 5, "pointsMax": 5, "seed": 17})"));
    // The mode is not saved, so a reloaded configuration is back in design mode and would differ
    // from one left in formula mode.
    config.parameterMode = ParameterMode::design;
    // In binary this sum is slightly more than 0.3, so rounding on save would break the equality
    // below.
    config.sizeVariation = 0.1 + 0.2;
    EXPECT_EQ(test::reloaded(config), config);
    EXPECT_EQ(test::decoded<SparkleConfig>(test::jsonWith(config, {{"parameterMode", "formula"}})), config);
    for (const char* key : {"columns", "density", "pointsMax", "seed"}) {
        platform::JsonValue json = config.toJson();
        json.remove(key);
        EXPECT_THROW(test::decoded<SparkleConfig>(json), platform::JsonError) << key;
    }
}

TEST(SparkleTest, RandomisingKeepsTheFewestPointsAtOrBelowTheMost) {
    SparkleConfig config;
    // The ninth value asks for the lowest possible most while the eighth puts the fewest at 5;
    // both must come out as 5.
    auto random = test::ScriptedRandomSource::at({0, 1, 0, 1, 1, 1, 0, 1, 0, 0});
    config.randomize(random);
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "columns": 6, "rows": 14, "density": 0.4, "gap": 0.6, "sharpness": 0.9, "rings": 4, "sizeVariation": 0.2,
        "pointsMin": 5, "pointsMax": 5, "seed": 0})"));
}

}  // namespace
}  // namespace penloom
