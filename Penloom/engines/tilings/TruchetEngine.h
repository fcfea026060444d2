#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/TruchetParameters.h"

#include <cstdint>

namespace penloom {

/// A grid of one tile design, each tile in one of two orientations drawn from the seed. Square grids of more than
/// `kSequentialTileLimit` tiles are built in chunks on the shared task pool; the result is the sequential one.
struct TruchetEngine final : PatternEngine, TruchetParameters {
    /// Most tiles across the width, and most rows, so that a document cannot ask for billions of tiles.
    static constexpr std::int64_t kMaxGridSize = 300;
    static constexpr std::int64_t kMaxRows = 1000;
    /// Square grids up to this many tiles are built on the calling thread.
    static constexpr std::int64_t kSequentialTileLimit = 500;

    TruchetEngine() = default;
    explicit TruchetEngine(const TruchetParameters& parameters) : TruchetParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
