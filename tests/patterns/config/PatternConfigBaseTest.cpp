/*
 * Checks the shared reading and writing of configurations through a small sample type: rounding,
 * optional keys, ranges and required keys. The tests write a configuration to JSON, change or
 * remove keys, and read it back.
 */
#include "tests/patterns/SampleConfig.h"
#include "tests/support/PatternHelpers.h"

namespace penloom {
namespace {

using platform::JsonValue;
using namespace test;

TEST(PatternConfigBaseTest, RoundsOnWritingOnlyWithHalvesAwayFromZero) {
    // The double nearest to 45.675 lies just below it, yet must be stored as 45.68. Scaling 1e308
    // by 100 would overflow, so it has to come back unchanged.
    const std::pair<double, double> cases[] = {{0.125, 0.13}, {-0.125, -0.13}, {45.675, 45.68}, {1e308, 1e308}};
    for (const auto& [value, stored] : cases) {
        const auto config = decoded<SampleConfig>(jsonWith(SampleConfig{}, {{"gap", value}}));
        EXPECT_EQ(config.gap, value);
        EXPECT_EQ(reloaded(config).gap, stored);
    }
}

TEST(PatternConfigBaseTest, NegativeZeroIsWrittenAsZero) {
    SampleConfig zero, tiny;
    zero.gap = 0;
    tiny.gap = -0.001;
    // The texts are compared because -0.0 equals 0.0 as a number, which would hide a written minus
    // sign.
    EXPECT_EQ(tiny.toJson().dump(), zero.toJson().dump());
}

TEST(PatternConfigBaseTest, OptionalKeysAreLeftOutAndReadBack) {
    SampleConfig config;
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"count":3,"gap":0.5,"density":0.5,"hatching":{"angle":45}})"));
    // A missing density reads as 1, not as the 0.5 of a fresh configuration.
    EXPECT_EQ(decoded<SampleConfig>(config.toJson().remove("density")).density, 1);

    config.spin = 0.25;
    // A double cannot hold 2^64 - 1 exactly, so this seed fails if it passes through one.
    config.splitSeed = ~std::uint64_t{0};
    config.areaRange = {0.2, 0.6};
    config.hatching.angle = 30;
    EXPECT_EQ(reloaded(config), config);
}

TEST(PatternConfigBaseTest, HalfARangeOrAReversedOneReadsAsNone) {
    const auto rangeOf = [](JsonValue lower, JsonValue upper) {
        return decoded<SampleConfig>(jsonWith(SampleConfig{}, {{"areaRangeLower", lower}, {"areaRangeUpper", upper}}))
            .areaRange;
    };
    EXPECT_EQ(rangeOf(0.5, 0.5), (platform::ClosedRange<double>{0.5, 0.5}));
    EXPECT_FALSE(rangeOf(0.6, 0.4));
    EXPECT_FALSE(rangeOf(0.6, {}));
    EXPECT_FALSE(rangeOf({}, 0.4));
}

TEST(PatternConfigBaseTest, AMissingRequiredKeyFails) {
    for (const char* key : {"count", "gap", "hatching"})
        EXPECT_THROW(decoded<SampleConfig>(SampleConfig{}.toJson().remove(key)), platform::JsonError) << key;
}

}  // namespace
}  // namespace penloom
