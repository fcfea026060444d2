/*
 * Holds the settings of a disordered grid and turns them into an engine, random values or a
 * document record. The values live in the DisorderedGridParameters base: makeEngine hands them on
 * as they are, and codeFields runs them through the table below and the shared falloff table. The
 * falloff and the shape are left alone by randomize; copyVariant carries them over from another
 * config instead.
 */
#include "Penloom/patterns/grids/DisorderedGridConfig.h"

#include "Penloom/engines/grids/DisorderedGridEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/FalloffParameters.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// codeFields picks these entries by name in two groups, so an entry added or renamed here must be
// listed there as well.
const ParameterTable<DisorderedGridParameters> kDisorderedGridParameters{
    parameter("columns", &DisorderedGridParameters::columns),
    parameter("rows", &DisorderedGridParameters::rows),
    parameter("positionDisorder", &DisorderedGridParameters::positionDisorder, Decimals{2}),
    parameter("rotationDisorder", &DisorderedGridParameters::rotationDisorder, Decimals{2}),
    parameter("scaleDisorder", &DisorderedGridParameters::scaleDisorder, Decimals{2}),
    parameter("shape", &DisorderedGridParameters::shape),
    parameter("concentricRings", &DisorderedGridParameters::concentricRings),
    parameter("gap", &DisorderedGridParameters::gap, Decimals{2}),
    parameter("seed", &DisorderedGridParameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> DisorderedGridConfig::makeEngine() const {
    return std::make_unique<DisorderedGridEngine>(*this);
}

void DisorderedGridConfig::randomize(RandomSource& random) {
    columns = random.integer(8, 40);
    rows = random.integer(8, 40);
    positionDisorder = random.real(0, 1);
    rotationDisorder = random.real(0, 1);
    scaleDisorder = random.real(0, 0.6);
    falloffCenterX = random.real(0.3, 0.7);
    falloffCenterY = random.real(0.3, 0.7);
    // The inner radius ends at 0.3 and the outer one starts at 0.5, so the inner stays the smaller
    // of the two.
    falloffInnerRadius = random.real(0.1, 0.3);
    falloffOuterRadius = random.real(0.5, 0.95);
    falloffAngle = random.realBelow(0, 360);
    falloffBand = random.real(0.2, 0.8);
    concentricRings = random.boolean() ? random.integer(1, 3) : 0;
    gap = random.real(0.1, 0.4);
    seed = random.seed();
}

std::vector<std::string> DisorderedGridConfig::optionSearchTerms() const {
    return optionLabels<ElementShape>();
}

ParameterSchema DisorderedGridConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void DisorderedGridConfig::codeFields(RecordCoder& coder) {
    // The falloff values come between the disorder amounts and the shape in coding order, which is
    // why the table is run twice with separate name lists.
    kDisorderedGridParameters.code(coder, *this,
                                   {"columns", "rows", "positionDisorder", "rotationDisorder", "scaleDisorder"});
    falloffParameters().code(coder, *this);
    kDisorderedGridParameters.code(coder, *this, {"shape", "concentricRings", "gap", "seed"});
}

void DisorderedGridConfig::copyVariant(const DisorderedGridConfig& other) {
    falloff = other.falloff;
    shape = other.shape;
}

}  // namespace penloom
