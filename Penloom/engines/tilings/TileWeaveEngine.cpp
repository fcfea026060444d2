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

/// What the seed chooses for one tile: the corner or orientation of its bundle and, for a tile of arcs and lines,
/// which of the two it holds and which way its lines run.
struct TileChoice {
    int k = 0;              ///< Corner of the arcs (the first of a loop's two), or orientation of the lines.
    bool lineBundle = false;  ///< arcsAndLines: a bundle of lines instead of arcs with lines from them.
    bool vertical = false;    ///< waves, and the lines from an arc.
};

/// Draws one tile's choice from `generator`, in the order the tile's drawing has always taken them.
TileChoice chooseTile(TileWeaveStyle style, SeededGenerator& generator) {
    switch (style) {
    case TileWeaveStyle::arcs:
        return {.k = generator.nextInt(4)};
    case TileWeaveStyle::lines:
        return {.k = static_cast<int>(generator.next() >> 62)};
    case TileWeaveStyle::waves:
        return {.vertical = generator.nextInt(2) == 1};
    case TileWeaveStyle::arcsAndLines:
        if (generator.next() >> 63 != 0)
            return {.k = 2 * static_cast<int>(generator.next() >> 63), .lineBundle = true};
        return {.k = generator.nextInt(4), .vertical = generator.nextInt(2) == 1};
    case TileWeaveStyle::loops:
        return {.k = generator.nextInt(2)};
    }
    return {};
}

/// The moves and lines that a tile of `strokes` strokes adds for `choice`.
std::size_t elementsOf(TileWeaveStyle style, const TileChoice& choice, std::int64_t strokes) {
    const auto l = static_cast<std::size_t>(strokes);
    constexpr std::size_t kArc = 25;    // a move and 24 steps
    constexpr std::size_t kWave = 49;   // a move and 48 steps
    const auto lines = [&](int orientation) { return orientation % 2 == 1 ? 4 * l + 2 : 2 * l; };
    switch (style) {
    case TileWeaveStyle::arcs:
        return kArc * l;
    case TileWeaveStyle::lines:
        return lines(choice.k);
    case TileWeaveStyle::waves:
        return kWave * l;
    case TileWeaveStyle::arcsAndLines:
        return choice.lineBundle ? lines(choice.k) : kArc * l + 2 * l;
    case TileWeaveStyle::loops:
        return 2 * kArc * l;
    }
    return 0;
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

    // The whole path's room at once: at the caps it holds millions of elements, and growing it by doubling would copy
    // them in one step that no cancellation can interrupt.
    SeededGenerator generator(seed);
    SeededGenerator counting = generator;
    std::size_t elements = 0;
    for (std::int64_t tiles = across * down; tiles > 0; --tiles)
        elements += elementsOf(style, chooseTile(style, counting), strokes);
    Path path;
    path.reserve(elements);
    for (std::int64_t r = 0; r < down; ++r) {
        for (std::int64_t c = 0; c < across; ++c) {
            if (cancellation.isCancelled())
                return path;
            const Tile tile{x0 + s * static_cast<double>(c), y0 + s * static_cast<double>(r), s, strokes,
                            cancellation};
            const auto ownRadius = [&](std::int64_t i) { return tile.t(i); };
            const TileChoice choice = chooseTile(style, generator);
            switch (style) {
            case TileWeaveStyle::arcs:
                addCornerArcs(path, tile, choice.k, [&](std::int64_t i) {
                    return s * static_cast<double>(i) / static_cast<double>(strokes);
                });
                break;
            case TileWeaveStyle::lines:
                addLineBundle(path, tile, choice.k);
                break;
            case TileWeaveStyle::waves:
                addWaves(path, tile, choice.vertical);
                break;
            case TileWeaveStyle::arcsAndLines:
                if (choice.lineBundle) {
                    addLineBundle(path, tile, choice.k);
                } else {
                    addCornerArcs(path, tile, choice.k, ownRadius);
                    addLinesFromArc(path, tile, choice.k, choice.vertical);
                }
                break;
            case TileWeaveStyle::loops:
                addCornerArcs(path, tile, choice.k, ownRadius);
                addCornerArcs(path, tile, choice.k + 2, ownRadius);
                break;
            }
        }
    }
    return path;
}

}  // namespace penloom
