#include "Penloom/patterns/lines/WavyLinesConfig.h"

#include "Penloom/engines/lines/WavyLinesEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

using Parameters = WavyLinesParameters;
constexpr Decimals kTenths{1};

const ParameterTable<Parameters> kParameters{
    parameter("noiseStyle", &Parameters::noiseStyle),
    parameter("lineCount", &Parameters::lineCount),
    parameter("sampleCount", &Parameters::sampleCount),
    parameter("amplitudeMM", &Parameters::amplitudeMM, kTenths),
    parameter("frequency", &Parameters::frequency, kTenths),
    parameter("flow", &Parameters::flow, kTenths),
    parameter("octaves", &Parameters::octaves),
    parameter("seed", &Parameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> WavyLinesConfig::makeEngine() const {
    return std::make_unique<WavyLinesEngine>(*this);
}

void WavyLinesConfig::randomize(RandomSource& random) {
    lineCount = random.integer(60, 260);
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
    kParameters.code(coder, *this);
}

void WavyLinesConfig::copyVariant(const WavyLinesConfig& other) {
    noiseStyle = other.noiseStyle;
}

}  // namespace penloom
