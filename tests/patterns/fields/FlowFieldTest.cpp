/*
 * Checks how a flow field config keeps two sets of values in step: the design knobs (density,
 * length, turbulence) and the formula values (particle count, step count, step length, noise
 * scale). Values enter through opened() as an edited default document, and are then checked in the
 * config, in the engine or in the JSON written back. The tests also cover rounding, the order of
 * random draws and the limits applied only on the way to the engine.
 */
#include "Penloom/engines/fields/FlowFieldEngine.h"
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::JsonValue;

// Starts from a complete default document, so a test names only the members it changes and the
// required keys are still there.
FlowFieldConfig opened(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
    return test::decoded<FlowFieldConfig>(test::jsonWith(FlowFieldConfig{}, members));
}

TEST(FlowFieldTest, DesignModeAlwaysStepsTwoUnits) {
    FlowFieldConfig design;
    // Design mode has no knob for the step length. The 3.5 left in the formula value must reach
    // neither the engine nor the document.
    design.stepLength = 3.5;
    EXPECT_EQ(test::engineOf<FlowFieldEngine>(design).stepLength, 2);
    EXPECT_EQ(design.toJson(), test::jsonWith(design, {{"stepLength", 2}}));
    EXPECT_EQ(opened({{"parameterMode", "design"}, {"stepLength", 3.5}}).stepLength, 2);
    EXPECT_EQ(opened({{"parameterMode", "formula"}, {"stepLength", 3.5}}).stepLength, 3.5);
}

TEST(FlowFieldTest, AFormulaDocumentFillsBothSets) {
    const FlowFieldConfig config = opened({{"parameterMode", "formula"},
                                           {"type", "vortex"},
                                           {"particleCount", 123},
                                           {"stepCount", 45},
                                           {"stepLength", 1.5},
                                           {"noiseScale", 6.25},
                                           {"seed", 99}});
    // After the switch the values come through the knobs: all survive except the step length,
    // which becomes 2 instead of 1.5.
    const FlowFieldParameters design = test::engineOf<FlowFieldEngine>(
        *switchedToMode(config, ParameterMode::design));
    EXPECT_EQ(design, (FlowFieldParameters{FlowFieldType::vortex, 123, 45, 2, 6.25, 99}));
    EXPECT_EQ(test::engineOf<FlowFieldEngine>(config),
              FlowFieldEngine(FlowFieldParameters{FlowFieldType::vortex, 123, 45, 1.5, 6.25, 99}));
}

TEST(FlowFieldTest, NoiseScalesAreWrittenWithTwoDecimals) {
    // Halves go away from zero, as in 1.125 and −2.345. 1.005 is stored slightly below its decimal
    // value, so it ends up as 1 and not 1.01.
    const std::pair<double, double> cases[] = {{1.125, 1.13}, {1.005, 1}, {-2.345, -2.35}};
    for (const auto& [turbulence, written] : cases) {
        FlowFieldConfig config;
        config.turbulence = turbulence;
        EXPECT_EQ(config.toJson(), test::jsonWith(config, {{"noiseScale", written}})) << turbulence;
        EXPECT_EQ(test::reloaded(config).turbulence, written);
    }
}

TEST(FlowFieldTest, RandomisingDrawsTheActiveSetAndOneSeedForBoth) {
    FlowFieldConfig design;
    const FlowFieldConfig before = design;
    // The seed is drawn first, from the 0.5, then density, length and turbulence. The formula
    // values apart from the seed keep what they had.
    auto random = test::ScriptedRandomSource::at({0.5, 0, 1, 0});
    design.randomize(random);
    EXPECT_EQ(design.seed, design.formulaSeed);
    EXPECT_NE(design.seed, before.seed);
    EXPECT_EQ(design.density, 100);
    EXPECT_EQ(design.length, 150);
    EXPECT_EQ(design.turbulence, 1);
    EXPECT_EQ(design.particleCount, before.particleCount);
    EXPECT_EQ(design.stepLength, before.stepLength);

    // The editor keeps what formula mode drew rather than copying the knobs over it.
    FlowFieldConfig formula;
    formula.parameterMode = ParameterMode::formula;
    auto again = test::ScriptedRandomSource::at({0.5, 1, 0, 1, 1});
    // Copies the config, so the checks below don't depend on the lifetime of what randomized
    // returned.
    const auto result = dynamic_cast<const FlowFieldConfig&>(*randomized(formula, again));
    EXPECT_EQ(result.particleCount, 500);
    EXPECT_EQ(result.stepCount, 40);
    EXPECT_EQ(result.stepLength, 4);
    EXPECT_EQ(result.noiseScale, 8);
    EXPECT_EQ(result.density, 500);  // the knobs follow the formula values, as the document keeps them
}

TEST(FlowFieldTest, TheEngineGetsBoundedCountsWhileTheDocumentKeepsItsOwn) {
    const FlowFieldConfig config = opened({{"particleCount", 2'000'000'000}, {"stepCount", 2'000'000'000}});
    const auto engine = test::engineOf<FlowFieldEngine>(config);
    // Clamped for the engine only. Clamping while reading would change the user's document the
    // next time it is saved.
    EXPECT_EQ(engine.particleCount, FlowFieldEngine::kMaxParticleCount);
    EXPECT_EQ(engine.stepCount, FlowFieldEngine::kMaxStepCount);
    EXPECT_EQ(test::reloaded(config), config);
    EXPECT_EQ(config.density, 2'000'000'000);
}

TEST(FlowFieldTest, ADocumentRoundTripDrawsTheSameStreamlines) {
    FlowFieldConfig config;
    config.type = FlowFieldType::curl;
    // Fits two decimals, so saving loses nothing and the drawings can be compared exactly.
    config.turbulence = 2.5;
    EXPECT_EQ(test::draw(config), test::draw(test::reloaded(config)));
}

}  // namespace
}  // namespace penloom
