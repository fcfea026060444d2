/*
 * Checks line drawings made by rewriting a string of commands and walking it with a turtle. A
 * config built by configOf() gives an engine, whose rules expand the axiom into commands and whose
 * path follows from them. The tests cover the iteration caps, plain and seeded rewriting, known
 * expansions, the different angles for plus and minus, and inputs that draw nothing. The later
 * ones check the JSON form, randomising and the change to another type.
 */
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <numbers>

namespace penloom {
namespace {

using platform::JsonValue;
using DepthRange = platform::ClosedRange<std::int64_t>;

// Takes the type's default angle and leaves skew and bracket depth range at the config's own
// defaults.
LSystemConfig configOf(LSystemType type, std::int64_t iterations, std::int64_t seed = 0) {
    LSystemConfig config;
    config.type = type;
    config.iterations = iterations;
    config.angle = lSystemDefaultAngle(type);
    config.seed = seed;
    return config;
}

TEST(LSystemTest, CapsTheIterationsPerTypeAndTakesNegativeCountsAsNone) {
    struct Case {
        LSystemType type;
        std::int64_t asked;
        std::int64_t built;
    };
    // The cap depends on the type: 15 for the dragon curve, 7 for the Koch snowflake, 16 for the
    // Lévy curve. The two 64-bit extremes make sure the count is clamped before it can wrap
    // around.
    const Case cases[] = {
        {LSystemType::dragonCurve, 20, 15},  {LSystemType::dragonCurve, 3, 3},
        {LSystemType::kochSnowflake, 99, 7}, {LSystemType::levyCCurve, INT64_MAX, 16},
        {LSystemType::tree, -5, 0},          {LSystemType::gosperCurve, INT64_MIN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::caseName(c.type)) + " " + std::to_string(c.asked));
        EXPECT_EQ(configOf(c.type, c.asked).engine().iterations, c.built);
    }
}

TEST(LSystemTest, EveryTypeStaysWithinTheCommandLimitAtItsCap) {
    for (const LSystemType type : platform::allCases<LSystemType>()) {
        SCOPED_TRACE(platform::caseName(type));
        // Seed 0 uses the plain rules and 7 the random variants where a type has them. The two can
        // expand to different lengths, so both have to fit.
        for (const std::int64_t seed : {0, 7}) {
            const auto commands = configOf(type, lSystemIterationCap(type), seed).engine().expandedCommands();
            // Expansion returns no value when it can't produce commands, so this must hold before
            // the size is read.
            ASSERT_TRUE(commands.has_value());
            EXPECT_LE(commands->size(), LSystemEngine::kMaxCommandLength);
        }
    }
}

TEST(LSystemTest, OnlyTypesWithVariantsAndASeedRewriteStochastically) {
    // Seed 0 means no randomness: the variants aren't even handed to the engine. With seed 7 the
    // tree gets three variants for F and still keeps its plain rules.
    const LSystemEngine tree0 = configOf(LSystemType::tree, 4, 0).engine();
    EXPECT_TRUE(tree0.stochasticRules.empty());
    const LSystemEngine tree7 = configOf(LSystemType::tree, 4, 7).engine();
    ASSERT_EQ(tree7.stochasticRules.count("F"), 1U);
    EXPECT_EQ(tree7.stochasticRules.at("F").size(), 3U);
    EXPECT_EQ(tree7.rules, lSystemRules(LSystemType::tree));
    EXPECT_EQ(tree7.seed, 7U);
    EXPECT_TRUE(configOf(LSystemType::kochSnowflake, 4, 7).engine().stochasticRules.empty());

    // A seed gives its own drawing, the same every time; a negative seed starts from its bit pattern.
    EXPECT_NE(tree7.expandedCommands(), tree0.expandedCommands());
    EXPECT_EQ(tree7.expandedCommands(), configOf(LSystemType::tree, 4, 7).engine().expandedCommands());
    EXPECT_TRUE(test::draw(tree7) == test::draw(configOf(LSystemType::tree, 4, 7).engine()));
    EXPECT_EQ(configOf(LSystemType::fern, 3, -1).engine().seed, UINT64_MAX);
    EXPECT_FALSE(test::draw(configOf(LSystemType::fern, 3, -1)).isEmpty());

    // Seed 0 with variants present rewrites deterministically.
    LSystemEngine seedless = tree7;
    seedless.seed = 0;
    EXPECT_EQ(seedless.expandedCommands(), tree0.expandedCommands());
}

TEST(LSystemTest, ExpandsTheBuiltInRules) {
    struct Case {
        LSystemType type;
        std::int64_t iterations;
        std::string commands;
    };
    // All symbols of a pass are rewritten at once, from the string the previous pass left. For the
    // dragon curve the first pass gives FX+YF+; in the second, X becomes X+YF+ and Y becomes
    // -FX-Y, giving FX+YF++-FX-YF+. The snowflake shows three copies of F+F--F+F joined by --.
    const Case cases[] = {
        {LSystemType::kochSnowflake, 1, "F+F--F+F--F+F--F+F--F+F--F+F"},
        {LSystemType::dragonCurve, 2, "FX+YF++-FX-YF+"},
        {LSystemType::levyCCurve, 2, "++F--F+--+F--F++"},
        {LSystemType::sierpinskiTriangle, 1, "F-G+F+G-F-GG-GG"},
        {LSystemType::fern, 1, "F+[[X]-X]-F[-FX]+X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::caseName(c.type));
        EXPECT_EQ(configOf(c.type, c.iterations).engine().expandedCommands(), c.commands);
    }
}

TEST(LSystemTest, DrawsTheKochSnowflakeAsAClosedTriangleOfSegments) {
    // One pass: 12 segments of the same length; the turtle starts and ends at the same point.
    const platform::Path path = test::draw(configOf(LSystemType::kochSnowflake, 1));
    std::vector<platform::Point> points;
    // The first element only sets the starting point, so 12 segments give 13 end points.
    for (const platform::PathElement element : path)
        points.push_back(element.end());
    ASSERT_EQ(points.size(), 13U);
    EXPECT_NEAR(points.front().x, points.back().x, 1e-9);
    EXPECT_NEAR(points.front().y, points.back().y, 1e-9);
    const double first = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
    // Lengths are compared with the first segment rather than a fixed number, as the drawing is
    // scaled to its area.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_NEAR(std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y), first, 1e-9);
}

TEST(LSystemTest, SkewTurnsMinusFurtherThanPlus) {
    LSystemConfig config = configOf(LSystemType::tree, 2);
    config.angle = 25;
    // Without skew there is no separate angle for minus, and both directions use the same turn.
    EXPECT_FALSE(config.engine().turtleDrawing().reverseTurn.has_value());
    config.skew = 10;
    const TurtleDrawing drawing = config.engine().turtleDrawing();
    EXPECT_DOUBLE_EQ(drawing.turn, 25 * std::numbers::pi / 180);
    // The skew is added to the angle for minus only: 25 + 10 = 35 degrees.
    EXPECT_DOUBLE_EQ(*drawing.reverseTurn, 35 * std::numbers::pi / 180);
}

TEST(LSystemTest, DegenerateOrCancelledEnginesDrawNothing) {
    LSystemEngine engine = configOf(LSystemType::tree, 3).engine();
    platform::CancellationToken cancellation;
    cancellation.cancel();
    // Cancelling gives no value rather than a shortened string, so a half-expanded drawing can't
    // be mistaken for a finished one. An empty axiom ends the same way.
    EXPECT_EQ(engine.expandedCommands(cancellation), std::nullopt);
    EXPECT_TRUE(engine.generatePath(test::kA4Drawable, cancellation).isEmpty());
    engine.axiom.clear();
    EXPECT_EQ(engine.expandedCommands(), std::nullopt);
    EXPECT_TRUE(test::draw(engine).isEmpty());
    // A depth range beyond the deepest bracket draws no step.
    LSystemConfig config = configOf(LSystemType::tree, 2);
    config.bracketDepthRange = DepthRange{5, 9};
    EXPECT_TRUE(test::draw(config).isEmpty());
}

TEST(LSystemTest, IsSavedWithOneDecimalAndTheRangeOnlyWhenSet) {
    LSystemConfig config = configOf(LSystemType::fern, 5, 12);
    // Both values end in a half of the first decimal and go away from zero, to 25.3 and −2.3. The
    // range keys don't appear while no range is set.
    config.angle = 25.25;
    config.skew = -2.25;
    EXPECT_EQ(config.toJson(),
              JsonValue::parse(R"({"type": "fern", "iterations": 5, "angle": 25.3, "skew": -2.3, "seed": 12})"));
    config.bracketDepthRange = DepthRange{2, 4};
    const LSystemConfig reopened = test::reloaded(config);
    EXPECT_EQ(reopened.bracketDepthRange, config.bracketDepthRange);
    // The JSON is compared instead of the configs, because the reopened one holds the rounded
    // angles.
    EXPECT_EQ(reopened.toJson(), config.toJson());
}

TEST(LSystemTest, ReadsHalfOrReversedDepthRangesAsNone) {
    const LSystemConfig base = configOf(LSystemType::tree, 3);
    // A range needs both ends with the lower not above the upper; 2 to 2 is a valid range of one
    // depth. Anything else reads as no range and doesn't reject the document, unlike a missing key
    // or an unknown type below.
    const std::pair<JsonValue, std::optional<DepthRange>> cases[] = {
        {test::jsonWith(base, {{"bracketDepthRangeLower", 3}, {"bracketDepthRangeUpper", 2}}), std::nullopt},
        {test::jsonWith(base, {{"bracketDepthRangeUpper", 2}}), std::nullopt},
        {test::jsonWith(base, {{"bracketDepthRangeLower", 2}}), std::nullopt},
        {test::jsonWith(base, {{"bracketDepthRangeLower", 2}, {"bracketDepthRangeUpper", 2}}), DepthRange{2, 2}},
    };
    for (const auto& [json, range] : cases) {
        SCOPED_TRACE(json.dump());
        EXPECT_EQ(test::decoded<LSystemConfig>(json).bracketDepthRange, range);
    }
    for (const char* key : {"type", "iterations", "angle", "skew", "seed"}) {
        JsonValue json = base.toJson();
        json.remove(key);
        EXPECT_THROW(test::decoded<LSystemConfig>(json), platform::JsonError) << key;
    }
    EXPECT_THROW(test::decoded<LSystemConfig>(test::jsonWith(base, {{"type", "bush"}})), platform::JsonError);
}

TEST(LSystemTest, RandomisingSetsTheTypesDefaultsAndSnapsTheAngles) {
    // Starts with 2 iterations, seed 5 and a range, so the checks can tell what is reset from what
    // is kept: iterations and seed return to the type's values, the range stays.
    LSystemConfig koch = configOf(LSystemType::kochSnowflake, 2, 5);
    koch.bracketDepthRange = DepthRange{1, 2};
    {
        // The angle at the top of its range, then a false coin: no skew, and no seed draw for a type without variants.
        auto random = test::ScriptedRandomSource::at({1, 1});
        koch.randomize(random);
    }
    EXPECT_EQ(koch.iterations, 4);
    EXPECT_EQ(koch.angle, 65);
    EXPECT_EQ(koch.skew, 0);
    EXPECT_EQ(koch.seed, 0);
    EXPECT_EQ(koch.bracketDepthRange, (DepthRange{1, 2}));

    LSystemConfig tree = configOf(LSystemType::tree, 1);
    {
        // Angle, coin, skew and seed in that order. The 0 is a true coin, so unlike the snowflake
        // the tree draws a skew, and having variants it draws a seed too.
        auto random = test::ScriptedRandomSource::at({0.123, 0, 0.6789, 0.5});
        tree.randomize(random);
    }
    EXPECT_EQ(tree.iterations, 4);
    EXPECT_EQ(tree.angle, 21.2);  // 25 − 5 + 10 × 0.123, to one decimal
    EXPECT_EQ(tree.skew, 3.6);    // −10 + 20 × 0.6789
    EXPECT_NEAR(static_cast<double>(tree.seed), 500'000, 1);
    // Holds only because the angles were already rounded to the one decimal that is saved.
    EXPECT_EQ(test::reloaded(tree), tree);
}

TEST(LSystemTest, AdoptingAVariantTakesTheTypeWithItsDefaults) {
    LSystemConfig config = configOf(LSystemType::dragonCurve, 12, 3);
    config.skew = 4;
    config.bracketDepthRange = DepthRange{1, 3};
    // Only the type comes from the other config. Its 2 iterations and seed 9 are ignored in favour
    // of the fern's defaults, and the skew of 4 is cleared. The depth range belongs to the config
    // being changed and stays.
    config.adoptVariant(configOf(LSystemType::fern, 2, 9));
    EXPECT_EQ(config.type, LSystemType::fern);
    EXPECT_EQ(config.iterations, 5);
    EXPECT_EQ(config.angle, 25);
    EXPECT_EQ(config.skew, 0);
    EXPECT_EQ(config.seed, 0);
    EXPECT_EQ(config.bracketDepthRange, (DepthRange{1, 3}));
}

}  // namespace
}  // namespace penloom
