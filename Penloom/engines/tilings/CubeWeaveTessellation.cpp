#include "Penloom/engines/tilings/CubeWeaveTessellation.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/tilings/TilingLattice.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace penloom::CubeWeaveTessellation {
namespace {

using platform::Point;
using Segment = std::pair<Point, Point>;
using Quad = std::array<Point, 4>;

constexpr std::array<Point, 6> kUnitHexagon{{{0, -0.4330127018922193},
                                             {0.375, -0.21650635094610965},
                                             {0.375, 0.21650635094610965},
                                             {0, 0.4330127018922193},
                                             {-0.375, 0.21650635094610965},
                                             {-0.375, -0.21650635094610965}}};
constexpr std::array<int, 6> kCornerOrder{0, 2, 4, 1, 3, 5};
/// The pieces of a cell.
constexpr std::size_t kPiecesPerCell = 15;
/// The pieces' boxes that can meet: every corner of a cell's pieces lies within 0.52 tiles of the cell's centre, so
/// that the boxes of two cells' pieces, turned any way, meet only for centres less than 2 × √2 × 0.52 ≈ 1.47 tiles
/// apart. Cells two columns apart are 1.5 tiles apart, and so are the nearest cells two rows apart and the cells of
/// the neighbouring columns in the row before a cell that stands lower than its neighbours: a piece meets only pieces
/// of its own and the neighbouring columns in its own row and in the row before, and there only its own column's
/// below a cell that stands lower.
constexpr std::size_t kNeighbourColumns = 1;
/// The fewest pieces drawn by one task, and how often a task looks for a cancel.
constexpr std::size_t kLeastCubeWeavePiecesPerRun = 64;

/// The number of cells across and down that cover the rectangle.
std::pair<std::int64_t, std::int64_t> cellsOf(const platform::Rect& rect, double t) {
    return {tiling::cellCount(std::abs(rect.width) / (0.75 * t)) + 4,
            tiling::cellCount(std::abs(rect.height) / (0.8660254037844386 * t)) + 4};
}

/// Calls `emit(vertices, drawsOuterCap)` for each piece of row `r`, in column order.
template <class Emit>
void layOutRow(const platform::Rect& rect, double t, std::int64_t cols, std::int64_t rows, std::int64_t r,
               Emit&& emit) {
    const double o = 2 * 0.4330127018922193 * double(r - rows / 2);
    for (std::int64_t c = 0; c < cols; ++c) {
        const std::int64_t q = c - cols / 2;
        const Point C{rect.midX() + 0.75 * t * double(q), rect.midY() + t * (o + (q % 2 != 0 ? 0 : 0.4330127018922193))};
        std::array<Point, 6> h;
        for (int k = 0; k < 6; ++k)
            h[k] = C + 1.2 * t * kUnitHexagon[k];
        for (int index = 0; index < 6; ++index) {
            const int k = kCornerOrder[index];
            const Point P = h[k], A = h[(k + 5) % 6], B = h[(k + 1) % 6];
            const Point Z = C + 0.2 * (P - C);
            emit(Quad{P + 0.3 * (A - P), P, Z, Z + 0.3 * (A - C)}, false);
            emit(Quad{P, P + 0.3 * (B - P), Z + 0.3 * (B - C), Z}, false);
            if (k == 4) {
                std::array<Point, 6> g;
                for (int j = 0; j < 6; ++j)
                    g[j] = C + 0.7 * (h[j] - C);
                emit(Quad{g[1], g[2], g[3], C}, true);
                emit(Quad{g[3], g[4], g[5], C}, true);
                emit(Quad{g[5], g[0], g[1], C}, true);
            }
        }
    }
}

template <class Polygon>
bool isOnBoundary(Point m, const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Point ab = b - a;
        const double lengthSquared = dot(ab, ab);
        const double s = lengthSquared > 0 ? std::clamp(dot(m - a, ab) / lengthSquared, 0.0, 1.0) : 0;
        const Point nearest = a + s * ab;
        if (dot(m - nearest, m - nearest) < 1e-6)
            return true;
    }
    return false;
}

template <class Polygon>
bool isInside(Point m, const Polygon& polygon) {
    bool inside = false;
    Point prev = polygon.back();
    for (const Point cur : polygon) {
        if ((m.y < cur.y) != (m.y < prev.y) && m.x < cur.x + (m.y - cur.y) * (prev.x - cur.x) / (prev.y - cur.y))
            inside = !inside;
        prev = cur;
    }
    return inside;
}

/// The part of the segment inside the rectangle (Liang–Barsky), or none.
std::optional<Segment> clipSegment(Segment segment, const platform::Rect& rect) {
    const Point d = segment.second - segment.first;
    double t0 = 0, t1 = 1;
    const std::array<std::pair<double, double>, 4> sides{{{-d.x, segment.first.x - rect.minX()},
                                                          {d.x, rect.maxX() - segment.first.x},
                                                          {-d.y, segment.first.y - rect.minY()},
                                                          {d.y, rect.maxY() - segment.first.y}}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return std::nullopt;
    }
    return Segment{segment.first + t0 * d, segment.first + t1 * d};
}

/// `visibleParts`, appended to `parts`.
template <class Polygon>
void appendVisibleParts(Point p0, Point p1, const Polygon& polygon, std::vector<Segment>& parts) {
    const Point d = p1 - p0;
    // The ends and the crossings, in a buffer on the stack for the pieces' four edges. The crossings lie between 0
    // and 1 and are never NaN: 1 is put last once they are in, and the few of a piece are sorted by insertion.
    std::array<double, 8> stack{};
    std::vector<double> heap;
    const bool small = polygon.size() + 2 <= stack.size();
    if (!small)
        heap.resize(polygon.size() + 2);
    double* const ts = small ? stack.data() : heap.data();
    ts[0] = 0;
    std::size_t count = 1;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], e = polygon[(i + 1) % polygon.size()] - a;
        const double den = d.x * e.y - d.y * e.x;
        if (std::abs(den) < 1e-12)
            continue;
        const double t = ((a.x - p0.x) * e.y - (a.y - p0.y) * e.x) / den;
        const double u = (d.y * (a.x - p0.x) - d.x * (a.y - p0.y)) / den;
        if (t > 1e-9 && t < 0.999999999 && u >= -1e-9 && u <= 1.000000001) {
            std::size_t j = count++;
            for (; ts[j - 1] > t; --j)
                ts[j] = ts[j - 1];
            ts[j] = t;
        }
    }
    ts[count++] = 1;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const double ta = ts[k], tb = ts[k + 1];
        if (!(tb - ta >= 1e-9))
            continue;
        const Point m = p0 + d * ((ta + tb) / 2);
        if (polygon.size() >= 3 && isInside(m, polygon) && !isOnBoundary(m, polygon))
            continue;
        parts.emplace_back(p0 + d * ta, p0 + d * tb);
    }
}

/// A piece turned into place, with its box and what decides quickly how it hides a segment.
struct Occluder {
    Quad polygon;
    double minX, maxX, minY, maxY;
    /// The lengths of the edges, and +1 or −1 for a convex piece that turns to the left or right; 0 when it is not
    /// clearly convex.
    std::array<double, 4> edgeLengths;
    double turn;
    /// Whether the piece is large beside its coordinates, far beyond their rounding.
    bool roomy;
    /// The size of its box and of its coordinates, which bound the rounding of what is measured against it.
    double size, magnitude;
    bool drawsOuterCap;
};

Occluder occluderOf(const Quad& polygon, bool drawsOuterCap) {
    Occluder o{polygon, polygon[0].x, polygon[0].x, polygon[0].y, polygon[0].y, {}, 0, false, 0, 0, drawsOuterCap};
    for (const Point v : polygon) {
        o.minX = std::min(o.minX, v.x), o.maxX = std::max(o.maxX, v.x);
        o.minY = std::min(o.minY, v.y), o.maxY = std::max(o.maxY, v.y);
    }
    int left = 0, right = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point e = polygon[(i + 1) % 4] - polygon[i], f = polygon[(i + 2) % 4] - polygon[(i + 1) % 4];
        o.edgeLengths[i] = std::sqrt(dot(e, e));
        const double bend = cross(e, f);
        const double clear = 1e-6 * std::sqrt(dot(e, e) * dot(f, f));
        left += bend > clear ? 1 : 0;
        right += bend < -clear ? 1 : 0;
    }
    o.turn = left == 4 ? 1 : right == 4 ? -1 : 0;
    o.size = (o.maxX - o.minX) + (o.maxY - o.minY);
    o.magnitude = std::max({std::abs(o.minX), std::abs(o.maxX), std::abs(o.minY), std::abs(o.maxY)});
    o.roomy = o.size > 1e-6 * o.magnitude;
    return o;
}

/// Whether `visibleParts` keeps the segment whole, told without looking for crossings:
/// - The piece lies on one side of the line through the segment, so far from it that no crossing is found: far
///   beyond the rounding of the crossings and their tolerance of 1e-9 of an edge. The piece's box meets the segment's,
///   so that the box's size bounds its edges and its distance from `from`.
/// - It does so but for corners that are the segment's own ends: an edge from or to `from` crosses at t = 0 exactly,
///   one from `to` at t = 1 exactly, one along the segment is parallel to it exactly, and one to `to` crosses at 1 to
///   within far less than the tolerance, as its other corner keeps well clear of the line. The middle lies outside or
///   on the boundary.
/// - The piece is convex, no corner comes near the line, and both ends of the segment lie well outside one edge:
///   every crossing of the line with an edge line is well-conditioned and lies well away from the segment or from the
///   edge, and the middle lies well outside.
bool keepsWhole(Point from, Point to, const Occluder& occluder) {
    const Point d = to - from;
    const double length = std::abs(d.x) + std::abs(d.y);
    const double reach = length + (occluder.maxX - occluder.minX) + (occluder.maxY - occluder.minY);
    const double margin = 1e-6 * length * reach;
    std::array<double, 4> sides;
    bool above = false, below = false, near = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point v = occluder.polygon[i];
        const double side = d.x * (v.y - from.y) - d.y * (v.x - from.x);
        sides[i] = side;
        if (side > margin)
            above = true;
        else if (side < -margin)
            below = true;
        else
            near = true;
    }
    if (!near) {
        if (above != below)
            return true;
        if (occluder.turn == 0 || !occluder.roomy)
            return false;
        const double clearance = 1e-6 * reach;
        for (std::size_t i = 0; i < 4; ++i) {
            const Point a = occluder.polygon[i], e = occluder.polygon[(i + 1) % 4] - a;
            const double least = clearance * occluder.edgeLengths[i];
            if (occluder.turn * cross(e, from - a) < -least && occluder.turn * cross(e, to - a) < -least)
                return true;
        }
        return false;
    }
    const double wideMargin = 1e-4 * length * reach;
    bool touches = false;
    above = below = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point v = occluder.polygon[i];
        if (v == from || v == to)
            touches = true;
        else if (sides[i] > wideMargin)
            above = true;
        else if (sides[i] < -wideMargin)
            below = true;
        else
            return false;
    }
    return touches && above != below;
}

/// Whether every point of the segment, as rounded on the way, lies so far outside the rectangle that its cut keeps
/// nothing of it.
bool isOutside(Point a, Point b, const platform::Rect& rect) {
    const double margin = 1e-9 * (std::abs(a.x) + std::abs(a.y) + std::abs(b.x) + std::abs(b.y) + std::abs(rect.minX()) +
                                  std::abs(rect.maxX()) + std::abs(rect.minY()) + std::abs(rect.maxY()));
    return std::max(a.x, b.x) < rect.minX() - margin || std::min(a.x, b.x) > rect.maxX() + margin ||
           std::max(a.y, b.y) < rect.minY() - margin || std::min(a.y, b.y) > rect.maxY() + margin;
}

/// A piece's box, apart from the rest so that many are looked through quickly.
struct Box {
    double minX, maxX, minY, maxY;
};

/// Whether the box meets the one given; without branches, as the answer is hard to foretell.
bool meets(const Box& o, double minX, double maxX, double minY, double maxY) {
    return !((maxX < o.minX) | (o.maxX < minX) | (maxY < o.minY) | (o.maxY < minY));
}

}  // namespace

std::vector<Segment> visibleParts(Point p0, Point p1, const TilePolygon& polygon) {
    std::vector<Segment> parts;
    appendVisibleParts(p0, p1, polygon, parts);
    return parts;
}

std::vector<std::vector<Piece>> pieces(const platform::Rect& rect, double t) {
    const auto [cols, rows] = cellsOf(rect, t);
    std::vector<std::vector<Piece>> result;
    result.reserve(static_cast<std::size_t>(rows));
    for (std::int64_t r = 0; r < rows; ++r) {
        std::vector<Piece> row;
        layOutRow(rect, t, cols, rows, r, [&](const Quad& vertices, bool drawsOuterCap) {
            row.push_back({TilePolygon(vertices.begin(), vertices.end()), drawsOuterCap});
        });
        result.push_back(std::move(row));
    }
    return result;
}

platform::Path path(const platform::Rect& rect, const platform::Rect& area, double t, double rotation,
                    const platform::CancellationToken& cancellation) {
    platform::Path path;
    if (!(t > 0) || !(rect.width > 0) || !(rect.height > 0))
        return path;
    const Point centre = rect.center();
    const double cosine = std::cos(rotation), sine = std::sin(rotation);
    const auto [cols, rows] = cellsOf(area, t);
    const auto rowCount = static_cast<std::size_t>(rows);
    const std::size_t rowLength = static_cast<std::size_t>(cols) * kPiecesPerCell;
    // Every piece turned, row by row, laid out side by side.
    const std::unique_ptr<Occluder[]> occluders(new Occluder[rowCount * rowLength]);
    const std::unique_ptr<Box[]> boxes(new Box[rowCount * rowLength]);
    std::vector<char> finite(rowCount, 1);
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, rowCount, [&](std::size_t row) {
        std::size_t id = row * rowLength;
        layOutRow(area, t, cols, rows, std::int64_t(row), [&](const Quad& piece, bool drawsOuterCap) {
            Quad turned;
            for (std::size_t i = 0; i < 4; ++i) {
                const Point v = piece[i];
                turned[i] = {centre.x + cosine * (v.x - centre.x) - sine * (v.y - centre.y),
                             centre.y + sine * (v.x - centre.x) + cosine * (v.y - centre.y)};
                finite[row] &= turned[i].isFinite() ? 1 : 0;
            }
            occluders[id] = occluderOf(turned, drawsOuterCap);
            boxes[id] = {occluders[id].minX, occluders[id].maxX, occluders[id].minY, occluders[id].maxY};
            ++id;
        });
    });
    // A piece meets only the pieces of the neighbouring columns, unless rounding could blur the cells: then every
    // earlier piece of the rows is looked at.
    const double extent = std::max({std::abs(area.minX()), std::abs(area.maxX()), std::abs(area.minY()),
                                    std::abs(area.maxY()), std::abs(rect.minX()), std::abs(rect.maxX()),
                                    std::abs(rect.minY()), std::abs(rect.maxY())});
    const bool byColumns = std::ranges::all_of(finite, [](char f) { return f != 0; }) && t > 1e-6 * extent;
    // What a piece shows depends only on the pieces laid out above, so runs of pieces are drawn side by side, each
    // into a path of its own, and joined in order; runs much shorter than a row keep the threads busy to the end.
    const ChunkedRange runs = ChunkedRange::of(rowCount * rowLength, kLeastCubeWeavePiecesPerRun);
    std::vector<platform::Path> runPaths(runs.chunks);
    std::vector<char> drawn(runs.chunks, 0);
    runs.forEach([&](std::size_t run, std::size_t first, std::size_t last) {
        std::vector<std::size_t> candidates;
        std::vector<Segment> segments, next;
        platform::Path runPath;  // built apart, as neighbouring runs' paths share cache lines
        for (std::size_t id = first; id < last; ++id) {
            if ((id - first) % kLeastCubeWeavePiecesPerRun == 0 && cancellation.isCancelled())
                return;
            const std::size_t row = id / rowLength;
            const std::size_t rowStart = row * rowLength;
            // A piece is covered by the earlier pieces of its row and of the two rows before.
            const std::size_t firstRow = row >= 2 ? row - 2 : 0;
            const Occluder& piece = occluders[id];
            // The earlier pieces that can meet it, in order: those of the neighbouring columns whose boxes meet its
            // box. A piece that is not finite has a box that says nothing; it is looked at against every one.
            candidates.clear();
            if (byColumns) {
                if (isOutside({piece.minX, piece.minY}, {piece.maxX, piece.maxY}, rect))
                    continue;
                const std::size_t column = (id - rowStart) / kPiecesPerCell;
                // The cells of even q stand lower by half a row (see `layOutRow`).
                const bool standsLower = (std::int64_t(column) - cols / 2) % 2 == 0;
                for (std::size_t other = row >= 1 ? row - 1 : row; other <= row; ++other) {
                    const std::size_t reach = other < row && standsLower ? 0 : kNeighbourColumns;
                    const std::size_t low = column > reach ? column - reach : 0;
                    const std::size_t high = std::min(std::size_t(cols), column + reach + 1);
                    const std::size_t end = std::min(id, other * rowLength + high * kPiecesPerCell);
                    for (std::size_t j = other * rowLength + low * kPiecesPerCell; j < end; ++j)
                        if (meets(boxes[j], piece.minX, piece.maxX, piece.minY, piece.maxY))
                            candidates.push_back(j);
                }
            } else {
                for (std::size_t j = firstRow * rowLength; j < id; ++j)
                    candidates.push_back(j);
            }
            for (std::size_t k = piece.drawsOuterCap ? 0 : 1; k < 4; ++k) {
                const Point a = piece.polygon[k], b = piece.polygon[(k + 1) % 4];
                if (isOutside(a, b, rect))
                    continue;
                segments.assign({{a, b}});
                const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
                const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
                for (const std::size_t other : candidates) {
                    if (!meets(boxes[other], minX, maxX, minY, maxY))
                        continue;
                    const Occluder& occluder = occluders[other];
                    next.clear();
                    for (const auto& [from, to] : segments) {
                        if (keepsWhole(from, to, occluder)) {
                            const Point d = to - from;
                            next.emplace_back(from + d * 0.0, from + d * 1.0);
                        } else {
                            appendVisibleParts(from, to, occluder.polygon, next);
                        }
                    }
                    std::swap(segments, next);
                    if (segments.empty())
                        break;
                }
                for (const Segment& segment : segments)
                    if (const auto inside = clipSegment(segment, rect)) {
                        runPath.moveTo(inside->first);
                        runPath.lineTo(inside->second);
                    }
            }
        }
        runPaths[run] = std::move(runPath);
        drawn[run] = 1;
    });
    // Once cancelled, the runs drawn before the first that was not.
    std::size_t elements = 0;
    for (std::size_t run = 0; run < runs.chunks && drawn[run]; ++run)
        elements += runPaths[run].elementCount();
    path.reserve(elements);
    for (std::size_t run = 0; run < runs.chunks && drawn[run]; ++run)
        path.addPath(runPaths[run]);
    return path;
}

}  // namespace penloom::CubeWeaveTessellation
