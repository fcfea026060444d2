/*
 * Keeps two descriptions of one superellipse, a design pair of exponent and proportion and a
 * formula set of exponent and two semi-axes, and converts between them. The engine is built from
 * whichever set the current mode selects, with the copies and their decay common to both.
 * Documents carry only the formula set, so the two sync methods must stay matched inverses as far
 * as the ratio of the axes goes.
 */
#include "Penloom/patterns/shapes/SuperellipseConfig.h"

#include "Penloom/engines/shapes/SuperellipseEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/NestedShapeDraws.h"

#include <algorithm>

namespace penloom {
namespace {

// A proportion fixes only a ratio, so this supplies the size of every design-mode figure.
constexpr double kLongerSemiAxis = 100;

// Documents hold the formula set; the design knobs are derived from it on reading.
const ParameterTable<SuperellipseConfig> kSuperellipseParameters{
    parameter("exponent", &SuperellipseConfig::formulaExponent, Decimals{3},
              "Inspector.Pattern.superellipseExponentLabel", Range{0.1, 20}, ParameterSet::formula),
    parameter("semiAxisA", &SuperellipseConfig::formulaSemiAxisA, Decimals{1}, "Inspector.Pattern.aLabel",
              Range{1, 200}, ParameterSet::formula),
    parameter("semiAxisB", &SuperellipseConfig::formulaSemiAxisB, Decimals{1}, "Inspector.Pattern.bLabel",
              Range{1, 200}, ParameterSet::formula),
    parameter("iterations", &SuperellipseConfig::iterations, "Inspector.Pattern.iterationsLabel", Range{1, 20}),
    parameter("decay", &SuperellipseConfig::decay, Decimals{2}, "Inspector.Pattern.decayLabel", Range{0.5, 1},
              VisibleWhen{[](const SuperellipseConfig& config) { return config.iterations > 1; }}),
    parameter("shape", &SuperellipseConfig::shape, NotStored{}, "Inspector.Pattern.shapeLabel", Range{0.1, 10},
              NumberFormat{2}, ParameterSet::design),
    parameter("proportion", &SuperellipseConfig::proportion, NotStored{},
              "Inspector.Pattern.superellipseProportionLabel", Range{0.2, 5}, NumberFormat{2}, ParameterSet::design),
};

}  // namespace

std::pair<double, double> SuperellipseConfig::semiAxesFromProportion(double proportion) {
    // Dividing only from 1 upwards keeps the divisor away from zero. A proportion of 2 gives 100
    // and 50, and 0.5 gives 50 and 100.
    if (proportion >= 1)
        return {kLongerSemiAxis, kLongerSemiAxis / proportion};
    return {kLongerSemiAxis * proportion, kLongerSemiAxis};
}

std::unique_ptr<PatternEngine> SuperellipseConfig::makeEngine() const {
    SuperellipseParameters parameters{.iterations = iterations, .decay = decay, .totalSteps = 3600};
    if (isFormulaMode()) {
        parameters.exponent = formulaExponent;
        parameters.semiAxisA = formulaSemiAxisA;
        parameters.semiAxisB = formulaSemiAxisB;
    } else {
        parameters.exponent = shape;
        std::tie(parameters.semiAxisA, parameters.semiAxisB) = semiAxesFromProportion(proportion);
    }
    return std::make_unique<SuperellipseEngine>(parameters);
}

// Draws the design knobs and the shared values; the formula fields are not touched here and follow
// only through syncFormulaFromDesign.
void SuperellipseConfig::randomize(RandomSource& random) {
    shape = random.real(0.3, 8);
    proportion = random.real(0.5, 2);
    iterations = randomNestedCopies(random);
    decay = random.real(0.7, 0.95);
}

void SuperellipseConfig::syncFormulaFromDesign() {
    formulaExponent = shape;
    std::tie(formulaSemiAxisA, formulaSemiAxisB) = semiAxesFromProportion(proportion);
}

// Only the ratio of the axes survives: 200 and 100 become a proportion of 2, which
// syncFormulaFromDesign turns into 100 and 50. A ratio such as 150 to 20 is 7.5 and is held at 5,
// and a second axis that is not above zero gives 1 instead of a division.
void SuperellipseConfig::syncDesignFromFormula() {
    shape = formulaExponent;
    // Held to the knob's range: the axes of a far larger ratio round to zero on saving and read back as another.
    proportion = formulaSemiAxisB > 0 ? std::clamp(formulaSemiAxisA / formulaSemiAxisB, 0.2, 5.0) : 1.0;
}

ParameterSchema SuperellipseConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .designDescriptors = kSuperellipseParameters.rows(ParameterSet::design),
        .formulaDescriptors = kSuperellipseParameters.rows(ParameterSet::formula),
        .sharedDescriptors = kSuperellipseParameters.rows(ParameterSet::shared),
    };
}

void SuperellipseConfig::codeFields(RecordCoder& coder) {
    // The knobs are NotStored, so a proportion passes through axes with one decimal: 3 is kept as
    // 100 and 33.3 and reads back as about 3.003.
    codeThroughFormula(coder, [&] { kSuperellipseParameters.code(coder, *this); });
}

}  // namespace penloom
