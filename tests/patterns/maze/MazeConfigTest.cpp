/*
 * Checks a maze's settings at three stages: as held in memory, as written to and read from a
 * document, and as handed to the engine. Only the handover may swap a value; the document keeps
 * what was set.
 */
#include "Penloom/patterns/maze/MazeConfig.h"
#include "Penloom/engines/maze/MazeEngine.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using namespace testing;

TEST(MazeConfigTest, DivisionIsReplacedInTheEngineButKeptInTheDocument) {
    MazeConfig config;
    config.algorithm = MazeAlgorithm::recursiveDivision;
    EXPECT_EQ(test::engineOf<MazeEngine>(config).algorithm, MazeAlgorithm::recursiveDivision);
    // A hex grid makes the engine fall back to recursiveBacktracker, whereas the default type
    // above accepts division.
    config.type = MazeType::hex;
    EXPECT_EQ(test::engineOf<MazeEngine>(config).algorithm, MazeAlgorithm::recursiveBacktracker);
    EXPECT_EQ(test::reloaded(config).algorithm, MazeAlgorithm::recursiveDivision);
}

TEST(MazeConfigTest, EveryKeyIsRequiredAndReadAsItStands) {
    MazeConfig config;
    // −2^60 − 1 needs more bits than a double's 53-bit mantissa, so a seed read through a double
    // would come back changed.
    config.seed = -(std::int64_t{1} << 60) - 1;
    config.startX = 1.0 / 3;
    config.rings = -4;
    EXPECT_TRUE(test::decoded<MazeConfig>(test::jsonWith(config, {{"parameterMode", "formula"}})) == config);
    for (const char* key : {"type", "algorithm", "renderMode", "smoothLines", "seed", "startX", "startY", "endX",
                            "endY", "cellCount", "rings", "spokes"})
        EXPECT_THROW(test::decoded<MazeConfig>(test::jsonWith(config, {{key, platform::JsonValue()}})),
                     platform::JsonError)
            << key;
}

TEST(MazeConfigTest, RandomisingChangesOnlyTheSeedAndTheSizes) {
    MazeConfig config;
    MazeConfig expected;
    expected.seed = 999'999;
    expected.cellCount = 10;
    expected.rings = 20;
    expected.spokes = 32;
    // Neighbouring draws differ: 1 gives the top seed, 0 the fewest cells, 1 the most rings and
    // 0.5 a middle number of spokes.
    auto random = test::ScriptedRandomSource::at({1, 0, 1, 0.5});
    config.randomize(random);
    EXPECT_TRUE(config == expected);
}

TEST(MazeConfigTest, TheVariantIsTheGridAndTheAlgorithm) {
    MazeConfig expected;
    expected.type = MazeType::polar;
    expected.algorithm = MazeAlgorithm::wilson;
    MazeConfig edited = expected;
    edited.renderMode = MazeRenderMode::solution;
    edited.rings = 3;
    MazeConfig config;
    config.adoptVariant(edited);
    EXPECT_TRUE(config == expected);
}

}  // namespace
}  // namespace penloom
