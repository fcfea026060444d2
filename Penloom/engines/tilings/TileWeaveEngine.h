#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/TileWeaveParameters.h"

#include <cstdint>

namespace penloom {

/// Square tiles, each holding a bundle of parallel strokes (lines, quarter arcs about a corner or waves) whose
/// direction or corner the seed chooses per tile. Straight segments only.
struct TileWeaveEngine final : PatternEngine, TileWeaveParameters {
    /// Most columns and most rows.
    static constexpr std::int64_t kMaxTilesPerSide = 200;
    /// Most strokes in all (tiles × strokes per bundle); a larger bundle is thinned, the tile choices stay.
    static constexpr std::int64_t kMaxStrokes = 200'000;

    TileWeaveEngine() = default;
    explicit TileWeaveEngine(const TileWeaveParameters& parameters) : TileWeaveParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
