#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"

#include "Penloom/geometry/triangulation/Predicates.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace penloom {
using platform::Point;

namespace {

/// The vertex at infinity, which closes the hull: a triangle with it stands for the half-plane beyond a hull edge.
constexpr std::int32_t kInfinite = -1;

constexpr std::int32_t nextEdge(std::int32_t edge) noexcept {
    return edge % 3 == 2 ? edge - 2 : edge + 1;
}

/// For each turn of the Hilbert curve (bit 0: x and y swapped, bit 1: both complemented) and four bits of x and
/// four of y, the curve's eight bits for them and the turn after: within a lower quarter the curve runs transposed,
/// and in the lower right mirrored too. Four levels a step, and no branch, which the bits of scattered points would
/// mispredict half the time.
constexpr std::array<std::uint16_t, 1024> kCurveSteps = [] {
    std::array<std::uint16_t, 1024> steps{};
    for (unsigned entry = 0; entry < steps.size(); ++entry) {
        unsigned turn = entry >> 8, digits = 0;
        for (int level = 3; level >= 0; --level) {
            unsigned right = (entry >> (4 + level)) & 1, up = (entry >> level) & 1;
            if ((turn & 1) != 0)
                std::swap(right, up);
            if ((turn & 2) != 0) {
                right ^= 1;
                up ^= 1;
            }
            digits = digits << 2 | ((3 * right) ^ up);
            if (up == 0)
                turn ^= right != 0 ? 3 : 1;
        }
        steps[entry] = std::uint16_t(turn << 8 | digits);
    }
    return steps;
}();

/// The position along a Hilbert curve over a 2^16 × 2^16 grid.
std::uint32_t hilbertIndex(std::uint32_t x, std::uint32_t y) noexcept {
    std::uint32_t index = 0, turn = 0;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const std::uint16_t step = kCurveSteps[turn << 8 | ((x >> shift) & 15) << 4 | ((y >> shift) & 15)];
        index = index << 8 | (step & 0xFF);
        turn = step >> 8;
    }
    return index;
}

std::uint64_t mixed(std::uint64_t value) noexcept {
    value += 0x9E3779B97F4A7C15;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

/// Pairs of 32-bit keys and payloads, sorted by key, equal keys in their order (least significant byte first);
/// `buffer` as long as `items`.
void radixSort(std::span<std::uint64_t> items, std::span<std::uint64_t> buffer) {
    std::uint64_t* from = items.data();
    std::uint64_t* to = buffer.data();
    for (int shift = 32; shift < 64; shift += 8) {
        std::array<std::size_t, 257> starts{};
        for (std::size_t i = 0; i < items.size(); ++i)
            ++starts[((from[i] >> shift) & 0xFF) + 1];
        if (starts[((items.empty() ? 0 : from[0]) >> shift & 0xFF) + 1] == items.size())
            continue;
        for (std::size_t b = 1; b < starts.size(); ++b)
            starts[b] += starts[b - 1];
        for (std::size_t i = 0; i < items.size(); ++i)
            to[starts[(from[i] >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != items.data())
        std::copy(from, from + items.size(), items.data());
}

/// The power of two that brings the largest finite coordinate into [1, 2) where it lies far outside the unit scale,
/// as far as no coordinate loses a bit below the subnormal doubles; else 2^0. Scaling by it is exact, so every
/// predicate keeps its sign, and the estimates' products stay clear of underflow and overflow.
int scaleExponent(std::span<const Point> points, double largest) {
    if (!(largest > 0))
        return 0;
    const int leading = std::ilogb(largest);
    if (leading >= -64 && leading <= 64)
        return 0;
    int lowest = std::numeric_limits<int>::max();  // the exponent of the lowest set bit of any coordinate
    for (const Point point : points) {
        if (!point.isFinite())
            continue;
        for (const double value : {point.x, point.y}) {
            if (value == 0)
                continue;
            const auto bits = std::bit_cast<std::uint64_t>(value);
            const auto field = int(bits >> 52 & 0x7FF);
            const std::uint64_t implicit = field != 0 ? std::uint64_t(1) << 52 : 0;
            const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | implicit;
            lowest = std::min(lowest, (field != 0 ? field - 1075 : -1074) + std::countr_zero(mantissa));
        }
    }
    return std::max(-leading, -1074 - lowest);
}

/// The finite points as the triangulation works on them: exactly scaled where `scaleExponent` asks, otherwise the
/// caller's own.
class WorkingPoints {
public:
    explicit WorkingPoints(std::span<const Point> points) : points_(points) {
        double largest = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point point = points[i];
            if (!point.isFinite())
                continue;
            ++finite_;
            if (const double size = std::max(std::abs(point.x), std::abs(point.y)); size > largest || finite_ == 1) {
                largest = size;
                largestIndex_ = i;
            }
        }
        if (const int exponent = scaleExponent(points, largest); exponent != 0) {
            // In two steps, since 2^exponent may lie beyond the doubles; the first keeps every bit either way, and
            // the second then does too, as `scaleExponent` chose.
            const double first = std::ldexp(1.0, exponent / 2), second = std::ldexp(1.0, exponent - exponent / 2);
            scaled_.reserve(points.size());
            for (const Point point : points)
                scaled_.push_back(point.isFinite() ? point * first * second : point);
            points_ = scaled_;
        }
    }

    WorkingPoints(const WorkingPoints&) = delete;  // `points_` may view `scaled_`
    WorkingPoints& operator=(const WorkingPoints&) = delete;

    [[nodiscard]] std::span<const Point> points() const noexcept { return points_; }
    [[nodiscard]] std::size_t finiteCount() const noexcept { return finite_; }

    /// Three of the finite points not on one line, or nullopt when they all lie on one line (or at one place), so
    /// that no triangle has area. Each point is tried against the largest one and the one farthest from it, whose
    /// lowest bits lie high: the exact signs of points on one line are then mostly decided in 64-bit whole numbers.
    [[nodiscard]] std::optional<std::array<Point, 3>> spanningTriangle() const noexcept {
        if (finite_ == 0)
            return std::nullopt;
        const Point first = points_[largestIndex_];
        const Point* second = nullptr;
        double farthest = 0;
        for (const Point& point : points_) {
            if (!point.isFinite())
                continue;
            if (const double distance = std::max(std::abs(point.x - first.x), std::abs(point.y - first.y));
                distance > farthest) {
                farthest = distance;
                second = &point;
            }
        }
        if (second == nullptr)
            return std::nullopt;  // all at one place
        for (const Point& point : points_)
            if (point.isFinite() && orientation(first, *second, point) != 0)
                return std::array{first, *second, point};
        return std::nullopt;
    }

private:
    std::span<const Point> points_;
    std::vector<Point> scaled_;
    std::size_t finite_ = 0;
    std::size_t largestIndex_ = 0;  ///< Of a finite point with the largest coordinate in magnitude.
};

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

/// Cells of the curve's 2^16 × 2^16 grid over a box of points.
class CurveGrid {
public:
    /// Over the points whose indices are the low halves of `entries`.
    CurveGrid(std::span<const Point> points, std::span<const std::uint64_t> entries) {
        double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
        for (const std::uint64_t entry : entries) {
            const Point point = points[entry & 0xFFFFFFFF];
            minX_ = std::min(minX_, point.x);
            maxX = std::max(maxX, point.x);
            minY_ = std::min(minY_, point.y);
            maxY = std::max(maxY, point.y);
        }
        // Halved, so that the span of the largest doubles stays finite.
        const double span = std::max(maxX / 2 - minX_ / 2, maxY / 2 - minY_ / 2);
        scale_ = span > 0 ? 65535 / span : 0;
    }

    [[nodiscard]] std::uint32_t curveIndex(Point point) const noexcept {
        return hilbertIndex(cell(point.x, minX_), cell(point.y, minY_));
    }

private:
    [[nodiscard]] std::uint32_t cell(double coordinate, double least) const noexcept {
        const double position = (coordinate / 2 - least / 2) * scale_;
        return position > 0 ? std::uint32_t(std::min(position, 65535.0)) : 0;  // a NaN of 0 × ∞ gives 0 too
    }

    double minX_ = std::numeric_limits<double>::infinity(), minY_ = minX_;
    double scale_ = 0;
};

/// Points that share a cell of the curve's grid are ordered along a curve over their own box where there are more
/// than this many, so that crowded spots (clusters, points at many magnitudes) keep their locality.
constexpr std::size_t kCrowdedCell = 16;

/// Appends points to the insertion points in curve order: `entries` are curve positions (high halves) and point
/// indices (low halves), sorted, the indices of one position ascending; `buffer` as long.
void appendAlongCurve(std::span<const Point> points, std::span<std::uint64_t> entries, std::span<std::uint64_t> buffer,
                      InsertionPoints& result) {
    const auto add = [&](std::uint64_t entry) {
        const auto index = std::uint32_t(entry & 0xFFFFFFFF);
        result.points.push_back(points[index]);
        result.indices.push_back(std::int32_t(index));
    };
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t last = first + 1;
        while (last < entries.size() && entries[last] >> 32 == entries[first] >> 32)
            ++last;
        const std::span<std::uint64_t> run = entries.subspan(first, last - first);
        if (run.size() == 1) {
            add(run[0]);
        } else if (run.size() > kCrowdedCell && run.size() < entries.size()) {
            // Again over the cell's own box, which is at most a 2^16th of this one: a few levels reach any depth.
            const CurveGrid grid(points, run);
            for (std::uint64_t& entry : run)
                entry = std::uint64_t(grid.curveIndex(points[entry & 0xFFFFFFFF])) << 32 | (entry & 0xFFFFFFFF);
            radixSort(run, buffer.subspan(first, run.size()));
            appendAlongCurve(points, run, buffer.subspan(first, run.size()), result);
        } else {
            // Few points, or none of them apart on the grid: by x, then y, so that repeats come together, each
            // after the lowest index at its place (a stable order, the indices ascending).
            const auto before = [&](std::uint64_t a, std::uint64_t b) {
                const Point p = points[a & 0xFFFFFFFF], q = points[b & 0xFFFFFFFF];
                return p.x < q.x || (p.x == q.x && p.y < q.y);
            };
            if (run.size() <= kCrowdedCell) {
                for (std::size_t i = 1; i < run.size(); ++i)
                    for (std::size_t k = i; k > 0 && before(run[k], run[k - 1]); --k)
                        std::swap(run[k], run[k - 1]);
            } else {
                std::stable_sort(run.begin(), run.end(), before);
            }
            for (std::size_t k = 0; k < run.size(); ++k)
                if (k == 0 || !(points[run[k] & 0xFFFFFFFF] == points[run[k - 1] & 0xFFFFFFFF]))
                    add(run[k]);
        }
        first = last;
    }
}

InsertionPoints insertionPoints(std::span<const Point> points, std::size_t finite) {
    InsertionPoints result;
    std::vector<std::uint64_t> entries;
    entries.reserve(finite);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].isFinite())
            entries.push_back(i);
    const CurveGrid grid(points, entries);
    for (std::uint64_t& entry : entries)
        entry |= std::uint64_t(grid.curveIndex(points[entry])) << 32;
    std::vector<std::uint64_t> buffer(entries.size());
    radixSort(entries, buffer);
    result.points.reserve(entries.size());
    result.indices.reserve(entries.size());
    appendAlongCurve(points, entries, buffer, result);

    const std::size_t count = result.points.size();
    const int topLevel = std::max(int(std::bit_width(count)) - 6, 0);
    std::vector<std::uint8_t> rounds(count);  // fewer than 32
    std::vector<std::size_t> starts(std::size_t(topLevel) + 2, 0);
    for (std::size_t position = 0; position < count; ++position) {
        const auto level = std::countr_zero(mixed(std::uint64_t(result.indices[position])));
        rounds[position] = std::uint8_t(topLevel - std::min(level, topLevel));
        ++starts[rounds[position] + 1u];
    }
    for (std::size_t r = 1; r < starts.size(); ++r)
        starts[r] += starts[r - 1];
    result.order.resize(count);
    for (std::size_t position = 0; position < count; ++position)
        result.order[starts[rounds[position]]++] = std::int32_t(position);
    return result;
}

/// Triangles as three half-edges each, counter-clockwise: half-edge e runs from `vertices[e]` to the vertex of the
/// next half-edge of its triangle, and `twins[e]` is the half-edge of the neighbour that runs back. Vertices are
/// positions in the insertion points.
class Triangulator {
public:
    Triangulator(std::span<const Point> points, std::span<const std::int32_t> indices, std::size_t indexCount)
        : points_(points), indices_(indices), indexCount_(indexCount), vertexTriangles_(points.size(), -1),
          inserted_((points.size() + 63) / 64, 0) {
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
        for (const std::int32_t vertex : {a, b, c}) {
            vertexTriangles_[std::size_t(vertex)] = inner;
            markInserted(vertex);
        }
    }

    void insert(std::int32_t index) {
        const Point p = at(index);
        const std::int32_t found = locate(p, startNear(index));
        if (!isInfinite(found))
            for (int k = 0; k < 3; ++k)
                if (at(vertices_[std::size_t(3 * found + k)]) == p)
                    return;
        // The triangles whose circle holds the point, dug out from the one that holds it; the edges around the
        // hole come out counter-clockwise.
        kill(found);
        boundary_.clear();
        // An edge pushed complemented is known to be one of the hole's.
        stack_.assign({3 * found + 2, 3 * found + 1, 3 * found});
        while (!stack_.empty()) {
            const std::int32_t entry = stack_.back();
            stack_.pop_back();
            const std::int32_t edge = entry < 0 ? ~entry : entry;
            const std::int32_t twin = twins_[std::size_t(edge)];
            const std::int32_t beyond = twin / 3;
            Conflict conflict = Conflict::none;
            if (edge == edgeThrough_) {
                // The point lies inside this edge (not at its ends: it would be a repeat), so inside the circle of
                // the triangle beyond, or on the hull edge of one at infinity.
                conflict = isInfinite(beyond) ? Conflict::onHullEdge : Conflict::inside;
            } else if (entry >= 0 && alive_[std::size_t(beyond)]) {
                conflict = conflictOf(beyond, index, p);
            }
            if (conflict != Conflict::none) {
                kill(beyond);
                // A point inside a hull edge lies inside the hull, so the half-planes beyond the next edges miss it.
                const std::int32_t known = conflict == Conflict::onHullEdge ? -1 : 0;
                stack_.push_back(nextEdge(nextEdge(twin)) ^ known);
                stack_.push_back(nextEdge(twin) ^ known);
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
            if (from != kInfinite && to != kInfinite) {
                last_ = triangle;
                vertexTriangles_[std::size_t(from)] = triangle;
                vertexTriangles_[std::size_t(to)] = triangle;
            }
        }
        vertexTriangles_[std::size_t(index)] = last_;
        markInserted(index);
        for (std::size_t i = 0; i < created_.size(); ++i)
            link(3 * created_[i] + 1, 3 * created_[i + 1 < created_.size() ? i + 1 : 0] + 2);
    }

    /// The finite triangles by the caller's indices, each with its vertices ascending, sorted.
    [[nodiscard]] std::vector<DelaunayTriangle> triangles() const {
        std::vector<DelaunayTriangle> unsorted;
        unsorted.reserve(alive_.size());
        // Counted by first vertex, then the ends of their runs in the sorted list (fewer than 2^32 triangles).
        std::vector<std::uint32_t> ends(indexCount_ + 1, 0);
        for (std::size_t t = 0; t < alive_.size(); ++t) {
            if (!alive_[t] || isInfinite(std::int32_t(t)))
                continue;
            const std::int32_t a = indices_[std::size_t(vertices_[3 * t])];
            const std::int32_t b = indices_[std::size_t(vertices_[3 * t + 1])];
            const std::int32_t c = indices_[std::size_t(vertices_[3 * t + 2])];
            const std::int32_t low = std::min({a, b, c}), high = std::max({a, b, c});
            unsorted.push_back({low, a ^ b ^ c ^ low ^ high, high});
            ++ends[std::size_t(low) + 1];
        }
        for (std::size_t i = 1; i < ends.size(); ++i)
            ends[i] += ends[i - 1];
        std::vector<DelaunayTriangle> sorted(unsorted.size());
        for (const DelaunayTriangle& t : unsorted)
            sorted[ends[std::size_t(t.vertexA)]++] = t;
        // Each run of one first vertex is short: sorted in place, without a call.
        const auto before = [](const DelaunayTriangle& a, const DelaunayTriangle& b) {
            return a.vertexB < b.vertexB || (a.vertexB == b.vertexB && a.vertexC < b.vertexC);
        };
        for (std::size_t vertex = 0, first = 0; vertex < indexCount_; first = ends[vertex++]) {
            const std::size_t last = ends[vertex];
            if (last - first > 16) {
                std::sort(sorted.begin() + std::ptrdiff_t(first), sorted.begin() + std::ptrdiff_t(last), before);
                continue;
            }
            for (std::size_t i = first + 1; i < last; ++i)
                for (std::size_t k = i; k > first && before(sorted[k], sorted[k - 1]); --k)
                    std::swap(sorted[k], sorted[k - 1]);
        }
        return sorted;
    }

private:
    struct BoundaryEdge {
        std::int32_t from, to, outside;
    };

    /// Whether a triangle's circle holds the point (for one at infinity: the point lies beyond its hull edge, or on
    /// it, between its ends).
    enum class Conflict : std::uint8_t { none, inside, onHullEdge };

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

    /// A finite triangle at whichever inserted point next to `vertex` on the curve, before or after it, lies nearer
    /// to it in the plane; else the last triangle made. The curve leaves a line of points and comes back to it far
    /// from where it left, so that one of the two may be far, but rarely both.
    [[nodiscard]] std::int32_t startNear(std::int32_t vertex) const noexcept {
        const std::int32_t before = insertedBefore(vertex), after = insertedAfter(vertex);
        const Point p = at(vertex);
        const auto distance = [&](std::int32_t near) {
            const Point q = at(near);
            return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        };
        std::array<std::int32_t, 2> candidates{before, after};
        if (candidates[0] < 0 || (candidates[1] >= 0 && distance(candidates[1]) < distance(candidates[0])))
            std::swap(candidates[0], candidates[1]);
        for (const std::int32_t near : candidates) {
            if (near < 0)
                continue;
            const std::int32_t triangle = vertexTriangles_[std::size_t(near)];
            const std::size_t e = 3 * std::size_t(triangle);
            // The triangle may have been dug out since, its slot reused.
            if (alive_[std::size_t(triangle)] && !isInfinite(triangle) &&
                (vertices_[e] == near || vertices_[e + 1] == near || vertices_[e + 2] == near))
                return triangle;
        }
        return last_;
    }

    void markInserted(std::int32_t vertex) noexcept {
        inserted_[std::size_t(vertex) / 64] |= std::uint64_t(1) << (vertex % 64);
    }

    /// The highest inserted vertex below `vertex`, or −1.
    [[nodiscard]] std::int32_t insertedBefore(std::int32_t vertex) const noexcept {
        std::size_t word = std::size_t(vertex) / 64;
        std::uint64_t bits = inserted_[word] & ((std::uint64_t(1) << (vertex % 64)) - 1);
        while (bits == 0) {
            if (word == 0)
                return -1;
            bits = inserted_[--word];
        }
        return std::int32_t(64 * word + 63 - std::size_t(std::countl_zero(bits)));
    }

    /// The lowest inserted vertex above `vertex`, or −1.
    [[nodiscard]] std::int32_t insertedAfter(std::int32_t vertex) const noexcept {
        std::size_t word = std::size_t(vertex) / 64;
        std::uint64_t bits = vertex % 64 == 63 ? 0 : inserted_[word] & ~((std::uint64_t(2) << (vertex % 64)) - 1);
        while (bits == 0) {
            if (++word == inserted_.size())
                return -1;
            bits = inserted_[word];
        }
        return std::int32_t(64 * word + std::size_t(std::countr_zero(bits)));
    }

    /// From `start`, a finite triangle, across any edge that has the point strictly beyond it, until a triangle holds
    /// the point or one at infinity is reached. In a Delaunay triangulation, which exact signs keep at every
    /// magnitude, this walk never goes round in a circle; as a bound all the same, it ends after as many steps as
    /// there are triangles.
    [[nodiscard]] std::int32_t locate(Point p, std::int32_t start) noexcept {
        std::int32_t triangle = start;
        std::int32_t entry = -1;
        edgeThrough_ = -1;
        for (std::size_t step = 0; step <= alive_.size(); ++step) {
            if (isInfinite(triangle)) {
                edgeThrough_ = -1;
                return triangle;
            }
            const std::int32_t base = 3 * triangle;
            const std::int32_t first = std::int32_t(steps_++ % 3);
            std::int32_t exit = -1;
            edgeThrough_ = -1;
            for (std::int32_t k = 0; k < 3; ++k) {
                const std::int32_t edge = base + (first + k) % 3;
                if (edge == entry)
                    continue;  // the point lies strictly inside it: the walk came across it
                const int side =
                    orientation(at(vertices_[std::size_t(edge)]), at(vertices_[std::size_t(nextEdge(edge))]), p);
                if (side < 0) {
                    exit = edge;
                    break;
                }
                if (side == 0)
                    edgeThrough_ = edge;
            }
            if (exit < 0)
                return triangle;
            entry = twins_[std::size_t(exit)];
            triangle = entry / 3;
        }
        edgeThrough_ = -1;
        return triangle;
    }

    /// For the triangle (a, b, infinity).
    [[nodiscard]] Conflict hullConflict(std::int32_t a, std::int32_t b, Point p) const noexcept {
        const Point pa = at(a), pb = at(b);
        if (const int side = orientation(pa, pb, p); side != 0)
            return side > 0 ? Conflict::inside : Conflict::none;
        const bool between = pa.x != pb.x ? std::min(pa.x, pb.x) < p.x && p.x < std::max(pa.x, pb.x)
                                          : std::min(pa.y, pb.y) < p.y && p.y < std::max(pa.y, pb.y);
        return between ? Conflict::onHullEdge : Conflict::none;
    }

    [[nodiscard]] Conflict conflictOf(std::int32_t triangle, std::int32_t index, Point p) const noexcept {
        const std::size_t e = 3 * std::size_t(triangle);
        const std::int32_t a = vertices_[e], b = vertices_[e + 1], c = vertices_[e + 2];
        if (a == kInfinite)
            return hullConflict(b, c, p);
        if (b == kInfinite)
            return hullConflict(c, a, p);
        if (c == kInfinite)
            return hullConflict(a, b, p);
        const Point pa = at(a), pb = at(b), pc = at(c);
        int sign = inCircle(pa, pb, pc, p);
        if (sign == 0) {
            const auto indexOf = [&](std::int32_t vertex) { return indices_[std::size_t(vertex)]; };
            sign = predicates::cocircularSign(pa, indexOf(a), pb, indexOf(b), pc, indexOf(c), p, indexOf(index));
        }
        return sign > 0 ? Conflict::inside : Conflict::none;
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
    /// Of each inserted point, a triangle it was a vertex of when made.
    std::vector<std::int32_t> vertexTriangles_;
    std::vector<std::uint64_t> inserted_;  ///< A bit for each vertex.
    std::int32_t last_ = 0;
    /// After `locate` found a finite triangle: its edge that the point lies on, or −1.
    std::int32_t edgeThrough_ = -1;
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
    const WorkingPoints working(points);
    const std::optional<std::array<Point, 3>> spanning = working.spanningTriangle();
    if (working.finiteCount() < 3 || !spanning)
        return {};
    const InsertionPoints inserted = insertionPoints(working.points(), working.finiteCount());
    const std::vector<std::int32_t>& order = inserted.order;
    // The first triangle: the first two points and one of the next few off their line, or else one of the spanning
    // points, of which one at least lies off it (so that a long line through the first two costs no search).
    const Point first = inserted.points[std::size_t(order[0])], second = inserted.points[std::size_t(order[1])];
    constexpr std::size_t kThirdTries = 64;
    std::int32_t third = -1;
    for (std::size_t i = 2; i < std::min(order.size(), 2 + kThirdTries) && third < 0; ++i)
        if (orientation(first, second, inserted.points[std::size_t(order[i])]) != 0)
            third = order[i];
    if (third < 0) {
        const Point off = *std::ranges::find_if(*spanning, [&](Point p) { return orientation(first, second, p) != 0; });
        third = std::int32_t(std::ranges::find(inserted.points, off) - inserted.points.begin());
    }
    Triangulator triangulator(inserted.points, inserted.indices, points.size());
    triangulator.start(order[0], order[1], third);
    for (std::size_t i = 2; i < order.size(); ++i) {
        if (i % 1024 == 0 && cancellation.isCancelled())
            return {};
        if (order[i] != third)
            triangulator.insert(order[i]);
    }
    if (cancellation.isCancelled())
        return {};
    return triangulator.triangles();
}

}  // namespace penloom
