/*
 * Joins the trochoid's own settings with the radii and ratio handling inherited from
 * RouletteParameters. Design mode describes the pen position as a relative petal shape, formula
 * mode as an absolute offset, and the sync methods convert between the two. Engine, cycle
 * boundaries and stored record each draw on both halves, so a new setting has to be placed in the
 * right table and in the lists that pick rows by name.
 */
#include "Penloom/patterns/curves/TrochoidConfig.h"

#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

const ParameterTable<TrochoidConfig> kTrochoidParameters{
    parameter("trochoidType", &TrochoidConfig::trochoidType, "Inspector.Pattern.trochoidTypeLabel"),
    parameter("petalShape", &TrochoidConfig::petalShape, NotStored{}, "Inspector.Pattern.shapeLabel", Range{0, 1},
              NumberFormat{2}, ParameterSet::design),
    parameter("penOffset", &TrochoidConfig::formulaPenOffset, Decimals{1}, "Inspector.Pattern.penOffsetLabel",
              Range{0, 1000}, ParameterSet::formula),
};

}  // namespace

std::unique_ptr<PatternEngine> TrochoidConfig::makeEngine() const {
    auto engine = std::make_unique<TrochoidEngine>();
    // The cast limits the assignment to the engine's RouletteCurve part; the type and pen offset
    // are set separately afterwards.
    static_cast<RouletteCurve&>(*engine) = curve(parameterMode);
    engine->type = trochoidType;
    engine->penOffset = isFormulaMode() ? formulaPenOffset : designPenOffset();
    return engine;
}

void TrochoidConfig::randomize(RandomSource& random) {
    randomizeRatio(random);
    // The ends of the 0 to 1 range are left out; at 0 the pen would sit at the centre of the
    // rolling circle and trace a plain circle.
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
    // This reverses designPenOffset, with the formula's own rolling radius. At ratio 0.5 and
    // radius 100, an offset of 20 gives 20 / 25 = 0.8, and an offset of 40 gives 1.6, which is
    // clamped to 1. The ratio is read after the knobs are synced, and if that fails petalShape
    // keeps its value.
    const double ratio = designRatio();
    petalShape = std::clamp(formulaPenOffset / (formulaRollingRadius * (ratio * ratio)), 0.0, 1.0);
}

std::vector<double> TrochoidConfig::cycleBoundaries() const {
    return cycleBoundaryFractions(effectiveRevolutions(parameterMode));
}

ParameterSchema TrochoidConfig::schema() const {
    const auto& roulette = parameters();
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {kTrochoidParameters.row("trochoidType")},
        .designDescriptors = {roulette.row<TrochoidConfig>("base"), kTrochoidParameters.row("petalShape"),
                              roulette.row<TrochoidConfig>("detailIndex")},
        .formulaDescriptors = rows::joined(
            {roulette.rows<TrochoidConfig>(ParameterSet::formula), kTrochoidParameters.rows(ParameterSet::formula)}),
        .sharedDescriptors = roulette.rows<TrochoidConfig>(),
    };
}

std::vector<std::string> TrochoidConfig::optionSearchTerms() const {
    return optionLabels<TrochoidType>();
}

void TrochoidConfig::codeFields(RecordCoder& coder) {
    // Three calls keep the key order: the type, the roulette values, then the pen offset.
    codeThroughFormula(coder, [&] {
        kTrochoidParameters.code(coder, *this, {"trochoidType"});
        parameters().code(coder, *this);
        kTrochoidParameters.code(coder, *this, {"penOffset"});
    });
}

double TrochoidConfig::designPenOffset() const {
    const double ratio = designRatio();
    return ratio * ratio * petalShape * kDesignRollingRadius;
}

}  // namespace penloom
