/*
 * Holds the settings of a sona figure and connects them to the editor, the document and the
 * drawing engine. One parameter table supplies both the editor rows and the stored keys, so a
 * change to an entry reaches both. The ranges in the table belong to the rows, while randomize
 * writes the fields directly and has to keep within them by its own numbers.
 */
#include "Penloom/patterns/curves/SonaConfig.h"

#include "Penloom/engines/curves/SonaEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// At complexity 0 the symmetry, single-line and seed rows are hidden, but their values stay in the
// config and show again from complexity 1 upwards.
bool isIntricate(const SonaParameters& sona) {
    return sona.complexity > 0;
}

const ParameterTable<SonaParameters> kSonaParameters{
    parameter("style", &SonaParameters::style, "Inspector.Pattern.sonaStyleLabel", Menu{}),
    parameter("columns", &SonaParameters::columns, "Inspector.Pattern.sonaColumnsLabel", Range{2, 16}),
    parameter("rows", &SonaParameters::rows, "Inspector.Pattern.sonaRowsLabel", Range{2, 16}),
    parameter("complexity", &SonaParameters::complexity, "Inspector.Pattern.sonaComplexityLabel", Range{0, 24}),
    parameter("symmetry", &SonaParameters::symmetry, "Inspector.Pattern.sonaSymmetryLabel", Menu{},
              VisibleWhen{isIntricate}),
    parameter("singleLine", &SonaParameters::singleLine, "Inspector.Pattern.sonaSingleLineLabel",
              VisibleWhen{isIntricate}),
    parameter("dotSize", &SonaParameters::dotSize, Decimals{2}, "Inspector.Pattern.sonaDotSizeLabel", Range{0, 1}),
    parameter("roundness", &SonaParameters::roundness, Decimals{2}, "Inspector.Pattern.sonaRoundnessLabel", Range{0, 1},
              VisibleWhen{[](const SonaParameters& sona) {
                  return sona.style == SonaStyle::crossings || sona.style == SonaStyle::flowing;
              }}),
    parameter("seed", &SonaParameters::seed, "Inspector.Pattern.truchetVariationLabel",
              Range{0, RandomSource::kMaxSeed}, DisplayValue{[](const SonaParameters&) { return std::string(); }},
              VisibleWhen{isIntricate}),
};

}  // namespace

std::unique_ptr<PatternEngine> SonaConfig::makeEngine() const {
    // The engine holds the grid to its own caps.
    return std::make_unique<SonaEngine>(*this);
}

// Style, symmetry and singleLine keep their values; the other fields are drawn anew, roundness
// even for a style that hides its row.
void SonaConfig::randomize(RandomSource& random) {
    columns = random.integer(3, 12);
    rows = random.integer(3, 12);
    complexity = random.integer(0, 12);
    // The coin gives a size of exactly 0 about half the time; otherwise the size starts at 0.25,
    // so tiny values such as 0.05 do not come up.
    dotSize = random.boolean() ? 0 : random.real(0.25, 0.7);
    roundness = random.real(0, 1);
    seed = random.seed();
}

std::vector<std::string> SonaConfig::optionSearchTerms() const {
    return optionLabels<SonaStyle>();
}

ParameterSchema SonaConfig::schema() const {
    const ParameterDescriptors rows = kSonaParameters.rows<SonaConfig>();
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void SonaConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kSonaParameters.code(coder, *this);
}

// Grid size, complexity and singleLine are not part of the variant, so this config keeps its own.
void SonaConfig::copyVariant(const SonaConfig& other) {
    style = other.style;
    symmetry = other.symmetry;
}

}  // namespace penloom
