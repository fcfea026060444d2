/*
 * Tests the edits that work on any pattern configuration, with the trochoid as the example:
 * switching the mode, randomising and resetting to a preset. Such an edit returns a new
 * configuration behind a base pointer, which asTrochoid turns back into a concrete value for
 * comparison. The fractions at which whole cycles end are checked here too.
 */
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/curves/CycloidConfig.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using namespace test;

// Returns a copy, so the result outlives the temporary pointer passed in. The cast to a reference
// throws std::bad_cast if an edit returns another type; the pointer must not be null.
TrochoidConfig asTrochoid(const PatternConfigPtr& config) {
    return dynamic_cast<const TrochoidConfig&>(*config);
}

TrochoidConfig inFormulaMode(double fixedRadius) {
    TrochoidConfig config;
    config.parameterMode = ParameterMode::formula;
    config.formulaFixedRadius = fixedRadius;
    return config;
}

// Boundary k lies at k / cycles, for k below the number of whole cycles. With 2.5 cycles there are
// two whole ones, so 1 / 2.5 = 0.4 is kept and 0.8 is not. Negative, non-finite and huge counts
// give an empty list.
TEST(PatternConfigTest, CycleBoundariesStopBeforeTheLastWholeCycleEnds) {
    const std::pair<double, std::vector<double>> cases[] = {
        {4, {0.25, 0.5, 0.75}},
        {2, {0.5}},
        {2.5, {0.4}},
        {3.5, {1 / 3.5, 2 / 3.5}},
        {1.9, {}},
        {0, {}},
        {-3, {}},
        {kNaN, {}},
        {kInfinity, {}},
        {1e19, {}},
    };
    for (const auto& [cycles, fractions] : cases)
        EXPECT_EQ(cycleBoundaryFractions(cycles), fractions) << cycles;
}

TEST(PatternConfigTest, TheModeIsRequiredAndCaseSensitive) {
    const TrochoidConfig config = inFormulaMode(300);
    EXPECT_TRUE(reloaded(config).isFormulaMode());
    EXPECT_THROW(decoded<TrochoidConfig>(jsonWith(config, {{"parameterMode", "Design"}})), platform::JsonError);
    EXPECT_THROW(decoded<TrochoidConfig>(config.toJson().remove("parameterMode")), platform::JsonError);
}

TEST(PatternConfigTest, SwitchingModeCarriesTheFigureOver) {
    TrochoidConfig design;
    design.base = 5;
    // One step of the base knob stands for 100 units of fixed radius here, so 5 becomes 500. In
    // the other direction 712 becomes the whole base 7, which loses the remainder.
    EXPECT_EQ(asTrochoid(switchedToMode(design, ParameterMode::formula)).formulaFixedRadius, 500);

    const TrochoidConfig formula = inFormulaMode(712);
    EXPECT_EQ(asTrochoid(switchedToMode(formula, ParameterMode::design)).base, 7);
    // Switching to the current mode must not pass through the knobs, or 712 would come back as
    // 700.
    EXPECT_EQ(asTrochoid(switchedToMode(formula, ParameterMode::formula)), formula);
}

TEST(PatternConfigTest, RandomisingReachesTheFormulaSetOnlyInFormulaMode) {
    // Both calls draw from this one script, so the second continues where the first stopped. A
    // change in the number or order of draws shifts the values it gets.
    auto random = ScriptedRandomSource::at({1, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    // In design mode the formula values are what the drawn knobs stand for, as the document keeps them.
    const TrochoidConfig design = asTrochoid(randomized(TrochoidConfig{}, random));
    EXPECT_EQ(design.formulaFixedRadius, asTrochoid(switchedToMode(design, ParameterMode::formula)).formulaFixedRadius);
    EXPECT_EQ(asTrochoid(randomized(inFormulaMode(300), random)).formulaFixedRadius, 1000);
}

TEST(PatternConfigTest, ResettingKeepsTheVariantAndFormulaMode) {
    TrochoidConfig current = inFormulaMode(999);
    current.trochoidType = TrochoidType::epitrochoid;
    TrochoidConfig preset;
    preset.base = 6;

    const TrochoidConfig reset = asTrochoid(resetToPreset(current, preset));
    EXPECT_EQ(reset.trochoidType, TrochoidType::epitrochoid);
    EXPECT_TRUE(reset.isFormulaMode());
    // The preset is in design mode, so its base of 6 is carried over as 600, and the current 999
    // is dropped.
    EXPECT_EQ(reset.formulaFixedRadius, 600);

    // A preset in formula mode supplies its own radius, which stays at 101 instead of being
    // rebuilt from a knob.
    EXPECT_EQ(asTrochoid(resetToPreset(current, inFormulaMode(101))).formulaFixedRadius, 101);
    // A current configuration of another type has no variant to keep, so the preset comes back
    // unchanged.
    EXPECT_EQ(asTrochoid(resetToPreset(CycloidConfig{}, preset)), preset);
}

}  // namespace
}  // namespace penloom
