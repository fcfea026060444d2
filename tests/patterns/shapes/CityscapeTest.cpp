/*
 * Checks the cityscape configuration through saving, reading, randomising, adopting a variant and
 * editing by rows. A common thread is the stored step: weights are kept to hundredths, hatch
 * spacing to tenths and hatch angles to whole degrees. Randomising and the weight rows must
 * already produce values on those steps, or a configuration would differ from its own saved
 * document. The tests also separate what the engine corrects for drawing from what the document
 * keeps.
 */
#include "Penloom/engines/shapes/CityscapeEngine.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "platform/json/JsonReader.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace penloom {
namespace {

using platform::JsonValue;

// Supplies reproducible words: the standard fixes the output of this generator for a given seed,
// so a failure traced to a seed can be repeated on another platform.
class MersenneSource final : public RandomSource {
public:
    explicit MersenneSource(std::uint64_t seed) : words_(seed) {}
    std::uint64_t nextWord() override { return words_(); }

private:
    std::mt19937_64 words_;
};

// Returns a reference into the given rows, so the list must outlive it; callers keep theirs in a
// named variable. An unknown id throws and so fails the test by name.
const ParameterDescriptor& rowWithId(const ParameterDescriptors& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &ParameterDescriptor::id);
    if (found == rows.end())
        throw std::out_of_range(std::string(id));
    return *found;
}

TEST(CityscapeTest, WritesMixesAndHatchingRoundedAndReadsThemBack) {
    CityscapeConfig config;
    // The values 0.125, 44.5 and 1.25 are exact in binary and thus real ties. They round away from
    // zero, −0.125 to −0.13 and 44.5 to 45, where rounding half to even would give 44.
    config.roofMix.gabled = 0.125;
    config.doorMix.left = -0.125;
    config.hatching.angle = 44.5;
    config.hatching.spacing = 1.25;
    config.buildingSpacing = 0.333;
    const JsonValue json = config.toJson();
    const platform::JsonReader reader(json);
    EXPECT_DOUBLE_EQ(reader.at("roofMix").required<double>("gabled"), 0.13);
    EXPECT_DOUBLE_EQ(reader.at("doorMix").required<double>("left"), -0.13);
    EXPECT_DOUBLE_EQ(reader.at("hatching").required<double>("angle"), 45);
    EXPECT_DOUBLE_EQ(reader.at("hatching").required<double>("spacing"), 1.3);
    EXPECT_DOUBLE_EQ(reader.required<double>("buildingSpacing"), 0.33);
    EXPECT_EQ(reader.at("hatching").required<std::string>("side"), "right");
    EXPECT_FALSE(reader.optional<std::string>("parameterMode"));
    config.hatching.angle = 44.4;
    const JsonValue lower = config.toJson();
    EXPECT_DOUBLE_EQ(platform::JsonReader(lower).at("hatching").required<double>("angle"), 44);

    // These values already lie on their stored steps, so the reloaded configuration can be
    // compared for full equality.
    CityscapeConfig stored;
    stored.seed = 987654;
    stored.elementFilter = CityscapeElement::windows;
    stored.zoomMode = CityscapeZoomMode::fill;
    stored.hatching = {CityscapeHatchingSide::left, CityscapeHatchingStyle::crosshatch, 30, 2.5};
    stored.doorMix.doubleDoor = 0.75;
    EXPECT_EQ(test::reloaded(stored), stored);
}

TEST(CityscapeTest, ReadingNeedsEveryKeyAndIgnoresTheMode) {
    const std::string text = CityscapeConfig().toJson().dump();
    // Erases the text from `from` up to and including `through`.
    const auto failsWithout = [&](std::string_view from, std::string_view through) {
        std::string changed = text;
        const auto start = changed.find(from);
        ASSERT_NE(start, std::string::npos) << from;
        // Stops at the first match after the start, so the member and its trailing comma go
        // together and the text remains valid JSON. The error then comes from the absent key and
        // not from broken syntax.
        const auto end = changed.find(through, start + 1);
        changed.erase(start, end + through.size() - start);
        EXPECT_THROW(test::decoded<CityscapeConfig>(JsonValue::parse(changed)), platform::JsonError) << from;
    };
    failsWithout(R"("diversity":)", ",");
    failsWithout(R"("hatching":)", "},");
    std::string unknownSide = text;
    // The 14 is the length of the replaced text, quotes and colon included.
    unknownSide.replace(unknownSide.find(R"("side":"right")"), 14, R"("side":"top")");
    EXPECT_THROW(test::decoded<CityscapeConfig>(JsonValue::parse(unknownSide)), platform::JsonError);

    const JsonValue formula = test::jsonWith(CityscapeConfig(), {{"parameterMode", "formula"}});
    EXPECT_EQ(test::decoded<CityscapeConfig>(formula).parameterMode, ParameterMode::design);
}

// The engine needs a maximum no lower than the minimum, so 3 becomes 6 there. The configuration
// itself is left alone, and saving writes the 3 that was entered.
TEST(CityscapeTest, TheEngineRaisesMaxHeightWhileTheDocumentKeepsIt) {
    CityscapeConfig config;
    config.minHeight = 6;
    config.maxHeight = 3;
    const auto engine = config.makeEngine();
    const auto& cityscape = dynamic_cast<const CityscapeEngine&>(*engine);
    EXPECT_EQ(cityscape.minHeight, 6);
    EXPECT_EQ(cityscape.maxHeight, 6);
    const JsonValue json = config.toJson();
    EXPECT_EQ(platform::JsonReader(json).required<std::int64_t>("maxHeight"), 3);
    EXPECT_EQ(test::reloaded(config).maxHeight, 3);
    EXPECT_FALSE(config.scalesToFit());
}

TEST(CityscapeTest, RandomisingAGroupChangesOnlyItsFields) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        MersenneSource random(seed);
        const CityscapeConfig before;
        CityscapeConfig buildings = before;
        // Despite its name, this case randomises the building group alone: the footprint mix, the
        // hatching and the spacing between buildings stay as they were.
        buildings.randomize(random, CityscapeElement::all);
        EXPECT_GT(buildings.maxHeight, buildings.minHeight);
        EXPECT_GE(buildings.minHeight, 1);
        EXPECT_LE(buildings.minHeight, 3);
        EXPECT_LE(buildings.maxHeight, 8);
        EXPECT_GE(buildings.gridSize, 2);
        EXPECT_LE(buildings.gridSize, 30);
        EXPECT_LE(buildings.skipProbability, 0.25);
        EXPECT_DOUBLE_EQ(buildings.skipProbability, std::round(buildings.skipProbability * 100) / 100);
        EXPECT_EQ(buildings.footprintMix, before.footprintMix);
        EXPECT_EQ(buildings.hatching, before.hatching);
        EXPECT_EQ(buildings.buildingSpacing, before.buildingSpacing);

        CityscapeConfig hatched = before;
        hatched.randomize(random, CityscapeElement::hatching);
        EXPECT_EQ(hatched.hatching.angle, std::round(hatched.hatching.angle));
        EXPECT_GE(hatched.hatching.angle, 0);
        EXPECT_LE(hatched.hatching.angle, 180);
        EXPECT_GE(hatched.hatching.spacing, 0.5);
        EXPECT_LE(hatched.hatching.spacing, 5);
        // Spacing is saved to one decimal, so a finer random value would change when the document
        // is reopened.
        EXPECT_DOUBLE_EQ(hatched.hatching.spacing, std::round(hatched.hatching.spacing * 10) / 10);
        EXPECT_EQ(hatched.gridSize, before.gridSize);

        CityscapeConfig roofs = before;
        roofs.randomize(random, CityscapeElement::roofs);
        for (const double w : {roofs.roofMix.flat, roofs.roofMix.gabled, roofs.roofMix.hipped, roofs.roofMix.pyramid,
                               roofs.roofMix.shed})
            EXPECT_DOUBLE_EQ(w, std::round(w * 100) / 100);
        EXPECT_EQ(roofs.doorMix, before.doorMix);
        // What is randomised draws what its saved document draws.
        EXPECT_EQ(test::reloaded(roofs), roofs);
    }
}

// The look here is the zoom mode, the roof mix and the hatching. Grid size, seed and element
// filter belong to the receiving configuration and keep their values even though the other one
// sets all three.
TEST(CityscapeTest, AdoptingAVariantTakesTheLookAndKeepsTheLayout) {
    CityscapeConfig mine;
    CityscapeConfig other;
    other.gridSize = 20;
    other.seed = 7;
    other.elementFilter = CityscapeElement::roofs;
    other.zoomMode = CityscapeZoomMode::fill;
    other.roofMix = {0, 0, 0, 1, 0};
    other.hatching.side = CityscapeHatchingSide::left;
    mine.adoptVariant(other);
    EXPECT_EQ(mine.zoomMode, CityscapeZoomMode::fill);
    EXPECT_EQ(mine.roofMix, other.roofMix);
    EXPECT_EQ(mine.hatching, other.hatching);
    EXPECT_EQ(mine.gridSize, CityscapeConfig().gridSize);
    EXPECT_EQ(mine.seed, CityscapeConfig().seed);
    EXPECT_EQ(mine.elementFilter, CityscapeElement::all);
}

TEST(CityscapeTest, HatchingPickersHoldTheirChoiceToTheCasesAndHideWithoutASide) {
    const ParameterDescriptors rows = CityscapeConfig::hatchingDescriptors();
    const auto& side = std::get<ParameterDescriptor::Picker>(rowWithId(rows, "hatchingSide").control);
    const auto& style = std::get<ParameterDescriptor::Picker>(rowWithId(rows, "hatchingStyle").control);
    CityscapeConfig config;
    // Indices outside the cases go to the nearest end: 5 selects the last case, right, and −3 the
    // first, none.
    side.selectedIndex.set(config, 5);
    EXPECT_EQ(config.hatching.side, CityscapeHatchingSide::right);
    side.selectedIndex.set(config, -3);
    EXPECT_EQ(config.hatching.side, CityscapeHatchingSide::none);
    config.hatching.style = CityscapeHatchingStyle::crosshatch;
    style.selectedIndex.set(config, 0);
    EXPECT_EQ(config.hatching.style, CityscapeHatchingStyle::parallel);
    // The side is none since the index of −3 above, so the rows that depend on it disappear. The
    // side row itself must remain, or hatching could not be turned on again.
    EXPECT_FALSE(rowWithId(rows, "hatchingStyle").isVisible(config));
    EXPECT_FALSE(rowWithId(rows, "angleHatching").isVisible(config));
    EXPECT_TRUE(rowWithId(rows, "hatchingSide").isVisible(config));
}

TEST(CityscapeTest, WeightRowsSetValuesOnTheirStoredStep) {
    CityscapeConfig config;
    const ParameterDescriptors rows = CityscapeConfig::roofDescriptors();
    const auto& row = std::get<ParameterDescriptor::DoubleSlider>(rowWithId(rows, "gabledRoof").control);
    // The row rounds as it writes, 0.3456 to 0.35, so the value in memory equals the one that will
    // be saved.
    row.field.set(config, 0.3456);
    EXPECT_DOUBLE_EQ(config.roofMix.gabled, 0.35);
    EXPECT_EQ(CityscapeConfig::buildingDescriptors().size(), 6u);
}

}  // namespace
}  // namespace penloom
