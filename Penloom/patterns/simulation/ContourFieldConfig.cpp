#include "Penloom/patterns/simulation/ContourFieldConfig.h"

#include "Penloom/engines/simulation/ContourFieldEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <algorithm>

namespace penloom {
namespace {

using Source = ContourFieldSource;

// The kind's own section shows these; they have no generic rows.
const ParameterTable<ContourFieldParameters> kContourFieldParameters{
    parameter("source", &ContourFieldParameters::source),
    parameter("perlinFrequency", &ContourFieldParameters::perlinFrequency, Decimals{2}),
    parameter("perlinOctaves", &ContourFieldParameters::perlinOctaves),
    parameter("perlinPersistence", &ContourFieldParameters::perlinPersistence, Decimals{2}),
    parameter("waveFrequency", &ContourFieldParameters::waveFrequency, Decimals{2}),
    parameter("pointCount", &ContourFieldParameters::pointCount),
    parameter("levelCount", &ContourFieldParameters::levelCount),
    parameter("levelDistribution", &ContourFieldParameters::levelDistribution),
    parameter("gridResolution", &ContourFieldParameters::gridResolution),
    parameter("minPolylineLengthMM", &ContourFieldParameters::minPolylineLengthMM, Decimals{1}),
    parameter("simplifyToleranceMM", &ContourFieldParameters::simplifyToleranceMM, Decimals{1}),
    parameter("seed", &ContourFieldParameters::seed),
};

bool isPerlin(Source source) {
    return source == Source::perlin || source == Source::ridgedPerlin || source == Source::warpedPerlin;
}

}  // namespace

std::unique_ptr<PatternEngine> ContourFieldConfig::makeEngine() const {
    // The engine caps the grid, the levels and the points itself, since the split preview builds it directly.
    return std::make_unique<ContourFieldEngine>(*this);
}

void ContourFieldConfig::randomize(RandomSource& random) {
    seed = random.seed();
    // A split keeps a range of level indices; enough levels are drawn for it to hold one at least.
    const auto fewest = static_cast<int>(
        levelIndexRange ? std::clamp<std::int64_t>(levelIndexRange->lower + 1, 8, 64) : 8);
    levelCount = random.integer(fewest, std::max(fewest, 32));
    // Drawn values as the document keeps them, so that a reopened drawing is the one saved.
    if (isPerlin(source)) {
        perlinFrequency = platform::roundedToDecimals(random.real(1.5, 6.0), 2);
        perlinOctaves = random.integer(1, 5);
        perlinPersistence = platform::roundedToDecimals(random.real(0.35, 0.65), 2);
    }
    if (source == Source::metaballs || source == Source::distancePoints)
        pointCount = random.integer(4, 18);
    if (source == Source::waves)
        waveFrequency = platform::roundedToDecimals(random.real(1.5, 6.0), 2);
}

ParameterSchema ContourFieldConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> ContourFieldConfig::optionSearchTerms() const {
    return optionLabels<ContourFieldSource, ContourLevelDistribution>();
}

void ContourFieldConfig::codeFields(RecordCoder& coder) {
    // One set of values serves both modes, so the mode only chooses the section's rows. It is written only in formula
    // mode: a design document stays as it was, and a document without the key reads as design.
    coder.fieldUnlessDefault("parameterMode", parameterMode, ParameterMode::design);
    kContourFieldParameters.code(coder, *this);
    coder.rangeIfPresent("levelIndexRange", levelIndexRange);
}

void ContourFieldConfig::copyVariant(const ContourFieldConfig& other) {
    source = other.source;
    levelDistribution = other.levelDistribution;
}

}  // namespace penloom
