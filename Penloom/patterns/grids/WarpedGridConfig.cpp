/*
 * Keeps the settings of a noise-warped grid, passes them to the engine unchanged and codes them
 * for documents. Two tables share the coding: the one below for the grid's own values and its
 * falloff angle, and the common falloff table for the rest of the falloff. Random values go to the
 * numbers, while the choices of type, falloff, noise and weave come from copyVariant.
 */
#include "Penloom/patterns/grids/WarpedGridConfig.h"

#include "Penloom/engines/grids/WarpedGridEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/FalloffParameters.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

const ParameterTable<WarpedGridParameters> kWarpedGridParameters{
    parameter("type", &WarpedGridParameters::type),
    parameter("noiseStyle", &WarpedGridParameters::noiseStyle),
    parameter("noiseScale", &WarpedGridParameters::noiseScale, Decimals{2}),
    parameter("amplitude", &WarpedGridParameters::amplitude, Decimals{2}),
    parameter("octaves", &WarpedGridParameters::octaves),
    parameter("seed", &WarpedGridParameters::seed),
    parameter("clipToBounds", &WarpedGridParameters::clipToBounds),
    parameter("smoothLines", &WarpedGridParameters::smoothLines),
    // This kind keeps its falloff direction to a tenth of a degree, the other falloff values as every kind does.
    parameter("falloffAngle", &WarpedGridParameters::falloffAngle, Decimals{1}),
    parameter("cellCount", &WarpedGridParameters::cellCount),
    parameter("rings", &WarpedGridParameters::rings),
    parameter("spokes", &WarpedGridParameters::spokes),
    parameter("weaveKind", &WarpedGridParameters::weaveKind),
    parameter("gapRatio", &WarpedGridParameters::gapRatio, Decimals{2}),
    parameter("iterations", &WarpedGridParameters::iterations),
};

}  // namespace

std::unique_ptr<PatternEngine> WarpedGridConfig::makeEngine() const {
    return std::make_unique<WarpedGridEngine>(*this);
}

// No draw here depends on the type: rings, spokes, cell count and gap change whichever type is
// set. Clipping and line smoothing stay as they were.
void WarpedGridConfig::randomize(RandomSource& random) {
    noiseScale = random.real(1, 5);
    amplitude = random.real(0.2, 0.8);
    octaves = random.integer(2, 5);
    seed = random.seed();
    falloffCenterX = random.real(0.3, 0.7);
    falloffCenterY = random.real(0.3, 0.7);
    falloffInnerRadius = random.real(0.1, 0.3);
    falloffOuterRadius = random.real(0.5, 0.95);
    // The upper end is left out, as 360 degrees would be the same direction as 0.
    falloffAngle = random.realBelow(0, 360);
    falloffBand = random.real(0.2, 0.6);
    cellCount = random.integer(12, 80);
    rings = random.integer(6, 20);
    spokes = random.integer(12, 48);
    gapRatio = random.real(0.08, 0.25);
    iterations = random.integer(1, 6);
}

ParameterSchema WarpedGridConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> WarpedGridConfig::optionSearchTerms() const {
    return optionLabels<WarpedGridType, WarpedGridWeaveKind, FalloffType>();
}

void WarpedGridConfig::codeFields(RecordCoder& coder) {
    kWarpedGridParameters.code(coder, *this);
    // falloffAngle is missing from this list because the table above has already coded it, to one
    // decimal. An entry named in both places would be coded twice.
    falloffParameters().code(
        coder, *this,
        {"falloff", "falloffCenterX", "falloffCenterY", "falloffInnerRadius", "falloffOuterRadius", "falloffBand"});
}

// These four are choices that randomize doesn't set, so a config can take them from another and
// then draw new numbers without losing them.
void WarpedGridConfig::copyVariant(const WarpedGridConfig& other) {
    type = other.type;
    falloff = other.falloff;
    noiseStyle = other.noiseStyle;
    weaveKind = other.weaveKind;
}

}  // namespace penloom
