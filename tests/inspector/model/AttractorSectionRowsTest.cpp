/*
 * Checks that switching an attractor configuration to another system resets the values tied to
 * that system and keeps the general choices of parameter mode and projection.
 */
#include "Penloom/inspector/model/AttractorSectionRows.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(AttractorSectionRowsTest, EverySystemStartsOnItsCanonicalValues) {
    for (const AttractorType type : platform::allCases<AttractorType>()) {
        AttractorConfig config;
        config.parameterMode = ParameterMode::formula;
        config.projection = AttractorProjection::isometric;
        // Set to something other than 0 so that the reset can be seen.
        config.variation = 55;
        const AttractorConfig started = AttractorSectionRows::withSystem(config, type);
        EXPECT_EQ((std::array{started.a, started.b, started.c, started.d}),
                  AttractorConfig::canonicalCoefficients(type));
        EXPECT_EQ(started.detail, AttractorConfig::baseStepCount(type));
        // Iterations must match the detail, which itself is the base step count of the chosen
        // system.
        EXPECT_EQ(started.iterations, started.detail);
        EXPECT_EQ(started.variation, 0);
        EXPECT_EQ(started.parameterMode, ParameterMode::formula);
        EXPECT_EQ(started.projection, AttractorProjection::isometric);
    }
}

}  // namespace
}  // namespace penloom
