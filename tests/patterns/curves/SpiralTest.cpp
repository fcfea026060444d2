/*
 * Checks spirals by recomputing their points from closed formulas and comparing them with what the
 * engine draws in a fixed frame. The polar types share one sampling scheme and one scaling rule,
 * while the rectangular type is checked corner by corner. Engines are built directly where the
 * geometry matters; configurations are used where limits, JSON, animation boundaries or row
 * visibility matter. The limits differ between the two: an engine draws nothing when its values
 * are too large, whereas a configuration reduces them before it makes the engine.
 */
#include "Penloom/patterns/curves/SpiralConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using namespace test;
using platform::JsonValue;
using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre is (100, 50) and the shorter half side is 50, the radius to which the polar spirals
// are scaled.
constexpr platform::Rect kSpiralFrame{0, 0, 200, 100};

// Scale 2 and growth rate 0.2 are the c and b written into the formulas of the first test, so they
// must change together.
SpiralEngine spiralEngine(SpiralType type, double turns, int arms = 1) {
    SpiralEngine engine;
    engine.spiralType = type;
    engine.scale = 2;
    engine.turns = turns;
    engine.arms = arms;
    engine.growthRate = 0.2;
    return engine;
}

TEST(SpiralTest, PolarSpiralsFollowTheirFormulas) {
    struct Case {
        SpiralType type;
        // A plain function pointer is enough because the lambdas below capture nothing.
        double (*radius)(double theta);  // with c = 2 and b = 0.2
        double start;
        double end;
        // The angle whose radius is scaled to 50. It is the far end for the three types that grow
        // and the start for hyperbolic and lituus, whose radius shrinks as the angle grows.
        double extentAt;
    };
    const double turns = 3;
    // The last two types have an infinite radius at angle 0, so they start at 2π / turns, here
    // 2π/3, and then run the full three turns from there.
    const Case cases[] = {
        {SpiralType::archimedean, [](double t) { return 2 * t; }, 0, 6 * pi, 6 * pi},
        {SpiralType::fermat, [](double t) { return 2 * std::sqrt(t); }, 0, 6 * pi, 6 * pi},
        {SpiralType::logarithmic, [](double t) { return 2 * std::exp(0.2 * t); }, 0, 6 * pi, 6 * pi},
        {SpiralType::hyperbolic, [](double t) { return 2 / t; }, 2 * pi / 3, 2 * pi / 3 + 6 * pi, 2 * pi / 3},
        {SpiralType::lituus, [](double t) { return 2 / std::sqrt(t); }, 2 * pi / 3, 2 * pi / 3 + 6 * pi, 2 * pi / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const platform::Path path = draw(spiralEngine(c.type, turns, 2), kSpiralFrame);
        // Each arm has 3600 steps and therefore 3601 points. The second arm starts with its own
        // move at index 3601, so no line joins the arms.
        ASSERT_EQ(path.points().size(), 2u * 3601u);
        EXPECT_EQ(path.verbs()[3601], platform::PathVerb::move);
        // The factor c cancels out: archimedean gives 50 · 2θ / (2 · 6π). At step 900 θ is 1.5π
        // and r is 12.5, which puts the first arm at (100, 37.5).
        const double s = 50 / c.radius(c.extentAt);
        for (const int arm : {0, 1}) {
            for (const int i : {0, 1, 900, 2345, 3600}) {
                const double theta = c.start + (c.end - c.start) * i / 3600;
                const double r = s * c.radius(theta);
                // Two arms are spread evenly over a full turn, so the second is rotated by π.
                const double phi = pi * arm;
                EXPECT_THAT(path.points()[arm * 3601 + i],
                            pointNear({100 + r * std::cos(theta + phi), 50 + r * std::sin(theta + phi)}));
            }
        }
    }
}

TEST(SpiralTest, TheExtentIsTakenWhereThePartSays) {
    // Few turns: the infinite types start at 4π.
    const platform::Path hyperbolic = draw(spiralEngine(SpiralType::hyperbolic, 0.4), kSpiralFrame);
    EXPECT_THAT(hyperbolic.points().front(), pointNear({150, 50}));
    // The radius goes as 1/θ and is 50 at 4π, so at 4.8π it is 50 · 4 / 4.8, about 41.7.
    const double last = 50 * 4 / 4.8;
    EXPECT_THAT(hyperbolic.points().back(), pointNear({100 + last * std::cos(4.8 * pi), 50 + last * std::sin(4.8 * pi)}));

    // A shrinking logarithmic spiral still measures at the far end, so it overflows the frame near the centre.
    SpiralEngine shrinking = spiralEngine(SpiralType::logarithmic, 1);
    shrinking.growthRate = -0.2;
    const platform::Path path = draw(shrinking, kSpiralFrame);
    EXPECT_THAT(path.points().back(), pointNear({150, 50}));
    // The radius is 50 after one turn and larger by e^(0.4π) at the start, about 175.7. The first
    // point thus has x ≈ 275.7 in a frame 200 wide.
    EXPECT_NEAR(path.points().front().x, 100 + 50 * std::exp(0.4 * pi), 1e-9);
}

TEST(SpiralTest, TheRectangularSpiralWindsInwardFromTheCentredBox) {
    SpiralEngine engine = spiralEngine(SpiralType::rectangular, 2);
    engine.widthRatio = 0.5;
    engine.heightRatio = 0.8;
    const platform::Path whole = draw(engine, kSpiralFrame);
    // 100 × 80 around (100, 50); sx = 25, sy = 20.
    EXPECT_THAT(whole.points(), ElementsAre(pointNear({50, 10}), pointNear({150, 10}), pointNear({150, 90}),
                                            pointNear({75, 90}), pointNear({75, 30}), pointNear({125, 30}),
                                            pointNear({125, 70}), pointNear({100, 70}), pointNear({100, 50})));
    EXPECT_THAT(whole.boundingBox(), rectNear({50, 10, 100, 80}));

    engine.turns = 2.3;
    engine.widthRatio = 0.01;  // held to 0.05: 10 wide
    const platform::Path partial = draw(engine, kSpiralFrame);
    // 2.3 turns are 9.2 sides: nine whole ones and a tenth drawn for 0.2 of its length, plus the
    // starting point.
    ASSERT_EQ(partial.points().size(), 11u);
    const double sx = 10 / 4.6;
    const double sy = 80 / 4.6;
    EXPECT_THAT(partial.points()[0], pointNear({95, 10}));
    // Segment 9 (ring 2, side 1) runs down from (105 − 2sx, 10 + 2sy) and is drawn for 0.2 of its length.
    EXPECT_THAT(partial.points()[9], pointNear({105 - 2 * sx, 10 + 2 * sy}));
    // A full side on this ring would run from 10 + 2sy to 90 - 2sy, hence 80 - 4sy, about 10.4.
    // The part drawn is about 2.1 long.
    EXPECT_THAT(partial.points()[10], pointNear({105 - 2 * sx, 10 + 2 * sy + 0.2 * (80 - 4 * sy)}));
}

TEST(SpiralTest, DegenerateSpiralsAreEmpty) {
    // The list holds counts of zero and below, NaN, a logarithmic radius that overflows to
    // infinity, and values above the engine's own limits. Those last ones give an empty path from
    // the engine, not a reduced drawing.
    const SpiralEngine cases[] = {
        spiralEngine(SpiralType::rectangular, 3, 0),
        spiralEngine(SpiralType::archimedean, 3, 0),
        spiralEngine(SpiralType::archimedean, 3, -4),
        spiralEngine(SpiralType::archimedean, 0),
        spiralEngine(SpiralType::fermat, -2),
        spiralEngine(SpiralType::rectangular, 0),
        spiralEngine(SpiralType::rectangular, -1),
        spiralEngine(SpiralType::archimedean, NAN),
        spiralEngine(SpiralType::logarithmic, 1e300),
        spiralEngine(SpiralType::rectangular, 1e9),
        spiralEngine(SpiralType::archimedean, 3, SpiralEngine::kMaxArms + 1),
    };
    for (const SpiralEngine& engine : cases) {
        SCOPED_TRACE(static_cast<int>(engine.spiralType));
        EXPECT_TRUE(draw(engine, kSpiralFrame).isEmpty());
    }
    SpiralEngine noSteps = spiralEngine(SpiralType::archimedean, 3);
    noSteps.totalSteps = 0;
    EXPECT_TRUE(draw(noSteps, kSpiralFrame).isEmpty());
}

TEST(SpiralTest, TheConfigurationCapsWhatADocumentAsks) {
    SpiralConfig config;
    config.arms = 1'000'000;
    // The limit applies to the engine only. The configuration keeps the million arms and writes
    // them back unchanged, so saving does not alter what the document asked for.
    EXPECT_EQ(engineOf<SpiralEngine>(config).arms, SpiralEngine::kMaxArms);
    EXPECT_EQ(draw(config).points().size(), static_cast<std::size_t>(SpiralEngine::kMaxArms) * 3601);
    EXPECT_EQ(reloaded(config).arms, 1'000'000);

    config.spiralType = SpiralType::rectangular;
    config.turns = 1e9;
    EXPECT_EQ(engineOf<SpiralEngine>(config).turns, SpiralEngine::kMaxRectangularTurns);
    // Four sides per turn plus the starting point: 40,001 points correspond to 10,000 turns. The
    // configuration still has a million arms here, yet a single spiral is drawn.
    EXPECT_EQ(draw(config).points().size(), 40'001u);
    EXPECT_EQ(reloaded(config).turns, 1e9);

    config.spiralType = SpiralType::archimedean;
    // More than one arm already gives no boundaries, so the count is set to 1 to let the number of
    // turns alone decide.
    config.arms = 1;
    EXPECT_THAT(config.cycleBoundaries(), IsEmpty());  // a billion turns are never split
}

TEST(SpiralTest, ARectangularSpiralKeepsItsArmsButDrawsOne) {
    SpiralConfig config;
    config.spiralType = SpiralType::rectangular;
    config.arms = 4;
    EXPECT_EQ(engineOf<SpiralEngine>(config).arms, 1);
    EXPECT_THAT(config.toJson().dump(), testing::HasSubstr(R"("arms":4,)"));
    EXPECT_THAT(config.cycleBoundaries(), IsEmpty());
    EXPECT_FALSE(config.scalesToFit());

    config.spiralType = SpiralType::archimedean;
    config.arms = 1;
    config.turns = 4;
    EXPECT_TRUE(config.scalesToFit());
    // Only inner boundaries are listed, as fractions of the whole: four turns give 1/4, 2/4 and
    // 3/4, without 0 and 1.
    EXPECT_THAT(config.cycleBoundaries(), ElementsAre(0.25, 0.5, 0.75));
    config.arms = 2;
    EXPECT_THAT(config.cycleBoundaries(), IsEmpty());
}

TEST(SpiralTest, ADocumentHoldsEveryKeyAndReopensAsSaved) {
    SpiralConfig config;
    config.spiralType = SpiralType::logarithmic;
    config.growthRate = 0.123456;
    config.turns = 7.125;
    config.scale = 1.23456789;
    config.arms = 3;
    config.widthRatio = 0.456;
    config.heightRatio = 0.5;
    const JsonValue json = config.toJson();
    // Turns and the two ratios are rounded to two decimals and the growth rate to four, while
    // scale is written in full.
    EXPECT_EQ(json, JsonValue::parse(R"({"parameterMode": "design", "spiralType": "logarithmic", "scale": 1.23456789,
        "turns": 7.13, "arms": 3, "growthRate": 0.1235, "widthRatio": 0.46, "heightRatio": 0.5})"));
    // Compares the documents, not the configurations, because the rounded values differ from those
    // in memory. Saving again must not round any further.
    EXPECT_EQ(decoded<SpiralConfig>(json).toJson(), json);

    for (const char* key : {"parameterMode", "spiralType", "scale", "turns", "arms", "growthRate", "widthRatio",
                            "heightRatio"}) {
        SCOPED_TRACE(key);
        JsonValue missing = json;
        missing.remove(key);
        EXPECT_ANY_THROW((void)decoded<SpiralConfig>(missing));
    }
    EXPECT_ANY_THROW((void)decoded<SpiralConfig>(jsonWith(config, {{"spiralType", "golden"}})));
}

TEST(SpiralTest, RandomizeDrawsTurnsAndArmsOnly) {
    SpiralConfig config;
    config.spiralType = SpiralType::lituus;
    config.growthRate = 0.5;
    SpiralConfig expected = config;
    expected.turns = 3;
    expected.arms = 6;
    // Share 0 gives the lowest number of turns, 3, and share 1 the highest number of arms, 6.
    // Comparing whole configurations also shows that the type and growth rate were left alone.
    auto random = ScriptedRandomSource::at({0, 1});
    config.randomize(random);
    EXPECT_EQ(config, expected);
}

TEST(SpiralTest, AResetToThePresetKeepsTheType) {
    SpiralConfig chosen;
    chosen.spiralType = SpiralType::lituus;
    SpiralConfig preset;
    preset.turns = 3;
    // The receiver is the preset: it takes the type from the chosen configuration and keeps its
    // own three turns.
    preset.adoptVariant(chosen);
    EXPECT_EQ(std::tuple(preset.spiralType, preset.turns), std::tuple(SpiralType::lituus, 3.0));
}

TEST(SpiralTest, RowsShowForTheTypesThatUseThem) {
    SpiralConfig config;
    const ParameterSchema schema = config.schema();
    ASSERT_EQ(schema.designDescriptors.size(), 5u);
    // The schema is built once, and each row is asked again after the type changes, so visibility
    // has to depend on the configuration passed in and not on the one the schema came from.
    const auto visible = [&](SpiralType type) {
        config.spiralType = type;
        std::vector<bool> shown;
        for (const ParameterDescriptor& row : schema.designDescriptors)
            shown.push_back(row.isVisible(config));
        return shown;
    };
    EXPECT_THAT(visible(SpiralType::archimedean), ElementsAre(true, true, false, false, false));
    EXPECT_THAT(visible(SpiralType::logarithmic), ElementsAre(true, true, true, false, false));
    EXPECT_THAT(visible(SpiralType::rectangular), ElementsAre(true, false, false, true, true));
}

}  // namespace
}  // namespace penloom
