#include "Penloom/engines/tilings/CubeWeaveTessellation.h"

#include "Penloom/engines/tilings/TilingLattice.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace penloom::CubeWeaveTessellation {
namespace {

using platform::Point;
using Segment = std::pair<Point, Point>;

constexpr std::array<Point, 6> kUnitHexagon{{{0, -0.4330127018922193},
                                             {0.375, -0.21650635094610965},
                                             {0.375, 0.21650635094610965},
                                             {0, 0.4330127018922193},
                                             {-0.375, 0.21650635094610965},
                                             {-0.375, -0.21650635094610965}}};
constexpr std::array<int, 6> kCornerOrder{0, 2, 4, 1, 3, 5};

struct Occluder {
    TilePolygon polygon;
    double minX, maxX, minY, maxY;
};

bool isOnBoundary(Point m, const TilePolygon& polygon) {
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

bool isInside(Point m, const TilePolygon& polygon) {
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
void appendVisibleParts(Point p0, Point p1, const TilePolygon& polygon, std::vector<Segment>& parts) {
    const Point d = p1 - p0;
    // The crossings, in a buffer on the stack for the pieces' four edges.
    std::array<double, 8> stack{};
    std::vector<double> heap;
    const bool small = polygon.size() + 2 <= stack.size();
    if (!small)
        heap.reserve(polygon.size() + 2);
    std::size_t count = 0;
    const auto add = [&](double t) {
        if (small)
            stack[count] = t;
        else
            heap.push_back(t);
        ++count;
    };
    add(0);
    add(1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], e = polygon[(i + 1) % polygon.size()] - a;
        const double den = d.x * e.y - d.y * e.x;
        if (std::abs(den) < 1e-12)
            continue;
        const double t = ((a.x - p0.x) * e.y - (a.y - p0.y) * e.x) / den;
        const double u = (d.y * (a.x - p0.x) - d.x * (a.y - p0.y)) / den;
        if (t > 1e-9 && t < 0.999999999 && u >= -1e-9 && u <= 1.000000001)
            add(t);
    }
    double* const ts = small ? stack.data() : heap.data();
    std::sort(ts, ts + count);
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

/// Whether the polygon lies on one side of the line through the segment, so far from it that `visibleParts` finds no
/// crossing and keeps the segment whole: far beyond the rounding of its crossings and its tolerance of 1e-9 of an
/// edge. The polygon's box meets the segment's, so the box's size bounds its edges and its distance from `from`.
bool isClearOf(Point from, Point to, const Occluder& occluder) {
    const Point d = to - from;
    const double length = std::abs(d.x) + std::abs(d.y);
    const double reach = length + (occluder.maxX - occluder.minX) + (occluder.maxY - occluder.minY);
    const double margin = 1e-6 * length * reach;
    bool above = false, below = false;
    for (const Point v : occluder.polygon) {
        const double side = d.x * (v.y - from.y) - d.y * (v.x - from.x);
        if (side > margin)
            above = true;
        else if (side < -margin)
            below = true;
        else
            return false;
    }
    return above != below;
}

/// The pieces by the cells of a square grid that their bounding boxes cover, so that the pieces whose box meets a
/// segment's are found among few. A box that is not finite is listed for every query.
class OccluderGrid {
public:
    OccluderGrid(const std::vector<Occluder>& occluders, double cellSize) {
        double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Occluder& occluder : occluders) {
            if (!isFinite(occluder.minX, occluder.maxX, occluder.minY, occluder.maxY))
                continue;
            minX = std::min(minX, occluder.minX);
            maxX = std::max(maxX, occluder.maxX);
            minY = std::min(minY, occluder.minY);
            maxY = std::max(maxY, occluder.maxY);
        }
        originX_ = minX;
        originY_ = minY;
        cellSize_ = cellSize;
        const auto count = [&](double extent) {
            const double cells = std::floor(extent / cellSize) + 1;
            return cells >= 1 && cells <= 4096 ? std::size_t(cells) : std::size_t(1);
        };
        columns_ = minX <= maxX ? count(maxX - minX) : 1;
        rows_ = minY <= maxY ? count(maxY - minY) : 1;
        cells_.resize(columns_ * rows_);
        for (std::size_t id = 0; id < occluders.size(); ++id) {
            const Occluder& o = occluders[id];
            if (!isFinite(o.minX, o.maxX, o.minY, o.maxY)) {
                everywhere_.push_back(id);
                continue;
            }
            for (std::size_t row = rowOf(o.minY); row <= rowOf(o.maxY); ++row)
                for (std::size_t column = columnOf(o.minX); column <= columnOf(o.maxX); ++column)
                    cells_[row * columns_ + column].push_back(id);
        }
    }

    /// The pieces from `first` up to `end` (excluded) whose cells meet the box, ascending; every one of them for a
    /// box that is not finite.
    void candidates(double minX, double maxX, double minY, double maxY, std::size_t first, std::size_t end,
                    std::vector<std::size_t>& result) const {
        result.clear();
        if (!isFinite(minX, maxX, minY, maxY)) {
            for (std::size_t id = first; id < end; ++id)
                result.push_back(id);
            return;
        }
        const std::size_t minColumn = columnOf(minX), maxColumn = columnOf(maxX);
        const std::size_t minRow = rowOf(minY), maxRow = rowOf(maxY);
        if (everywhere_.empty() && minColumn == maxColumn && minRow == maxRow) {
            const std::vector<std::size_t>& ids = cells_[minRow * columns_ + minColumn];
            for (auto it = std::ranges::lower_bound(ids, first); it != ids.end() && *it < end; ++it)
                result.push_back(*it);
            return;
        }
        const auto take = [&](const std::vector<std::size_t>& ids) {
            for (auto it = std::ranges::lower_bound(ids, first); it != ids.end() && *it < end; ++it)
                result.push_back(*it);
        };
        take(everywhere_);
        for (std::size_t row = minRow; row <= maxRow; ++row)
            for (std::size_t column = minColumn; column <= maxColumn; ++column)
                take(cells_[row * columns_ + column]);
        std::ranges::sort(result);
        result.erase(std::unique(result.begin(), result.end()), result.end());
    }

private:
    static bool isFinite(double minX, double maxX, double minY, double maxY) noexcept {
        return std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY);
    }
    [[nodiscard]] std::size_t cellOf(double offset, std::size_t count) const noexcept {
        const double cell = std::floor(offset / cellSize_);
        return cell > 0 ? std::size_t(std::min(cell, double(count - 1))) : 0;
    }
    [[nodiscard]] std::size_t columnOf(double x) const noexcept { return cellOf(x - originX_, columns_); }
    [[nodiscard]] std::size_t rowOf(double y) const noexcept { return cellOf(y - originY_, rows_); }

    double originX_ = 0, originY_ = 0, cellSize_ = 1;
    std::size_t columns_ = 1, rows_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<std::size_t> everywhere_;
};

}  // namespace

std::vector<Segment> visibleParts(Point p0, Point p1, const TilePolygon& polygon) {
    std::vector<Segment> parts;
    appendVisibleParts(p0, p1, polygon, parts);
    return parts;
}

std::vector<std::vector<Piece>> pieces(const platform::Rect& rect, double t) {
    const std::int64_t cols = tiling::cellCount(std::abs(rect.width) / (0.75 * t)) + 4;
    const std::int64_t rows = tiling::cellCount(std::abs(rect.height) / (0.8660254037844386 * t)) + 4;
    std::vector<std::vector<Piece>> result;
    result.reserve(static_cast<std::size_t>(rows));
    for (std::int64_t r = 0; r < rows; ++r) {
        const double o = 2 * 0.4330127018922193 * double(r - rows / 2);
        std::vector<Piece> row;
        for (std::int64_t c = 0; c < cols; ++c) {
            const std::int64_t q = c - cols / 2;
            const Point C{rect.midX() + 0.75 * t * double(q),
                          rect.midY() + t * (o + (q % 2 != 0 ? 0 : 0.4330127018922193))};
            std::array<Point, 6> h;
            for (int k = 0; k < 6; ++k)
                h[k] = C + 1.2 * t * kUnitHexagon[k];
            for (int index = 0; index < 6; ++index) {
                const int k = kCornerOrder[index];
                const Point P = h[k], A = h[(k + 5) % 6], B = h[(k + 1) % 6];
                const Point Z = C + 0.2 * (P - C);
                row.push_back({{P + 0.3 * (A - P), P, Z, Z + 0.3 * (A - C)}, false});
                row.push_back({{P, P + 0.3 * (B - P), Z + 0.3 * (B - C), Z}, false});
                if (k == 4) {
                    std::array<Point, 6> g;
                    for (int j = 0; j < 6; ++j)
                        g[j] = C + 0.7 * (h[j] - C);
                    row.push_back({{g[1], g[2], g[3], C}, true});
                    row.push_back({{g[3], g[4], g[5], C}, true});
                    row.push_back({{g[5], g[0], g[1], C}, true});
                }
            }
        }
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
    // Every piece turned, with the first piece of each row.
    std::vector<Occluder> occluders;
    std::vector<bool> drawsOuterCap;
    std::vector<std::size_t> rowStarts;
    for (const std::vector<Piece>& row : pieces(area, t)) {
        rowStarts.push_back(occluders.size());
        for (const Piece& piece : row) {
            if (piece.vertices.size() < 3)
                continue;
            TilePolygon turned;
            turned.reserve(piece.vertices.size());
            for (const Point v : piece.vertices)
                turned.push_back({centre.x + cosine * (v.x - centre.x) - sine * (v.y - centre.y),
                                  centre.y + sine * (v.x - centre.x) + cosine * (v.y - centre.y)});
            const auto [lowX, highX] = std::ranges::minmax(turned, {}, &Point::x);
            const auto [lowY, highY] = std::ranges::minmax(turned, {}, &Point::y);
            occluders.push_back({std::move(turned), lowX.x, highX.x, lowY.y, highY.y});
            drawsOuterCap.push_back(piece.drawsOuterCap);
        }
    }
    const OccluderGrid grid(occluders, t);
    // The rows are independent of each other, so they are drawn side by side and joined in order.
    std::vector<platform::Path> rowPaths(rowStarts.size());
    std::vector<char> drawn(rowStarts.size(), 0);
    platform::TaskPool::shared().forEachIndex(
        platform::TaskPriority::userInitiated, rowStarts.size(), [&](std::size_t row) {
            if (cancellation.isCancelled())
                return;
            std::vector<std::size_t> candidates;
            std::vector<Segment> segments, next;
            platform::Path rowPath;  // built apart, as neighbouring rows' paths share cache lines
            const std::size_t end = row + 1 < rowStarts.size() ? rowStarts[row + 1] : occluders.size();
            // A piece is covered by the earlier pieces of its row and of the two rows before.
            const std::size_t windowStart = rowStarts[row >= 2 ? row - 2 : 0];
            for (std::size_t id = rowStarts[row]; id < end; ++id) {
                const TilePolygon& turned = occluders[id].polygon;
                const std::size_t n = turned.size();
                for (std::size_t k = drawsOuterCap[id] ? 0 : 1; k < n; ++k) {
                    const Point a = turned[k], b = turned[(k + 1) % n];
                    segments.assign({{a, b}});
                    const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
                    const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
                    grid.candidates(minX, maxX, minY, maxY, windowStart, id, candidates);
                    for (const std::size_t other : candidates) {
                        const Occluder& occluder = occluders[other];
                        if (maxX < occluder.minX || occluder.maxX < minX || maxY < occluder.minY ||
                            occluder.maxY < minY)
                            continue;
                        next.clear();
                        for (const auto& [from, to] : segments) {
                            if (isClearOf(from, to, occluder)) {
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
                            rowPath.moveTo(inside->first);
                            rowPath.lineTo(inside->second);
                        }
                }
            }
            rowPaths[row] = std::move(rowPath);
            drawn[row] = 1;
        });
    // Once cancelled, the rows drawn before the first that was not.
    for (std::size_t row = 0; row < rowPaths.size() && drawn[row]; ++row)
        path.addPath(rowPaths[row]);
    return path;
}

}  // namespace penloom::CubeWeaveTessellation
