#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/shapes/ConstantWidthParameters.h"

namespace penloom {

/// Reuleaux polygons and their relatives (rounded, cut, looped or inward-bent corners, a rotor housing), as nested
/// closed outlines about the origin fitted into the rectangle. Draws no random numbers.
struct ConstantWidthEngine final : PatternEngine, ConstantWidthParameters {
    ConstantWidthEngine() = default;
    explicit ConstantWidthEngine(const ConstantWidthParameters& parameters) : ConstantWidthParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// Appends the rotor-housing outline of radius `scale`.
    void addWankelOutline(platform::Path& path, double scale) const;
    /// Appends the outline of arcs about opposite vertices of the polygon of radius `scale`, with its corners.
    void addArcOutline(platform::Path& path, double scale) const;
};

}  // namespace penloom
