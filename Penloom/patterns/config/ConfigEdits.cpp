#include "Penloom/patterns/config/ConfigEdits.h"

namespace penloom {

PatternConfigPtr switchedToMode(const PatternConfig& config, ParameterMode mode) {
    auto result = config.clone();
    if (mode == config.parameterMode)
        return result;
    result->parameterMode = mode;
    if (result->isFormulaMode())
        result->syncFormulaFromDesign();
    else
        result->syncDesignFromFormula();
    return result;
}

PatternConfigPtr randomized(const PatternConfig& config, RandomSource& random) {
    auto result = config.clone();
    result->randomize(random);
    if (result->isFormulaMode() && !result->randomizesFormulaSet())
        result->syncFormulaFromDesign();
    return result;
}

PatternConfigPtr resetToPreset(const PatternConfig& current, const PatternConfig& preset) {
    auto result = preset.clone();
    result->adoptVariant(current);
    // A preset that is in formula mode already keeps its own values: its knobs only approximate them.
    return current.isFormulaMode() ? switchedToMode(*result, ParameterMode::formula) : std::move(result);
}

}  // namespace penloom
