#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/grids/DisorderedGridParameters.h"

namespace penloom {

/// A grid of elements, each moved, turned and resized at random: row by row, the largest copy of a cell first.
struct DisorderedGridEngine final : PatternEngine, DisorderedGridParameters {
    DisorderedGridEngine() = default;
    explicit DisorderedGridEngine(const DisorderedGridParameters& parameters) : DisorderedGridParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
