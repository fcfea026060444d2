/*
 * Pins what happens to a PrescriptionConfig as it is saved, opened, handed to an engine,
 * randomised and reset. Tests start from a default-constructed config and change just the fields
 * they are about, so the defaults themselves are part of what is expected.
 */
#include "Penloom/engines/writing/PrescriptionEngine.h"
#include "Penloom/patterns/writing/PrescriptionConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::JsonValue;

TEST(PrescriptionConfigTest, IsSavedRoundedWithoutAMode) {
    PrescriptionConfig config;
    config.parameterMode = ParameterMode::formula;
    config.xHeightMM = -6.25;
    config.cursiveness = 0.125;
    config.slantDegrees = 12.34;
    // Saving rounds ties away from zero: -6.25 and 0.125 are exact in binary, so they become -6.3
    // and 0.13, where rounding half to even would give -6.2 and 0.12. The mode set above leaves no
    // key behind.
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"sentences": 40, "wordsPerSentenceMin": 2,
        "wordsPerSentenceMax": 6, "paragraphs": 3, "xHeightMM": -6.3, "lineSpacing": 2.8, "slantDegrees": 12.3,
        "joinStyle": "garland", "cursiveness": 0.13, "baselineAlign": 0.6, "loopiness": 0.7, "messiness": 0.35,
        "seed": 0})"));
}

TEST(PrescriptionConfigTest, EveryKeyIsRequiredAndTheModeIsAlwaysDesign) {
    for (const std::string_view key :
         {"sentences", "wordsPerSentenceMin", "wordsPerSentenceMax", "paragraphs", "xHeightMM", "lineSpacing",
          "slantDegrees", "joinStyle", "cursiveness", "baselineAlign", "loopiness", "messiness", "seed"}) {
        JsonValue json = PrescriptionConfig{}.toJson();
        // A fresh object loses one key per pass, so a failure can be blamed on the key it prints.
        json.remove(key);
        EXPECT_ANY_THROW((void)test::decoded<PrescriptionConfig>(json)) << key;
    }
    // A mode found in the JSON is passed over, not rejected: "formula" goes in and the config
    // still opens as design.
    const auto opened =
        test::decoded<PrescriptionConfig>(test::jsonWith(PrescriptionConfig{}, {{"parameterMode", "formula"}}));
    EXPECT_EQ(opened.parameterMode, ParameterMode::design);
    EXPECT_EQ(opened, PrescriptionConfig{});
}

TEST(PrescriptionConfigTest, EnginesCarryTheFixedProportions) {
    PrescriptionConfig config;
    // Differs from the default 0, so the comparison below fails if the engine is built from
    // default parameters.
    config.seed = -5;
    const auto engine = test::engineOf<PrescriptionEngine>(config);
    EXPECT_EQ(engine.ascenderRatio, 1.7);
    EXPECT_EQ(engine.descenderRatio, 1.3);
    EXPECT_EQ(engine.swashChance, 0.22);
    EXPECT_EQ(static_cast<const PrescriptionParameters&>(engine), config);
    EXPECT_FALSE(config.scalesToFit());
}

TEST(PrescriptionConfigTest, RandomisingKeepsTheJoinAndDrawsOnTheStoredSteps) {
    PrescriptionConfig config;
    config.joinStyle = PrescriptionJoinStyle::thread;
    auto random = test::ScriptedRandomSource::at({0, 1, 1, 0, 0.123, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0});
    config.randomize(random);
    EXPECT_EQ(config.joinStyle, PrescriptionJoinStyle::thread);
    EXPECT_EQ(config.wordsPerSentenceMin, 4);
    EXPECT_EQ(config.wordsPerSentenceMax, 9);
    EXPECT_EQ(config.xHeightMM, 6.1);
    // Saving rounds, so equality after a reload holds only if randomising already lands on the
    // steps that are stored.
    EXPECT_EQ(test::reloaded(config), config);
}

TEST(PrescriptionConfigTest, AResetKeepsTheChosenJoin) {
    PrescriptionConfig preset;
    PrescriptionConfig edited;
    edited.joinStyle = PrescriptionJoinStyle::thread;
    // Set so the test can tell a reset from a plain copy: the join is taken over, this 7 is not.
    edited.sentences = 7;
    preset.adoptVariant(edited);
    EXPECT_EQ(preset.joinStyle, PrescriptionJoinStyle::thread);
    EXPECT_EQ(preset.sentences, PrescriptionConfig{}.sentences);
}

TEST(PrescriptionConfigTest, RoundTrips) {
    PrescriptionConfig config;
    config.seed = 999'999;
    config.joinStyle = PrescriptionJoinStyle::angular;
    // A minimum above the maximum comes back as it was, neither swapped nor clamped.
    config.wordsPerSentenceMin = 9;
    config.wordsPerSentenceMax = 3;
    EXPECT_EQ(test::reloaded(config), config);
}

}  // namespace
}  // namespace penloom
