/*
 * Connects the settings of the circle figure to their engine, random draws and documents. The
 * configuration is itself the parameter set, so the engine, the key table and the draws all work
 * on the same inherited fields. Only overlap needs rounding, being the one setting with a decimal
 * step, and reading a document also settles the mode.
 */
#include "Penloom/patterns/shapes/SacredGeometryConfig.h"

#include "Penloom/engines/shapes/SacredGeometryEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// The kind's own section edits these, so they have no generic rows. Documents hold no mode.
const ParameterTable<SacredGeometryParameters> kSacredGeometryParameters{
    parameter("rings", &SacredGeometryParameters::rings),
    parameter("symmetryOrder", &SacredGeometryParameters::symmetryOrder),
    parameter("overlap", &SacredGeometryParameters::overlap, Decimals{2}),
    parameter("centerCircle", &SacredGeometryParameters::centerCircle),
    parameter("connectionRule", &SacredGeometryParameters::connectionRule),
    parameter("clipToBoundingCircle", &SacredGeometryParameters::clipToBoundingCircle),
    parameter("showConstructionLines", &SacredGeometryParameters::showConstructionLines),
};

}  // namespace

std::unique_ptr<PatternEngine> SacredGeometryConfig::makeEngine() const {
    return std::make_unique<SacredGeometryEngine>(*this);
}

void SacredGeometryConfig::randomize(RandomSource& random) {
    rings = random.integer(1, 4);
    symmetryOrder = random.element(kRandomSymmetryOrders);
    // On the step that a document keeps, so that the saved figure is the one drawn.
    overlap = platform::roundedToDecimals(random.real(0.7, 1.3), 2);
    centerCircle = random.boolean();
    connectionRule = random.element(platform::allCases<SacredGeometryConnection>());
    clipToBoundingCircle = random.boolean();
    // Set rather than drawn, so randomising also switches off construction lines that were on.
    showConstructionLines = false;
}

ParameterSchema SacredGeometryConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> SacredGeometryConfig::optionSearchTerms() const {
    return optionLabels<SacredGeometryConnection>();
}

void SacredGeometryConfig::codeFields(RecordCoder& coder) {
    kSacredGeometryParameters.code(coder, *this);
    // The object being read into may be in another mode, and the document has no value to replace
    // it with; without this reset it would keep that mode. Writing leaves the object unchanged.
    if (coder.isReading())
        parameterMode = ParameterMode::design;
}

}  // namespace penloom
