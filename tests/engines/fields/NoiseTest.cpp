#include "Penloom/engines/fields/Noise.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace penloom {
namespace {

std::vector<double> samples(NoiseStyle style, int octaves, std::int32_t seed) {
    const NoiseField field = makeNoise(style, octaves, seed);
    std::vector<double> values;
    for (int step = 0; step < 20; ++step)
        values.push_back(field({0.37 * step, 1.1 - 0.23 * step}));
    return values;
}

TEST(NoiseTest, EachStyleAndSeedHasItsOwnRepeatableField) {
    std::set<std::vector<double>> fields;
    for (const NoiseStyle style : platform::allCases<NoiseStyle>()) {
        SCOPED_TRACE(platform::caseName(style));
        for (const std::int32_t seed : {7, -7}) {
            EXPECT_EQ(samples(style, 3, seed), samples(style, 3, seed));
            EXPECT_TRUE(fields.insert(samples(style, 3, seed)).second);
        }
    }
}

TEST(NoiseTest, OctavesAddDetailWithinTheirLimits) {
    for (const NoiseStyle style : {NoiseStyle::perlin, NoiseStyle::ridged, NoiseStyle::billow}) {
        SCOPED_TRACE(platform::caseName(style));
        EXPECT_NE(samples(style, 2, 7), samples(style, 1, 7));
        EXPECT_EQ(samples(style, -3, 7), samples(style, 1, 7));
        EXPECT_EQ(samples(style, 1000, 7), samples(style, 30, 7));
    }
}

}  // namespace
}  // namespace penloom
