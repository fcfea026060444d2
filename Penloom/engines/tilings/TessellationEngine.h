#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/TessellationGeometry.h"
#include "Penloom/engines/tilings/TessellationParameters.h"

#include <vector>

namespace penloom {

/// One of 24 tilings laid out against the rectangle itself: centred on it, rotated about its centre, each tile
/// inset by half the gap and cut to the rectangle, and drawn as its own closed outline.
struct TessellationEngine final : PatternEngine, TessellationParameters {
    /// The most substitution steps drawn; a document may hold more.
    static constexpr int kMaxSubstitutionDepth = 6;
    /// The most lattice cells of a tile's size that the covered area may hold: smaller tiles are drawn at the size
    /// that fills the area with this many.
    static constexpr double kMaxCells = 200'000;

    TessellationEngine() = default;
    explicit TessellationEngine(const TessellationParameters& parameters) : TessellationParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The outlines that a drawing is made of, in drawing order, each a simple polygon inside the rectangle; where the
    /// rectangle cuts a tile into several, each piece is an outline of its own.
    struct DrawnTiles {
        std::vector<TilePolygon> pieces;  ///< Without the closing corner: the last joins the first.
        std::vector<std::size_t> tileOf;  ///< For each piece, the tile it is part of; pieces of one tile are adjacent.
        std::vector<TilePolygon> tiles;   ///< The tiles before the gap opens and the tiling turns, by index.
    };
    /// What `generatePath` draws as outlines, the cube weave's pieces excepted (none for it).
    [[nodiscard]] DrawnTiles drawnTiles(const platform::Rect& rect,
                                        const platform::CancellationToken& cancellation) const;

    /// The untransformed tiles of the type (all but `cubeWeave`) covering `area`, tile size in points; with a gap,
    /// a compound's stars come as the pieces their two polygons cut each other into.
    [[nodiscard]] std::vector<TilePolygon> tilePolygons(const platform::Rect& area, double tile,
                                                        const platform::CancellationToken& cancellation) const;

    /// The rectangle about `rect`'s centre that holds `rect` turned by `rotation`: the area the tiles must cover
    /// so that no corner is left bare.
    [[nodiscard]] static platform::Rect coveredArea(const platform::Rect& rect, double rotation);
};

}  // namespace penloom
