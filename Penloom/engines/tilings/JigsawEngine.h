#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/JigsawParameters.h"

#include <cstdint>

namespace penloom {

/// A jigsaw puzzle over the rectangle: jittered grid lines whose interior edges carry a knob of three cubics. Draws
/// each cut once, or every piece as a closed outline (for fills, and for a split into classes of pieces).
struct JigsawEngine final : PatternEngine, JigsawParameters {
    /// Most pieces across and down.
    static constexpr std::int64_t kMaxPiecesPerSide = 200;

    bool emitClosedPieces = false;  ///< Closed outlines even without classes.

    JigsawEngine() = default;
    explicit JigsawEngine(const JigsawParameters& parameters) : JigsawParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
