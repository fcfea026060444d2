#include "Penloom/patterns/grids/CellularFieldConfig.h"

#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

namespace penloom {
namespace {

using Parameters = CellularFieldParameters;

// The kind's own section shows these; they have no generic rows. `emitClosedCells` is never stored.
const ParameterTable<Parameters> kParameters{
    parameter("type", &Parameters::type),
    parameter("density", &Parameters::density),
    parameter("distribution", &Parameters::distribution),
    parameter("lloydIterations", &Parameters::lloydIterations),
    parameter("clipToBounds", &Parameters::clipToBounds),
    parameter("seed", &Parameters::seed),
    parameter("cellInset", &Parameters::cellInset, Decimals{2}),
    parameter("cornerRadius", &Parameters::cornerRadius, Decimals{2}),
    parameter("edgeKeepProbability", &Parameters::edgeKeepProbability, Decimals{2}),
};

/// A drawn fraction as the document keeps it, so that a reopened drawing is the one saved.
double stored(double value) {
    return platform::roundedToDecimals(value, 2);
}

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

void CellularFieldConfig::randomize(RandomSource& random) {
    density = random.integer(30, 200);
    lloydIterations = random.integer(0, 3);
    seed = random.seed();
    cellInset = random.boolean() ? stored(random.real(0.05, 0.25)) : 0;
    cornerRadius = random.boolean() ? stored(random.real(0.1, 0.5)) : 0;
    edgeKeepProbability = random.boolean() ? stored(random.real(0.4, 1.0)) : 1;
}

ParameterSchema CellularFieldConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> CellularFieldConfig::optionSearchTerms() const {
    return optionLabels<CellularFieldType>();
}

void CellularFieldConfig::codeFields(RecordCoder& coder) {
    // No "parameterMode": the kind has one set and always reads as design.
    kParameters.code(coder, *this);
    coder.rangeIfPresent("cellAreaRange", cellAreaRange, Decimals{2});
}

void CellularFieldConfig::copyVariant(const CellularFieldConfig& other) {
    type = other.type;
    distribution = other.distribution;
}

}  // namespace penloom
