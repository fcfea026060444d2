#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/grids/FieldGridParameters.h"

namespace penloom {

/// One element per grid cell, sized (and turned) by a noise field; row by row. Expects `minSize` ≤ `maxSize`.
struct FieldGridEngine final : PatternEngine, FieldGridParameters {
    FieldGridEngine() = default;
    explicit FieldGridEngine(const FieldGridParameters& parameters) : FieldGridParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
