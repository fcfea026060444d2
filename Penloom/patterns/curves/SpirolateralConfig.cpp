#include "Penloom/patterns/curves/SpirolateralConfig.h"

#include "Penloom/engines/curves/SpirolateralEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

using Parameters = SpirolateralParameters;

// Whole numbers only, so nothing is rounded; values outside the rows' ranges stay as they were read.
const ParameterTable<Parameters> kParameters{
    parameter("order", &Parameters::order, "Inspector.Pattern.spirolateralSegmentsLabel", Range{3, 24}),
    parameter("angleDegrees", &Parameters::angleDegrees, "Inspector.Pattern.spirolateralAngleLabel", Range{10, 170}),
    parameter("reversalCount", &Parameters::reversalCount, "Inspector.Pattern.spirolateralReversalsLabel",
              Range{0, 12}),
    parameter("seed", &Parameters::seed, "Inspector.Pattern.truchetVariationLabel", Range{0, RandomSource::kMaxSeed},
              DisplayValue{[](const Parameters&) { return std::string(); }}),
};

}  // namespace

std::unique_ptr<PatternEngine> SpirolateralConfig::makeEngine() const {
    return std::make_unique<SpirolateralEngine>(*this);
}

void SpirolateralConfig::randomize(RandomSource& random) {
    order = random.integer(3, 12);
    angleDegrees = random.integer(30, 150);
    reversalCount = random.integer(0, 4);
    seed = random.seed();
}

ParameterSchema SpirolateralConfig::schema() const {
    const ParameterDescriptors rows = kParameters.rows<SpirolateralConfig>();
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void SpirolateralConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kParameters.code(coder, *this);
}

}  // namespace penloom
