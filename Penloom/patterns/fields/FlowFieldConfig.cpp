/*
 * Keeps a design set and a formula set of flow field values, and resolves the active one into
 * engine parameters. The sets match field by field except for the step length, which design mode
 * fixes at kDesignStepLength. The sync methods copy between them, and that difference makes a
 * round trip lossy.
 */
#include "Penloom/patterns/fields/FlowFieldConfig.h"

#include "Penloom/engines/fields/FlowFieldEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

// The formula set carries the keys; in design mode the knobs are written through it.
const ParameterTable<FlowFieldConfig> kFlowFieldParameters{
    parameter("type", &FlowFieldConfig::type),
    parameter("particleCount", &FlowFieldConfig::particleCount),
    parameter("stepCount", &FlowFieldConfig::stepCount),
    parameter("stepLength", &FlowFieldConfig::stepLength, Decimals{2}),
    parameter("noiseScale", &FlowFieldConfig::noiseScale, Decimals{2}),
    parameter("seed", &FlowFieldConfig::formulaSeed),
};

}  // namespace

FlowFieldParameters FlowFieldConfig::resolvedEngineParameters() const {
    if (isFormulaMode())
        return {type, particleCount, stepCount, stepLength, noiseScale, formulaSeed};
    // The values are matched by position, so their order must follow that of FlowFieldParameters.
    return {type, density, length, kDesignStepLength, turbulence, seed};
}

std::unique_ptr<PatternEngine> FlowFieldConfig::makeEngine() const {
    auto engine = std::make_unique<FlowFieldEngine>(resolvedEngineParameters());
    // The caps apply to the engine's copy, so the config and its document keep the larger counts.
    engine->particleCount = std::min(engine->particleCount, FlowFieldEngine::kMaxParticleCount);
    engine->stepCount = std::min(engine->stepCount, FlowFieldEngine::kMaxStepCount);
    return engine;
}

// In formula mode the draws go to the formula set, which the editor then keeps.
void FlowFieldConfig::randomize(RandomSource& random) {
    // Both seeds receive the same draw in either mode; the other values change only in the active
    // set.
    seed = formulaSeed = random.integer(0, 999'999);
    if (isFormulaMode()) {
        particleCount = random.integer(100, 500);
        stepCount = random.integer(40, 150);
        stepLength = random.real(0.5, 4);
        noiseScale = random.real(1, 8);
    } else {
        density = random.integer(100, 500);
        length = random.integer(40, 150);
        turbulence = random.real(1, 8);
    }
}

void FlowFieldConfig::syncFormulaFromDesign() {
    particleCount = density;
    stepCount = length;
    // A formula step length of 3.5 is lost here and becomes 2, since no design field holds it.
    stepLength = kDesignStepLength;
    noiseScale = turbulence;
    formulaSeed = seed;
}

void FlowFieldConfig::syncDesignFromFormula() {
    density = particleCount;
    length = stepCount;
    turbulence = noiseScale;
    seed = formulaSeed;
}

ParameterSchema FlowFieldConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> FlowFieldConfig::optionSearchTerms() const {
    return optionLabels<FlowFieldType>();
}

void FlowFieldConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] { kFlowFieldParameters.code(coder, *this); });
    // This has to follow the read, which may have filled stepLength from the document. A leftover
    // 3.5 would not alter a design drawing, but it would make two otherwise equal configs compare
    // as different.
    if (coder.isReading() && !isFormulaMode())
        stepLength = kDesignStepLength;
}

}  // namespace penloom
