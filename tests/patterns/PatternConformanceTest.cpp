// What every configuration type must do. A kind is covered as soon as it has its row in PatternConfigTypes.cpp.

#include "Penloom/patterns/catalog/PatternSearch.h"
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/SeededRandomSource.h"
#include "Penloom/patterns/registry/PatternConfigCoding.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/patterns/SampleConfig.h"
#include "tests/support/PatternHelpers.h"

#include <climits>
#include <map>
#include <random>
#include <set>

namespace penloom {
namespace {

using Registry = PatternConfigCodingRegistry;
using Row = ParameterDescriptor;
using platform::JsonValue;
using namespace testing;

constexpr std::size_t kMinPresetCount = 4;
constexpr std::uint64_t kRandomisedConfigurationCount = 100;
constexpr std::uint64_t kDrawnRandomisedCount = 10;  ///< Of those, how many are drawn after both openings.
constexpr std::uint64_t kDrawnRoundTripCount = 3;    ///< In each mode, how many are drawn before saving and after.
constexpr std::uint64_t kNonEmptyDrawCount = 100;
constexpr double kDrawingToleranceMM = 1e-9;
/// A small page for comparing drawings: equal records draw the same, so the size only has to show it.
constexpr platform::Rect kSmallPage{0, 0, pointsFromMillimeters(60), pointsFromMillimeters(80)};
/// A postcard inside margins of 10 mm: large enough for every kind to show what it draws, small enough to be quick.
constexpr platform::Rect kPostcard{pointsFromMillimeters(10), pointsFromMillimeters(10), pointsFromMillimeters(128),
                                   pointsFromMillimeters(80)};

/// How many option labels each kind offers to the search.
std::size_t expectedSearchTermCount(PatternKind kind) {
    using enum PatternKind;
    static const std::map<PatternKind, std::size_t> counts = {
        {trochoid, 2},       {cycloid, 2},
        {spiral, 6},         {knots, 2},
        {recaman, 5},        {sona, 4},
        {curveStitching, 7}, {constantWidth, 6},
        {sacredGeometry, 4}, {wireframe, 13},
        {guilloche, 3},      {moire, 4},
        {ridgeline, 8},      {wavyLines, 4},
        {truchet, 4},        {hitomezashi, 4},
        {cellularField, 2},  {geometricPacking, 10},
        {warpedGrid, 10},    {maze, 10},
        {tessellation, 41},  {hyperbolicTiling, 18},
        {disorderedGrid, 7}, {tileWeave, 5},
        {fieldGrid, 4},      {subdivision, 8},
        {prescription, 4},   {attractor, 12},
        {crackPattern, 3},   {flowField, 6},
        {contourField, 8},   {differentialGrowth, 4},
        {cityscape, 7},
    };
    return counts.contains(kind) ? counts.at(kind) : 0;
}

/// Matches a text for the user; a key that lacks its text does not match.
Matcher<std::string> isDisplayText() {
    return Not(AnyOf(IsEmpty(), HasSubstr("Pattern.")));
}

/// Checks one row of the form against one configuration.
struct RowCheck {
    const PatternConfig& config;
    bool expectsValueInRange;

    template <typename Value, typename Bound>
    void expectBound(const std::string& label, const FieldBinding<Value>& field,
                     platform::ClosedRange<Bound> range) const {
        SCOPED_TRACE(label);
        EXPECT_THAT(label, isDisplayText());
        if (expectsValueInRange) {
            EXPECT_THAT(field.get(config), AllOf(Ge(range.lower), Le(range.upper)));
        }
        const auto lowest = config.clone();
        const auto highest = config.clone();
        field.set(*lowest, range.lower);
        field.set(*highest, range.upper);
        EXPECT_FALSE(lowest->equals(*highest));
        EXPECT_LT(field.get(*lowest), field.get(*highest));
    }

    void operator()(const Row::DoubleSlider& row) const {
        expectBound(row.label, row.field, row.range);
        EXPECT_THAT(row.format.fractionDigits, AllOf(Ge(0), Le(6)));
    }
    void operator()(const Row::IntSlider& row) const {
        expectBound(row.label, row.field, row.range);
        if (row.displayValue) {
            EXPECT_THAT(row.displayValue(config), AnyOf(IsEmpty(), isDisplayText()));
        }
    }
    void operator()(const Row::Toggle& row) const {
        expectBound(row.label, row.field, platform::ClosedRange<bool>{false, true});
    }
    void operator()(const Row::Picker& row) const {
        expectBound(row.label, row.selectedIndex,
                    platform::ClosedRange<int>{0, static_cast<int>(row.optionLabels.size()) - 1});
        EXPECT_THAT(row.optionLabels, Each(isDisplayText()));
    }
    void operator()(const Row::IntMinMax& row) const {
        expectBound(row.minLabel, row.minField, row.bounds);
        expectBound(row.maxLabel, row.maxField, row.bounds);
    }
    void operator()(const Row::MinMax& row) const {
        expectBound(row.minLabel, row.minField, row.bounds);
        expectBound(row.maxLabel, row.maxField, row.bounds);
    }
    void operator()(const Row::Length& row) const { expectBound(row.label, row.fieldMM, row.rangeMM); }
    void operator()(const Row::Divider&) const {}
    void operator()(const Row::SectionHeader& row) const { EXPECT_THAT(row.title, isDisplayText()); }
};

class PatternConformanceTest : public TestWithParam<PatternKind> {
protected:
    static PatternConfigPtr decode(const JsonValue& json) {
        const JsonValue stored = JsonValue::parse(json.dump());
        return decodePatternConfig(GetParam(), platform::JsonReader(stored));
    }

    template <typename Check>
    static void forEachPreset(Check check) {
        int index = 0;
        for (const PatternConfigPtr& preset : Registry::presets(GetParam())) {
            SCOPED_TRACE("preset " + std::to_string(index++));
            check(*preset);
        }
    }

    /// Calls `check` with the default preset's document form, each of its keys in turn holding `value`.
    template <typename Check>
    static void forEachKeySetTo(const JsonValue& value, Check check) {
        const PatternConfigPtr preset = Registry::config(GetParam());
        const JsonValue json = preset->toJson();
        for (const auto& member : platform::JsonReader(json).members()) {
            SCOPED_TRACE(member.first + " = " + value.dump());
            check(test::jsonWith(*preset, {{member.first, value}}));
        }
    }

    /// Saves `shown` and opens it again: the reopened configuration is the one shown, and it draws the same (`draws`
    /// draws both to show it); saving it again writes the same bytes.
    static void expectReopensAsDrawn(const PatternConfig& shown, bool draws) {
        const JsonValue first = encodePatternConfig(shown);
        const PatternConfigPtr reopened = decode(first);
        EXPECT_EQ(encodePatternConfig(*reopened).dump(), first.dump());
        EXPECT_TRUE(Registry::isEqual(shown, *inModeOf(*reopened, shown))) << "it reopens as another drawing: "
                                                                            << first.dump();
        if (draws) {
            EXPECT_TRUE(test::sameDrawing(test::draw(*reopened, kSmallPage), test::draw(shown, kSmallPage),
                                          pointsFromMillimeters(kDrawingToleranceMM)));
        }
    }

    /// `reopened` in the mode of `shown`: a kind with one set keeps no mode, which then only chooses the form's rows.
    static PatternConfigPtr inModeOf(const PatternConfig& reopened, const PatternConfig& shown) {
        auto result = reopened.clone();
        result->parameterMode = shown.parameterMode;
        return result;
    }

    static void expectDraws(const platform::Path& path) {
        EXPECT_FALSE(path.boundingBox().isEmpty());
        EXPECT_TRUE(test::isFinite(path));
    }
};

TEST_P(PatternConformanceTest, PresetsDrawDifferentFigures) {
    EXPECT_GE(Registry::presets(GetParam()).size(), kMinPresetCount);
    std::set<std::uint64_t> digests;
    forEachPreset([&](const PatternConfig& preset) {
        const platform::Path path = test::draw(preset);
        expectDraws(path);
        EXPECT_TRUE(digests.insert(test::pathDigest(path)).second) << "it draws the same as an earlier preset";
    });
}

TEST_P(PatternConformanceTest, TheTypesOwnDefaultsDrawReproducibly) {
    const PatternConfigPtr defaults = findPatternConfigType(GetParam())->makeDefault();
    const platform::Path path = test::draw(*defaults);
    expectDraws(path);
    EXPECT_TRUE(path == test::draw(*defaults->clone()));
}

TEST_P(PatternConformanceTest, PresetsSurviveSavingAndOpening) {
    forEachPreset([](const PatternConfig& preset) {
        const PatternConfigPtr reopened = decode(encodePatternConfig(preset));
        EXPECT_TRUE(Registry::isEqual(preset, *reopened));
        EXPECT_EQ(Registry::stableJSONData(preset), Registry::stableJSONData(*reopened));
    });
}

// A drawing must not change when it is saved again: what is written is what will be read back.
TEST_P(PatternConformanceTest, SavingAReopenedDrawingAgainChangesNothing) {
    const auto expectStableSaves = [](const PatternConfig& config, bool drawsBoth = true) {
        const JsonValue first = encodePatternConfig(config);
        const PatternConfigPtr once = decode(first);
        const JsonValue second = encodePatternConfig(*once);
        const PatternConfigPtr twice = decode(second);
        const JsonValue third = encodePatternConfig(*twice);
        EXPECT_EQ(first.dump(), second.dump());
        EXPECT_EQ(second.dump(), third.dump());
        EXPECT_TRUE(Registry::isEqual(*once, *twice));
        if (drawsBoth) {
            EXPECT_TRUE(test::draw(*once) == test::draw(*twice)) << "the reopened drawing changed";
        }
    };
    forEachPreset([&](const PatternConfig& preset) { expectStableSaves(preset); });
    // Each preset in turn is randomised, so that every mode a preset is in is covered.
    const auto presets = Registry::presets(GetParam());
    for (std::uint64_t seed = 1; seed <= kRandomisedConfigurationCount; ++seed) {
        SCOPED_TRACE("randomised with seed " + std::to_string(seed));
        SeededRandomSource random(seed);
        // Drawing every one would take minutes for the slowest engines; equal records draw the same.
        expectStableSaves(*randomized(*presets[seed % presets.size()], random), seed <= kDrawnRandomisedCount);
        if (::testing::Test::HasFailure())
            return;
    }
}

// What the user saw is what reopens: a randomised drawing, in either mode, reopens as it was drawn, and its second save
// writes the bytes of the first.
TEST_P(PatternConformanceTest, ARandomisedDrawingReopensAsItWasDrawn) {
    const auto presets = Registry::presets(GetParam());
    for (const ParameterMode mode : platform::allCases<ParameterMode>()) {
        for (std::uint64_t seed = 1; seed <= kRandomisedConfigurationCount; ++seed) {
            SCOPED_TRACE("randomised in " + std::string(platform::caseName(mode)) + " mode with seed " +
                         std::to_string(seed));
            SeededRandomSource random(seed);
            const PatternConfigPtr shown =
                randomized(*switchedToMode(*presets[seed % presets.size()], mode), random);
            expectReopensAsDrawn(*shown, seed <= kDrawnRoundTripCount);
            if (::testing::Test::HasFailure())
                return;
        }
    }
    forEachPreset([](const PatternConfig& preset) { expectReopensAsDrawn(preset, true); });
}

// tools/randomise-sweep does the same for a thousand draws on A4.
TEST_P(PatternConformanceTest, RandomisingNeverDrawsNothing) {
    const auto presets = Registry::presets(GetParam());
    for (std::uint64_t seed = 1; seed <= kNonEmptyDrawCount; ++seed) {
        const PatternConfig& preset = *presets[seed % presets.size()];
        // Every other draw starts from the other mode.
        const ParameterMode mode = seed % 2 == 0     ? preset.parameterMode
                                   : preset.isFormulaMode() ? ParameterMode::design
                                                            : ParameterMode::formula;
        SeededRandomSource random(seed);
        const PatternConfigPtr drawn = randomized(*switchedToMode(preset, mode), random);
        EXPECT_FALSE(test::draw(*drawn, kPostcard).boundingBox().isEmpty())
            << "seed " << seed << " in " << platform::caseName(mode) << " mode draws nothing: "
            << drawn->toJson().dump();
    }
}

TEST_P(PatternConformanceTest, AValueOfTheWrongTypeFailsTheReading) {
    forEachKeySetTo(std::vector{std::vector{true}},
                    [](const JsonValue& json) { EXPECT_THROW(decode(json), platform::JsonError); });
}

// The sanitizers judge this one: an overflow or a conversion out of range ends the program.
TEST_P(PatternConformanceTest, ExtremeNumbersAreRefusedOrHandled) {
    for (const JsonValue& extreme : {JsonValue(0), JsonValue(-1), JsonValue(INT_MAX), JsonValue(INT_MIN),
                                     JsonValue(1e308), JsonValue(-1e308), JsonValue(1e-308), JsonValue(-1.5e152),
                                     JsonValue(1.79e306)}) {
        forEachKeySetTo(extreme, [](const JsonValue& json) {
            PatternConfigPtr config;
            try {
                config = decode(json);
            } catch (const platform::JsonError&) {
                return;
            }
            // What opens must save: a value held to a bound derives no infinite one.
            EXPECT_NO_THROW(decode(config->toJson()));
            for (const ParameterMode mode : platform::allCases<ParameterMode>()) {
                const PatternConfigPtr switched = switchedToMode(*config, mode);
                EXPECT_TRUE(switched->makeEngine());
                const std::vector<double> boundaries = switched->cycleBoundaries();
                EXPECT_TRUE(boundaries.empty() || (boundaries.front() > 0 && boundaries.back() < 1));
            }
        });
    }
}

TEST_P(PatternConformanceTest, RandomisingDependsOnlyOnTheSource) {
    forEachPreset([](const PatternConfig& preset) {
        const auto randomizedWith = [&](std::uint64_t seed) {
            SeededRandomSource random(seed);
            return randomized(preset, random);
        };
        const PatternConfigPtr result = randomizedWith(1);
        EXPECT_TRUE(result->equals(*randomizedWith(1)));
        EXPECT_FALSE(result->equals(*randomizedWith(2)) && result->equals(*randomizedWith(3)));
        EXPECT_EQ(result->parameterMode, preset.parameterMode);
        EXPECT_NO_THROW(decode(result->toJson()));
    });
}

TEST_P(PatternConformanceTest, AdoptsNothingFromAnotherType) {
    const PatternConfigPtr preset = Registry::config(GetParam());
    const auto copy = preset->clone();
    copy->adoptVariant(test::SampleConfig{});
    EXPECT_TRUE(copy->equals(*preset));
}

TEST_P(PatternConformanceTest, ShownRowsAreLabelledBoundAndHoldThePresetsInRange) {
    forEachPreset([](const PatternConfig& preset) {
        for (const ParameterMode mode : platform::allCases<ParameterMode>()) {
            const PatternConfigPtr config = switchedToMode(preset, mode);
            // Values derived from the other mode may lie outside a slider's range.
            const RowCheck check{*config, mode == preset.parameterMode};
            for (const Row& row : config->schema().descriptors(mode))
                if (row.isVisible(*config))
                    std::visit(check, row.control);
        }
    });
}

// A kind that names no dedicated section must give the generic form rows in every mode it can be in.
TEST_P(PatternConformanceTest, DeclaresItsEditorAndIdentifiesItsRows) {
    forEachPreset([](const PatternConfig& preset) {
        const ParameterSchema schema = preset.schema();
        for (const ParameterMode mode : platform::allCases<ParameterMode>()) {
            if (mode != preset.parameterMode && !schema.showsModeSwitcher)
                continue;
            const ParameterDescriptors rows = switchedToMode(preset, mode)->schema().descriptors(mode);
            if (schema.editor == PatternEditor::schemaForm) {
                EXPECT_FALSE(rows.empty()) << platform::caseName(mode);
            }
            std::set<std::string> ids;
            for (const Row& row : rows)
                EXPECT_TRUE(ids.insert(row.id).second) << "two rows are identified as " << row.id;
        }
    });
}

TEST_P(PatternConformanceTest, OffersItsOptionsToTheSearch) {
    EXPECT_THAT(optionSearchTerms(GetParam()),
                AllOf(SizeIs(expectedSearchTermCount(GetParam())), Each(isDisplayText())));
}

INSTANTIATE_TEST_SUITE_P(, PatternConformanceTest, ValuesIn(Registry::availableKinds()),
                         [](const auto& instance) { return std::string(platform::caseName(instance.param)); });

}  // namespace
}  // namespace penloom
