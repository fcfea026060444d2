#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/HyperbolicTilingParameters.h"

namespace penloom {

/// A regular hyperbolic tiling {p, q} found breadth first by reflecting the central tile in its edges, drawn in the
/// Poincaré or Klein disc with an optional decoration and boundary circle, the unit disc laid onto the rectangle.
struct HyperbolicTilingEngine final : PatternEngine, HyperbolicTilingParameters {
    /// The most layers, sides and segments per arc that a document can make the engine draw.
    static constexpr int kMaxLayers = 8;
    static constexpr int kMaxSides = 48;
    static constexpr int kMaxArcSamples = 64;
    static constexpr int kMaxTiles = 5000;

    HyperbolicTilingEngine() = default;
    explicit HyperbolicTilingEngine(const HyperbolicTilingParameters& parameters)
        : HyperbolicTilingParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
