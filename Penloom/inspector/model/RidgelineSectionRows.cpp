/*
 * Builds the ridgeline section's rows as descriptors whose bindings read and write a
 * RidgelineConfig. Which rows appear depends on the source's kind and, for noise, its style; the
 * labels also depend on the parameter mode. All of this is read once, when a list is built, so a
 * write through the mode, source, type or style row makes earlier lists stale until they are built
 * again. Pickers work by index, so each label list must keep the order of the array or enum behind
 * it.
 */
#include "Penloom/inspector/model/RidgelineSectionRows.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

#include <array>

namespace penloom {
namespace {

using Kind = RidgelineSourceKind;

/// The procedural types as the picker lists them: waves before pulses.
constexpr std::array kProceduralKinds = {Kind::noise, Kind::waves, Kind::pulses, Kind::randomWalk};
// A position here is the index that the style picker reads and writes, so the order must match the
// labels in `noiseStyleRow`: index 2 is ridged in both.
constexpr std::array kNoiseStyles = {NoiseStyle::perlin, NoiseStyle::worley, NoiseStyle::ridged, NoiseStyle::billow};

// Looks the texts up in the order of the keys, because a picker's index is a position in this
// list. The lookup happens at each call, so rows built later get the texts current at that time.
std::vector<std::string> labels(std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    for (const char* key : keys)
        texts.push_back(localizedString(key));
    return texts;
}

// Gives 0 for a value that is not in the array, the same answer as for the first entry. Pulses in
// `kProceduralKinds` give 2, while custom would give 0 just as noise does, so the result alone
// does not prove a match.
template <typename Value, std::size_t count>
int indexOf(const std::array<Value, count>& values, Value value) {
    for (std::size_t index = 0; index < count; ++index)
        if (values[index] == value)
            return static_cast<int>(index);
    return 0;
}

ParameterDescriptor modeRow() {
    // Both modes edit the same fields, so switching converts nothing.
    return rows::picker("Inspector.Pattern.modeLabel",
                        labels({"Inspector.Pattern.designMode", "Inspector.Pattern.formulaMode"}),
                        FieldBinding<int>([](const RidgelineConfig& config) { return config.isFormulaMode() ? 1 : 0; },
                                          [](RidgelineConfig& config, int index) {
                                              // Index 1 is the formula label above; every other
                                              // index falls back to design.
                                              config.parameterMode = index == 1 ? ParameterMode::formula
                                                                                : ParameterMode::design;
                                          }));
}

ParameterDescriptor sourceCategoryRow() {
    using Category = RidgelineSectionRows::SourceCategory;
    return rows::menuPicker(
        "Inspector.Pattern.ridgelineSourceLabel",
        labels({"Inspector.Pattern.ridgelineSourceProceduralLabel", "Inspector.Pattern.ridgelineSourceCSVLabel"}),
        FieldBinding<int>(
            [](const RidgelineConfig& config) {
                // The cast ties the enum's order to the labels: procedural is 0 and csv is 1, so
                // reordering either one alone would swap the choices.
                return static_cast<int>(RidgelineSectionRows::sourceCategory(config));
            },
            [](RidgelineConfig& config, int index) {
                // Both branches act only on a real change of category. Choosing the procedural
                // entry while the source is waves leaves the waves as they are.
                const bool isTable = config.source.kind == Kind::custom;
                if (static_cast<Category>(index) == Category::csv) {
                    // A table already chosen keeps its import and identity.
                    if (!isTable)
                        config.source = RidgelineSource::custom(RidgelineDataAsset(platform::Uuid::random(), {}));
                } else if (isTable) {
                    // Going back from a table overwrites the source and with it the imported
                    // asset. A later switch to CSV then starts with a new identity and no imported
                    // data.
                    config.source = RidgelineSource::noise(NoiseStyle::perlin);
                }
            }));
}

// Offers the four procedural kinds. Only `source` is replaced on a change; the seed, the row
// correlation and the sliders' other values are fields of the configuration itself, so they
// survive a switch from pulses to waves and back.
ParameterDescriptor proceduralTypeRow() {
    return rows::menuPicker(
        "Inspector.Pattern.ridgelineProceduralTypeLabel",
        labels({"Inspector.Pattern.ridgelineTypeNoiseLabel", "Inspector.Pattern.ridgelineTypeWavesLabel",
                "Inspector.Pattern.ridgelineTypePulsesLabel", "Inspector.Pattern.ridgelineTypeRandomWalkLabel"}),
        FieldBinding<int>(
            [](const RidgelineConfig& config) {
                return config.source.kind == Kind::custom ? 0 : indexOf(kProceduralKinds, config.source.kind);
            },
            [](RidgelineConfig& config, int index) {
                // `at` throws std::out_of_range for an index outside the list, and a negative
                // index ends up there too, because the cast turns it into a huge unsigned number.
                const Kind kind = kProceduralKinds.at(static_cast<std::size_t>(index));
                // Without this return, choosing noise again while its style is billow would reset
                // the style to perlin.
                if (kind == config.source.kind)
                    return;
                // Noise starts with an explicit style. The other kinds set only `kind` and leave
                // the remaining members of the source at their defaults.
                config.source = kind == Kind::noise ? RidgelineSource::noise(NoiseStyle::perlin)
                                                    : RidgelineSource{.kind = kind};
            }));
}

ParameterDescriptor noiseStyleRow() {
    return rows::menuPicker(
        "Inspector.Pattern.ridgelineStyleLabel",
        labels({"Inspector.Pattern.ridgelineNoisePerlinLabel", "Inspector.Pattern.ridgelineNoiseWorleyLabel",
                "Inspector.Pattern.ridgelineNoiseRidgedLabel", "Inspector.Pattern.ridgelineNoiseBillowLabel"}),
        FieldBinding<int>(
            [](const RidgelineConfig& config) {
                // The style counts only for a noise source; for another kind the picker reads as
                // its first entry.
                return config.source.kind == Kind::noise ? indexOf(kNoiseStyles, config.source.style) : 0;
            },
            [](RidgelineConfig& config, int index) {
                // This stores a noise source whatever the kind was before, so the row belongs only
                // in the list for noise, where `proceduralSourceRows` puts it.
                config.source = RidgelineSource::noise(kNoiseStyles.at(static_cast<std::size_t>(index)));
            }));
}

/// A row labelled by the design key or the formula key; its identity stays the field's, so that switching the mode
/// relabels it in place.
ParameterDescriptor modal(const RidgelineConfig& config, const char* designKey, const char* formulaKey,
                          const char* field, ParameterDescriptor (*make)(std::string_view)) {
    // The key picks the label and `field` then sets the id. The octaves row, for example, is
    // labelled by the layers key in design mode and by the octaves key in formula mode, yet is
    // identified as "octaves" in both.
    return make(config.isFormulaMode() ? formulaKey : designKey).identifiedAs(field);
}

// This and the next three functions share one signature, taking just the label key, so that
// `modal` can receive them as plain function pointers.
ParameterDescriptor horizontalScaleRow(std::string_view key) {
    return rows::doubleSlider(key, FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::horizontalScale),
                              {0.2, 8}, {2});
}
ParameterDescriptor flowRow(std::string_view key) {
    return rows::doubleSlider(key, FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::rowCorrelation), {0, 1},
                              {2});
}
ParameterDescriptor octavesRow(std::string_view key) {
    return rows::intSlider(key, FieldBinding<std::int64_t>::of<RidgelineConfig>(&RidgelineConfig::octaves), {1, 6});
}
ParameterDescriptor persistenceRow(std::string_view key) {
    return rows::doubleSlider(key, FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::persistence), {0.1, 0.9},
                              {2});
}

// Every procedural kind includes this row, so its keys and id are kept in one place.
ParameterDescriptor flow(const RidgelineConfig& config) {
    return modal(config, "Inspector.Pattern.ridgelineFlowLabel", "Inspector.Pattern.ridgelineRowCorrelationLabel",
                 "rowCorrelation", &flowRow);
}

// Bound to the seed. Noise, pulses and the random walk list it; waves do not.
ParameterDescriptor variationRow() {
    return rows::variation(FieldBinding<std::int64_t>::of<RidgelineConfig>(&RidgelineConfig::seed),
                           "Inspector.Pattern.ridgelineVariationLabel");
}

// Returns the rows that belong to the current kind, in display order. Rows left out only disappear
// from the form: their fields keep their values and show them again when the kind or style
// returns.
ParameterDescriptors proceduralSourceRows(const RidgelineConfig& config) {
    switch (config.source.kind) {
    case Kind::noise: {
        ParameterDescriptors result = {
            noiseStyleRow(),
            modal(config, "Inspector.Pattern.ridgelineScaleLabel", "Inspector.Pattern.ridgelineHorizontalScaleLabel",
                  "horizontalScale", &horizontalScaleRow),
            flow(config),
        };
        const NoiseStyle style = config.source.style;
        // The two conditions give three lists. Perlin and billow get six rows, ridged drops the
        // persistence row and has five, and worley drops the octaves row as well and has four.
        if (style != NoiseStyle::worley)
            result.push_back(modal(config, "Inspector.Pattern.ridgelineLayersLabel",
                                   "Inspector.Pattern.ridgelineOctavesLabel", "octaves", &octavesRow));
        if (style != NoiseStyle::worley && style != NoiseStyle::ridged)
            result.push_back(modal(config, "Inspector.Pattern.ridgelineRoughnessLabel",
                                   "Inspector.Pattern.ridgelinePersistenceLabel", "persistence", &persistenceRow));
        // Added after the optional rows so that the variation stays last for each style.
        result.push_back(variationRow());
        return result;
    }
    case Kind::pulses:
        return {rows::intSlider("Inspector.Pattern.ridgelinePulseCountLabel",
                                FieldBinding<std::int64_t>::of<RidgelineConfig>(&RidgelineConfig::pulseCount), {1, 10}),
                rows::doubleSlider("Inspector.Pattern.ridgelinePulseWidthLabel",
                                   FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::pulseWidth), {0.01, 0.3},
                                   {3}),
                flow(config), variationRow()};
    case Kind::waves:
        return {rows::doubleSlider("Inspector.Pattern.ridgelineWaveFrequencyLabel",
                                   FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::waveFrequency),
                                   {0.5, 20}, {2}),
                rows::intSlider("Inspector.Pattern.ridgelineWaveHarmonicsLabel",
                                FieldBinding<std::int64_t>::of<RidgelineConfig>(&RidgelineConfig::waveHarmonics),
                                {1, 6}),
                flow(config)};
    case Kind::randomWalk:
        return {rows::doubleSlider("Inspector.Pattern.ridgelineWalkStepSizeLabel",
                                   FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::walkStepSize), {0.01, 1},
                                   {2}),
                flow(config), variationRow()};
    // `sourceRows` does not ask for a table's rows; the case answers with an empty list so that
    // the switch names this kind too.
    case Kind::custom:
        return {};
    }
    // Reached only if `kind` holds a value that no case names; the function still returns a list
    // then.
    return {};
}

}  // namespace

RidgelineSectionRows::SourceCategory RidgelineSectionRows::sourceCategory(const RidgelineConfig& config) {
    return config.source.kind == Kind::custom ? SourceCategory::csv : SourceCategory::procedural;
}

// A pattern of another type fails the cast and gets no rows. A table gets just the mode and source
// pickers; a procedural source adds the type picker and its own rows after them.
ParameterDescriptors RidgelineSectionRows::sourceRows(const PatternConfig& pattern) {
    const auto* config = dynamic_cast<const RidgelineConfig*>(&pattern);
    if (!config)
        return {};
    ParameterDescriptors result = {modeRow(), sourceCategoryRow()};
    if (config->source.kind != Kind::custom) {
        result.push_back(proceduralTypeRow());
        // The returned list is a temporary that lives until the loop ends, so its rows can be
        // moved out instead of copied.
        for (ParameterDescriptor& row : proceduralSourceRows(*config))
            result.push_back(std::move(row));
    }
    return result;
}

// Starts with a divider to set this run apart from what stands above it. A procedural source gets
// seven entries with the divider and a table five; a pattern of another type gets an empty list,
// without even the divider.
ParameterDescriptors RidgelineSectionRows::geometryRows(const PatternConfig& pattern) {
    const auto* config = dynamic_cast<const RidgelineConfig*>(&pattern);
    if (!config)
        return {};
    ParameterDescriptors result = {rows::divider()};
    // These two rows must stay ahead of the shared ones, which are appended in the same order for
    // every source.
    if (config->source.kind != Kind::custom) {
        result.push_back(rows::intSlider("Inspector.Pattern.ridgelineRowCountLabel",
                                         FieldBinding<std::int64_t>::of<RidgelineConfig>(&RidgelineConfig::rowCount),
                                         {5, 200}));
        result.push_back(rows::intSlider("Inspector.Pattern.ridgelineSampleCountLabel",
                                         FieldBinding<std::int64_t>::of<RidgelineConfig>(&RidgelineConfig::sampleCount),
                                         {32, 600}));
    }
    result.push_back(rows::length("Inspector.Pattern.ridgelineAmplitudeLabel",
                                  FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::amplitudeMM),
                                  {0.5, 100}));
    result.push_back(rows::length("Inspector.Pattern.ridgelineRowSpacingLabel",
                                  FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::rowSpacingMM),
                                  {0.5, 10}));
    result.push_back(rows::doubleSlider("Inspector.Pattern.ridgelineWidthFractionLabel",
                                        FieldBinding<double>::of<RidgelineConfig>(&RidgelineConfig::widthFraction),
                                        {0.05, 1}, {2}));
    result.push_back(rows::toggle("Inspector.Pattern.ridgelineOcclusionLabel",
                                  FieldBinding<bool>::of<RidgelineConfig>(&RidgelineConfig::occlusion)));
    return result;
}

// False for a pattern of another type. The test is the same one that makes `sourceRows` stop after
// its two pickers, so the block takes the place of the procedural rows; change both together.
bool RidgelineSectionRows::showsTableBlock(const PatternConfig& pattern) {
    const auto* config = dynamic_cast<const RidgelineConfig*>(&pattern);
    return config && config->source.kind == Kind::custom;
}

}  // namespace penloom
