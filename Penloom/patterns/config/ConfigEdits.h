#pragma once

#include "Penloom/patterns/config/PatternConfig.h"

// The edits that work alike for every configuration. Each leaves its argument as it is and returns the result.
namespace penloom {

/// `config` in `mode`, the newly active set starting from what the other one showed.
[[nodiscard]] PatternConfigPtr switchedToMode(const PatternConfig& config, ParameterMode mode);

/// `config` with new random values in the active set.
[[nodiscard]] PatternConfigPtr randomized(const PatternConfig& config, RandomSource& random);

/// `preset` with the variant of `current`, and in formula mode when `current` is.
[[nodiscard]] PatternConfigPtr resetToPreset(const PatternConfig& current, const PatternConfig& preset);

}  // namespace penloom
