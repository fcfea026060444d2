#pragma once

#include <cstdint>
#include <optional>

namespace penloom {

/// What a jigsaw configuration stores and its engine draws.
struct JigsawParameters {
    std::int64_t columns = 8;  ///< Pieces across; below 1 counts as 1.
    std::int64_t rows = 11;    ///< Pieces down; below 1 counts as 1.
    double tabSize = 0.1;      ///< Knob size as a fraction of the neighbouring cell, held to 0.01…0.16.
    double jitter = 0.04;      ///< Irregularity as a fraction of a cell, held to 0…0.12.
    double density = 1;        ///< Chance that a piece is present, held to 0…1.
    std::int64_t seed = 0;     ///< Piece shapes, grid-line jitter and presence; taken by its bit pattern.
    /// The piece selection of a split layer: into how many classes the pieces are dealt; none without a split.
    std::optional<std::int64_t> splitClassCount;
    std::int64_t splitResidue = 0;                 ///< The class that this layer draws.
    std::optional<std::uint64_t> splitRandomSeed;  ///< Classes are drawn from it; without it they follow in turn.

    bool operator==(const JigsawParameters&) const = default;
};

}  // namespace penloom
