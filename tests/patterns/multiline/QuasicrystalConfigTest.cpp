/*
 * Checks how the quasicrystal settings are saved, read back, turned into an engine, randomised and
 * shown as rows. The tests start from one sample whose fractions sit on rounding ties, so a
 * written document differs visibly from the settings in memory. Saved forms are compared as JSON,
 * while the engine test compares the parameters directly.
 */
#include "Penloom/engines/multiline/QuasicrystalEngine.h"
#include "Penloom/patterns/multiline/QuasicrystalConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::JsonValue;

// 12.25 and 0.25 are exact in binary, so they are true ties: the expected 12.3 and 0.3 tell
// rounding away from zero from rounding to even, which would give 12.2 and 0.2.
QuasicrystalConfig quasicrystalSample() {
    QuasicrystalConfig config;
    config.symmetry = 7;
    config.frequency = 12.25;
    config.contourLevels = 9;
    config.seed = 10;
    config.gridResolution = 250;
    config.minPolylineLengthMM = 0.25;
    config.simplifyToleranceMM = 0.125;
    return config;
}

TEST(QuasicrystalConfigTest, IsSavedRoundedWithTheLevelRangeOnlyWhenThereIsOne) {
    QuasicrystalConfig config = quasicrystalSample();
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"symmetry": 7, "frequency": 12.3, "contourLevels": 9,
        "seed": 10, "gridResolution": 250, "minPolylineLengthMM": 0.3, "simplifyToleranceMM": 0.1})"));
    // The negative tie must go to -12.3, away from zero like the positive one.
    config.frequency = -12.25;
    config.levelIndexRange = platform::ClosedRange<int>{2, 5};
    EXPECT_EQ(config.toJson().dump(),
              test::jsonWith(quasicrystalSample(),
                             {{"frequency", -12.3}, {"levelIndexRangeLower", 2}, {"levelIndexRangeUpper", 5}})
                  .dump());
    // The settings still hold -12.25, so a reopened copy is compared with another decoded copy and
    // not with the settings themselves.
    EXPECT_EQ(test::reloaded(config), test::decoded<QuasicrystalConfig>(config.toJson()));
    EXPECT_EQ(test::reloaded(config).levelIndexRange, config.levelIndexRange);
}

TEST(QuasicrystalConfigTest, HalfOrReversedLevelRangesReadAsNoneAndOtherKeysAreRequired) {
    // A range survives only with both ends present and in order. 3 to 3 counts as a range of one
    // level, 5 to 2 as none.
    const std::pair<JsonValue, bool> ranges[] = {
        {test::jsonWith(quasicrystalSample(), {{"levelIndexRangeLower", 5}, {"levelIndexRangeUpper", 2}}), false},
        {test::jsonWith(quasicrystalSample(), {{"levelIndexRangeLower", 5}}), false},
        {test::jsonWith(quasicrystalSample(), {{"levelIndexRangeUpper", 5}}), false},
        {test::jsonWith(quasicrystalSample(), {{"levelIndexRangeLower", 3}, {"levelIndexRangeUpper", 3}}), true},
    };
    for (const auto& [json, hasRange] : ranges)
        EXPECT_EQ(test::decoded<QuasicrystalConfig>(json).levelIndexRange.has_value(), hasRange) << json.dump();
    // A wrong type is an error even for an optional key: the text "2" throws, though a lone lower
    // end given as a number reads as no range.
    EXPECT_THROW(
        test::decoded<QuasicrystalConfig>(test::jsonWith(quasicrystalSample(), {{"levelIndexRangeLower", "2"}})),
        platform::JsonError);
    for (const char* key : {"symmetry", "frequency", "contourLevels", "seed", "gridResolution", "minPolylineLengthMM",
                            "simplifyToleranceMM"})
        EXPECT_THROW(test::decoded<QuasicrystalConfig>(quasicrystalSample().toJson().remove(key)), platform::JsonError)
            << key;
    // A mode found in the document is ignored here, so "formula" still opens as design.
    EXPECT_EQ(test::decoded<QuasicrystalConfig>(test::jsonWith(quasicrystalSample(), {{"parameterMode", "formula"}}))
                  .parameterMode,
              ParameterMode::design);
}

TEST(QuasicrystalConfigTest, EachSeedTurnsThePhaseByAGoldenAngle) {
    QuasicrystalConfig config = quasicrystalSample();
    config.levelIndexRange = platform::ClosedRange<int>{1, 2};
    // The golden angle is π(3 − √5), about 2.39996 radians. Seed 10 gives 23.9996, so the phase is
    // not reduced to one turn.
    const std::pair<std::int64_t, double> cases[] = {{0, 0}, {10, 23.99963229728653}, {1, std::numbers::pi * (3 - std::sqrt(5.0))}};
    for (const auto& [seed, phase] : cases) {
        config.seed = seed;
        const auto engine = test::engineOf<QuasicrystalEngine>(config);
        EXPECT_NEAR(engine.phase, phase, 1e-12) << seed;
        // The engine holds the parameters unrounded: a frequency of 12.25 stays 12.25, since
        // rounding belongs to saving.
        EXPECT_EQ(static_cast<const QuasicrystalParameters&>(engine), config);
    }
}

TEST(QuasicrystalConfigTest, RandomisingLeavesTheGridLengthsAndLevelRange) {
    QuasicrystalConfig config = quasicrystalSample();
    config.levelIndexRange = platform::ClosedRange<int>{2, 5};
    const auto expected = [&](int symmetry, double frequency, int levels, int seed) {
        QuasicrystalConfig result = config;
        result.symmetry = symmetry;
        result.frequency = frequency;
        result.contourLevels = levels;
        result.seed = seed;
        return result;
    };
    // Each scripted number is a position within a range. Four zeros pick the low ends, symmetry 3,
    // frequency 8, 3 levels and seed 0, and four ones below pick 9, 30, 18 and 999.
    auto lowest = test::ScriptedRandomSource::at({0, 0, 0, 0});
    config.randomize(lowest);
    EXPECT_EQ(config, expected(3, 8, 3, 0));  // enough levels for the range to hold one
    auto highest = test::ScriptedRandomSource::at({1, 1, 1, 1});
    config.randomize(highest);
    EXPECT_EQ(config, expected(9, 30, 18, 999));
}

TEST(QuasicrystalConfigTest, OffersFourRowsInBothModesWithoutAModeSwitch) {
    const ParameterSchema schema = quasicrystalSample().schema();
    EXPECT_FALSE(schema.showsModeSwitcher);
    std::vector<std::string> ids;
    for (const auto& row : schema.designDescriptors)
        ids.push_back(row.id);
    EXPECT_THAT(ids, testing::ElementsAre("symmetry", "frequency", "contourLevels", "seed"));
    EXPECT_EQ(schema.formulaDescriptors.size(), 4U);
    EXPECT_TRUE(schema.sharedDescriptors.empty());
    const auto* seed = std::get_if<ParameterDescriptor::IntSlider>(&schema.designDescriptors[3].control);
    // get_if yields null when the row holds another kind of control, so the test must stop here
    // before the pointer is used.
    ASSERT_NE(seed, nullptr);
    const QuasicrystalConfig config = quasicrystalSample();
    EXPECT_EQ(seed->displayValue(RecordView(config)), "");
}

}  // namespace
}  // namespace penloom
