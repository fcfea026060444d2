#include "Penloom/patterns/tilings/TruchetConfig.h"

#include "Penloom/engines/tilings/TruchetEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

using Parameters = TruchetParameters;
constexpr Decimals kHundredths{2};

// The kind's own section edits these; documents hold no parameter mode.
const ParameterTable<Parameters> kParameters{
    parameter("tileType", &Parameters::tileType),
    parameter("gridSize", &Parameters::gridSize),
    parameter("seed", &Parameters::seed),
    parameter("widthRatio", &Parameters::widthRatio, kHundredths),
    parameter("heightRatio", &Parameters::heightRatio, kHundredths),
    parameter("orientationFilter", &Parameters::orientationFilter),
};

}  // namespace

std::unique_ptr<PatternEngine> TruchetConfig::makeEngine() const {
    // The engine holds the grid to its own caps.
    return std::make_unique<TruchetEngine>(*this);
}

void TruchetConfig::randomize(RandomSource& random) {
    gridSize = random.integer(5, 50);
    seed = random.seed();
}

std::vector<std::string> TruchetConfig::optionSearchTerms() const {
    return optionLabels<TruchetTileType>();
}

ParameterSchema TruchetConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void TruchetConfig::codeFields(RecordCoder& coder) {
    kParameters.code(coder, *this);
    parameterMode = ParameterMode::design;
}

void TruchetConfig::copyVariant(const TruchetConfig& other) {
    tileType = other.tileType;
}

}  // namespace penloom
