#include "Penloom/patterns/curves/TrochoidConfig.h"

#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/schema/Rows.h"

#include <algorithm>

namespace penloom {

std::unique_ptr<PatternEngine> TrochoidConfig::makeEngine() const {
    auto engine = std::make_unique<TrochoidEngine>();
    configure(*engine, parameterMode);
    engine->type = trochoidType;
    engine->penOffset = isFormulaMode() ? formulaPenOffset : designPenOffset();
    return engine;
}

void TrochoidConfig::randomize(RandomSource& random) {
    randomizeRatio(random);
    petalShape = random.real(0.2, 0.8);
    randomizeClosure(random);
}

void TrochoidConfig::syncFormulaFromDesign() {
    syncRadiiFromKnobs();
    formulaPenOffset = designPenOffset();
}

void TrochoidConfig::syncDesignFromFormula() {
    if (!syncKnobsFromRadii())
        return;
    const double ratio = designRatio();
    petalShape = std::clamp(formulaPenOffset / (formulaRollingRadius * (ratio * ratio)), 0.0, 1.0);
}

std::vector<double> TrochoidConfig::cycleBoundaries() const {
    return cycleBoundaryFractions(effectiveRevolutions(parameterMode));
}

ParameterSchema TrochoidConfig::schema() const {
    ParameterDescriptors formulaRows = radiusRows();
    formulaRows.push_back(
        rows::doubleSlider("Inspector.Pattern.penOffsetLabel", &TrochoidConfig::formulaPenOffset, {0, 1000}, "%.1f"));
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {rows::picker("Inspector.Pattern.trochoidTypeLabel", &TrochoidConfig::trochoidType)},
        .designDescriptors = {baseRow(),
                              rows::doubleSlider("Inspector.Pattern.shapeLabel", &TrochoidConfig::petalShape, {0, 1},
                                                 "%.2f"),
                              complexityRow()},
        .formulaDescriptors = std::move(formulaRows),
        .sharedDescriptors = closureRows(),
    };
}

std::vector<std::string> TrochoidConfig::optionSearchTerms() const {
    return optionLabels<TrochoidType>();
}

void TrochoidConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] {
        coder.field("trochoidType", trochoidType);
        codeRoulette(coder);
        coder.field("penOffset", formulaPenOffset, Decimals{1});
    });
}

double TrochoidConfig::designPenOffset() const {
    const double ratio = designRatio();
    return ratio * ratio * petalShape * kDesignRollingRadius;
}

}  // namespace penloom
