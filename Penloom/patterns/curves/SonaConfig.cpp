#include "Penloom/patterns/curves/SonaConfig.h"

#include "Penloom/engines/curves/SonaEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

using Parameters = SonaParameters;
constexpr Decimals kHundredths{2};

bool isIntricate(const Parameters& sona) {
    return sona.complexity > 0;
}

const ParameterTable<Parameters> kParameters{
    parameter("style", &Parameters::style, "Inspector.Pattern.sonaStyleLabel", Menu{}),
    parameter("columns", &Parameters::columns, "Inspector.Pattern.sonaColumnsLabel", Range{2, 16}),
    parameter("rows", &Parameters::rows, "Inspector.Pattern.sonaRowsLabel", Range{2, 16}),
    parameter("complexity", &Parameters::complexity, "Inspector.Pattern.sonaComplexityLabel", Range{0, 24}),
    parameter("symmetry", &Parameters::symmetry, "Inspector.Pattern.sonaSymmetryLabel", Menu{},
              VisibleWhen{isIntricate}),
    parameter("singleLine", &Parameters::singleLine, "Inspector.Pattern.sonaSingleLineLabel", VisibleWhen{isIntricate}),
    parameter("dotSize", &Parameters::dotSize, kHundredths, "Inspector.Pattern.sonaDotSizeLabel", Range{0, 1}),
    parameter("roundness", &Parameters::roundness, kHundredths, "Inspector.Pattern.sonaRoundnessLabel", Range{0, 1},
              VisibleWhen{[](const Parameters& sona) {
                  return sona.style == SonaStyle::crossings || sona.style == SonaStyle::flowing;
              }}),
    parameter("seed", &Parameters::seed, "Inspector.Pattern.truchetVariationLabel", Range{0, RandomSource::kMaxSeed},
              DisplayValue{[](const Parameters&) { return std::string(); }}, VisibleWhen{isIntricate}),
};

}  // namespace

std::unique_ptr<PatternEngine> SonaConfig::makeEngine() const {
    // The engine holds the grid to its own caps.
    return std::make_unique<SonaEngine>(*this);
}

void SonaConfig::randomize(RandomSource& random) {
    columns = random.integer(3, 12);
    rows = random.integer(3, 12);
    complexity = random.integer(0, 12);
    dotSize = random.boolean() ? 0 : random.real(0.25, 0.7);
    roundness = random.real(0, 1);
    seed = random.seed();
}

std::vector<std::string> SonaConfig::optionSearchTerms() const {
    return optionLabels<SonaStyle>();
}

ParameterSchema SonaConfig::schema() const {
    const ParameterDescriptors rows = kParameters.rows<SonaConfig>();
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void SonaConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kParameters.code(coder, *this);
}

void SonaConfig::copyVariant(const SonaConfig& other) {
    style = other.style;
    symmetry = other.symmetry;
}

}  // namespace penloom
