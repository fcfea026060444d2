#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/shapes/SacredGeometryParameters.h"

namespace penloom {

/// Rings of equal circles on a polygonal lattice around the centre of the rectangle (with six-fold symmetry the
/// flower of life), optionally cut at a bounding circle, joined by lines and overlaid with construction lines.
struct SacredGeometryEngine final : PatternEngine, SacredGeometryParameters {
    /// Larger counts from a document are drawn as these: at most 72 × 40 × 41 / 2 ring centres.
    static constexpr int kMaxRings = 40;
    static constexpr int kMaxSymmetryOrder = 72;
    /// Above this many segments joining all pairs, the figure is not drawn.
    static constexpr long kMaxPairSegments = 250'000;

    SacredGeometryEngine() = default;
    explicit SacredGeometryEngine(const SacredGeometryParameters& parameters) : SacredGeometryParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
