#include "Penloom/engines/tilings/TileWeaveEngine.h"

#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using std::numbers::pi;

/// One tile's square and the bundle's stroke count.
struct Tile {
    double minX;
    double minY;
    double s;
    std::int64_t strokes;
    const platform::CancellationToken& cancellation;

    /// Whether to stop before stroke i: the token is polled every 64 strokes, as a tile may hold 200,000.
    [[nodiscard]] bool stopsAt(std::int64_t i) const { return i % 64 == 0 && cancellation.isCancelled(); }

    [[nodiscard]] double maxX() const { return minX + s; }
    [[nodiscard]] double maxY() const { return minY + s; }
    /// The offset of stroke i (1…L) from the tile's near side.
    [[nodiscard]] double t(std::int64_t i) const {
        return s * static_cast<double>(i) / static_cast<double>(strokes + 1);
    }
    [[nodiscard]] Point corner(int k) const {
        const std::array<Point, 4> corners{Point{minX, minY}, Point{maxX(), minY}, Point{maxX(), maxY()},
                                           Point{minX, maxY()}};
        return corners[static_cast<std::size_t>(k)];
    }
};

void addSegment(Path& path, Point from, Point to) {
    path.moveTo(from);
    path.lineTo(to);
}

/// Quarter arcs about corner `k`, each a polyline of 24 steps, with radius `radius(i)` for i = 1…L.
template <typename Radius>
void addCornerArcs(Path& path, const Tile& tile, int k, Radius radius) {
    constexpr int kSteps = 24;
    const Point corner = tile.corner(k);
    const double a0 = k * pi / 2;
    for (std::int64_t i = 1; i <= tile.strokes && !tile.stopsAt(i); ++i) {
        const double rho = radius(i);
        path.moveTo(corner + rho * Point{std::cos(a0), std::sin(a0)});
        for (int j = 1; j <= kSteps; ++j) {
            const double a = a0 + j * pi / 48;
            path.lineTo(corner + rho * Point{std::cos(a), std::sin(a)});
        }
    }
}

void addLineBundle(Path& path, const Tile& tile, int orientation) {
    const double minX = tile.minX;
    const double minY = tile.minY;
    const double maxX = tile.maxX();
    const double maxY = tile.maxY();
    if (orientation == 1)
        addSegment(path, {minX, minY}, {maxX, maxY});
    else if (orientation == 3)
        addSegment(path, {maxX, minY}, {minX, maxY});
    for (std::int64_t i = 1; i <= tile.strokes && !tile.stopsAt(i); ++i) {
        const double t = tile.t(i);
        switch (orientation) {
        case 0:
            addSegment(path, {minX, minY + t}, {maxX, minY + t});
            break;
        case 1:
            addSegment(path, {minX, minY + t}, {maxX - t, maxY});
            addSegment(path, {minX + t, minY}, {maxX, maxY - t});
            break;
        case 2:
            addSegment(path, {minX + t, minY}, {minX + t, maxY});
            break;
        default:
            addSegment(path, {maxX, minY + t}, {minX + t, maxY});
            addSegment(path, {maxX - t, minY}, {minX, maxY - t});
            break;
        }
    }
}

void addWaves(Path& path, const Tile& tile, bool vertical) {
    constexpr int kSteps = 48;
    const double amplitude = 0.45 * tile.s / static_cast<double>(tile.strokes + 1);
    for (std::int64_t i = 1; i <= tile.strokes && !tile.stopsAt(i); ++i) {
        const double t = tile.t(i);
        for (int j = 0; j <= kSteps; ++j) {
            const double u = static_cast<double>(j) / kSteps;
            const double w = amplitude * std::sin(4 * pi * u);
            const Point p = vertical ? Point{tile.minX + t + w, tile.minY + tile.s * u}
                                     : Point{tile.minX + tile.s * u, tile.minY + t + w};
            j == 0 ? path.moveTo(p) : path.lineTo(p);
        }
    }
}

/// Lines parallel to a side, from the circle of the largest arc about corner `k` to the edge opposite the corner.
void addLinesFromArc(Path& path, const Tile& tile, int k, bool vertical) {
    const Point corner = tile.corner(k);
    const Point centre{tile.minX + tile.s / 2, tile.minY + tile.s / 2};
    // A centre coordinate below the corner's puts the corner on the maximum side.
    const bool cornerAtMaxX = centre.x < corner.x;
    const bool cornerAtMaxY = centre.y < corner.y;
    const double radius = tile.s * static_cast<double>(tile.strokes) / static_cast<double>(tile.strokes + 1);
    for (std::int64_t i = 1; i <= tile.strokes && !tile.stopsAt(i); ++i) {
        const double t = tile.t(i);
        if (vertical) {
            const double x = tile.minX + t;
            const double e = cornerAtMaxX ? tile.s - t : t;
            const double h = std::sqrt(std::max(0.0, radius * radius - e * e));
            if (cornerAtMaxY)
                addSegment(path, {x, corner.y - h}, {x, tile.minY});
            else
                addSegment(path, {x, corner.y + h}, {x, tile.maxY()});
        } else {
            const double y = tile.minY + t;
            const double e = cornerAtMaxY ? tile.s - t : t;
            const double h = std::sqrt(std::max(0.0, radius * radius - e * e));
            if (cornerAtMaxX)
                addSegment(path, {corner.x - h, y}, {tile.minX, y});
            else
                addSegment(path, {corner.x + h, y}, {tile.maxX(), y});
        }
    }
}

}  // namespace

platform::Path TileWeaveEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || columns < 1 || rows < 1 || lineCount < 1)
        return {};
    if (!(rect.width > 0) || !(rect.height > 0) || !std::isfinite(rect.width) || !std::isfinite(rect.height))
        return {};
    const std::int64_t across = std::min(columns, kMaxTilesPerSide);
    const std::int64_t down = std::min(rows, kMaxTilesPerSide);
    const std::int64_t strokes = std::clamp<std::int64_t>(kMaxStrokes / (across * down), 1, lineCount);
    const double s = std::min(rect.width / static_cast<double>(across), rect.height / static_cast<double>(down));
    const double x0 = rect.center().x - s * static_cast<double>(across) / 2;
    const double y0 = rect.center().y - s * static_cast<double>(down) / 2;

    SeededGenerator generator(seed);
    Path path;
    for (std::int64_t r = 0; r < down; ++r) {
        for (std::int64_t c = 0; c < across; ++c) {
            if (cancellation.isCancelled())
                return path;
            const Tile tile{x0 + s * static_cast<double>(c), y0 + s * static_cast<double>(r), s, strokes,
                            cancellation};
            const auto ownRadius = [&](std::int64_t i) { return tile.t(i); };
            switch (style) {
            case TileWeaveStyle::arcs: {
                const int k = generator.nextInt(4);
                addCornerArcs(path, tile, k, [&](std::int64_t i) {
                    return s * static_cast<double>(i) / static_cast<double>(strokes);
                });
                break;
            }
            case TileWeaveStyle::lines:
                addLineBundle(path, tile, static_cast<int>(generator.next() >> 62));
                break;
            case TileWeaveStyle::waves:
                addWaves(path, tile, generator.nextInt(2) == 1);
                break;
            case TileWeaveStyle::arcsAndLines:
                if (generator.next() >> 63 != 0) {
                    addLineBundle(path, tile, 2 * static_cast<int>(generator.next() >> 63));
                } else {
                    const int k = generator.nextInt(4);
                    addCornerArcs(path, tile, k, ownRadius);
                    addLinesFromArc(path, tile, k, generator.nextInt(2) == 1);
                }
                break;
            case TileWeaveStyle::loops: {
                const int d = generator.nextInt(2);
                addCornerArcs(path, tile, d, ownRadius);
                addCornerArcs(path, tile, d + 2, ownRadius);
                break;
            }
            }
        }
    }
    return path;
}

}  // namespace penloom
