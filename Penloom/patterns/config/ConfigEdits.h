#pragma once

#include "Penloom/patterns/config/PatternConfig.h"

#include <functional>

// The edits that work alike for every configuration. Each leaves its argument as it is and returns the result.
namespace penloom {

/// `config` in `mode`, the newly active set starting from what the other one showed.
[[nodiscard]] PatternConfigPtr switchedToMode(const PatternConfig& config, ParameterMode mode);

/// Draws new values into a configuration; `PatternConfig::randomize` draws its whole active set.
using RandomDraw = std::function<void(PatternConfig&, RandomSource&)>;

/// `config` with new random values in the active set, drawn by `draw` when given (the part that a section's action
/// draws), carried into the formula set in formula mode and held as a document keeps them. The one randomising edit.
[[nodiscard]] PatternConfigPtr randomized(const PatternConfig& config, RandomSource& random,
                                          const RandomDraw& draw = {});

/// `preset` with the variant of `current`, and in formula mode when `current` is.
[[nodiscard]] PatternConfigPtr resetToPreset(const PatternConfig& current, const PatternConfig& preset);

}  // namespace penloom
