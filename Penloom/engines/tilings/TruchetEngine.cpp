/*
 * Turns a seed into one path of tiles, each in one of two orientations. The orientations of the
 * whole grid are drawn first, row by row, and the tiles then look theirs up by index, so neither
 * the filter nor the split into chunks can change which way a tile faces. Hexagons are drawn row
 * by row on the calling thread; squares go through one index-range builder, run once or as
 * parallel chunks that are appended in order. Unusable sizes and cancellation both give an empty
 * path, not a partial one.
 */
#include "Penloom/engines/tilings/TruchetEngine.h"

#include "Penloom/engines/SeededGenerator.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"
#include "platform/system/Processors.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using std::numbers::pi;

/// One orientation per tile, bit 63 of each new generator state, in tile order.
std::vector<std::uint8_t> orientations(std::int64_t seed, std::int64_t count) {
    SeededGenerator generator(seed);
    std::vector<std::uint8_t> result(static_cast<std::size_t>(count));
    // The draws are sequential, so tile i depends on the i + 1 first generator values; this loop
    // has to finish before tiles are built in parallel.
    for (std::uint8_t& orientation : result)
        orientation = static_cast<std::uint8_t>(generator.next() >> 63);
    return result;
}

/// An arc of radius `radius` about `center` as a subpath of its own.
void addArcSubpath(Path& path, Point center, double radius, double startAngle, double sweep) {
    // The move goes to the arc's own first point, so that the arc adds no joining line.
    path.moveTo(center + radius * Point{std::cos(startAngle), std::sin(startAngle)});
    path.addArc(center, radius, startAngle, sweep);
}

// Adds one square tile with its smallest corner at (minX, minY) and side s. The outline of each
// design comes from the corners and, for arcs, half the side.
void addSquareTile(Path& path, TruchetTileType type, int orientation, double minX, double minY, double s) {
    const double maxX = minX + s;
    const double maxY = minY + s;
    const double q = s / 2;
    switch (type) {
    case TruchetTileType::quarterCircle:
        // Both orientations place the arc ends on the midpoints of the four sides, so arcs of
        // neighbouring tiles meet whichever way each tile is turned. With s = 10 at the origin,
        // orientation 0 runs from (5, 0) to (10, 5) and from (0, 5) to (5, 10).
        if (orientation == 0) {
            addArcSubpath(path, {maxX, minY}, q, pi, -pi / 2);
            addArcSubpath(path, {minX, maxY}, q, -pi / 2, pi / 2);
        } else {
            addArcSubpath(path, {minX, minY}, q, 0, pi / 2);
            addArcSubpath(path, {maxX, maxY}, q, -pi / 2, -pi / 2);
        }
        break;
    case TruchetTileType::diagonal:
        path.moveTo(orientation == 0 ? Point{minX, minY} : Point{maxX, minY});
        path.lineTo(orientation == 0 ? Point{maxX, maxY} : Point{minX, maxY});
        break;
    case TruchetTileType::triangle:
        if (orientation == 0) {
            path.moveTo({minX, minY});
            path.lineTo({maxX, minY});
        } else {
            path.moveTo({maxX, minY});
            path.lineTo({maxX, maxY});
        }
        // Both orientations share this third corner; the closing line then completes a right
        // triangle covering half the tile.
        path.lineTo({minX, maxY});
        path.close();
        break;
    case TruchetTileType::hexagonal:
        break;  // drawn by `addHexagonTile`
    }
}

/// The three 120° arcs of a pointy-top hexagon about `center` with circumradius `radius`.
void addHexagonTile(Path& path, int orientation, Point center, double radius) {
    std::array<Point, 6> vertices;
    for (int k = 0; k < 6; ++k) {
        // Vertices lie at −30°, 30°, 90° and so on, which puts two sides upright; side k joins
        // vertex k to vertex k + 1.
        const double t = (k * 60.0 - 30.0) * pi / 180;
        vertices[k] = center + radius * Point{std::cos(t), std::sin(t)};
    }
    const auto midpoint = [&](int k) { return (vertices[k] + vertices[(k + 1) % 6]) / 2; };
    const auto direction = [](Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); };
    for (int arc = 0; arc < 3; ++arc) {
        // Orientation 0 pivots on vertices 1, 3, 5 and orientation 1 on 0, 2, 4. Either way the
        // three arcs use each of the six side midpoints once, so neighbouring hexagons join.
        const int vertex = orientation == 0 ? 2 * arc + 1 : 2 * arc;
        // Adding 5 steps back one side modulo 6 without a negative index: vertex 0 gives side 5.
        const Point start = midpoint((vertex + 5) % 6);  // e(k − 1), then e(k)
        const Point end = midpoint(vertex);
        const Point pivot = vertices[vertex];
        const double from = direction(pivot, start);
        // The inside of the hexagon is the short way round: 120°.
        double sweep = direction(pivot, end) - from;
        // The difference of two atan2 results can lie anywhere within ±2π, so it is brought back
        // into (−π, π]. From 150° to −90° is −240°, which becomes 120°.
        if (sweep > pi)
            sweep -= 2 * pi;
        else if (sweep <= -pi)
            sweep += 2 * pi;
        // A regular hexagon's side equals its circumradius, so half the radius reaches exactly
        // from the pivot to both midpoints.
        addArcSubpath(path, pivot, radius / 2, from, sweep);
    }
}

// An absent filter keeps both orientations; a value other than 0 or 1 matches no tile.
bool keeps(const std::optional<std::int64_t>& filter, int orientation) {
    return !filter || *filter == orientation;
}

// The cast saturates before clamping, so a quotient too large for the integer type still ends at
// the cap. The result is at least 1.
std::int64_t cappedCount(double value, std::int64_t cap) {
    return std::clamp<std::int64_t>(platform::saturatingCast<std::int64_t>(value), 1, cap);
}

}  // namespace

platform::Path TruchetEngine::generatePath(const platform::Rect& rect,
                                           const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || gridSize < 1)
        return {};
    const double width = rect.width;
    const double height = rect.height;
    // Written as !(x > 0) so that NaN is rejected along with zero and negative sizes.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(widthRatio) || !std::isfinite(heightRatio))
        return {};
    // The tile size below is derived from this capped count, so a larger grid size gives 300 tiles
    // over the full width.
    const std::int64_t tilesAcross = std::min(gridSize, kMaxGridSize);
    const double w = std::clamp(widthRatio, 0.05, 1.0);
    const double h = std::clamp(heightRatio, 0.05, 1.0);
    const Point middle = rect.center();

    if (tileType == TruchetTileType::hexagonal) {
        const double radius = width / (static_cast<double>(tilesAcross) * std::sqrt(3.0));
        const double hexWidth = radius * std::sqrt(3.0);
        // W·w / wh is gridSize·w; computed through the radius it can land a hair above a whole number and gain a
        // column, so the product is taken directly, less a rounding allowance.
        const std::int64_t columns =
            cappedCount(std::ceil(static_cast<double>(tilesAcross) * w - 1e-9) + 1, kMaxGridSize + 1);
        // Rows of pointy-top hexagons interlock, so they advance by 1.5 radii, not by the full
        // height of 2.
        const std::int64_t rows = cappedCount(std::ceil(height * h / (1.5 * radius)) + 1, kMaxRows);
        const double x0 = middle.x - hexWidth * static_cast<double>(columns) / 2;
        const double y0 = middle.y - 0.75 * radius * static_cast<double>(rows);
        // Drawn for filtered tiles too, so the two filtered halves of a seed add up to its
        // unfiltered grid.
        const std::vector<std::uint8_t> turns = orientations(seed, columns * rows);
        Path path;
        for (std::int64_t r = 0; r < rows; ++r) {
            if (cancellation.isCancelled())
                return {};
            for (std::int64_t c = 0; c < columns; ++c) {
                const int orientation = turns[static_cast<std::size_t>(r * columns + c)];
                if (!keeps(orientationFilter, orientation))
                    continue;
                // Odd rows move right by half a hexagon to sit in the gaps of the row before; the
                // extra column above allows for this shift.
                const Point center{x0 + hexWidth * static_cast<double>(c) + hexWidth / 2 +
                                       (r % 2 == 1 ? hexWidth / 2 : 0),
                                   y0 + 1.5 * radius * static_cast<double>(r) + radius};
                addHexagonTile(path, orientation, center, radius);
            }
        }
        return path;
    }

    const double s = width / static_cast<double>(tilesAcross);
    // Columns are rounded and rows are rounded up. For a 400 × 310 rectangle with 16 tiles across
    // and full ratios, s is 25, giving 16 columns and 310 / 25 = 12.4, so 13 rows, centred with
    // 7.5 beyond the top and bottom.
    const std::int64_t columns = std::max<std::int64_t>(1, std::llround(w * static_cast<double>(tilesAcross)));
    const std::int64_t rows = cappedCount(std::ceil(height * h / s), kMaxRows);
    const double x0 = middle.x - s * static_cast<double>(columns) / 2;
    const double y0 = middle.y - s * static_cast<double>(rows) / 2;
    const std::int64_t count = columns * rows;
    const std::vector<std::uint8_t> turns = orientations(seed, count);

    const auto buildTiles = [&](std::int64_t first, std::int64_t last, Path& into) {
        for (std::int64_t i = first; i < last; ++i) {
            // Counting from the start of the range makes each non-empty range check before its
            // first tile. A stopped range leaves a partial path, which the final return discards.
            if ((i - first) % 1024 == 0 && cancellation.isCancelled())
                return;
            const int orientation = turns[static_cast<std::size_t>(i)];
            if (keeps(orientationFilter, orientation))
                addSquareTile(into, tileType, orientation, x0 + s * static_cast<double>(i % columns),
                              y0 + s * static_cast<double>(i / columns), s);
        }
    };
    Path path;
    if (count <= kSequentialTileLimit) {
        buildTiles(0, count, path);
    } else {
        const auto chunkCount = static_cast<std::int64_t>(platform::usableProcessorCount());
        // Rounded up so the chunks cover the count: 1001 tiles in 8 chunks give 126 each and 119
        // in the last. With many processors the later chunks may start past the end, hence the min
        // below, which makes them empty.
        const std::int64_t chunkSize = (count + chunkCount - 1) / chunkCount;
        std::vector<Path> chunks(static_cast<std::size_t>(chunkCount));
        platform::TaskPool::shared().forEachIndex(
            platform::TaskPriority::userInitiated, chunks.size(), [&](std::size_t chunk) {
                // Each task writes to its own path and reads the shared orientations, so no lock
                // is needed.
                const auto first = std::min(count, static_cast<std::int64_t>(chunk) * chunkSize);
                buildTiles(first, std::min(count, first + chunkSize), chunks[chunk]);
            });
        // Appending by chunk index, not by completion, restores the sequential tile order.
        for (const Path& chunk : chunks)
            path.addPath(chunk);
    }
    return cancellation.isCancelled() ? Path{} : path;
}

}  // namespace penloom
