#include "Penloom/patterns/curves/CycloidConfig.h"

#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/schema/Rows.h"

namespace penloom {

CycloidConfig::CycloidConfig() {
    base = 4;
    syncRadiiFromKnobs();
}

std::unique_ptr<PatternEngine> CycloidConfig::makeEngine() const {
    auto engine = std::make_unique<CycloidEngine>();
    configure(*engine, parameterMode);
    engine->type = cycloidType;
    return engine;
}

void CycloidConfig::randomize(RandomSource& random) {
    randomizeRatio(random);
    randomizeClosure(random);
}

std::vector<double> CycloidConfig::cycleBoundaries() const {
    return cycleBoundaryFractions(effectiveRevolutions(parameterMode));
}

ParameterSchema CycloidConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {rows::picker("Inspector.Pattern.cycloidTypeLabel", &CycloidConfig::cycloidType)},
        .designDescriptors = {baseRow(), complexityRow()},
        .formulaDescriptors = radiusRows(),
        .sharedDescriptors = closureRows(),
    };
}

std::vector<std::string> CycloidConfig::optionSearchTerms() const {
    return optionLabels<CycloidType>();
}

void CycloidConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] {
        coder.field("cycloidType", cycloidType);
        codeRoulette(coder);
    });
}

}  // namespace penloom
