/*
 * Stores, randomizes and bounds the stacked ridge lines. The plain numbers go through one table,
 * while the source needs its own encoder and decoder, because the keys it writes depend on its
 * kind. makeEngine limits a copy of the parameters, so extreme values in a document are kept but
 * do not reach the engine. Random values are rounded to the decimals of the table, and
 * hasSameContent goes beyond equality for custom data.
 */
#include "Penloom/patterns/multiline/RidgelineConfig.h"

#include "Penloom/engines/multiline/RidgelineEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

// Every key is required; the kind's own section has the rows.
const ParameterTable<RidgelineParameters> kRidgelineParameters{
    parameter("rowCount", &RidgelineParameters::rowCount),
    parameter("sampleCount", &RidgelineParameters::sampleCount),
    parameter("rowSpacingMM", &RidgelineParameters::rowSpacingMM, Decimals{1}),
    parameter("amplitudeMM", &RidgelineParameters::amplitudeMM, Decimals{1}),
    parameter("widthFraction", &RidgelineParameters::widthFraction, Decimals{2}),
    parameter("occlusion", &RidgelineParameters::occlusion),
    parameter("seed", &RidgelineParameters::seed),
    parameter("rowCorrelation", &RidgelineParameters::rowCorrelation, Decimals{2}),
    parameter("octaves", &RidgelineParameters::octaves),
    parameter("persistence", &RidgelineParameters::persistence, Decimals{2}),
    parameter("horizontalScale", &RidgelineParameters::horizontalScale, Decimals{2}),
    parameter("pulseCount", &RidgelineParameters::pulseCount),
    parameter("pulseWidth", &RidgelineParameters::pulseWidth, Decimals{3}),
    parameter("waveFrequency", &RidgelineParameters::waveFrequency, Decimals{2}),
    parameter("waveHarmonics", &RidgelineParameters::waveHarmonics),
    parameter("walkStepSize", &RidgelineParameters::walkStepSize, Decimals{2}),
};

// Writes the kind and at most one further key: a noise source adds its style, a custom source its
// asset, any other kind nothing. For the asset, just the identifier and file name are written.
// decodeSource must accept the same shape, so change the two together.
platform::JsonValue encodeSource(const RidgelineSource& source) {
    platform::JsonValue json = platform::JsonValue::object({{"type", std::string(platform::caseName(source.kind))}});
    if (source.kind == RidgelineSourceKind::noise)
        json.set("style", std::string(platform::caseName(source.style)));
    else if (source.kind == RidgelineSourceKind::custom)
        json.set("asset", platform::JsonValue::object({{"assetID", source.asset.assetID},
                                                       {"originalFilename", source.asset.originalFilename}}));
    return json;
}

/// A custom source comes without its bytes, which the package reader attaches.
RidgelineSource decodeSource(const platform::JsonReader& json) {
    // The kind is read first because it decides which other keys are required.
    RidgelineSource source{.kind = json.required<RidgelineSourceKind>("type")};
    if (source.kind == RidgelineSourceKind::noise) {
        // Required for noise alone. Other kinds were written without a style, so they keep the
        // default of a new source.
        source.style = json.required<NoiseStyle>("style");
    } else if (source.kind == RidgelineSourceKind::custom) {
        const platform::JsonReader asset = json.at("asset");
        source.asset = RidgelineDataAsset(asset.required<platform::Uuid>("assetID"),
                                          asset.required<std::string>("originalFilename"));
    }
    return source;
}

}  // namespace

std::unique_ptr<PatternEngine> RidgelineConfig::makeEngine() const {
    // The limits apply to this copy, so saving the config after drawing still writes the original
    // values.
    RidgelineParameters bounded = *this;
    // Only large counts are cut here; a value below the limit passes unchanged.
    bounded.rowCount = std::min(rowCount, kMaxRowCount);
    bounded.sampleCount = std::min(sampleCount, kMaxSampleCount);
    bounded.pulseCount = std::min(pulseCount, kMaxPulseCount);
    bounded.waveHarmonics = std::min(waveHarmonics, kMaxWaveHarmonics);
    // Outside these the noise coordinates or the octave sums leave the range that the noise library handles.
    bounded.rowCorrelation = std::isfinite(rowCorrelation) ? std::clamp(rowCorrelation, 0.0, 1.0) : 0;
    // The finite test has to come before the clamp, since std::clamp passes NaN through. Infinity
    // therefore gives 0, not the upper limit, while a finite 50000 gives 10000.
    bounded.horizontalScale = std::isfinite(horizontalScale) ? std::clamp(horizontalScale, -1e4, 1e4) : 0;
    // 2.5 becomes 2 and -1 becomes 0.
    bounded.persistence = std::isfinite(persistence) ? std::clamp(persistence, 0.0, 2.0) : 0;
    return std::make_unique<RidgelineEngine>(bounded);
}

// Draws the values of all source kinds, whichever is selected. The source itself, the width
// fraction and the occlusion setting stay as they are.
void RidgelineConfig::randomize(RandomSource& random) {
    // Each drawn number is snapped to the step that a document keeps, so that a saved drawing reopens as drawn.
    const auto real = [&random](double lowest, double highest, int decimals) {
        // The number of decimals given in each call has to equal that of the field's table entry.
        // The pulse width has three, so 0.08371 becomes 0.084.
        return platform::roundedToDecimals(random.real(lowest, highest), decimals);
    };
    seed = random.integer(0, RandomSource::kMaxSeed);
    rowCount = random.integer(60, 180);
    sampleCount = random.integer(180, 320);
    rowSpacingMM = real(1.5, 4.5, 1);
    amplitudeMM = real(15, 60, 1);
    rowCorrelation = real(0.6, 0.95, 2);
    octaves = random.integer(3, 6);
    persistence = real(0.45, 0.75, 2);
    horizontalScale = real(2, 6, 2);
    pulseCount = random.integer(2, 6);
    pulseWidth = real(0.02, 0.15, 3);
    waveFrequency = real(1, 8, 2);
    waveHarmonics = random.integer(1, 4);
    walkStepSize = real(0.05, 0.25, 2);
}

ParameterSchema RidgelineConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> RidgelineConfig::optionSearchTerms() const {
    // The section's labels of the procedural sources; an imported table is no option to search for.
    std::vector<std::string> terms;
    // Four source kinds, then four noise styles. The list is kept by hand, so a new procedural
    // kind or style is found by search only once its label key is added.
    for (const char* key :
         {"Inspector.Pattern.ridgelineTypeNoiseLabel", "Inspector.Pattern.ridgelineTypeWavesLabel",
          "Inspector.Pattern.ridgelineTypePulsesLabel", "Inspector.Pattern.ridgelineTypeRandomWalkLabel",
          "Inspector.Pattern.ridgelineNoisePerlinLabel", "Inspector.Pattern.ridgelineNoiseWorleyLabel",
          "Inspector.Pattern.ridgelineNoiseRidgedLabel", "Inspector.Pattern.ridgelineNoiseBillowLabel"})
        terms.push_back(localizedString(key));
    return terms;
}

// Equality is tested first, so the assets are compared only when the configs are already equal and
// the source is custom. For the other kinds equality alone decides.
bool RidgelineConfig::hasSameContent(const RidgelineConfig& other) const noexcept {
    return *this == other && (source.kind != RidgelineSourceKind::custom || source.asset.hasSameContent(other.source.asset));
}

void RidgelineConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    // The pair of functions serves the two directions: the first builds the JSON for writing, the
    // second replaces the whole source when reading, so nothing of the earlier source remains.
    coder.fieldWith("source", [this] { return encodeSource(source); },
                    [this](const platform::JsonReader& json) { source = decodeSource(json); });
    kRidgelineParameters.code(coder, *this);
}

}  // namespace penloom
