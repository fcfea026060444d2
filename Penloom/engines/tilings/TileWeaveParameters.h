#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// What each tile of a tile weave holds.
enum class TileWeaveStyle { arcs, lines, waves, arcsAndLines, loops };
constexpr auto caseNames(TileWeaveStyle) {
    return platform::nameTable("arcs", "lines", "waves", "arcsAndLines", "loops");
}

/// What a tile weave configuration stores and its engine draws.
struct TileWeaveParameters {
    TileWeaveStyle style = TileWeaveStyle::arcs;
    std::int64_t columns = 8;    ///< Tiles per row; below 1 draws nothing.
    std::int64_t rows = 11;      ///< Tile rows; below 1 draws nothing.
    std::int64_t lineCount = 5;  ///< Strokes per bundle; below 1 draws nothing.
    std::int64_t seed = 0;       ///< The generator's first state, taken by its bit pattern.

    bool operator==(const TileWeaveParameters&) const = default;
};

}  // namespace penloom
