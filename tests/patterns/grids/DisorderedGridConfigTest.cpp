/*
 * Checks the grid of disturbed shapes by drawing configurations and comparing the paths with
 * geometry worked out by hand or rebuilt from the same random generator. Most tests start from an
 * orderly grid of three columns and two rows and switch on just the disorder they examine. The
 * rest covers input that must draw nothing, the exact saved document, randomising and adopting a
 * variant. The order in which random numbers are taken is part of the expected behaviour: changing
 * it would alter existing drawings.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using platform::Rect;
using test::draw;

constexpr Rect kDisorderedArea{0, 0, 120, 120};

/// Three by two touching elements without any disorder.
DisorderedGridConfig tidyGrid(ElementShape shape) {
    DisorderedGridConfig config;
    config.columns = 3;
    config.rows = 2;
    config.positionDisorder = config.rotationDisorder = config.gap = 0;
    config.shape = shape;
    return config;
}

TEST(DisorderedGridConfigTest, ATidyGridIsCentredAndSpansTheLimitingSide) {
    for (const ElementShape shape : {ElementShape::circle, ElementShape::square}) {
        const platform::Path path = draw(tidyGrid(shape), kDisorderedArea);
        EXPECT_EQ(path.subpathCount(), 6u);
        // The width limits the cell to 120 / 3 = 40, since the height would allow 60. Two rows
        // take 80 of the 120 points, leaving 20 above and below.
        EXPECT_THAT(path.boundingBox(), test::rectNear({0, 20, 120, 80}));
    }
}

TEST(DisorderedGridConfigTest, EachCopyTakesFourDrawsInRowOrder) {
    DisorderedGridConfig config = tidyGrid(ElementShape::line);
    config.positionDisorder = config.rotationDisorder = config.scaleDisorder = 1;
    config.gap = 1.0 / 3;  // With the disorder this leaves half a cell of overhang: cells of 30 from (15, 30).
    config.concentricRings = 1;
    config.seed = 42;

    // The generator starts from the configuration's seed and must be consumed in exactly the
    // engine's order for the positions to agree.
    SeededGenerator random(42);
    const auto next = [&] { return random.nextDoubleInClosed(-1, 1); };
    std::vector<test::Points> expected;
    for (const double y : {45, 75})
        for (const double x : {30, 60, 90})
            for (const double radius : {10, 5}) {
                // Braces evaluate their elements from left to right, so the first draw is the
                // horizontal shift and the second the vertical one. Each shift reaches at most
                // half a cell, 15.
                const Point center{x + 15 * next(), y + 15 * next()};
                const Point direction = platform::unitVector(next() * std::numbers::pi / 2);
                // The fourth draw scales the radius by 0.5 to 1.5. At the extreme the leftmost
                // line reaches 30 - 15 - 15 = 0, exactly the edge of the area.
                const Point half = direction * radius * (1 + next() / 2);
                expected.push_back({center - half, center + half});
            }
    EXPECT_THAT(test::subpathVertices(draw(config, kDisorderedArea)), test::polylinesNear(expected));
}

TEST(DisorderedGridConfigTest, AFalloffCalmsSomeCellsWithoutReshufflingTheOthers) {
    DisorderedGridConfig config = tidyGrid(ElementShape::line);
    config.rotationDisorder = 1;
    const auto uniform = test::subpathVertices(draw(config, kDisorderedArea));
    config.falloff = FalloffType::linear;
    config.falloffAngle = 270;
    // A band of zero width makes the falloff a hard step, so the upper row is fully calm and the
    // lower row fully disturbed.
    config.falloffBand = 0;
    const auto lowerRowOnly = test::subpathVertices(draw(config, kDisorderedArea));
    // The first cell spans 0 to 40 across and 20 to 60 down, so its undisturbed line lies level at
    // y = 40.
    EXPECT_THAT(lowerRowOnly.front(), test::polylineNear({{0, 40}, {40, 40}}));
    // Calm cells must still take their random numbers. If they skipped them, the last cell would
    // receive other draws and turn differently.
    EXPECT_EQ(lowerRowOnly.back(), uniform.back());
}

TEST(DisorderedGridConfigTest, EveryShapeStaysInsideTheRectangleAtFullDisorder) {
    for (const ElementShape shape : platform::allCases<ElementShape>()) {
        DisorderedGridConfig config = tidyGrid(shape);
        config.columns = config.rows = 30;
        // Shift, turn and scale at their maximum together need the most room, which the cell size
        // has to provide for in advance.
        config.positionDisorder = config.rotationDisorder = config.scaleDisorder = 1;
        EXPECT_TRUE(kDisorderedArea.contains(draw(config, kDisorderedArea).boundingBox())) << platform::caseName(shape);
    }
}

TEST(DisorderedGridConfigTest, DegenerateOversizedOrCancelledGridsDrawNothing) {
    const DisorderedGridConfig config;
    // Two negative counts have the positive product -2 × -2 = 4, so each must be checked by
    // itself. The product of two INT_MAX counts doesn't fit an int, and a count of rings alone can
    // also be too large.
    for (const platform::JsonValue& json :
         {test::jsonWith(config, {{"columns", 0}}), test::jsonWith(config, {{"columns", -2}, {"rows", -2}}),
          test::jsonWith(config, {{"columns", INT_MAX}, {"rows", INT_MAX}}),
          test::jsonWith(config, {{"concentricRings", INT_MAX}}),
          test::jsonWith(config, {{"falloff", "linear"}, {"falloffBand", 1e308}})})
        EXPECT_TRUE(draw(test::decoded<DisorderedGridConfig>(json)).isEmpty()) << json.dump();
    EXPECT_TRUE(config.makeEngine()->generatePath(kDisorderedArea, test::cancelledToken()).isEmpty());
}

TEST(DisorderedGridConfigTest, IsSavedRoundedAndWithoutAMode) {
    DisorderedGridConfig config;
    config.parameterMode = ParameterMode::formula;
    config.gap = 0.125;
    // The whole document is compared, so an additional key such as the parameter mode would fail
    // here. The gap of 0.125 is stored as 0.13.
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "columns": 12, "rows": 18, "positionDisorder": 0.3, "rotationDisorder": 0.3, "scaleDisorder": 0,
        "falloff": "uniform", "falloffCenterX": 0.5, "falloffCenterY": 0.5, "falloffInnerRadius": 0.2,
        "falloffOuterRadius": 0.8, "falloffAngle": 0, "falloffBand": 0.5, "shape": "square", "concentricRings": 0,
        "gap": 0.13, "seed": 0})"));
    // Shape names are matched with their exact case, and an unknown name is an error, not a
    // default.
    EXPECT_THROW(test::decoded<DisorderedGridConfig>(test::jsonWith(config, {{"shape", "Circle"}})),
                 platform::JsonError);
}

TEST(DisorderedGridConfigTest, TheShapeAndFalloffAreTheVariantAndOutlastRandomising) {
    DisorderedGridConfig config = tidyGrid(ElementShape::star);
    config.falloff = FalloffType::radial;
    // Shares of 0 and 1 select the ends of a range in the order the fields are drawn: the first 0
    // gives 8 columns, the following 1 gives 40 rows and the last 1 gives the seed 999999.
    auto random = test::ScriptedRandomSource::at({0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    config.randomize(random);
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "columns": 8, "rows": 40, "positionDisorder": 1, "rotationDisorder": 0, "scaleDisorder": 0.6,
        "falloff": "radial", "falloffCenterX": 0.3, "falloffCenterY": 0.7, "falloffInnerRadius": 0.1,
        "falloffOuterRadius": 0.95, "falloffAngle": 0, "falloffBand": 0.8, "shape": "star", "concentricRings": 3,
        "gap": 0.1, "seed": 999999})"));

    DisorderedGridConfig adopter;
    adopter.adoptVariant(config);
    // Everything except the two variant fields must still equal the defaults.
    EXPECT_EQ(adopter.toJson(), test::jsonWith(DisorderedGridConfig{}, {{"falloff", "radial"}, {"shape", "star"}}));
}

}  // namespace
}  // namespace penloom
