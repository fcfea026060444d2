/*
 * Checks saving, reading and randomising of the sacred geometry config, and which editor its
 * schema asks for. The config has no mode of its own in the JSON and reads as design. Its overlap
 * is the one value that saving rounds, so random draws must already lie on that step for a reload
 * to give an equal config.
 */
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/SacredGeometryConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::JsonValue;

TEST(SacredGeometryConfigTest, IsSavedWithoutAModeAndOnlyTheOverlapRounded) {
    SacredGeometryConfig config;
    // The tie 0.125 is written as 0.13. Rounding touches the written value alone: the last check
    // finds 0.125 still in the config.
    config.overlap = 0.125;
    config.connectionRule = SacredGeometryConnection::nearestNeighbors;
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"rings": 2, "symmetryOrder": 6, "overlap": 0.13,
        "centerCircle": true, "connectionRule": "nearestNeighbors", "clipToBoundingCircle": false,
        "showConstructionLines": false})"));
    EXPECT_EQ(config.overlap, 0.125);
}

TEST(SacredGeometryConfigTest, EveryKeyIsRequiredAndAModeKeyIsIgnored) {
    for (const std::string_view key : {"rings", "symmetryOrder", "overlap", "centerCircle", "connectionRule",
                                       "clipToBoundingCircle", "showConstructionLines"}) {
        JsonValue json = SacredGeometryConfig{}.toJson();
        json.remove(key);
        EXPECT_ANY_THROW((void)test::decoded<SacredGeometryConfig>(json)) << key;
    }
    // An unknown rule name throws, whereas the superfluous mode key below is passed over without
    // an error.
    EXPECT_ANY_THROW(
        (void)test::decoded<SacredGeometryConfig>(test::jsonWith(SacredGeometryConfig{}, {{"connectionRule", "ring"}})));
    const auto opened =
        test::decoded<SacredGeometryConfig>(test::jsonWith(SacredGeometryConfig{}, {{"parameterMode", "formula"}}));
    EXPECT_EQ(opened.parameterMode, ParameterMode::design);
}

TEST(SacredGeometryConfigTest, RoundTripsInDesignMode) {
    SacredGeometryConfig config;
    // A hundred rings and a symmetry order of 1 must come back unchanged, and 0.87 already has the
    // two decimals that are kept.
    config.rings = 100;
    config.symmetryOrder = 1;
    config.overlap = 0.87;
    config.connectionRule = SacredGeometryConnection::toCenter;
    config.clipToBoundingCircle = true;
    config.showConstructionLines = true;
    EXPECT_EQ(test::reloaded(config), config);
}

TEST(SacredGeometryConfigTest, RandomisingDrawsOnTheStoredStepsAndHidesTheConstruction) {
    SacredGeometryConfig config;
    // Switched on beforehand, so the false at the end shows that randomize() cleared it.
    config.showConstructionLines = true;
    // The long fraction 0.123456 is there to provoke an overlap off its step; it has to arrive as
    // 0.77.
    auto random = test::ScriptedRandomSource::at({1, 0.4, 0.123456, 0, 0.6, 0.9});
    config.randomize(random);
    EXPECT_EQ(config.rings, 4);
    EXPECT_EQ(config.symmetryOrder, 6);
    EXPECT_EQ(config.overlap, 0.77);
    EXPECT_EQ(config.connectionRule, SacredGeometryConnection::nearestNeighbors);
    EXPECT_FALSE(config.showConstructionLines);
    EXPECT_EQ(test::reloaded(config), config);
}

TEST(SacredGeometryConfigTest, ItsOwnSectionEditsIt) {
    EXPECT_EQ(SacredGeometryConfig{}.schema().editor, PatternEditor::dedicatedSection);
}

}  // namespace
}  // namespace penloom
