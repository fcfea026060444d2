/*
 * Covers the cycloid from its knobs to the drawn curve. The first tests set up the engine directly
 * and compare points with known curves. The later ones go through the configuration, whose base
 * and detail knobs select a ratio of radii, and check the engine values, the document, the slider
 * text and randomising. Documents in design mode hold radii instead of knobs, so reading has to
 * find the knobs again.
 */
#include "Penloom/patterns/curves/CycloidConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using namespace test;
using testing::ElementsAre;

// Draws into a rectangle centred on the origin, whose shorter side gives a fitted curve a half
// size of 50. The fixed 500 steps per revolution let tests address points by angle: index 125 is a
// quarter turn.
platform::Path drawCycloid(CycloidType type, double fixedRadius, double rollingRadius, double revolutions = 2) {
    CycloidEngine engine;
    engine.type = type;
    engine.fixedRadius = fixedRadius;
    engine.rollingRadius = rollingRadius;
    engine.revolutions = revolutions;
    engine.stepsPerRevolution = 500;
    return draw(engine, {-150, -50, 300, 100});
}

TEST(CycloidConfigTest, FourToOneInsideIsAnAstroidThatFillsTheShorterSide) {
    const platform::Path path = drawCycloid(CycloidType::hypocycloid, 4, 1);
    // Two revolutions of 500 steps have 1000 segments and so 1001 points.
    EXPECT_EQ(path.points().size(), 1001u);
    EXPECT_THAT(path.boundingBox(), rectNear({-50, -50, 100, 100}));
    // An astroid satisfies |x|^(2/3) + |y|^(2/3) = 50^(2/3). Taking the cube root of the square
    // avoids a fractional power of a negative coordinate.
    for (const platform::Point p : path.points())
        ASSERT_NEAR(std::cbrt(p.x * p.x) + std::cbrt(p.y * p.y), std::cbrt(50 * 50), 1e-6);
}

TEST(CycloidConfigTest, EqualCirclesOutsideMakeACardioid) {
    // With equal circles of radius r the farthest point is 3r from the centre, and that distance
    // is fitted to 50.
    const double radius = 50.0 / 3;
    const platform::Path path = drawCycloid(CycloidType::epicycloid, 7, 7);
    EXPECT_THAT(path.points()[0], pointNear({radius, 0}));
    // After a quarter turn, 2r cos t - r cos 2t gives x = r and 2r sin t - r sin 2t gives y = 2r.
    EXPECT_THAT(path.points()[125], pointNear({radius, 2 * radius}));
    EXPECT_THAT(path.points()[250], pointNear({-50, 0}));
}

TEST(CycloidConfigTest, DegenerateCurvesAreEmpty) {
    EXPECT_TRUE(drawCycloid(CycloidType::hypocycloid, 4, 0).isEmpty());
    // 0.0001 revolutions are 0.05 of a step, too little for one segment.
    EXPECT_TRUE(drawCycloid(CycloidType::epicycloid, 4, 1, 0.0001).isEmpty());
}

TEST(CycloidConfigTest, TheEngineAndTheDocumentFollowTheKnobs) {
    CycloidConfig config;
    config.cycloidType = CycloidType::epicycloid;
    config.base = 3;
    config.detailIndex = 2;
    config.startAngle = 22.5;

    const auto engine = engineOf<CycloidEngine>(config);
    // Base 3 with detail 2 stands for the ratio 10/3 at a rolling radius of 100. In lowest terms
    // its denominator is 3, so the curve closes after 3 revolutions and has cycle boundaries at
    // 1/3 and 2/3.
    EXPECT_DOUBLE_EQ(engine.fixedRadius, 1000.0 / 3);
    EXPECT_EQ(std::tuple(engine.type, engine.rollingRadius, engine.revolutions, engine.startAngle),
              std::tuple(CycloidType::epicycloid, 100, 3, 22.5));
    EXPECT_THAT(config.cycleBoundaries(), ElementsAre(1.0 / 3, 2.0 / 3));
    // The document rounds the fixed radius to one decimal and the angle 22.5 to 23, while the
    // engine gets the exact values.
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({"parameterMode": "design", "cycloidType": "epicycloid",
        "fixedRadius": 333.3, "rollingRadius": 100, "completeness": 1, "startAngle": 23})"));
}

// The stored ratio is slightly off, such as 3.333 for 10/3, and must still lead back to the same
// pair of knobs. The number of detail entries depends on the base, so it is looked up again for
// each one.
TEST(CycloidConfigTest, EveryDesignFigureReopensAsItWasSaved) {
    CycloidConfig config;
    for (config.base = 2; config.base <= 20; ++config.base) {
        const int count = static_cast<int>(rouletteDetailEntries(config.base).size());
        for (config.detailIndex = 0; config.detailIndex < count; ++config.detailIndex) {
            const CycloidConfig reopened = reloaded(config);
            ASSERT_EQ(std::pair(reopened.base, reopened.detailIndex), std::pair(config.base, config.detailIndex));
        }
    }
}

TEST(CycloidConfigTest, WithoutARollingRadiusTheKnobsKeepTheirDefaults) {
    // Dividing by this zero would give no ratio, so the 750 is not used to derive the knobs
    // either.
    const auto config = decoded<CycloidConfig>(jsonWith(CycloidConfig{}, {{"fixedRadius", 750}, {"rollingRadius", 0}}));
    EXPECT_EQ(std::pair(config.base, config.detailIndex), std::pair(4, 0));
}

TEST(CycloidConfigTest, TheComplexityRowShowsTheCusps) {
    CycloidConfig config;
    config.detailIndex = 1;
    const auto row = std::get<ParameterDescriptor::IntSlider>(config.schema().designDescriptors.at(1).control);
    // A ratio p/q in lowest terms has p cusps; the default base 4 with detail 1 means 9/2, hence
    // 9.
    EXPECT_EQ(row.displayValue(config), "9");
}

TEST(CycloidConfigTest, RandomisesTheKnobsInOrder) {
    CycloidConfig config;
    // A share of 1 takes the upper end and 0.5 the middle of a range. The order of the shares is
    // the order of the draws, so reordering them in randomize breaks this test.
    auto random = ScriptedRandomSource::at({1, 1, 0.5, 1});
    config.randomize(random);
    EXPECT_EQ(std::tuple(config.base, config.detailIndex, config.completeness, config.startAngle),
              std::tuple(10, 8, 0.75, 360));
}

TEST(CycloidConfigTest, RandomisingNeverRollsAHypocycloidIntoALine) {
    // The lowest base and detail roll a hypocycloid twice the size of its circle: a line without height.
    for (const CycloidType type : {CycloidType::hypocycloid, CycloidType::epicycloid}) {
        CycloidConfig config;
        config.cycloidType = type;
        auto random = ScriptedRandomSource::at({0, 0, 1, 0.5});
        config.randomize(random);
        // At a ratio of 2 the two sine terms of y cancel, and the bounding box would have no
        // height.
        EXPECT_FALSE(draw(config, {-150, -50, 300, 100}).boundingBox().isEmpty()) << config.toJson().dump();
    }
}

TEST(CycloidConfigTest, AdoptsOnlyTheType) {
    CycloidConfig expected;
    expected.cycloidType = CycloidType::epicycloid;
    CycloidConfig other = expected;
    // The differing base shows that adoptVariant leaves the other knobs alone.
    other.base = 9;
    CycloidConfig config;
    config.adoptVariant(other);
    EXPECT_EQ(config, expected);
}

}  // namespace
}  // namespace penloom
