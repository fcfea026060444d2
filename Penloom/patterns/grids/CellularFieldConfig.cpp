#include "Penloom/patterns/grids/CellularFieldConfig.h"

#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

namespace penloom {
namespace {

// The kind's own section shows these; they have no generic rows. `emitClosedCells` is never stored.
const ParameterTable<CellularFieldParameters> kCellularFieldParameters{
    parameter("type", &CellularFieldParameters::type),
    parameter("density", &CellularFieldParameters::density),
    parameter("distribution", &CellularFieldParameters::distribution),
    parameter("lloydIterations", &CellularFieldParameters::lloydIterations),
    parameter("clipToBounds", &CellularFieldParameters::clipToBounds),
    parameter("seed", &CellularFieldParameters::seed),
    parameter("cellInset", &CellularFieldParameters::cellInset, Decimals{2}),
    parameter("cornerRadius", &CellularFieldParameters::cornerRadius, Decimals{2}),
    parameter("edgeKeepProbability", &CellularFieldParameters::edgeKeepProbability, Decimals{2}),
};

}  // namespace

std::unique_ptr<PatternEngine> CellularFieldConfig::makeEngine() const {
    // The engine caps the points and the relaxation passes itself, since the split preview builds it directly.
    return std::make_unique<CellularFieldEngine>(*this);
}

std::unique_ptr<PatternEngine> CellularFieldConfig::makeClosedRegionEngine() const {
    auto engine = std::make_unique<CellularFieldEngine>(*this);
    engine->emitClosedCells = true;
    return engine;
}

bool CellularFieldConfig::closedRegionsRepeatEdges() const {
    // Inset or rounded cells are drawn closed with a fill or without, and apart.
    return !(cellInset > 0 || cornerRadius > 0);
}

void CellularFieldConfig::randomize(RandomSource& random) {
    density = random.integer(30, 200);
    lloydIterations = random.integer(0, 3);
    seed = random.seed();
    // Drawn fractions as the document keeps them, so that a reopened drawing is the one saved.
    cellInset = random.boolean() ? platform::roundedToDecimals(random.real(0.05, 0.25), 2) : 0;
    cornerRadius = random.boolean() ? platform::roundedToDecimals(random.real(0.1, 0.5), 2) : 0;
    edgeKeepProbability = random.boolean() ? platform::roundedToDecimals(random.real(0.4, 1.0), 2) : 1;
}

ParameterSchema CellularFieldConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> CellularFieldConfig::optionSearchTerms() const {
    return optionLabels<CellularFieldType>();
}

void CellularFieldConfig::codeFields(RecordCoder& coder) {
    // No "parameterMode": the kind has one set and always reads as design.
    kCellularFieldParameters.code(coder, *this);
    coder.rangeIfPresent("cellAreaRange", cellAreaRange, Decimals{2});
}

void CellularFieldConfig::copyVariant(const CellularFieldConfig& other) {
    type = other.type;
    distribution = other.distribution;
}

}  // namespace penloom
