/*
 * Ties the Truchet parameters to the pattern framework: one table codes them, the engine is built
 * from them, and editing is left to a dedicated section. The tile type is the variant that
 * copyVariant() carries over.
 */
#include "Penloom/patterns/tilings/TruchetConfig.h"

#include "Penloom/engines/tilings/TruchetEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// The kind's own section edits these; documents hold no parameter mode.
const ParameterTable<TruchetParameters> kTruchetParameters{
    parameter("tileType", &TruchetParameters::tileType),
    parameter("gridSize", &TruchetParameters::gridSize),
    parameter("seed", &TruchetParameters::seed),
    parameter("widthRatio", &TruchetParameters::widthRatio, Decimals{2}),
    parameter("heightRatio", &TruchetParameters::heightRatio, Decimals{2}),
    parameter("orientationFilter", &TruchetParameters::orientationFilter),
};

}  // namespace

std::unique_ptr<PatternEngine> TruchetConfig::makeEngine() const {
    // The engine holds the grid to its own caps.
    return std::make_unique<TruchetEngine>(*this);
}

// Only the grid size and the seed change. The tile type, both ratios and the orientation filter
// stay, so a layer that shows one orientation still does so after a new draw.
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
    kTruchetParameters.code(coder, *this);
    // The table does not code the mode, so it is set here in both directions.
    parameterMode = ParameterMode::design;
}

void TruchetConfig::copyVariant(const TruchetConfig& other) {
    tileType = other.tileType;
}

}  // namespace penloom
