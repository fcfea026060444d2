#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"

#include "Penloom/geometry/triangulation/Predicates.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace penloom {
using platform::Point;

namespace {

/// The vertex at infinity, which closes the hull: a triangle with it stands for the half-plane beyond a hull edge.
constexpr std::int32_t kInfinite = -1;

constexpr std::int32_t nextEdge(std::int32_t edge) noexcept {
    return edge % 3 == 2 ? edge - 2 : edge + 1;
}

/// The position along a Hilbert curve over a 2^16 × 2^16 grid.
std::uint32_t hilbertIndex(std::uint32_t x, std::uint32_t y) noexcept {
    std::uint32_t index = 0;
    for (std::uint32_t side = 1u << 15; side > 0; side >>= 1) {
        const std::uint32_t right = (x & side) != 0, up = (y & side) != 0;
        index += side * side * ((3 * right) ^ up);
        if (!up) {
            if (right) {
                x = ~x;
                y = ~y;
            }
            std::swap(x, y);
        }
    }
    return index;
}

std::uint64_t mixed(std::uint64_t value) noexcept {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

/// Pairs of 32-bit keys and payloads, sorted by key, equal keys in their order (least significant byte first).
void radixSort(std::vector<std::uint64_t>& items) {
    std::vector<std::uint64_t> buffer(items.size());
    for (int shift = 32; shift < 64; shift += 8) {
        std::array<std::size_t, 257> starts{};
        for (const std::uint64_t item : items)
            ++starts[((item >> shift) & 0xFF) + 1];
        if (starts[((items.empty() ? 0 : items[0]) >> shift & 0xFF) + 1] == items.size())
            continue;
        for (std::size_t b = 1; b < starts.size(); ++b)
            starts[b] += starts[b - 1];
        for (const std::uint64_t item : items)
            buffer[starts[(item >> shift) & 0xFF]++] = item;
        items.swap(buffer);
    }
}

/// The points to insert: the finite ones without repeats (the lowest index of each place kept), numbered along a
/// Hilbert curve, so that points near each other are near each other in memory too.
struct InsertionPoints {
    std::vector<Point> points;
    std::vector<std::int32_t> indices;  ///< Of each point, its index in the caller's list.
    /// Positions into `points`: rounds of about 32, 32, 64, 128 … points chosen by a hash of their indices, each
    /// round along the curve, so that each point lands near the last one, while the rounds keep the work of each
    /// insertion that of a random order.
    std::vector<std::int32_t> order;
};

InsertionPoints insertionPoints(std::span<const Point> points) {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    std::size_t finite = 0;
    for (const Point point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            continue;
        ++finite;
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    InsertionPoints result;
    if (finite == 0)
        return result;
    // Halved, so that the span of the largest doubles stays finite.
    const double span = std::max(maxX / 2 - minX / 2, maxY / 2 - minY / 2);
    const double scale = span > 0 ? 65535 / span : 0;
    const auto cell = [&](double coordinate, double least) {
        const double position = (coordinate / 2 - least / 2) * scale;
        return position > 0 ? std::uint32_t(std::min(position, 65535.0)) : 0;
    };
    std::vector<std::uint64_t> keys;
    keys.reserve(finite);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point point = points[i];
        if (std::isfinite(point.x) && std::isfinite(point.y))
            keys.push_back(std::uint64_t(hilbertIndex(cell(point.x, minX), cell(point.y, minY))) << 32 | i);
    }
    radixSort(keys);

    // Repeats share a curve position; within one, the indices ascend.
    result.points.reserve(keys.size());
    result.indices.reserve(keys.size());
    const auto add = [&](Point point, std::int32_t index) {
        result.points.push_back(point);
        result.indices.push_back(index);
    };
    std::vector<std::pair<Point, std::int32_t>> run;
    for (std::size_t first = 0; first < keys.size();) {
        std::size_t last = first + 1;
        while (last < keys.size() && keys[last] >> 32 == keys[first] >> 32)
            ++last;
        if (last - first == 1) {
            const auto index = std::int32_t(keys[first] & 0xFFFFFFFF);
            add(points[std::size_t(index)], index);
        } else {
            run.clear();
            for (std::size_t k = first; k < last; ++k) {
                const auto index = std::int32_t(keys[k] & 0xFFFFFFFF);
                run.emplace_back(points[std::size_t(index)], index);
            }
            std::ranges::stable_sort(run, [](const auto& a, const auto& b) {
                return a.first.x < b.first.x || (a.first.x == b.first.x && a.first.y < b.first.y);
            });
            for (std::size_t k = 0; k < run.size(); ++k)
                if (k == 0 || !(run[k].first == run[k - 1].first))
                    add(run[k].first, run[k].second);
        }
        first = last;
    }

    const std::size_t count = result.points.size();
    const int topLevel = std::max(int(std::bit_width(count)) - 6, 0);
    const auto round = [&](std::size_t position) {
        const auto level = std::countr_zero(mixed(std::uint64_t(result.indices[position])));
        return std::size_t(topLevel - std::min(level, topLevel));
    };
    std::vector<std::size_t> starts(std::size_t(topLevel) + 2, 0);
    for (std::size_t position = 0; position < count; ++position)
        ++starts[round(position) + 1];
    for (std::size_t r = 1; r < starts.size(); ++r)
        starts[r] += starts[r - 1];
    result.order.resize(count);
    for (std::size_t position = 0; position < count; ++position)
        result.order[starts[round(position)]++] = std::int32_t(position);
    return result;
}

/// Triangles as three half-edges each, counter-clockwise: half-edge e runs from `vertices[e]` to the vertex of the
/// next half-edge of its triangle, and `twins[e]` is the half-edge of the neighbour that runs back. Vertices are
/// positions in the insertion points.
class Triangulator {
public:
    Triangulator(std::span<const Point> points, std::span<const std::int32_t> indices, std::size_t indexCount)
        : points_(points), indices_(indices), indexCount_(indexCount) {
        const std::size_t room = 6 * points.size() + 24;
        vertices_.reserve(room);
        twins_.reserve(room);
        alive_.reserve(room / 3);
    }

    /// The first triangle, counter-clockwise, and the three beyond its edges.
    void start(std::int32_t a, std::int32_t b, std::int32_t c) {
        if (orientation(at(a), at(b), at(c)) < 0)
            std::swap(b, c);
        const std::int32_t inner = allocate(), ab = allocate(), bc = allocate(), ca = allocate();
        set(inner, a, b, c);
        set(ab, b, a, kInfinite);
        set(bc, c, b, kInfinite);
        set(ca, a, c, kInfinite);
        link(3 * inner, 3 * ab);
        link(3 * inner + 1, 3 * bc);
        link(3 * inner + 2, 3 * ca);
        link(3 * ab + 1, 3 * ca + 2);
        link(3 * ab + 2, 3 * bc + 1);
        link(3 * bc + 2, 3 * ca + 1);
        last_ = inner;
    }

    void insert(std::int32_t index) {
        const Point p = at(index);
        const std::int32_t found = locate(p);
        if (!isInfinite(found))
            for (int k = 0; k < 3; ++k)
                if (at(vertices_[std::size_t(3 * found + k)]) == p)
                    return;
        // The triangles whose circle holds the point, dug out from the one that holds it; the edges around the
        // hole come out counter-clockwise.
        kill(found);
        boundary_.clear();
        stack_.assign({3 * found + 2, 3 * found + 1, 3 * found});
        while (!stack_.empty()) {
            const std::int32_t edge = stack_.back();
            stack_.pop_back();
            const std::int32_t twin = twins_[std::size_t(edge)];
            const std::int32_t beyond = twin / 3;
            if (alive_[std::size_t(beyond)] && conflicts(beyond, index, p)) {
                kill(beyond);
                stack_.push_back(nextEdge(nextEdge(twin)));
                stack_.push_back(nextEdge(twin));
            } else {
                boundary_.push_back({vertices_[std::size_t(edge)], vertices_[std::size_t(nextEdge(edge))], twin});
            }
        }
        created_.clear();
        for (const auto& [from, to, outside] : boundary_) {
            const std::int32_t triangle = allocate();
            set(triangle, from, to, index);
            link(3 * triangle, outside);
            created_.push_back(triangle);
            if (from != kInfinite && to != kInfinite)
                last_ = triangle;
        }
        for (std::size_t i = 0; i < created_.size(); ++i)
            link(3 * created_[i] + 1, 3 * created_[(i + 1) % created_.size()] + 2);
    }

    /// The finite triangles by the caller's indices, each with its vertices ascending, sorted.
    [[nodiscard]] std::vector<DelaunayTriangle> triangles() const {
        std::vector<DelaunayTriangle> unsorted;
        unsorted.reserve(alive_.size());
        std::vector<std::size_t> starts(indexCount_ + 1, 0);
        for (std::size_t t = 0; t < alive_.size(); ++t) {
            if (!alive_[t] || isInfinite(std::int32_t(t)))
                continue;
            std::array<std::int32_t, 3> v{indices_[std::size_t(vertices_[3 * t])],
                                          indices_[std::size_t(vertices_[3 * t + 1])],
                                          indices_[std::size_t(vertices_[3 * t + 2])]};
            std::ranges::sort(v);
            unsorted.push_back({v[0], v[1], v[2]});
            ++starts[std::size_t(v[0]) + 1];
        }
        for (std::size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        std::vector<DelaunayTriangle> sorted(unsorted.size());
        for (const DelaunayTriangle& t : unsorted)
            sorted[starts[std::size_t(t.vertexA)]++] = t;
        // Each run of one first vertex is short.
        const auto order = [](const DelaunayTriangle& a, const DelaunayTriangle& b) {
            return std::pair{a.vertexB, a.vertexC} < std::pair{b.vertexB, b.vertexC};
        };
        for (std::size_t first = 0; first < sorted.size();) {
            std::size_t last = first + 1;
            while (last < sorted.size() && sorted[last].vertexA == sorted[first].vertexA)
                ++last;
            std::sort(sorted.begin() + std::ptrdiff_t(first), sorted.begin() + std::ptrdiff_t(last), order);
            first = last;
        }
        return sorted;
    }

private:
    struct BoundaryEdge {
        std::int32_t from, to, outside;
    };

    [[nodiscard]] Point at(std::int32_t vertex) const noexcept { return points_[std::size_t(vertex)]; }

    [[nodiscard]] bool isInfinite(std::int32_t triangle) const noexcept {
        const std::size_t e = 3 * std::size_t(triangle);
        return vertices_[e] == kInfinite || vertices_[e + 1] == kInfinite || vertices_[e + 2] == kInfinite;
    }

    std::int32_t allocate() {
        if (!free_.empty()) {
            const std::int32_t triangle = free_.back();
            free_.pop_back();
            alive_[std::size_t(triangle)] = 1;
            return triangle;
        }
        vertices_.resize(vertices_.size() + 3);
        twins_.resize(twins_.size() + 3);
        alive_.push_back(1);
        return std::int32_t(alive_.size() - 1);
    }

    void kill(std::int32_t triangle) {
        alive_[std::size_t(triangle)] = 0;
        free_.push_back(triangle);
    }

    void set(std::int32_t triangle, std::int32_t a, std::int32_t b, std::int32_t c) noexcept {
        vertices_[3 * std::size_t(triangle)] = a;
        vertices_[3 * std::size_t(triangle) + 1] = b;
        vertices_[3 * std::size_t(triangle) + 2] = c;
    }

    void link(std::int32_t edge, std::int32_t twin) noexcept {
        twins_[std::size_t(edge)] = twin;
        twins_[std::size_t(twin)] = edge;
    }

    /// From the last triangle made, across any edge that has the point strictly beyond it, until a triangle holds
    /// the point or one at infinity is reached. In a Delaunay triangulation, which exact signs keep at every
    /// magnitude, this walk never goes round in a circle; as a bound all the same, it ends after as many steps as
    /// there are triangles.
    [[nodiscard]] std::int32_t locate(Point p) noexcept {
        std::int32_t triangle = last_;
        std::int32_t entry = -1;
        for (std::size_t step = 0; step <= alive_.size(); ++step) {
            if (isInfinite(triangle))
                return triangle;
            const std::int32_t base = 3 * triangle;
            const std::int32_t first = std::int32_t(steps_++ % 3);
            std::int32_t exit = -1;
            for (std::int32_t k = 0; k < 3; ++k) {
                const std::int32_t edge = base + (first + k) % 3;
                if (edge == entry)
                    continue;
                if (orientation(at(vertices_[std::size_t(edge)]), at(vertices_[std::size_t(nextEdge(edge))]), p) <
                    0) {
                    exit = edge;
                    break;
                }
            }
            if (exit < 0)
                return triangle;
            entry = twins_[std::size_t(exit)];
            triangle = entry / 3;
        }
        return triangle;
    }

    /// Whether the point lies beyond the hull edge a → b of the triangle (a, b, infinity), or on its inside.
    [[nodiscard]] bool isBeyond(std::int32_t a, std::int32_t b, Point p) const noexcept {
        const Point pa = at(a), pb = at(b);
        if (const int side = orientation(pa, pb, p); side != 0)
            return side > 0;
        if (pa.x != pb.x)
            return std::min(pa.x, pb.x) < p.x && p.x < std::max(pa.x, pb.x);
        return std::min(pa.y, pb.y) < p.y && p.y < std::max(pa.y, pb.y);
    }

    [[nodiscard]] bool conflicts(std::int32_t triangle, std::int32_t index, Point p) const noexcept {
        const std::size_t e = 3 * std::size_t(triangle);
        const std::int32_t a = vertices_[e], b = vertices_[e + 1], c = vertices_[e + 2];
        if (a == kInfinite)
            return isBeyond(b, c, p);
        if (b == kInfinite)
            return isBeyond(c, a, p);
        if (c == kInfinite)
            return isBeyond(a, b, p);
        const Point pa = at(a), pb = at(b), pc = at(c);
        if (const int sign = inCircle(pa, pb, pc, p); sign != 0)
            return sign > 0;
        const auto indexOf = [&](std::int32_t vertex) { return indices_[std::size_t(vertex)]; };
        return predicates::cocircularSign(pa, indexOf(a), pb, indexOf(b), pc, indexOf(c), p, indexOf(index)) > 0;
    }

    std::span<const Point> points_;
    std::span<const std::int32_t> indices_;
    std::size_t indexCount_;
    std::vector<std::int32_t> vertices_;
    std::vector<std::int32_t> twins_;
    std::vector<std::uint8_t> alive_;
    std::vector<std::int32_t> free_;
    std::vector<std::int32_t> stack_;
    std::vector<BoundaryEdge> boundary_;
    std::vector<std::int32_t> created_;
    std::int32_t last_ = 0;
    std::uint32_t steps_ = 0;
};

}  // namespace

Point circumcircleCenter(Point a, Point b, Point c) noexcept {
    const double d = (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) * 2;
    if (std::abs(d) < 1e-12)
        return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
    const double sa = a.x * a.x + a.y * a.y;
    const double sb = b.x * b.x + b.y * b.y;
    const double sc = c.x * c.x + c.y * c.y;
    return {(sa * (b.y - c.y) + sb * (c.y - a.y) + sc * (a.y - b.y)) / d,
            (sa * (c.x - b.x) + sb * (a.x - c.x) + sc * (b.x - a.x)) / d};
}

std::vector<DelaunayTriangle> DelaunayTriangulation::triangulate(std::span<const Point> points,
                                                                 const platform::Rect& rect,
                                                                 const platform::CancellationToken& cancellation) {
    const double extent = std::max(rect.width, rect.height);
    if (points.size() < 3 || !(extent > 0) || !rect.isFinite() ||
        points.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
        return {};
    const InsertionPoints inserted = insertionPoints(points);
    const std::vector<std::int32_t>& order = inserted.order;
    if (order.size() < 3)
        return {};
    // The first triangle: the first two points and the next one off their line; the points passed over come after.
    const auto at = [&](std::size_t i) { return inserted.points[std::size_t(order[i])]; };
    std::size_t third = 2;
    while (third < order.size() && orientation(at(0), at(1), at(third)) == 0)
        ++third;
    if (third == order.size())
        return {};
    Triangulator triangulator(inserted.points, inserted.indices, points.size());
    triangulator.start(order[0], order[1], order[third]);
    for (std::size_t i = 2; i < order.size(); ++i) {
        if (i % 1024 == 0 && cancellation.isCancelled())
            return {};
        if (i != third)
            triangulator.insert(order[i]);
    }
    if (cancellation.isCancelled())
        return {};
    return triangulator.triangles();
}

}  // namespace penloom
