#include "Penloom/engines/tilings/TessellationEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/tilings/AperiodicTessellationGenerator.h"
#include "Penloom/engines/tilings/CubeWeaveTessellation.h"
#include "Penloom/engines/tilings/HatTiling.h"
#include "Penloom/engines/tilings/OutlineCells.h"
#include "Penloom/engines/tilings/PentagonalTessellationGenerator.h"
#include "Penloom/engines/tilings/RegularTessellationGenerator.h"
#include "Penloom/engines/tilings/StarTessellationGenerator.h"
#include "Penloom/engines/tilings/TileOffset.h"
#include "Penloom/engines/tilings/TilingLattice.h"
#include "Penloom/geometry/Units.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using Tiles = std::vector<TilePolygon>;

/// Of the tile size: points of two outlines that lie closer meet.
constexpr double kCellTolerance = 1e-7;
/// The fewest tiles that a worker opens, turns and cuts at a time.
constexpr std::size_t kLeastTilesPerChunk = 256;
namespace regular = RegularTessellationGenerator;
namespace star = StarTessellationGenerator;

Tiles lattice(TessellationType type, const platform::Rect& area, double s) {
    using enum TessellationType;
    switch (type) {
    case triangular:
        return regular::triangular(area, s);
    case square:
        return regular::square(area, s);
    case hexagonal:
        return regular::hexagonal(area, s);
    case cubes:
        return regular::cubes(area, s);
    case trihexagonal:
        return regular::trihexagonal(area, s);
    case truncatedSquare:
        return regular::truncatedSquare(area, s);
    case truncatedHexagonal:
        return regular::truncatedHexagonal(area, s);
    case elongatedTriangular:
        return regular::elongatedTriangular(area, s);
    case rhombitrihexagonal:
        return regular::rhombitrihexagonal(area, s);
    case truncatedTrihexagonal:
        return regular::truncatedTrihexagonal(area, s);
    case snubSquare:
        return regular::snubSquare(area, s);
    case snubHexagonal:
        return regular::snubHexagonal(area, s);
    default:
        return {};
    }
}

TessellationType latticeOf(StellationBase base) {
    switch (base) {
    case StellationBase::triangular:
        return TessellationType::triangular;
    case StellationBase::square:
        return TessellationType::square;
    case StellationBase::hexagonal:
        return TessellationType::hexagonal;
    case StellationBase::trihexagonal:
        return TessellationType::trihexagonal;
    case StellationBase::truncatedSquare:
        return TessellationType::truncatedSquare;
    case StellationBase::truncatedHexagonal:
        return TessellationType::truncatedHexagonal;
    }
    return TessellationType::hexagonal;
}

/// What is left of the tile with the gap opened: none when the gap takes all of it, several pieces where it
/// pinches the tile.
Tiles withGap(const TilePolygon& polygon, double halfGap, TileOffset::InsetCache& insets) {
    const Point c = tiling::centroidOf(polygon);
    const double d0 = length(polygon.front() - c);
    const bool regularPolygon = TessellationGeometry::isConvex(polygon) && std::ranges::all_of(polygon, [&](Point v) {
                                    return std::abs(length(v - c) - d0) <= 0.01 * d0;
                                });
    if (regularPolygon) {
        // Vertices move along their radii; halfGap / cos(π/n) of that moves every edge in by halfGap, so that
        // regular tiles leave the same gap as the others.
        const double n = double(polygon.size());
        const double shift = halfGap / std::cos(std::numbers::pi / n);
        // A gap as wide as the tile leaves nothing of it, not a dot at its centre.
        if (shift >= d0 - TileOffset::kLeastSize)
            return {};
        return {TessellationGeometry::shrinkTowardCentroid(polygon, shift)};
    }
    return insets.inset(polygon);
}

/// The tiles with the gap opened, turned and cut to the rectangle, each piece with the index of its tile; runs of
/// tiles are done side by side and joined in order.
TessellationEngine::DrawnTiles drawTiles(const Tiles& polygons, const platform::Rect& rect, double halfGap,
                                         Point centre, double rotation) {
    const double cosine = std::cos(rotation), sine = std::sin(rotation);
    const ChunkedRange range = ChunkedRange::of(polygons.size(), kLeastTilesPerChunk);
    std::vector<TessellationEngine::DrawnTiles> runs(range.chunks);
    range.forEach([&](std::size_t chunk, std::size_t first, std::size_t last) {
        TessellationEngine::DrawnTiles& run = runs[chunk];
        TileOffset::InsetCache insets(halfGap);
        TilePolygon turned;
        for (std::size_t index = first; index < last; ++index) {
            const TilePolygon& original = polygons[index];
            if (original.size() < 3)
                continue;
            // A tile that turns out of the rectangle leaves nothing to cut.
            const Point c = tiling::centroidOf(original);
            double reach = 0;
            for (const Point v : original)
                reach = std::max(reach, dot(v - c, v - c));
            reach = std::sqrt(reach);
            const Point at{centre.x + cosine * (c.x - centre.x) - sine * (c.y - centre.y),
                           centre.y + sine * (c.x - centre.x) + cosine * (c.y - centre.y)};
            if (at.x + reach < rect.minX() || at.x - reach > rect.maxX() || at.y + reach < rect.minY() ||
                at.y - reach > rect.maxY())
                continue;
            for (const TilePolygon& polygon : halfGap > 0 ? withGap(original, halfGap, insets) : Tiles{original}) {
                if (polygon.size() < 3)
                    continue;
                turned.clear();
                for (const Point v : polygon)
                    turned.push_back({centre.x + cosine * (v.x - centre.x) - sine * (v.y - centre.y),
                                      centre.y + sine * (v.x - centre.x) + cosine * (v.y - centre.y)});
                for (TilePolygon& piece : TileOffset::cut(turned, rect)) {
                    run.pieces.push_back(std::move(piece));
                    run.tileOf.push_back(index);
                }
            }
        }
    });
    if (runs.size() == 1)
        return std::move(runs.front());
    TessellationEngine::DrawnTiles all;
    std::size_t count = 0;
    for (const TessellationEngine::DrawnTiles& run : runs)
        count += run.pieces.size();
    all.pieces.reserve(count);
    all.tileOf.reserve(count);
    for (TessellationEngine::DrawnTiles& run : runs) {
        std::ranges::move(run.pieces, std::back_inserter(all.pieces));
        all.tileOf.insert(all.tileOf.end(), run.tileOf.begin(), run.tileOf.end());
    }
    return all;
}

}  // namespace

platform::Rect TessellationEngine::coveredArea(const platform::Rect& rect, double rotation) {
    const double w = std::abs(rect.width), h = std::abs(rect.height);
    const double c = std::abs(std::cos(rotation)), s = std::abs(std::sin(rotation));
    const double coverW = w * c + h * s, coverH = w * s + h * c;
    return {rect.midX() - coverW / 2, rect.midY() - coverH / 2, coverW, coverH};
}

std::vector<TilePolygon> TessellationEngine::tilePolygons(const platform::Rect& area, double tile,
                                                          const platform::CancellationToken& cancellation) const {
    using enum TessellationType;
    const int depth = static_cast<int>(std::clamp<std::int64_t>(substitutionDepth, 0, kMaxSubstitutionDepth));
    switch (type) {
    case cairo:
    case prismatic:
    case floret:
        return PentagonalTessellationGenerator::polygons(type, area, tile);
    case starPolygon:
        switch (starPointCount) {
        case StarPointCount::six:
            return star::starPolygons(6, starRatio, area, tile);
        case StarPointCount::twelve:
            return star::starPolygons(12, starRatio, area, tile);
        case StarPointCount::eight:
            return star::octagrams(starRatio, area, tile);
        }
        return {};
    case compound:
        // With a gap, the two polygons of a star give way to the pieces they cut each other into, so that the gap
        // opens between those.
        switch (compoundSubtype) {
        case CompoundSubtype::sixOverTwo:
            return gapMM > 0 ? star::compoundCells(3, 0.5773502691896258, area, tile)
                             : star::compounds(3, 0.5773502691896258, area, tile);
        case CompoundSubtype::twelveOverTwo:
            return gapMM > 0 ? star::compoundCells(6, 0.8965754721680536, area, tile)
                             : star::compounds(6, 0.8965754721680536, area, tile);
        case CompoundSubtype::eightOverTwo:
            return gapMM > 0 ? star::squareCompoundCells(0.7653668647301795, area, tile)
                             : star::squareCompounds(0.7653668647301795, area, tile);
        }
        return {};
    case stellated: {
        const double amount = stellationAmount < 0 ? 0 : std::min(stellationAmount, 1.0);
        Tiles tiles = lattice(latticeOf(stellationBase), area, tile);
        for (TilePolygon& polygon : tiles)
            polygon = star::stellate(polygon, amount);
        return tiles;
    }
    case penroseP3:
        return AperiodicTessellationGenerator::penroseP3(depth, area, tile, cancellation);
    case ammannBeenker:
        return AperiodicTessellationGenerator::ammannBeenker(area, tile);
    case chairTiling:
        return AperiodicTessellationGenerator::chair(depth, area, tile, cancellation);
    case pinwheel:
        return AperiodicTessellationGenerator::pinwheel(depth, area, tile, cancellation);
    case hatTile:
        return HatTiling::hatTiles(depth, area, tile, cancellation);
    case cubeWeave:
        return {};
    default:
        return lattice(type, area, tile);
    }
}

TessellationEngine::DrawnTiles TessellationEngine::drawnTiles(const platform::Rect& rect,
                                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || !(rect.width > 0) || !(rect.height > 0) || !(tileSizeMM > 0) ||
        !std::isfinite(tileSizeMM) || !std::isfinite(rotation) || type == TessellationType::cubeWeave)
        return {};
    const double angle = rotation * std::numbers::pi / 180;
    const platform::Rect area = coveredArea(rect, angle);
    const double tile = std::max(pointsFromMillimeters(tileSizeMM), std::sqrt(area.width * area.height / kMaxCells));
    double halfGap = std::max(gapMM, 0.0) * 72 / 25.4 * 0.5;
    Tiles polygons = tilePolygons(area, tile, cancellation);
    // Stars reach over their neighbours, so that no inset of one keeps it off the next: the gap opens between the
    // cells that their outlines enclose, the star's core and the pieces where points meet. Points that the cells
    // merge may have moved by their tolerance; the band gives that up as well.
    if (type == TessellationType::stellated && halfGap > 0) {
        polygons = OutlineCells::cells(polygons, tile * kCellTolerance, cancellation);
        halfGap += tile * kCellTolerance;
    }
    if (cancellation.isCancelled())
        return {};
    DrawnTiles drawn = drawTiles(polygons, rect, halfGap, rect.center(), angle);
    drawn.tiles = std::move(polygons);
    return drawn;
}

platform::Path TessellationEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || !(rect.width > 0) || !(rect.height > 0) || !(tileSizeMM > 0) ||
        !std::isfinite(tileSizeMM) || !std::isfinite(rotation))
        return {};
    if (type == TessellationType::cubeWeave) {
        // The pieces cover the turned rectangle's bounding area; the edges are still cut to the rectangle.
        const double angle = rotation * std::numbers::pi / 180;
        const platform::Rect area = coveredArea(rect, angle);
        const double tile =
            std::max(pointsFromMillimeters(tileSizeMM), std::sqrt(area.width * area.height / kMaxCells));
        return finiteOrEmpty(CubeWeaveTessellation::path(rect, area, tile, angle, cancellation));
    }
    const DrawnTiles drawn = drawnTiles(rect, cancellation);
    if (cancellation.isCancelled())
        return {};
    std::size_t elements = 0;
    for (const TilePolygon& piece : drawn.pieces)
        elements += piece.size() + 1;
    platform::Path path;
    path.reserve(elements);
    for (const TilePolygon& piece : drawn.pieces) {
        path.moveTo(piece.front());
        for (std::size_t i = 1; i < piece.size(); ++i)
            path.lineTo(piece[i]);
        path.lineTo(piece.front());
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
