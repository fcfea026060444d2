#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/JigsawParameters.h"

#include <cstdint>
#include <optional>
#include <vector>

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

    /// Whether each piece is drawn, by column and then row (column c, row r at c * rows + r).
    [[nodiscard]] std::vector<bool> presentPieces() const;
    /// The class of each piece, in the order of `presentPieces`, dealt into `classCount` classes in turn or by
    /// `randomSeed`.
    [[nodiscard]] std::vector<std::int64_t> pieceClasses(std::int64_t classCount,
                                                         std::optional<std::uint64_t> randomSeed) const;
    /// The classes, ascending, that some drawn piece is dealt into.
    [[nodiscard]] std::vector<std::int64_t> drawnClasses(std::int64_t classCount,
                                                         std::optional<std::uint64_t> randomSeed) const;
};

}  // namespace penloom
