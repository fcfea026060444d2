/*
 * Turns the rolling-circle knobs into a cycloid engine, a form and a stored record.
 * RouletteParameters supplies the ratio, the closure and both parameter sets; the code here adds
 * the choice of inside or outside and passes it on. Whichever set parameterMode names is the one
 * that makeEngine and cycleBoundaries read.
 */
#include "Penloom/patterns/curves/CycloidConfig.h"

#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

const ParameterTable<CycloidConfig> kCycloidParameters{
    parameter("cycloidType", &CycloidConfig::cycloidType, "Inspector.Pattern.cycloidTypeLabel"),
};

}  // namespace

CycloidConfig::CycloidConfig() {
    base = 4;
    // The radii follow from the knobs, so they are derived again once base has changed.
    syncRadiiFromKnobs();
}

std::unique_ptr<PatternEngine> CycloidConfig::makeEngine() const {
    auto engine = std::make_unique<CycloidEngine>();
    // Assigning through the base reference replaces just the RouletteCurve part of the engine; the
    // type is set on its own.
    static_cast<RouletteCurve&>(*engine) = curve(parameterMode);
    engine->type = cycloidType;
    return engine;
}

void CycloidConfig::randomize(RandomSource& random) {
    randomizeRatio(random);
    // Inside a circle twice its size the rolling pen only runs to and fro along a diameter: a bare line.
    if (cycloidType == CycloidType::hypocycloid && designRatio() == 2)
        detailIndex = 1;
    randomizeClosure(random);
}

std::vector<double> CycloidConfig::cycleBoundaries() const {
    return cycleBoundaryFractions(effectiveRevolutions(parameterMode));
}

ParameterSchema CycloidConfig::schema() const {
    const auto& roulette = parameters();
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {kCycloidParameters.row("cycloidType")},
        .designDescriptors = roulette.rows<CycloidConfig>(ParameterSet::design),
        .formulaDescriptors = roulette.rows<CycloidConfig>(ParameterSet::formula),
        .sharedDescriptors = roulette.rows<CycloidConfig>(),
    };
}

std::vector<std::string> CycloidConfig::optionSearchTerms() const {
    return optionLabels<CycloidType>();
}

void CycloidConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] {
        kCycloidParameters.code(coder, *this);
        parameters().code(coder, *this);
    });
}

}  // namespace penloom
