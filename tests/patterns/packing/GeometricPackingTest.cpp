/*
 * Checks how the packing's two sets of settings, design knobs and formula values, resolve, convert
 * into each other and reach the engine. The design knobs are scaled by a reference frame, the
 * engine then caps the counts, and the document keeps the values it was given. Further tests count
 * the shapes an organic packing places on pages with margins, and cover randomising, the optional
 * rank range and rounding on saving.
 */
#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>

namespace penloom {
namespace {

using platform::JsonValue;

// Stands for opening a document: the members replace those in the JSON of a default configuration,
// which is then decoded. Odd values thus come in by the reader's route.
GeometricPackingConfig openedPacking(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
    return test::decoded<GeometricPackingConfig>(test::jsonWith(GeometricPackingConfig{}, members));
}

GeometricPackingConfig designAtDensity5() {
    GeometricPackingConfig config;
    config.density = 5;
    config.sizeVariation = 0.5;
    config.gap = 0.01;
    return config;
}

TEST(GeometricPackingTest, DesignKnobsResolveAgainstTheReferenceFrameWithCaps) {
    const auto engine = test::engineOf<GeometricPackingEngine>(designAtDensity5());
    // Density makes the smallest circle smaller: at 5 the factor is 0.022 − 0.0085 = 0.0135, and
    // 842 × 0.0135 = 11.367 points. A size variation of 0.5 adds 84.2 for the largest, and a gap
    // of 0.01 gives 8.42.
    EXPECT_NEAR(engine.minRadius, 842 * (0.022 - 0.0017 * 5), 1e-12);
    EXPECT_NEAR(engine.minRadius, 11.367, 1e-9);
    EXPECT_NEAR(engine.maxRadius, 11.367 + 84.2, 1e-9);
    EXPECT_NEAR(engine.gap, 8.42, 1e-12);
    EXPECT_EQ(engine.targetCount, 350);  // 775 capped
    EXPECT_EQ(engine.maxAttempts, 1200);  // 1750 capped
    // Resolving applies no caps. The 775 and 1750 are cut to 350 and 1200 only on the way into the
    // engine, so syncing can carry the full numbers.
    const auto resolved = designAtDensity5().resolvedFormulaValues(GeometricPackingConfig::kReferenceFrame);
    EXPECT_EQ(resolved.targetCount, 775);
    EXPECT_EQ(resolved.maxAttempts, 1750);
}

// An organic packing grows from its seed shape on any page: on an A4 page with margins of 0 to 20 mm, either way up,
// it places as many shapes for its area as on the page without margins, give or take half; also where the seed's
// first few children all miss the container (preset 5 at 10 mm margins), and for any seed there.
TEST(GeometricPackingTest, AnOrganicPackingFillsItsContainerOnAPageWithMargins) {
    const auto& presets = PatternConfigCodingRegistry::presets(PatternKind::geometricPacking);
    ASSERT_GE(presets.size(), 5u);
    const auto& preset = dynamic_cast<const GeometricPackingConfig&>(*presets[4]);
    ASSERT_TRUE(preset.isOrganic());
    // The margin comes off both sides: upright with 10 mm, the area is 190 by 277 mm. The
    // rectangle starts at the origin, so only its size varies.
    const auto drawable = [](bool portrait, double marginMM) {
        const double width = pointsFromMillimeters(portrait ? 210 : 297) - 2 * pointsFromMillimeters(marginMM);
        const double height = pointsFromMillimeters(portrait ? 297 : 210) - 2 * pointsFromMillimeters(marginMM);
        return platform::Rect{0, 0, width, height};
    };
    const auto placed = [](const GeometricPackingConfig& config, const platform::Rect& rect) {
        return test::engineOf<GeometricPackingEngine>(config)
            .placeOrganicShapes(rect, platform::CancellationToken::never())
            .size();
    };
    for (const bool portrait : {true, false}) {
        const platform::Rect bare = drawable(portrait, 0);
        const auto bareCount = static_cast<double>(placed(preset, bare));
        // With very few shapes on the bare page, the comparison by share below would say little.
        ASSERT_GT(bareCount, 20);
        for (const double margin : {5.0, 10.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << (portrait ? "portrait " : "landscape ") << margin << " mm");
            const platform::Rect rect = drawable(portrait, margin);
            // The expected count shrinks with the area. Upright with 10 mm margins the share is
            // 52630 / 62370, about 0.84, so more than 0.42 of the bare page's count must be
            // placed.
            const double share = rect.width * rect.height / (bare.width * bare.height);
            EXPECT_GT(static_cast<double>(placed(preset, rect)), 0.5 * share * bareCount);
        }
    }
    for (std::int64_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        // The preset belongs to the registry's shared list, so the seed is changed on a copy.
        GeometricPackingConfig config = preset;
        config.seed = seed;
        EXPECT_GT(placed(config, drawable(true, 10)), 10u);
    }
}

TEST(GeometricPackingTest, SyncingThereAndBackGivesTheKnobsAgain) {
    GeometricPackingConfig config = designAtDensity5();
    config.syncFormulaFromDesign();
    // 11.367 points are 4.01 mm. The count beside it is the uncapped 775.
    EXPECT_NEAR(config.formulaMinRadiusMM, 4.01, 0.005);
    EXPECT_EQ(config.formulaTargetCount, 775);
    EXPECT_EQ(config.formulaConcentricStepMM, 1.5);  // no rings
    // Density is moved away first, so the 5 can only come back from the formula radius: (0.022 −
    // 11.367 / 842) / 0.0017 = 5.
    config.density = 1;
    config.syncDesignFromFormula();
    EXPECT_EQ(config.density, 5);
    EXPECT_NEAR(config.sizeVariation, 0.5, 1e-12);
    EXPECT_NEAR(config.gap, 0.01, 1e-12);

    GeometricPackingConfig rings;
    rings.density = 10;
    rings.concentricRings = 2;
    EXPECT_NEAR(rings.resolvedFormulaValues(GeometricPackingConfig::kReferenceFrame).concentricStep, 1.684, 1e-9);

    // Density is held between 1 and 10. 0.2 mm is about 0.57 points and works out near 12.5, hence
    // 10; 50 mm works out far below zero, hence 1. At ±1e300 the result fits no integer, so it
    // must be bounded before the conversion.
    const std::pair<double, int> radii[] = {{0.2, 10}, {50, 1}, {1e300, 1}, {-1e300, 10}};
    for (const auto& [millimetres, density] : radii) {
        GeometricPackingConfig formula;
        formula.formulaMinRadiusMM = millimetres;
        formula.syncDesignFromFormula();
        EXPECT_EQ(formula.density, density) << millimetres;
    }
}

TEST(GeometricPackingTest, EngineCountsAreBoundedWhileTheDocumentKeepsItsOwn) {
    const GeometricPackingConfig config = openedPacking({{"parameterMode", "formula"},
                                                         {"formulaTargetCount", 2'000'000'000},
                                                         {"formulaMaxAttempts", 2'000'000'000},
                                                         {"apollonianDepth", 9},
                                                         {"concentricRings", 2'000'000'000}});
    const auto engine = test::engineOf<GeometricPackingEngine>(config);
    EXPECT_EQ(engine.targetCount, 350);
    EXPECT_EQ(engine.maxAttempts, 1200);
    EXPECT_EQ(engine.apollonianDepth, 6);
    EXPECT_EQ(engine.concentricRings, GeometricPackingConfig::kMaxConcentricRings);
    // The caps must not leak back into the settings, or opening and saving a document would change
    // it.
    EXPECT_EQ(test::reloaded(config), config);
    // Huge densities saturate instead of wrapping.
    const auto huge =
        openedPacking({{"density", 2'000'000'000}}).resolvedFormulaValues(GeometricPackingConfig::kReferenceFrame);
    EXPECT_EQ(huge.targetCount, INT_MAX);
}

TEST(GeometricPackingTest, ARankRangeIsKeptOnlyWhenWhole) {
    EXPECT_FALSE(openedPacking({{"radiusRankRangeLower", 0.6}, {"radiusRankRangeUpper", 0.4}}).radiusRankRange);
    EXPECT_FALSE(openedPacking({{"radiusRankRangeLower", 0.2}}).radiusRankRange);
    const GeometricPackingConfig ranged =
        openedPacking({{"radiusRankRangeLower", 0.254}, {"radiusRankRangeUpper", 0.8}});
    // The range is an optional, so it must be known to exist before it is dereferenced.
    ASSERT_TRUE(ranged.radiusRankRange);
    EXPECT_EQ(ranged.radiusRankRange->lower, 0.254);
    // Reading keeps 0.254 as it stands and writing rounds it to two decimals. The engine below
    // receives the unrounded range.
    EXPECT_EQ(test::reloaded(ranged).radiusRankRange->lower, 0.25);
    EXPECT_EQ(test::engineOf<GeometricPackingEngine>(ranged).radiusRankRange, ranged.radiusRankRange);
}

TEST(GeometricPackingTest, RandomisingAGasketChangesOnlyItsSeedDepthAndSmallestCircle) {
    GeometricPackingConfig config;
    config.packingType = GeometricPackingType::apollonian;
    const GeometricPackingConfig before = config;
    // Three draws are enough for a gasket: the seed, then the depth at its top end, 6, and the
    // radius ratio at its low end, 0.002.
    auto random = test::ScriptedRandomSource::at({0.5, 1, 0});
    config.randomize(random);
    GeometricPackingConfig expected = before;
    // Taking over the new seed lets one comparison cover every other field. That the seed did
    // change is checked separately at the end.
    expected.seed = config.seed;
    expected.apollonianDepth = 6;
    expected.apollonianMinRadiusRatio = 0.002;
    EXPECT_EQ(config, expected);
    EXPECT_NE(config.seed, before.seed);
}

TEST(GeometricPackingTest, BothSetsRoundTripRounded) {
    GeometricPackingConfig config;
    config.parameterMode = ParameterMode::formula;
    config.sizeVariation = 0.456;
    config.gap = 0.0125;
    config.formulaGapMM = 1.25;
    config.apollonianMinRadiusRatio = 0.0034;
    // Each field has its own precision: 0.456 becomes 0.46, 0.0125 becomes 0.013, 1.25 becomes 1.3
    // and 0.0034 becomes 0.003.
    const GeometricPackingConfig reopened = test::reloaded(config);
    EXPECT_EQ(reopened.sizeVariation, 0.46);
    EXPECT_EQ(reopened.gap, 0.013);
    EXPECT_EQ(reopened.formulaGapMM, 1.3);
    EXPECT_EQ(reopened.apollonianMinRadiusRatio, 0.003);
    // Rounded values must survive another save unchanged, so repeated saving neither drifts nor
    // alters the drawing.
    EXPECT_EQ(test::reloaded(reopened), reopened);
    EXPECT_EQ(test::draw(reopened), test::draw(test::reloaded(reopened)));
    EXPECT_FALSE(config.scalesToFit());
}

}  // namespace
}  // namespace penloom
