#include "Penloom/patterns/grids/WarpedGridConfig.h"

#include "Penloom/engines/grids/WarpedGridEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/FalloffParameters.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

using Parameters = WarpedGridParameters;
constexpr Decimals kHundredths{2};

const ParameterTable<Parameters> kParameters{
    parameter("type", &Parameters::type),
    parameter("noiseStyle", &Parameters::noiseStyle),
    parameter("noiseScale", &Parameters::noiseScale, kHundredths),
    parameter("amplitude", &Parameters::amplitude, kHundredths),
    parameter("octaves", &Parameters::octaves),
    parameter("seed", &Parameters::seed),
    parameter("clipToBounds", &Parameters::clipToBounds),
    parameter("smoothLines", &Parameters::smoothLines),
    // This kind keeps its falloff direction to a tenth of a degree, the other falloff values as every kind does.
    parameter("falloffAngle", &Parameters::falloffAngle, Decimals{1}),
    parameter("cellCount", &Parameters::cellCount),
    parameter("rings", &Parameters::rings),
    parameter("spokes", &Parameters::spokes),
    parameter("weaveKind", &Parameters::weaveKind),
    parameter("gapRatio", &Parameters::gapRatio, kHundredths),
    parameter("iterations", &Parameters::iterations),
};

}  // namespace

std::unique_ptr<PatternEngine> WarpedGridConfig::makeEngine() const {
    return std::make_unique<WarpedGridEngine>(*this);
}

void WarpedGridConfig::randomize(RandomSource& random) {
    noiseScale = random.real(1, 5);
    amplitude = random.real(0.2, 0.8);
    octaves = random.integer(2, 5);
    seed = random.seed();
    falloffCenterX = random.real(0.3, 0.7);
    falloffCenterY = random.real(0.3, 0.7);
    falloffInnerRadius = random.real(0.1, 0.3);
    falloffOuterRadius = random.real(0.5, 0.95);
    falloffAngle = random.realBelow(0, 360);
    falloffBand = random.real(0.2, 0.6);
    cellCount = random.integer(12, 80);
    rings = random.integer(6, 20);
    spokes = random.integer(12, 48);
    gapRatio = random.real(0.08, 0.25);
    iterations = random.integer(1, 6);
}

ParameterSchema WarpedGridConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> WarpedGridConfig::optionSearchTerms() const {
    return optionLabels<WarpedGridType, WarpedGridWeaveKind, FalloffType>();
}

void WarpedGridConfig::codeFields(RecordCoder& coder) {
    kParameters.code(coder, *this);
    falloffParameters().code(
        coder, *this,
        {"falloff", "falloffCenterX", "falloffCenterY", "falloffInnerRadius", "falloffOuterRadius", "falloffBand"});
}

void WarpedGridConfig::copyVariant(const WarpedGridConfig& other) {
    type = other.type;
    falloff = other.falloff;
    noiseStyle = other.noiseStyle;
    weaveKind = other.weaveKind;
}

}  // namespace penloom
