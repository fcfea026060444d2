#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/shapes/PolygonMandalaParameters.h"

namespace penloom {

/// Rows of regular polygons on spokes around the centre, each polygon a step further turned, moved and resized than
/// the one before; centred on the rectangle and scaled to its shorter side.
struct PolygonMandalaEngine final : PatternEngine, PolygonMandalaParameters {
    /// Counts above these are drawn as these, so that a document cannot ask for unbounded work.
    static constexpr int kMaxMainCount = 240;
    static constexpr int kMaxSubCount = 500;
    static constexpr int kMaxPolygonSides = 240;

    PolygonMandalaEngine() = default;
    explicit PolygonMandalaEngine(const PolygonMandalaParameters& parameters) : PolygonMandalaParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
