/*
 * Holds the settings for noise-displaced lines, hands them to the engine unchanged and codes them
 * for documents through one table. Randomizing draws the counts, the noise numbers and the seed
 * but leaves the noise style, which is the one value copyVariant brings over.
 */
#include "Penloom/patterns/lines/WavyLinesConfig.h"

#include "Penloom/engines/lines/WavyLinesEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

const ParameterTable<WavyLinesParameters> kWavyLinesParameters{
    parameter("noiseStyle", &WavyLinesParameters::noiseStyle),
    parameter("lineCount", &WavyLinesParameters::lineCount),
    parameter("sampleCount", &WavyLinesParameters::sampleCount),
    parameter("amplitudeMM", &WavyLinesParameters::amplitudeMM, Decimals{1}),
    parameter("frequency", &WavyLinesParameters::frequency, Decimals{1}),
    parameter("flow", &WavyLinesParameters::flow, Decimals{1}),
    parameter("octaves", &WavyLinesParameters::octaves),
    parameter("seed", &WavyLinesParameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> WavyLinesConfig::makeEngine() const {
    return std::make_unique<WavyLinesEngine>(*this);
}

void WavyLinesConfig::randomize(RandomSource& random) {
    lineCount = random.integer(60, 260);
    // Samples are counted per line, so the drawing's cost grows with the product of both counts:
    // from 60 lines of 120, or 7,200 samples, up to 260 lines of 320, or 83,200.
    sampleCount = random.integer(120, 320);
    amplitudeMM = random.real(8, 45);
    frequency = random.real(1, 4);
    flow = random.real(2, 9);
    octaves = random.integer(2, 5);
    seed = random.seed();
}

ParameterSchema WavyLinesConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> WavyLinesConfig::optionSearchTerms() const {
    return optionLabels<NoiseStyle>();
}

void WavyLinesConfig::codeFields(RecordCoder& coder) {
    kWavyLinesParameters.code(coder, *this);
}

// The counts and noise numbers are not copied, so this config keeps its own.
void WavyLinesConfig::copyVariant(const WavyLinesConfig& other) {
    noiseStyle = other.noiseStyle;
}

}  // namespace penloom
