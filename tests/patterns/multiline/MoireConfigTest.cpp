/*
 * Checks how the settings of a moiré pattern are rounded, saved, read back, randomised and drawn.
 * The tests share one sample whose values carry more decimals than the document keeps, so
 * comparisons after saving go through JSON. The last test draws lines from a fresh config to show
 * that the frame does not stretch them.
 */
#include "Penloom/engines/multiline/MoireEngine.h"
#include "Penloom/patterns/multiline/MoireConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::JsonValue;

MoireConfig sample() {
    MoireConfig config;
    config.patternType = MoirePatternType::circles;
    config.lineCount = 40;
    config.spacing = 7.25;
    config.rotation = 3.14159;
    config.offset = 12.34;
    return config;
}

TEST(MoireConfigTest, IsSavedRoundedWithoutAMode) {
    EXPECT_EQ(sample().toJson(), JsonValue::parse(R"({
        "patternType": "circles", "lineCount": 40, "spacing": 7.3, "rotation": 3.14, "offset": 12.3})"));
    // −7.25 becomes −7.3 and not −7.2: ties round away from zero on both sides.
    MoireConfig negative = sample();
    negative.spacing = -7.25;
    EXPECT_EQ(negative.toJson(), test::jsonWith(sample(), {{"spacing", -7.3}}));
}

TEST(MoireConfigTest, ReadsAllFiveKeysOrFails) {
    const MoireConfig reopened = test::reloaded(sample());
    // The JSON is compared because the configs differ: 7.25 is reopened as 7.3, which then saves
    // as 7.3 again.
    EXPECT_EQ(reopened.toJson(), sample().toJson());
    EXPECT_EQ(test::decoded<MoireConfig>(test::jsonWith(sample(), {{"parameterMode", "formula"}})).parameterMode,
              ParameterMode::design);
    for (const char* key : {"patternType", "lineCount", "spacing", "rotation", "offset"})
        EXPECT_THROW(test::decoded<MoireConfig>(sample().toJson().remove(key)), platform::JsonError) << key;
    EXPECT_THROW(test::decoded<MoireConfig>(test::jsonWith(sample(), {{"patternType", "waves"}})),
                 platform::JsonError);
}

TEST(MoireConfigTest, RandomisingKeepsTheTypeAndDrawsInItsRanges) {
    MoireConfig config = sample();
    auto lowest = test::ScriptedRandomSource::at({0, 0, 0, 0});
    config.randomize(lowest);
    EXPECT_EQ(config.toJson(), test::jsonWith(sample(), {{"lineCount", 20}, {"spacing", 3}, {"rotation", 0.5},
                                                         {"offset", 0}}));
    // Starts from the result of the lowest draws, which must leave no trace: each of the four
    // values spans its own range, such as 20 to 100 lines.
    auto highest = test::ScriptedRandomSource::at({1, 1, 1, 1});
    config.randomize(highest);
    EXPECT_EQ(config.toJson(), test::jsonWith(sample(), {{"lineCount", 100}, {"spacing", 20}, {"rotation", 8},
                                                         {"offset", 20}}));
}

TEST(MoireConfigTest, AdoptsOnlyThePatternTypeAndIsNotFitted) {
    MoireConfig config;
    config.adoptVariant(sample());
    MoireConfig expected;
    expected.patternType = MoirePatternType::circles;
    EXPECT_EQ(config, expected);
    EXPECT_FALSE(config.scalesToFit());
}

TEST(MoireConfigTest, LinesKeepTheirSpacingOnAnyFrame) {
    MoireConfig config;
    config.patternType = MoirePatternType::lines;
    config.lineCount = 3;
    config.spacing = 9;
    for (const platform::Rect frame : {platform::Rect{0, 0, 100, 100}, platform::Rect{20, 30, 900, 500}}) {
        const auto subpaths = test::subpathVertices(test::draw(config, frame));
        ASSERT_EQ(subpaths.size(), 6U);
        EXPECT_NEAR(subpaths[1][0].x - subpaths[0][0].x, 9, 1e-9);
        EXPECT_NEAR(subpaths[1][0].x, frame.midX(), 1e-9);
    }
    EXPECT_EQ(test::engineOf<MoireEngine>(config), MoireEngine(config));
}

}  // namespace
}  // namespace penloom
