/*
 * Turns the stored choice of tiling into engine parameters, inspector rows and document fields.
 * The named type and the pair (p, q) describe the tiling twice, and the parameter mode decides
 * which of them counts; the two sync methods carry one over to the other. The design picker brings
 * the pair into step at once, while writing a document does so just before the fields are coded.
 */
#include "Penloom/patterns/tilings/HyperbolicTilingConfig.h"

#include "Penloom/engines/tilings/HyperbolicTilingEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <string>

namespace penloom {
namespace {

// Documents hold the type and the pair (p, q) both; each is read as written.
const ParameterTable<HyperbolicTilingConfig> kHyperbolicTilingParameters{
    parameter("tilingType", &HyperbolicTilingConfig::tilingType),
    parameter("sides", &HyperbolicTilingConfig::formulaSides, "Inspector.Pattern.hyperbolicSidesLabel", Range{3, 12},
              ParameterSet::formula),
    parameter("valence", &HyperbolicTilingConfig::formulaValence, "Inspector.Pattern.hyperbolicValenceLabel",
              Range{3, 12}, ParameterSet::formula, DisplayValue{[](const HyperbolicTilingConfig& config) {
                  // The row shows the valence that the adjusted pair has, while the field keeps
                  // the number that was set. A pair is hyperbolic when (p - 2)(q - 2) is above 4:
                  // {4, 4} gives exactly 4 and is flat, {4, 5} gives 6 and qualifies.
                  return std::to_string(hyperbolicSidesAndValence(config.formulaSides, config.formulaValence).second);
              }}),
    parameter("model", &HyperbolicTilingConfig::model, "Inspector.Pattern.hyperbolicModelLabel"),
    parameter("centering", &HyperbolicTilingConfig::centering, "Inspector.Pattern.hyperbolicCenteringLabel"),
    parameter("decoration", &HyperbolicTilingConfig::decoration, "Inspector.Pattern.hyperbolicDecorationLabel"),
    parameter("layers", &HyperbolicTilingConfig::layers, "Inspector.Pattern.hyperbolicLayersLabel", Range{2, 6}),
    parameter("showBoundary", &HyperbolicTilingConfig::showBoundary, "Inspector.Pattern.hyperbolicBoundaryLabel"),
};

}  // namespace

std::unique_ptr<PatternEngine> HyperbolicTilingConfig::makeEngine() const {
    HyperbolicTilingParameters parameters;
    // Design mode reads the pair from the type and not from the formula fields, so a pair that is
    // out of step cannot change the drawing.
    parameters.sides = isFormulaMode() ? formulaSides : sidesOf(tilingType);
    parameters.valence = isFormulaMode() ? formulaValence : valenceOf(tilingType);
    parameters.layers = layers;
    parameters.model = model;
    parameters.centering = centering;
    parameters.decoration = decoration;
    parameters.showBoundary = showBoundary;
    parameters.arcSamples = kArcSamples;
    parameters.maxTiles = kMaxTiles;
    return std::make_unique<HyperbolicTilingEngine>(parameters);
}

void HyperbolicTilingConfig::randomize(RandomSource& random) {
    layers = random.integer(3, 5);
    // In formula mode p and q are the user's own values, which a new layer count must not reset.
    if (!isFormulaMode())
        syncFormulaFromDesign();
}

void HyperbolicTilingConfig::syncFormulaFromDesign() {
    formulaSides = sidesOf(tilingType);
    formulaValence = valenceOf(tilingType);
}

void HyperbolicTilingConfig::syncDesignFromFormula() {
    // Not every pair has a name, so this step can lose values. {6, 5} is at squared distance 1
    // from both {5, 5} and {6, 4}; the earlier entry wins, and a later syncFormulaFromDesign would
    // give {5, 5}.
    tilingType = nearestHyperbolicTilingType(formulaSides, formulaValence);
}

ParameterSchema HyperbolicTilingConfig::schema() const {
    // The table gives tilingType no label, so its row is built by hand under the same name.
    ParameterDescriptor typeRow =
        rows::menuPicker(
            "Inspector.Pattern.hyperbolicTilingTypeLabel", optionLabels<HyperbolicTilingType>(),
            FieldBinding<int>([](const HyperbolicTilingConfig& config) { return static_cast<int>(config.tilingType); },
                              [](HyperbolicTilingConfig& config, int index) {
                                  // The picker's index is cast straight to the enum, so the labels
                                  // have to come in the enum's order.
                                  config.tilingType = static_cast<HyperbolicTilingType>(index);
                                  config.syncFormulaFromDesign();
                              }))
            .identifiedAs("tilingType");
    return {
        .showsModeSwitcher = true,
        .designDescriptors = {std::move(typeRow)},
        .formulaDescriptors = kHyperbolicTilingParameters.rows(ParameterSet::formula),
        .sharedDescriptors = kHyperbolicTilingParameters.rows(),
    };
}

std::vector<std::string> HyperbolicTilingConfig::optionSearchTerms() const {
    return optionLabels<HyperbolicTilingType, HyperbolicModel, HyperbolicCentering, HyperbolicDecoration>();
}

void HyperbolicTilingConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    // Writing runs on a copy: the values of the inactive set are worked out from the active one on the way out.
    if (!coder.isReading()) {
        // Syncing in the other direction would overwrite the values in use with derived ones. In
        // formula mode {6, 5} is written unchanged, beside the type pentagons55.
        if (isFormulaMode())
            syncDesignFromFormula();
        else
            syncFormulaFromDesign();
    }
    kHyperbolicTilingParameters.code(coder, *this);
}

void HyperbolicTilingConfig::copyVariant(const HyperbolicTilingConfig& other) {
    tilingType = other.tilingType;
    model = other.model;
    centering = other.centering;
    decoration = other.decoration;
}

}  // namespace penloom
