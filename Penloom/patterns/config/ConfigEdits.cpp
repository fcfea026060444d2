#include "Penloom/patterns/config/ConfigEdits.h"

#include "platform/json/JsonError.h"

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

PatternConfigPtr randomized(const PatternConfig& config, RandomSource& random, const RandomDraw& draw) {
    auto result = config.clone();
    if (draw)
        draw(*result, random);
    else
        result->randomize(random);
    if (result->isFormulaMode())
        result->syncFormulaFromRandomizedDesign();
    // A drawn value keeps only the digits of its key, or the reopened document would draw something else.
    try {
        return result->storedForm();
    } catch (const platform::JsonError&) {
        return result;
    }
}

PatternConfigPtr resetToPreset(const PatternConfig& current, const PatternConfig& preset) {
    auto result = preset.clone();
    result->adoptVariant(current);
    // A preset that is in formula mode already keeps its own values: its knobs only approximate them.
    return current.isFormulaMode() ? switchedToMode(*result, ParameterMode::formula) : std::move(result);
}

}  // namespace penloom
