/*
 * Describes the four whole-number settings of a spirolateral in one table, which serves the editor
 * rows and the stored keys, and hands the config to its engine as it stands. Nothing is clamped on
 * the way, so the engine can receive numbers that the sliders do not offer.
 */
#include "Penloom/patterns/curves/SpirolateralConfig.h"

#include "Penloom/engines/curves/SpirolateralEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// Whole numbers only, so nothing is rounded; values outside the rows' ranges stay as they were read.
const ParameterTable<SpirolateralParameters> kSpirolateralParameters{
    parameter("order", &SpirolateralParameters::order, "Inspector.Pattern.spirolateralSegmentsLabel", Range{3, 24}),
    parameter("angleDegrees", &SpirolateralParameters::angleDegrees, "Inspector.Pattern.spirolateralAngleLabel",
              Range{10, 170}),
    parameter("reversalCount", &SpirolateralParameters::reversalCount, "Inspector.Pattern.spirolateralReversalsLabel",
              Range{0, 12}),
    parameter("seed", &SpirolateralParameters::seed, "Inspector.Pattern.truchetVariationLabel",
              Range{0, RandomSource::kMaxSeed},
              DisplayValue{[](const SpirolateralParameters&) { return std::string(); }}),
};

}  // namespace

std::unique_ptr<PatternEngine> SpirolateralConfig::makeEngine() const {
    return std::make_unique<SpirolateralEngine>(*this);
}

// The draws stay inside the rows' ranges, with order up to 12 of 24 and angles from 30 to 150 of
// 10 to 170. They are independent of each other, so an order of 3 can meet 4 reversals.
void SpirolateralConfig::randomize(RandomSource& random) {
    order = random.integer(3, 12);
    angleDegrees = random.integer(30, 150);
    reversalCount = random.integer(0, 4);
    seed = random.seed();
}

ParameterSchema SpirolateralConfig::schema() const {
    const ParameterDescriptors rows = kSpirolateralParameters.rows<SpirolateralConfig>();
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void SpirolateralConfig::codeFields(RecordCoder& coder) {
    // The table has no entry for the mode, so it is coded by itself.
    coder.field("parameterMode", parameterMode);
    kSpirolateralParameters.code(coder, *this);
}

}  // namespace penloom
