/*
 * Gives the ring figure its form, its stored record, its random draw and its engine. The five
 * rings are separate named fields, and a table of member pointers lets the code loop over them as
 * if they were an array. Values with a fixed decimal step are rounded to it both when a slider
 * writes them and when they are drawn at random, matching the step in the parameter table. Limits
 * for drawing are applied in makeEngine to the engine's values alone, so the config keeps what it
 * was given.
 */
#include "Penloom/patterns/multiline/MultiTwistedConfig.h"

#include "Penloom/engines/multiline/MultiTwistedEngine.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <algorithm>
#include <array>

namespace penloom {
namespace {

// Pointers to members rather than to values: one constant table serves every config, and the
// object is supplied at the point of use with `this->*`.
struct Ring {
    double MultiTwistedConfig::*diameter;
    int MultiTwistedConfig::*sides;
};
// The position is the ring number less one, so entry 0 is ring one. The engine's ring order, the
// random ranges and the row numbering all rely on this order.
constexpr std::array<Ring, 5> kRings{{
    {&MultiTwistedConfig::ringOneDiameter, &MultiTwistedConfig::ringOneSides},
    {&MultiTwistedConfig::ringTwoDiameter, &MultiTwistedConfig::ringTwoSides},
    {&MultiTwistedConfig::ringThreeDiameter, &MultiTwistedConfig::ringThreeSides},
    {&MultiTwistedConfig::ringFourDiameter, &MultiTwistedConfig::ringFourSides},
    {&MultiTwistedConfig::ringFiveDiameter, &MultiTwistedConfig::ringFiveSides},
}};

// These two steps are used by the table, the sliders and, for the twist, the random draw. Changing
// a step in one place only would let a drawn value differ from the stored one.
constexpr int kWhole = 0;
constexpr int kTwistDecimals = 1;

// Documents list the keys in this order. The sized values have rows of their own below, which keep them on the
// step that their keys keep.
const ParameterTable<MultiTwistedConfig> kMultiTwistedParameters{
    parameter("ringCount", &MultiTwistedConfig::ringCount, "Inspector.Pattern.multiTwistedRingCountLabel", Range{1, 5}),
    parameter("ringOneDiameter", &MultiTwistedConfig::ringOneDiameter, Decimals{kWhole}),
    parameter("ringOneSides", &MultiTwistedConfig::ringOneSides),
    parameter("ringTwoDiameter", &MultiTwistedConfig::ringTwoDiameter, Decimals{kWhole}),
    parameter("ringTwoSides", &MultiTwistedConfig::ringTwoSides),
    parameter("ringThreeDiameter", &MultiTwistedConfig::ringThreeDiameter, Decimals{kWhole}),
    parameter("ringThreeSides", &MultiTwistedConfig::ringThreeSides),
    parameter("ringFourDiameter", &MultiTwistedConfig::ringFourDiameter, Decimals{kWhole}),
    parameter("ringFourSides", &MultiTwistedConfig::ringFourSides),
    parameter("ringFiveDiameter", &MultiTwistedConfig::ringFiveDiameter, Decimals{kWhole}),
    parameter("ringFiveSides", &MultiTwistedConfig::ringFiveSides),
    parameter("polygonRadius", &MultiTwistedConfig::polygonRadius, Decimals{kWhole}),
    parameter("stepsPerRing", &MultiTwistedConfig::stepsPerRing, "Inspector.Pattern.multiTwistedStepsPerRingLabel",
              Range{50, 1000}, ParameterSet::formula),
    parameter("overlap", &MultiTwistedConfig::overlap, "Inspector.Pattern.multiTwistedOverlapLabel", Range{0, 100},
              ParameterSet::formula),
    parameter("sections", &MultiTwistedConfig::sections, "Inspector.Pattern.multiTwistedSectionsLabel", Range{1, 10},
              ParameterSet::formula),
    parameter("twist", &MultiTwistedConfig::twist, Decimals{kTwistDecimals}),
    parameter("lissajousFrequency", &MultiTwistedConfig::lissajousFrequency,
              "Inspector.Pattern.multiTwistedLissajousFrequencyLabel", Range{1, 3}, ParameterSet::formula),
    parameter("polygonLissajousFrequency", &MultiTwistedConfig::polygonLissajousFrequency,
              "Inspector.Pattern.multiTwistedPolygonLissajousFrequencyLabel", Range{1, 5}, ParameterSet::formula),
    parameter("rotationOffsetEighths", &MultiTwistedConfig::rotationOffsetEighths,
              "Inspector.Pattern.multiTwistedRotationOffsetLabel", Range{0, 16}, ParameterSet::formula),
    parameter("phaseOffset", &MultiTwistedConfig::phaseOffset, Decimals{kWhole}),
};

/// A slider that holds its value on the step that the document keeps: what is drawn is what reopens.
ParameterDescriptor snappedSlider(std::string_view name, std::string_view labelKey, double MultiTwistedConfig::*field,
                                  platform::ClosedRange<double> range, int decimals) {
    // Reading returns the field untouched; only writing through the slider rounds. The member
    // pointer and the step are captured by value, since the binding outlives this call.
    return rows::doubleSlider(labelKey,
                              FieldBinding<double>([field](const MultiTwistedConfig& config) { return config.*field; },
                                                   [field, decimals](MultiTwistedConfig& config, double value) {
                                                       // With one decimal, a slider value of 6.27 is held
                                                       // as 6.3; with none, 20.4 is held as 20.
                                                       config.*field = platform::roundedToDecimals(value, decimals);
                                                   }),
                              range, NumberFormat{decimals})
        .identifiedAs(std::string(name));
}

}  // namespace

// Builds the three rows of one ring under a common condition, so they appear and vanish together.
ParameterDescriptors MultiTwistedConfig::ringDescriptors(int index, double MultiTwistedConfig::*diameter,
                                                         int MultiTwistedConfig::*sides) {
    // The index counts from 1: with a ring count of 3, rings 1 to 3 pass and rings 4 and 5 are
    // hidden.
    const auto inUse = [index](const MultiTwistedConfig& config) { return config.ringCount >= index; };
    // The number keeps the identifiers of the five groups apart, for example "ringHeader2",
    // "ringDiameter2" and "ringSides2".
    const std::string suffix = std::to_string(index);
    ParameterDescriptor header{"ringHeader" + suffix, ParameterDescriptor::SectionHeader{localizedFormat(
                                                          "Inspector.Pattern.multiTwistedRingHeader", index)}};
    ParameterDescriptor sidesRow =
        rows::intSlider("Inspector.Pattern.multiTwistedSidesLabel", FieldBinding<std::int64_t>(sides), {3, 24})
            .identifiedAs("ringSides" + suffix);
    return {
        std::move(header).visibleWhen(inUse),
        snappedSlider("ringDiameter" + suffix, "Inspector.Pattern.multiTwistedDiameterLabel", diameter, {5, 150},
                      kWhole)
            .visibleWhen(inUse),
        std::move(sidesRow).visibleWhen(inUse),
    };
}

// Diameters and sides are appended in pairs, so both lists have the same length and the same
// position in each means the same ring. Rings beyond the count are not passed on, though the
// config still holds them.
std::unique_ptr<PatternEngine> MultiTwistedConfig::makeEngine() const {
    auto engine = std::make_unique<MultiTwistedEngine>();
    // The count is used to index the ring table, so it must stay within it: a stored 9 gives 5
    // rings, and -2 gives none.
    const int rings = std::clamp(ringCount, 0, static_cast<int>(kRings.size()));
    for (int i = 0; i < rings; ++i) {
        engine->ringDiameters.push_back(this->*kRings[static_cast<std::size_t>(i)].diameter);
        // A stored 40 reaches the engine as 24, while the field itself stays at 40.
        engine->ringSides.push_back(std::min(this->*kRings[static_cast<std::size_t>(i)].sides, kMaxSides));
    }
    engine->polygonRadius = polygonRadius;
    engine->stepsPerRing = std::min(stepsPerRing, kMaxStepsPerRing);
    // Bounded at both ends: -5 becomes 0 and 250 becomes 100.
    engine->overlap = std::clamp(overlap, 0, kMaxOverlap);
    engine->twist = twist;
    engine->lissajousFrequency = lissajousFrequency;
    engine->polygonLissajousFrequency = polygonLissajousFrequency;
    engine->rotationOffsetEighths = rotationOffsetEighths;
    engine->phaseOffset = phaseOffset;
    engine->sections = sections;
    return engine;
}

// Each range lies within that of the matching slider, so a drawn value can be shown and adjusted
// in the form.
void MultiTwistedConfig::randomize(RandomSource& random) {
    // Rounds to whole numbers, the step on which the diameters, the polygon radius and the phase
    // are stored: 62.7 becomes 63.
    const auto whole = [&](double lowest, double highest) { return std::round(random.real(lowest, highest)); };
    ringCount = random.integer(2, 5);
    // One pair of lowest and highest diameter per ring, in the order of kRings. The ranges fall
    // from ring one to ring five but overlap, so an outer ring is not certain to be the larger:
    // ring one may get 45 and ring two 85.
    constexpr std::array<std::pair<double, double>, 5> kDiameterRanges{{{40, 100}, {30, 90}, {20, 80}, {10, 70}, {5, 60}}};
    // Runs over all five rings, not just those in use, so raising the count later reveals newly
    // drawn rings.
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        this->*kRings[i].diameter = whole(kDiameterRanges[i].first, kDiameterRanges[i].second);
        this->*kRings[i].sides = random.integer(3, 12);
    }
    polygonRadius = whole(10, 30);
    stepsPerRing = random.integer(100, 300);
    overlap = random.integer(10, 50);
    sections = random.integer(1, 5);
    twist = platform::roundedToDecimals(random.real(0, 20), kTwistDecimals);
    lissajousFrequency = random.integer(1, 3);
    polygonLissajousFrequency = random.integer(1, 3);
    rotationOffsetEighths = random.integer(0, 16);
    phaseOffset = whole(-30, 30);
}

ParameterSchema MultiTwistedConfig::schema() const {
    const auto& table = kMultiTwistedParameters;
    // Rows that both modes show. The ring count comes first because it decides which of the ring
    // rows after it are visible.
    ParameterDescriptors shared{
        table.row("ringCount"),
        snappedSlider("polygonRadius", "Inspector.Pattern.multiTwistedPolygonRadiusLabel",
                      &MultiTwistedConfig::polygonRadius, {1, 50}, kWhole),
    };
    // All five rings contribute their three rows, 15 in total, whatever the count is at this
    // moment; visibility is left to the condition on each row. The table position is raised by one
    // to give the ring number.
    for (std::size_t i = 0; i < kRings.size(); ++i)
        for (ParameterDescriptor& row : ringDescriptors(static_cast<int>(i + 1), kRings[i].diameter, kRings[i].sides))
            shared.push_back(std::move(row));
    // The formula list holds the finer controls. The twist and the phase use snapped sliders
    // instead of table rows, because the table entries for them carry a step but no label or
    // range.
    return {
        .showsModeSwitcher = true,
        .formulaDescriptors = {table.row("stepsPerRing"), table.row("overlap"), table.row("sections"),
                               snappedSlider("twist", "Inspector.Pattern.multiTwistedTwistLabel",
                                             &MultiTwistedConfig::twist, {0, 100}, kTwistDecimals),
                               table.row("lissajousFrequency"), table.row("polygonLissajousFrequency"),
                               table.row("rotationOffsetEighths"),
                               snappedSlider("phaseOffset", "Inspector.Pattern.multiTwistedPhaseOffsetLabel",
                                             &MultiTwistedConfig::phaseOffset, {-50, 50}, kWhole)},
        .sharedDescriptors = std::move(shared),
    };
}

// The mode is coded outside the table, ahead of the parameters.
void MultiTwistedConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kMultiTwistedParameters.code(coder, *this);
}

}  // namespace penloom
