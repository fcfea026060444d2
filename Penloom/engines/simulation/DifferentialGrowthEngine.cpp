#include "Penloom/engines/simulation/DifferentialGrowthEngine.h"

#include "Penloom/engines/BandPace.h"
#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/ThreadGainGauge.h"
#include "platform/graphics/Angle.h"
#include "platform/system/Processors.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace penloom {
namespace {

using platform::Point;
using Group = DifferentialGrowthEngine::Group;
static_assert(sizeof(Point) == 2 * sizeof(double), "a point is read as two lanes of one register");

constexpr double kPointsPerMillimetre = 72 / 25.4;
using platform::kPi;
constexpr std::int64_t kMaxGridSide = 512;
/// Steps of more nodes, whose search met more entries the step before, have their forces computed on several threads,
/// in bands of at least `kLeastNodesPerBand` nodes: a step of less work takes less time than handing it out.
constexpr std::size_t kLeastParallelNodes = 512;
constexpr std::size_t kLeastParallelSearch = 4096;
constexpr std::size_t kLeastNodesPerBand = 128;
/// How many bands the forces of `total` nodes are cut into on `processors`: one a thread, as fewer, larger parts wait
/// less for one another, and a band left over for one thread would keep the others waiting.
std::size_t bandCountFor(std::size_t total, std::size_t processors) {
    return ChunkedRange::of(total, kLeastNodesPerBand, 1, processors).chunks;
}

/// Entries after the last that a search may read, and places after the last for what it finds.
constexpr std::size_t kEntryPadding = 4;

double atLeast(double value, double minimum) {
    return value > minimum ? value : minimum;
}

/// Truncates towards zero and clamps into `lower` … `upper`, also for coordinates far outside the grid.
std::int64_t cellIndex(double offset, std::int64_t lower, std::int64_t upper) {
    if (!(offset > static_cast<double>(lower)))
        return lower;
    if (!(offset < static_cast<double>(upper)))
        return upper;
    return std::clamp(static_cast<std::int64_t>(offset), lower, upper);
}

/// Asks for the cache line at `p` to be written soon. A line that a thread of the pool read the step before has to be
/// taken from that thread's cache first: asked for early, many lines come at once while other work goes on.
inline void claimLine(const void* p) {
#if defined(__x86_64__)
    asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p, 1, 3);
#endif
}

/// How many `double`s a cache line holds: the grid's sort claims the lines of its tables once for so many nodes.
constexpr std::size_t kNodesPerLine = 64 / sizeof(double);

/// Buckets of all nodes for the repulsion search; cells at least `cellSize` wide find every node within it. Nodes are
/// numbered group after group; the entries of a cell keep that order. Rebuilt every step into the same buffers.
struct SpatialGrid {
    double originX = 0, originY = 0, cellSize = 1;
    std::int64_t columns = 1, rows = 1;
    std::vector<std::uint32_t>
        cellStarts;              ///< Cell (c, r) holds entries cellStarts[i] ..< cellStarts[i + 1], i = r·columns + c.
    std::vector<double> xs, ys;  ///< Where the node of each entry is.
    /// The cell of a node, and how many nodes before it the cell holds.
    struct Place {
        std::uint32_t cell, rank;
    };
    std::vector<Place> placeOfNode;          ///< By node number.
    std::vector<std::uint32_t> entryOfNode;  ///< The entry of each node, by node number.

    /// With `claims`, asks for the lines of the entries' positions while it counts the nodes of each cell, and calls
    /// `claimAlso(k)` for every `kNodesPerLine`-th node k for the lines of the caller's tables of one element an entry.
    template <typename ClaimAlso>
    void rebuild(std::span<const Point> nodes, double requestedSize, bool claims, const ClaimAlso& claimAlso) {
        cellSize = requestedSize > 1 ? requestedSize : 1;
        originX = originY = 0;
        columns = rows = 1;
        const auto [minX, minY, maxX, maxY] = boundsOf(nodes);
        const std::size_t count = nodes.size();
        // Searches that read whole groups of entries may read past the last one.
        xs.resize(count + kEntryPadding);
        ys.resize(count + kEntryPadding);
        std::fill(xs.end() - kEntryPadding, xs.end(), NAN);
        std::fill(ys.end() - kEntryPadding, ys.end(), NAN);
        placeOfNode.resize(count);
        entryOfNode.resize(count);
        if (count == 0) {
            cellStarts.assign(2, 0);
            return;
        }
        originX = minX - cellSize;
        originY = minY - cellSize;
        const auto side = [this](double extent) {
            const double cells = std::ceil(extent / cellSize);
            return cells >= static_cast<double>(kMaxGridSide)
                       ? kMaxGridSide
                       : std::max<std::int64_t>(1, static_cast<std::int64_t>(cells));
        };
        columns = side(cellSize + maxX - originX);
        rows = side(cellSize + maxY - originY);

        // A counting sort by cell: entries of one cell stay in node order. Counting keeps each node's rank in its
        // cell, so that placing the nodes waits on no count.
        const auto cellCount = static_cast<std::size_t>(columns * rows);
        cellStarts.assign(cellCount + 1, 0);
        for (std::size_t block = 0; block < count; block += kNodesPerLine) {
            if (claims) {
                claimLine(xs.data() + block);
                claimLine(ys.data() + block);
                claimAlso(block);
            }
            for (std::size_t k = block; k < std::min(block + kNodesPerLine, count); ++k) {
                const std::uint32_t cell = cellOf(nodes[k]);
                placeOfNode[k] = {cell, cellStarts[cell + 1]++};
            }
        }
        for (std::size_t i = 0; i < cellCount; ++i)
            cellStarts[i + 1] += cellStarts[i];
        for (std::size_t k = 0; k < count; ++k) {
            const Place place = placeOfNode[k];
            const std::uint32_t entry = cellStarts[place.cell] + place.rank;
            xs[entry] = nodes[k].x;
            ys[entry] = nodes[k].y;
            entryOfNode[k] = entry;
        }
    }

    /// The column of the entries at `x`, as the grid sorted them.
    [[nodiscard]] std::int64_t columnOf(double x) const { return cellIndex((x - originX) / cellSize, 0, columns - 1); }

private:
    /// The least and greatest coordinates of `nodes`: minX, minY, maxX, maxY, each as `std::min` and `std::max` over
    /// the nodes in order would find them. Not inlined: in the step's loop the compiler keeps the bounds in memory.
    [[gnu::noinline]] static std::array<double, 4> boundsOf(std::span<const Point> nodes) {
#if defined(__x86_64__)
        // Each lane keeps the first or the new coordinate as `std::min` and `std::max` do.
        __m128d least = _mm_set1_pd(INFINITY);
        __m128d greatest = _mm_set1_pd(-INFINITY);
        for (const Point& p : nodes) {
            const __m128d at = _mm_loadu_pd(&p.x);
            least = _mm_min_pd(at, least);
            greatest = _mm_max_pd(at, greatest);
        }
        std::array<double, 4> bounds;
        _mm_storeu_pd(bounds.data(), least);
        _mm_storeu_pd(bounds.data() + 2, greatest);
        return bounds;
#else
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Point p : nodes) {
            minX = std::min(minX, p.x), minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX, maxY};
#endif
    }

    /// The cell of `p`: both coordinates in one division, each rounded and clamped as `cellIndex` does.
    [[nodiscard]] std::uint32_t cellOf(Point p) const {
#if defined(__x86_64__)
        const __m128d offset =
            _mm_div_pd(_mm_sub_pd(_mm_loadu_pd(&p.x), _mm_setr_pd(originX, originY)), _mm_set1_pd(cellSize));
        // The greater of an offset and 0 is 0 for NaN too; the last column and row are whole numbers, which truncate
        // to themselves.
        const __m128d clamped =
            _mm_min_pd(_mm_max_pd(offset, _mm_setzero_pd()),
                       _mm_setr_pd(static_cast<double>(columns - 1), static_cast<double>(rows - 1)));
        const __m128i place = _mm_cvttpd_epi32(clamped);
        const auto column = static_cast<std::uint32_t>(_mm_cvtsi128_si32(place));
        const auto row = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(place, 1)));
        return row * static_cast<std::uint32_t>(columns) + column;
#else
        const std::int64_t column = cellIndex((p.x - originX) / cellSize, 0, columns - 1);
        const std::int64_t row = cellIndex((p.y - originY) / cellSize, 0, rows - 1);
        return static_cast<std::uint32_t>(row * columns + column);
#endif
    }
};

struct Forces {
    double attractionWeight;
    double repulsionWeight;
    double radius;  ///< ρ, in points.
    platform::Rect walls;
};

/// The positions of all nodes of all groups for one step, numbered group after group.
struct NodeTable {
    std::vector<Point> copies;           ///< Of the nodes of several groups.
    std::vector<std::size_t> firstNode;  ///< Of each group, and the end.

    /// All the nodes: a single group's own, which stay put until the step moves them, or copies of several.
    std::span<const Point> fill(const std::vector<Group>& groups) {
        firstNode.assign(1, 0);
        for (const Group& group : groups)
            firstNode.push_back(firstNode.back() + group.nodes.size());
        if (groups.size() == 1)
            return groups.front().nodes;
        copies.clear();
        for (const Group& group : groups)
            copies.insert(copies.end(), group.nodes.begin(), group.nodes.end());
        return copies;
    }
};

/// What the force search needs of the node of each grid entry, in entry order: the threads that compute bands of
/// entries then read it front to back, not all over the node table. Kept small, as the thread that fills it is
/// seldom the one that reads it.
struct EntryTable {
    /// The entries of a node's neighbours along its curve, whose pushes do not count.
    struct Neighbours {
        std::uint32_t before, after;
    };
    static constexpr std::uint8_t kMoves = 1;   ///< Not pinned, in a group of at least 3 nodes.
    static constexpr std::uint8_t kPulled = 2;  ///< Pulled towards its neighbours' midpoint: not an open end.

    std::vector<Neighbours> neighbours;
    std::vector<std::uint8_t> flags;

    [[nodiscard]] bool moves(std::uint32_t entry) const { return (flags[entry] & kMoves) != 0; }

    /// Room for `count` entries, before the grid sorts them.
    void prepare(std::size_t count) {
        neighbours.resize(count);
        flags.resize(count);
    }

    /// Asks for the lines of the tables from entry `first` on, which `fill` writes: every `kNodesPerLine`-th entry.
    void claimLinesFrom(std::size_t first) {
        claimLine(neighbours.data() + first);
        if (first % (kNodesPerLine * sizeof(double)) == 0)
            claimLine(flags.data() + first);
    }

    /// The neighbours and flags of every entry, into the room `prepare` made.
    void fill(const std::vector<Group>& groups, const NodeTable& table, const SpatialGrid& grid) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            const std::size_t base = table.firstNode[g];
            const std::size_t n = group.nodes.size();
            const std::uint32_t* const entryOf = grid.entryOfNode.data() + base;
            auto nextPinned = group.pinnedIndices.lower_bound(0);
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t entry = entryOf[i];
                neighbours[entry] = {entryOf[i == 0 ? n - 1 : i - 1], entryOf[i + 1 == n ? 0 : i + 1]};
                const bool isPinned =
                    nextPinned != group.pinnedIndices.end() && *nextPinned == static_cast<std::int64_t>(i);
                if (isPinned)
                    ++nextPinned;
                flags[entry] = static_cast<std::uint8_t>((n >= 3 && !isPinned ? kMoves : 0) |
                                                         (group.closed || (i > 0 && i + 1 < n) ? kPulled : 0));
            }
        }
    }
};

/// The reach of the pushes.
struct Reach {
    double radius;  ///< ρ.
    double inverseRadius;
    double weight;
    /// For d² not below 0, and for NaN, 0 < d² < ρ² holds exactly where the bits of d², less one, are below these.
    std::uint64_t belowRadiusSquared;

    explicit Reach(const Forces& forces)
        : radius(forces.radius), inverseRadius(1 / forces.radius), weight(forces.repulsionWeight),
          belowRadiusSquared(std::bit_cast<std::uint64_t>(forces.radius * forces.radius) - 1) {}
};

/// The entries in reach of nodes, kept between nodes so that the search allocates nothing; searching four entries at a
/// time also keeps their offsets from the node, and then turns the offsets into the pushes. Each band has its own, on
/// cache lines of its own: a band that grows its list of pending nodes would otherwise take the line of the lists of
/// the bands beside it from their threads at every node.
struct alignas(128) ReachedEntries {
    /// A node whose pushes are found but not yet added: entries `first` ..< `last` of the buffers, those before
    /// `mutualEnd` taking the opposite push.
    struct Pending {
        std::uint32_t entry, first, mutualEnd, last;
    };

    std::vector<std::uint32_t> entries;
    std::vector<double> dx, dy;
    std::vector<Point> pushes;       ///< Worked out from the offsets, side by side for the sums.
    std::vector<Pending> pending;    ///< Room for two of each node: the row before a band searches it once more.
    std::size_t pendingNodes = 0;    ///< Of `pending`.
    std::size_t pendingEntries = 0;  ///< Of the buffers.

    void makeRoom(std::size_t total) {
        if (entries.size() < total + kEntryPadding) {
            entries.resize(total + kEntryPadding);
            dx.resize(total + kEntryPadding);
            dy.resize(total + kEntryPadding);
            pushes.resize(total + kEntryPadding);
        }
        if (pending.size() < 2 * total)
            pending.resize(2 * total);
    }
};

/// The nodes `from` ..< `to` of one cell and what each of them searches: the entries after it up to `rowEnd`, whose
/// pushes it shares, then `nextStart` ..< `nextEnd` in the row after (or, for the row before a band, the row before),
/// shared when `ownsNext`.
struct CellSearch {
    std::uint32_t from, to, rowEnd, nextStart, nextEnd;
    bool ownsNext;

    /// The entries that its nodes search.
    [[nodiscard]] std::size_t searched() const {
        const std::size_t n = to - from;
        const std::size_t inRow = rowEnd > from ? n * rowEnd - (n * (from + 1) + n * (n - 1) / 2) : 0;
        return inRow + n * (nextEnd - nextStart);
    }
};

/// The entries of a node's neighbours along the curve, in order; their pushes do not count.
std::pair<std::uint32_t, std::uint32_t> skipsOf(const EntryTable& entries, std::uint32_t entry) {
    const EntryTable::Neighbours neighbours = entries.neighbours[entry];
    return {std::min(neighbours.before, neighbours.after), std::max(neighbours.before, neighbours.after)};
}

#if defined(__x86_64__)
/// The lanes set in each 4-bit mask, in order, and how many there are; `halves` picks the 32-bit halves of those
/// lanes of four 64-bit lanes.
struct LaneTable {
    std::uint32_t lanes[16][4];
    std::uint32_t halves[16][8];
    std::uint32_t counts[16];
};
constexpr LaneTable kLaneTable = [] {
    LaneTable table{};
    for (std::uint32_t mask = 0; mask < 16; ++mask)
        for (std::uint32_t lane = 0; lane < 4; ++lane)
            if ((mask >> lane & 1) != 0) {
                const std::uint32_t k = table.counts[mask]++;
                table.lanes[mask][k] = lane;
                table.halves[mask][2 * k] = 2 * lane;
                table.halves[mask][2 * k + 1] = 2 * lane + 1;
            }
    return table;
}();

/// What the four-lane search reads and writes, held apart from the buffers' owners so that the stores of the search
/// do not make the compiler read them again.
struct FourLaneSearch {
    const double* xs;
    const double* ys;
    double radiusSquared;
    std::uint32_t* entries;
    double* dxs;
    double* dys;
};

/// `collectReached` four entries at a time, on processors with AVX2: each lane computes d² with the same operations
/// as the loop of one entry, so the same entries are found.
[[gnu::target("avx2"), gnu::always_inline]] inline std::size_t
collectFourAtATime(Point p, std::uint32_t start, std::uint32_t end, std::uint32_t skipped, std::uint32_t alsoSkipped,
                   const FourLaneSearch& search, std::size_t count) {
    std::uint32_t* const entries = search.entries;
    double* const dxs = search.dxs;
    double* const dys = search.dys;
    const __m256d px = _mm256_set1_pd(p.x);
    const __m256d py = _mm256_set1_pd(p.y);
    const __m256d radiusSquared = _mm256_set1_pd(search.radiusSquared);
    const __m256d zero = _mm256_setzero_pd();
    const __m128i firstSkipped = _mm_set1_epi32(static_cast<int>(skipped));
    const __m128i secondSkipped = _mm_set1_epi32(static_cast<int>(alsoSkipped));
    const __m128i last = _mm_set1_epi32(static_cast<int>(end) - 1);
    const double* const xs = search.xs;
    const double* const ys = search.ys;
    __m128i first = _mm_set1_epi32(static_cast<int>(start));
    __m128i lanes = _mm_add_epi32(first, _mm_setr_epi32(0, 1, 2, 3));
    for (std::uint32_t entry = start; entry < end; entry += 4) {
        const __m256d dx = _mm256_sub_pd(px, _mm256_loadu_pd(xs + entry));
        const __m256d dy = _mm256_sub_pd(py, _mm256_loadu_pd(ys + entry));
        const __m256d d2 = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
        const __m256d inReach =
            _mm256_and_pd(_mm256_cmp_pd(d2, zero, _CMP_GT_OQ), _mm256_cmp_pd(d2, radiusSquared, _CMP_LT_OQ));
        // Lanes past the end, and the skipped entries, do not count.
        const __m128i left =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(lanes, firstSkipped), _mm_cmpeq_epi32(lanes, secondSkipped)),
                         _mm_cmpgt_epi32(lanes, last));
        const auto mask = static_cast<std::uint32_t>(_mm256_movemask_pd(inReach)) &
                          ~static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(left)));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(entries + count),
            _mm_add_epi32(first, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLaneTable.lanes[mask]))));
        const __m256i halves = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLaneTable.halves[mask]));
        _mm256_storeu_ps(reinterpret_cast<float*>(dxs + count), _mm256_permutevar8x32_ps(_mm256_castpd_ps(dx), halves));
        _mm256_storeu_ps(reinterpret_cast<float*>(dys + count), _mm256_permutevar8x32_ps(_mm256_castpd_ps(dy), halves));
        count += kLaneTable.counts[mask];
        first = _mm_add_epi32(first, _mm_set1_epi32(4));
        lanes = _mm_add_epi32(lanes, _mm_set1_epi32(4));
    }
    return count;
}

/// Turns the offsets of the first `count` entries in `reached` into their pushes, four at a time: each lane computes
/// with the same operations as `addPushes`.
[[gnu::target("avx2")]] void computePushesFourAtATime(std::size_t count, const Reach& reach, ReachedEntries& reached) {
    const __m256d radius = _mm256_set1_pd(reach.radius);
    const __m256d inverseRadius = _mm256_set1_pd(reach.inverseRadius);
    const __m256d weight = _mm256_set1_pd(reach.weight);
    const double* const dxs = reached.dx.data();
    const double* const dys = reached.dy.data();
    double* const pushes = &reached.pushes.data()->x;
    for (std::size_t k = 0; k < count; k += 4) {
        // d² again from the offsets kept, as the search worked it out.
        const __m256d dx = _mm256_loadu_pd(dxs + k);
        const __m256d dy = _mm256_loadu_pd(dys + k);
        const __m256d d = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
        const __m256d scale =
            _mm256_div_pd(_mm256_mul_pd(weight, _mm256_mul_pd(_mm256_sub_pd(radius, d), inverseRadius)), d);
        const __m256d x = _mm256_mul_pd(dx, scale);
        const __m256d y = _mm256_mul_pd(dy, scale);
        // (x0, y0, x2, y2) and (x1, y1, x3, y3), stored as four points.
        const __m256d even = _mm256_unpacklo_pd(x, y);
        const __m256d odd = _mm256_unpackhi_pd(x, y);
        _mm256_storeu_pd(pushes + 2 * k, _mm256_permute2f128_pd(even, odd, 0x20));
        _mm256_storeu_pd(pushes + 2 * k + 4, _mm256_permute2f128_pd(even, odd, 0x31));
    }
}

/// Finds the entries in reach of the nodes of `cell` four at a time and adds them to the pending nodes, from `from` on
/// while the buffers have room; tells the first node not searched.
[[gnu::target("avx2")]] std::uint32_t searchCellFourAtATime(const CellSearch& cell, std::uint32_t from,
                                                            const EntryTable& entries, const SpatialGrid& grid,
                                                            const Reach& reach, ReachedEntries& reached) {
    const FourLaneSearch search{grid.xs.data(),         grid.ys.data(),    reach.radius * reach.radius,
                                reached.entries.data(), reached.dx.data(), reached.dy.data()};
    const EntryTable::Neighbours* const neighbours = entries.neighbours.data();
    ReachedEntries::Pending* const pending = reached.pending.data();
    const std::size_t room = reached.entries.size() - kEntryPadding;
    const std::size_t nextLength = cell.nextEnd - cell.nextStart;
    std::size_t pendingNodes = reached.pendingNodes;
    std::size_t taken = reached.pendingEntries;
    std::uint32_t a = from;
    for (; a < cell.to; ++a) {
        const std::size_t inRowLength = cell.rowEnd > a + 1 ? cell.rowEnd - (a + 1) : 0;
        if (taken + inRowLength + nextLength > room)
            break;
        const Point p{search.xs[a], search.ys[a]};
        const EntryTable::Neighbours along = neighbours[a];
        const std::uint32_t skipped = std::min(along.before, along.after);
        const std::uint32_t alsoSkipped = std::max(along.before, along.after);
        const std::size_t inRow = collectFourAtATime(p, a + 1, cell.rowEnd, skipped, alsoSkipped, search, taken);
        const std::size_t count =
            collectFourAtATime(p, cell.nextStart, cell.nextEnd, skipped, alsoSkipped, search, inRow);
        pending[pendingNodes++] = {a, static_cast<std::uint32_t>(taken),
                                   static_cast<std::uint32_t>(cell.ownsNext ? count : inRow),
                                   static_cast<std::uint32_t>(count)};
        taken = count;
    }
    reached.pendingNodes = pendingNodes;
    reached.pendingEntries = taken;
    return a;
}

#endif

std::atomic<bool> isFourAtATimeAllowed = true;
/// The most bands that a step of the growth that ended last computed its forces in.
std::atomic<std::size_t> mostBandsOfEndedGrowth = 0;

/// Whether this step searches four entries at a time.
bool searchesFourAtATime() {
#if defined(__x86_64__)
    return platform::hasAvx2() && isFourAtATimeAllowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

/// Appends to `reached` from `count` on the entries `start` ..< `end` within ρ of `p` but for `skipped` and
/// `alsoSkipped` (not above it), keeping their order; tells the new count. Most entries lie beyond ρ, so the test
/// decides without a branch whether the entry just written stays.
std::size_t collectReached(Point p, std::uint32_t start, std::uint32_t end, std::uint32_t skipped,
                           std::uint32_t alsoSkipped, const SpatialGrid& grid, const Reach& reach,
                           ReachedEntries& reachedEntries, std::size_t count) {
    std::uint32_t* const reached = reachedEntries.entries.data();
    const double* const xs = grid.xs.data();
    const double* const ys = grid.ys.data();
    const auto scan = [&](std::uint32_t first, std::uint32_t last) {
        for (std::uint32_t entry = first; entry < last; ++entry) {
            const double dx = p.x - xs[entry];
            const double dy = p.y - ys[entry];
            const double d2 = dx * dx + dy * dy;
            reached[count] = entry;
            count += static_cast<std::size_t>(std::bit_cast<std::uint64_t>(d2) - 1 < reach.belowRadiusSquared);
        }
    };
    scan(start, std::min(end, skipped));
    scan(std::max(start, skipped + 1), std::min(end, alsoSkipped));
    scan(std::max(start, alsoSkipped + 1), end);
    return count;
}

/// Adds to `force` the pushes on the node at `p` from the entries `reached`, in order; with `isMutual`, each of them
/// takes the opposite push in `field`, −(push) being exactly what its own search would find.
template <bool isMutual>
void addPushes(Point& force, Point p, std::span<const std::uint32_t> reached, const SpatialGrid& grid,
               const Reach& reach, Point* field) {
    const double* const xs = grid.xs.data();
    const double* const ys = grid.ys.data();
    for (const std::uint32_t entry : reached) {
        const Point delta{p.x - xs[entry], p.y - ys[entry]};
        const double d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        const Point push = delta * (reach.weight * ((reach.radius - d) * reach.inverseRadius) / d);
        force = force + push;
        if constexpr (isMutual)
            field[entry] = field[entry] - push;
    }
}

/// Adds to `force` the pushes found four at a time for the entries `first` ..< `last` of `reached`, in order; with
/// `isMutual`, each of them takes the opposite push in `field`.
template <bool isMutual>
void addComputedPushes(Point& force, const ReachedEntries& reached, std::size_t first, std::size_t last, Point* field) {
#if defined(__x86_64__)
    // Both coordinates in one register: each lane adds and subtracts as the scalar code would.
    __m128d sum = _mm_loadu_pd(&force.x);
    const Point* const pushes = reached.pushes.data();
    for (std::size_t k = first; k < last; ++k) {
        const __m128d push = _mm_loadu_pd(&pushes[k].x);
        sum = _mm_add_pd(sum, push);
        if constexpr (isMutual) {
            double* const target = &field[reached.entries[k]].x;
            _mm_storeu_pd(target, _mm_sub_pd(_mm_loadu_pd(target), push));
        }
    }
    _mm_storeu_pd(&force.x, sum);
#else
    for (std::size_t k = first; k < last; ++k) {
        const Point push = reached.pushes[k];
        force = force + push;
        if constexpr (isMutual)
            field[reached.entries[k]] = field[reached.entries[k]] - push;
    }
#endif
}

/// Adds the pushes on the nodes of `cell` to `field` one node at a time.
void searchCell(const CellSearch& cell, const EntryTable& entries, const SpatialGrid& grid, const Reach& reach,
                Point* field, ReachedEntries& reached) {
    for (std::uint32_t a = cell.from; a < cell.to; ++a) {
        const Point p{grid.xs[a], grid.ys[a]};
        const auto [skipped, alsoSkipped] = skipsOf(entries, a);
        const std::size_t inRow = collectReached(p, a + 1, cell.rowEnd, skipped, alsoSkipped, grid, reach, reached, 0);
        const std::size_t count =
            collectReached(p, cell.nextStart, cell.nextEnd, skipped, alsoSkipped, grid, reach, reached, inRow);
        const std::size_t mutual = cell.ownsNext ? count : inRow;
        Point force = field[a];
        addPushes<true>(force, p, {reached.entries.data(), mutual}, grid, reach, field);
        addPushes<false>(force, p, {reached.entries.data() + mutual, count - mutual}, grid, reach, field);
        field[a] = force;
    }
}

/// What a band weighs of each node besides the entries it searches: its pull, its pushes' setup and its move.
constexpr std::size_t kWorkPerNode = 8;

/// The forces on the entries of rows `firstRow` ..< `lastRow` into `field`: each node's pull, then the pushes of the
/// nodes within ρ in the 3 × 3 cells around it, in entry order. Rows hold consecutive entries, so a node's pushes come
/// from the row before, its own row before and after it, and the row after, in that order. Within the band each pair
/// of nodes is met once, from its earlier entry, which adds the push to itself and the opposite to the later one
/// before that one's turn; the row before the band is searched from the band's side, first, so that bands can be
/// computed apart and give the same sums as one band. Into `rowWork`, by row, what the band's rows weighed: the
/// entries their nodes searched and `kWorkPerNode` for each node.
template <bool isFourAtATime>
std::size_t computeBand(std::int64_t firstRow, std::int64_t lastRow, const EntryTable& entries, const SpatialGrid& grid,
                        const Forces& forces, Point* field, ReachedEntries& reached, std::size_t* rowWork) {
    const std::int64_t columns = grid.columns;
    const auto startOf = [&](std::int64_t row, std::int64_t column) {
        return grid.cellStarts[static_cast<std::size_t>(row * columns + column)];
    };
    const std::uint32_t bandEnd = startOf(lastRow, 0);
    const auto positionOf = [&](std::uint32_t entry) { return Point{grid.xs[entry], grid.ys[entry]}; };
    for (std::uint32_t entry = startOf(firstRow, 0); entry < bandEnd; ++entry) {
        Point pull;
        if ((entries.flags[entry] & (EntryTable::kMoves | EntryTable::kPulled)) ==
            (EntryTable::kMoves | EntryTable::kPulled)) {
            const EntryTable::Neighbours along = entries.neighbours[entry];
            pull = ((positionOf(along.before) + positionOf(along.after)) * 0.5 - positionOf(entry)) *
                   forces.attractionWeight;
        }
        field[entry] = pull;
    }
    // Visits the cells of `row` that hold entries: `visit(first, last, column)`.
    const auto forEachCell = [&](std::int64_t row, const auto& visit) {
        const std::uint32_t rowEnd = startOf(row + 1, 0);
        for (std::uint32_t a = startOf(row, 0); a < rowEnd;) {
            const std::int64_t column = grid.columnOf(grid.xs[a]);
            const std::uint32_t cellEnd = startOf(row, column + 1);
            visit(a, cellEnd, column);
            a = cellEnd;
        }
    };
    const Reach reach(forces);
#if defined(__x86_64__)
    constexpr bool isBatched = isFourAtATime;
#else
    constexpr bool isBatched = false;
#endif
    // Four at a time, the pushes of many nodes are worked out in one run and then added, each node's in their order
    // and the nodes in theirs, as one node at a time would: the roots and quotients of one node need not wait for the
    // node's before.
    reached.pendingNodes = reached.pendingEntries = 0;
    const auto addPending = [&] {
#if defined(__x86_64__)
        computePushesFourAtATime(reached.pendingEntries, reach, reached);
#endif
        for (std::size_t k = 0; k < reached.pendingNodes; ++k) {
            const ReachedEntries::Pending& node = reached.pending[k];
            Point force = field[node.entry];
            addComputedPushes<true>(force, reached, node.first, node.mutualEnd, field);
            addComputedPushes<false>(force, reached, node.mutualEnd, node.last, field);
            field[node.entry] = force;
        }
        reached.pendingNodes = reached.pendingEntries = 0;
    };
    std::size_t searched = 0;
    std::size_t rowSearched = 0;
    const auto search = [&](const CellSearch& cell) {
        const std::size_t cellSearched = cell.searched();
        searched += cellSearched;
        rowSearched += cellSearched + kWorkPerNode * (cell.to - cell.from);
#if defined(__x86_64__)
        if constexpr (isBatched) {
            for (std::uint32_t a = cell.from; a < cell.to;)
                if ((a = searchCellFourAtATime(cell, a, entries, grid, reach, reached)) < cell.to)
                    addPending();
            return;
        }
#endif
        searchCell(cell, entries, grid, reach, field, reached);
    };
    if (firstRow > 0 && firstRow < lastRow)
        forEachCell(firstRow, [&](std::uint32_t from, std::uint32_t to, std::int64_t column) {
            search({from, to, 0, startOf(firstRow - 1, std::max<std::int64_t>(column - 1, 0)),
                    startOf(firstRow - 1, std::min(column + 1, columns - 1) + 1), false});
        });
    for (std::int64_t row = firstRow; row < lastRow; ++row) {
        const bool hasNextRow = row + 1 < grid.rows;
        const bool ownsNextRow = row + 1 < lastRow;
        forEachCell(row, [&](std::uint32_t from, std::uint32_t to, std::int64_t column) {
            const std::int64_t firstColumn = std::max<std::int64_t>(column - 1, 0);
            const std::int64_t lastColumn = std::min(column + 1, columns - 1);
            search({from, to, startOf(row, lastColumn + 1), hasNextRow ? startOf(row + 1, firstColumn) : 0,
                    hasNextRow ? startOf(row + 1, lastColumn + 1) : 0, ownsNextRow});
        });
        rowWork[row] = rowSearched;
        rowSearched = 0;
    }
    if constexpr (isBatched)
        addPending();
    return searched;
}

using Clock = std::chrono::steady_clock;

/// The rows where the bands begin, and the end, into `bandRows`: by what the rows weighed the step before while the
/// grid keeps its rows, in shares that end the bands together by `pace` where it knows them, else of equal work; by
/// their nodes when the rows changed. Any cut gives the same forces.
void cutIntoBands(const SpatialGrid& grid, std::size_t bandCount, std::span<const std::size_t> rowWork,
                  const BandPace& pace, std::vector<std::int64_t>& bandRows) {
    bandRows.assign(1, 0);
    if (rowWork.size() == static_cast<std::size_t>(grid.rows)) {
        const auto total = static_cast<double>(std::accumulate(rowWork.begin(), rowWork.end(), std::size_t{0}));
        std::vector<double> shares = pace.sharesOf(total, bandCount);
        if (shares.empty())
            shares.assign(bandCount, total / static_cast<double>(bandCount));
        double done = 0, goal = 0;
        std::int64_t row = 0;
        for (std::size_t band = 1; band < bandCount; ++band) {
            goal += shares[band - 1];
            // Up to the row boundary nearest the goal.
            while (row < grid.rows) {
                const auto weight = static_cast<double>(rowWork[static_cast<std::size_t>(row)]);
                if (!(done + weight / 2 < goal))
                    break;
                done += weight;
                ++row;
            }
            bandRows.push_back(row);
        }
    } else {
        const std::size_t total = grid.entryOfNode.size();
        for (std::size_t band = 1; band < bandCount; ++band) {
            std::int64_t row = bandRows.back();
            while (row < grid.rows &&
                   grid.cellStarts[static_cast<std::size_t>(row * grid.columns)] * bandCount < band * total)
                ++row;
            bandRows.push_back(row);
        }
    }
    bandRows.push_back(grid.rows);
}

void insertRandomBump(std::vector<Group>& groups, SeededGenerator& random, double maxEdge) {
    if (groups.empty())
        return;
    const std::size_t g = groups.size() == 1 ? 0 : random.nextInt(groups.size());
    Group& group = groups[g];
    const std::size_t n = group.nodes.size();
    if (n < 3)
        return;
    const std::size_t k = random.nextInt(group.closed ? n : n - 1);
    const Point a = group.nodes[k];
    const Point b = group.nodes[(k + 1) % n];
    const Point edge = b - a;
    const double len = length(edge);
    if (!(len > 1e-6))
        return;
    const double sign = random.nextBool() ? 1 : -1;
    const Point bump = (a + b) * 0.5 + Point{-edge.y / len, edge.x / len} * (0.15 * maxEdge * sign);
    group.nodes.insert(group.nodes.begin() + static_cast<std::ptrdiff_t>(k + 1), bump);
    std::set<std::int64_t> pinned;
    for (const std::int64_t index : group.pinnedIndices)
        pinned.insert(index > static_cast<std::int64_t>(k) ? index + 1 : index);
    group.pinnedIndices = std::move(pinned);
}

void recenterGroup(std::vector<Point>& nodes, Point target) {
    if (nodes.empty())
        return;
    Point sum;
    for (const Point p : nodes)
        sum = sum + p;
    const Point delta = target - sum / static_cast<double>(nodes.size());
    if (delta.x * delta.x + delta.y * delta.y < 1e-6)
        return;
    for (Point& p : nodes)
        p = p + delta;
}

void appendSmoothCurve(const std::vector<Point>& nodes, bool closed, platform::Path& path) {
    const std::size_t n = nodes.size();
    if (n < 2)
        return;
    path.moveTo(nodes[0]);
    if (n == 2) {
        path.lineTo(nodes[1]);
        return;
    }
    const auto at = [&](std::ptrdiff_t i) {
        if (closed)
            return nodes[static_cast<std::size_t>(
                (i % static_cast<std::ptrdiff_t>(n) + static_cast<std::ptrdiff_t>(n)) %
                static_cast<std::ptrdiff_t>(n))];
        return nodes[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
    };
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    }
    if (closed)
        path.close();
}

platform::Path growthPath(const std::vector<Group>& groups, const platform::Rect& rect) {
    platform::Path path;
    for (const Group& group : groups)
        if (group.nodes.size() >= 2)
            appendSmoothCurve(group.nodes, group.closed, path);
    const platform::Rect bounds = path.boundingBox();
    if (!(bounds.width > 0 && bounds.height > 0))
        return path;
    const double widthRatio = rect.width / bounds.width;
    const double heightRatio = rect.height / bounds.height;
    const double s = heightRatio < widthRatio ? heightRatio : widthRatio;
    return path.transformed(
        platform::AffineTransform{s, 0, 0, s, rect.midX() - bounds.midX() * s, rect.midY() - bounds.midY() * s});
}

std::vector<Point> seedCircle(Point centre, double radius, std::int64_t count, SeededGenerator& random) {
    std::vector<Point> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    const double noise = radius * 0.02;
    for (std::int64_t i = 0; i < count; ++i) {
        const double r = radius + random.nextDoubleInClosed(-noise, noise);
        const double angle = (static_cast<double>(i) * 2 * kPi) / static_cast<double>(count);
        nodes.push_back({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r});
    }
    return nodes;
}

std::vector<Point> seedLine(Point centre, double length, std::int64_t count, SeededGenerator& random) {
    std::vector<Point> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    const double step = length / static_cast<double>(count - 1);
    for (std::int64_t i = 0; i < count; ++i) {
        const double dy = i == 0 || i == count - 1 ? 0 : random.nextDoubleInClosed(-0.05 * step, 0.05 * step);
        nodes.push_back({centre.x - length * 0.5 + step * static_cast<double>(i), centre.y + dy});
    }
    return nodes;
}

}  // namespace

std::vector<Group> DifferentialGrowthEngine::makeSeedGroups(SeededGenerator& random, const platform::Rect& rect) const {
    const double margin = 12 * kPointsPerMillimetre;
    const platform::Rect inner = rect.inset(margin, margin);
    if (!(inner.width > 0 && inner.height > 0))
        return {};
    const Point c = inner.center();
    const double size = std::min(inner.width, inner.height);
    const std::int64_t count = std::max<std::int64_t>(seedCount, 1);
    std::vector<Group> groups;
    switch (type) {
    case DifferentialGrowthType::closedLoop:
        groups.push_back({seedCircle(c, size * seedSize, seedNodeCount, random), true, {}, c});
        break;
    case DifferentialGrowthType::openChain:
        groups.push_back({seedLine(c, std::min(inner.width * 0.95, size * seedSize * 4), seedNodeCount, random),
                          false,
                          {0, seedNodeCount - 1},
                          c});
        break;
    case DifferentialGrowthType::concentricRings:
        for (std::int64_t k = 0; k < count; ++k)
            groups.push_back(
                {seedCircle(c, size * seedSize + size * 0.08 * static_cast<double>(k), seedNodeCount, random),
                 true,
                 {},
                 c});
        break;
    case DifferentialGrowthType::multipleSeeds: {
        const double ring = size * 0.3;
        const double jitter = ring * 0.2;
        for (std::int64_t k = 0; k < count; ++k) {
            const double a = random.nextDoubleInClosed(-0.4, 0.4);
            const double d = random.nextDoubleInClosed(-jitter, jitter);
            const double angle = (static_cast<double>(k) * 2 * kPi) / static_cast<double>(count) + a;
            const double r = ring + d;
            const Point centre{c.x + std::cos(angle) * r, c.y + std::sin(angle) * r};
            groups.push_back({seedCircle(centre, size * (seedSize * 0.5), seedNodeCount, random), true, {}, centre});
        }
        break;
    }
    }
    return groups;
}

namespace {

/// The buffers of resampling, kept from step to step.
struct ResampleScratch {
    std::vector<double> edges;  ///< Squared length of the edge from each node to the next.
    std::vector<std::uint8_t> removed;
    std::vector<Point> rebuilt;
};

void resample(Group& group, bool allowInsertion, double maxEdge, double minEdge, ResampleScratch& scratch) {
    const std::vector<Point>& nodes = group.nodes;
    const std::size_t n = nodes.size();
    if (n < 3)
        return;
    const auto squared = [](Point v) { return v.x * v.x + v.y * v.y; };
    const auto isPinned = [&](std::size_t i) { return group.pinnedIndices.contains(static_cast<std::int64_t>(i)); };
    std::vector<double>& edges = scratch.edges;
    edges.resize(n);
    for (std::size_t i = 0; i + 1 < n; ++i)
        edges[i] = squared(nodes[i + 1] - nodes[i]);
    edges[n - 1] = squared(nodes[0] - nodes[n - 1]);

    std::vector<std::uint8_t>& removed = scratch.removed;
    removed.assign(n, 0);
    std::size_t removedCount = 0;
    if (n >= 7) {
        const double min2 = minEdge * minEdge;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t prev = i == 0 ? n - 1 : i - 1;
            if (!(edges[prev] < min2 && edges[i] < min2))
                continue;
            if (isPinned(i) || !(group.closed || (i > 0 && i < n - 1)))
                continue;
            const std::size_t next = i + 1 == n ? 0 : i + 1;
            // Removing neighbours in one pass would join nodes that are no longer close, and a run of short edges
            // would go at once; a group keeps at least 3 nodes.
            if (removed[prev] != 0 || (group.closed && next == 0 && removed[0] != 0) || n - removedCount <= 3)
                continue;
            removed[i] = 1;
            ++removedCount;
        }
    }

    const double max2 = maxEdge * maxEdge;
    // Mostly no edge is too short or too long, and the group stays as it is.
    if (removedCount == 0) {
        const std::size_t edgeCount = !allowInsertion ? 0 : group.closed ? n : n - 1;
        bool isTooLong = false;
        for (std::size_t i = 0; i < edgeCount; ++i)
            isTooLong |= edges[i] > max2;
        if (!isTooLong)
            return;
    }

    std::vector<Point>& rebuilt = scratch.rebuilt;
    rebuilt.clear();
    rebuilt.reserve(n + n / 2);
    std::set<std::int64_t> pinned;
    for (std::size_t i = 0; i < n; ++i) {
        if (removed[i] != 0)
            continue;
        rebuilt.push_back(nodes[i]);
        if (!group.pinnedIndices.empty() && isPinned(i))
            pinned.insert(static_cast<std::int64_t>(rebuilt.size() - 1));
        if (!allowInsertion || (!group.closed && i >= n - 1))
            continue;
        std::size_t j = i;
        for (std::size_t step = 1; step < n; ++step) {
            const std::size_t candidate = (i + step) % n;
            if (removed[candidate] == 0) {
                j = candidate;
                break;
            }
        }
        const double edge = j == (i + 1 == n ? 0 : i + 1) ? edges[i] : squared(nodes[j] - nodes[i]);
        if (edge > max2)
            rebuilt.push_back((nodes[i] + nodes[j]) * 0.5);
    }
    if (removedCount == 0 && rebuilt.size() == n)
        return;
    group.nodes.swap(rebuilt);
    group.pinnedIndices = std::move(pinned);
}

}  // namespace

void DifferentialGrowthEngine::allowFourAtATime(bool allowed) {
    isFourAtATimeAllowed.store(allowed, std::memory_order_relaxed);
}

std::size_t DifferentialGrowthEngine::mostBandsOfLastGrowth() {
    return mostBandsOfEndedGrowth.load(std::memory_order_relaxed);
}

void DifferentialGrowthEngine::resampleGroup(Group& group, bool allowInsertion, double maxEdge, double minEdge) {
    ResampleScratch scratch;
    resample(group, allowInsertion, maxEdge, minEdge, scratch);
}

platform::Path DifferentialGrowthEngine::generatePath(const platform::Rect& rect,
                                                      const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || iterations < 1 || seedNodeCount < 4)
        return {};
    const double maxEdge = atLeast(maxEdgeLengthMM, 0.1) * kPointsPerMillimetre;
    const double minEdge = maxEdge * 0.2;
    const Forces forces{attractionWeight, repulsionWeight, atLeast(repulsionRadiusMM, 0.1) * kPointsPerMillimetre,
                        rect};
    const double maxStep = atLeast(maxStepMM, 0.001) * kPointsPerMillimetre;
    // Below this squared force the step is surely within the limit, whatever the rounding of the force's length.
    const double surelyShortStep2 = maxStep * maxStep * (1 - 1e-9);
    SeededGenerator random(seed);

    std::vector<Group> groups = makeSeedGroups(random, rect);
    if (groups.empty())
        return {};
    NodeTable table;
    SpatialGrid grid;
    EntryTable entries;
    std::vector<Point> field;  ///< The force on each grid entry.
    /// Where each grid entry's node goes: the band of the entry writes it on the band's own lines, and the step's
    /// thread then takes the nodes back into their groups.
    std::vector<Point> moved;
    std::vector<std::int64_t> bandRows;
    std::vector<std::size_t> rowWork;  ///< What each row of the grid weighed the step before.
    std::vector<ReachedEntries> reached;
    std::vector<std::size_t> searched;  ///< Entries each band's search met.
    std::size_t lastSearched = 0;
    std::vector<Clock::duration> bandStarts;  ///< When each band of the step began after the round was handed out.
    std::vector<Clock::duration> bandTimes;   ///< How long each band of the step took.
    std::vector<std::size_t> bandWork;        ///< What each band of the step weighed.
    BandPace pace;
    ThreadGainGauge gauge;
    // Processors assumed for the ranges cut every step of enough nodes into their bands, whatever the threads gain, so
    // that drawings in bands and in one band can be compared on any machine.
    const std::size_t assumed = ChunkedRange::assumedProcessors();
    // Asking takes a system call, which a step would notice.
    const std::size_t processors = assumed != 0 ? assumed : platform::usableProcessorCount();
    const bool claimsLines = platform::hasPrefetchForWriting();
    ResampleScratch resampleScratch;
    const platform::Rect& w = forces.walls;
    std::size_t mostBands = 0;
    for (std::int64_t k = 0; k < iterations; ++k) {
        if (k % 8 == 0 && cancellation.isCancelled()) {
            mostBandsOfEndedGrowth.store(mostBands, std::memory_order_relaxed);
            return growthPath(groups, rect);
        }
        const std::span<const Point> positions = table.fill(groups);
        const std::size_t total = positions.size();
        entries.prepare(total);
        grid.rebuild(positions, forces.radius, claimsLines,
                     [&entries](std::size_t first) { entries.claimLinesFrom(first); });
        entries.fill(groups, table, grid);
        // Every force reads only the grid and the positions before the step, so the forces of all groups are computed
        // before any group moves, in bands of rows on several threads.
        const bool mayShare = total > kLeastParallelNodes && lastSearched > kLeastParallelSearch &&
                              (assumed != 0 || gauge.mayShare(k, Clock::now()));
        const std::size_t bandCount = mayShare ? bandCountFor(total, processors) : 1;
        mostBands = std::max(mostBands, bandCount);
        cutIntoBands(grid, bandCount, rowWork, pace, bandRows);
        rowWork.resize(static_cast<std::size_t>(grid.rows));
        field.resize(total);
        moved.resize(total);
        if (reached.size() < bandCount)
            reached.resize(bandCount);
        searched.assign(bandCount, 0);
        const bool isFourAtATime = searchesFourAtATime();
        bandStarts.assign(bandCount, {});
        bandTimes.assign(bandCount, {});
        const auto bandsBegan = Clock::now();
        pace.beginClaims(bandCount);
        ChunkedRange{bandCount, bandCount}.forEach([&](std::size_t, std::size_t, std::size_t) {
            const std::size_t band = pace.claimBand();
            const auto bandBegan = Clock::now();
            bandStarts[band] = bandBegan - bandsBegan;
            ReachedEntries& buffer = reached[band];
            buffer.makeRoom(total);
            if (isFourAtATime)
                searched[band] = computeBand<true>(bandRows[band], bandRows[band + 1], entries, grid, forces,
                                                   field.data(), buffer, rowWork.data());
            else
                searched[band] = computeBand<false>(bandRows[band], bandRows[band + 1], entries, grid, forces,
                                                    field.data(), buffer, rowWork.data());
            // Each band moves the nodes of its own entries.
            const std::uint32_t last = grid.cellStarts[static_cast<std::size_t>(bandRows[band + 1] * grid.columns)];
            for (std::uint32_t entry = grid.cellStarts[static_cast<std::size_t>(bandRows[band] * grid.columns)];
                 entry < last; ++entry) {
                const Point p{grid.xs[entry], grid.ys[entry]};
                if (!entries.moves(entry)) {
                    moved[entry] = p;
                    continue;
                }
                Point f = field[entry];
                if (p.x < w.minX())
                    f.x += (w.minX() - p.x) * 0.5;
                else if (p.x > w.maxX())
                    f.x += (p.x - w.maxX()) * -0.5;
                if (p.y < w.minY())
                    f.y += (w.minY() - p.y) * 0.5;
                else if (p.y > w.maxY())
                    f.y += (p.y - w.maxY()) * -0.5;
                if (f.x * f.x + f.y * f.y < surelyShortStep2) {
                    moved[entry] = p + f;
                    continue;
                }
                const double m = length(f);
                moved[entry] = p + (m > maxStep ? f * (maxStep / m) : f);
            }
            bandTimes[band] = Clock::now() - bandBegan;
        });
        const auto bandsEnded = Clock::now();
        if (assumed == 0)  // steps shared whatever the gauge says would only teach it to hold them back longer
            gauge.record(k, bandCount > 1, bandsEnded - bandsBegan,
                         std::accumulate(bandTimes.begin(), bandTimes.end(), Clock::duration{}), bandsEnded);
        if (bandCount > 1) {
            bandWork.assign(bandCount, 0);
            for (std::size_t band = 0; band < bandCount; ++band)
                for (std::int64_t row = bandRows[band]; row < bandRows[band + 1]; ++row)
                    bandWork[band] += rowWork[static_cast<std::size_t>(row)];
            pace.record(bandWork, bandStarts, bandTimes);
        }
        lastSearched = std::accumulate(searched.begin(), searched.end(), std::size_t{0});
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const std::uint32_t* const entryOf = grid.entryOfNode.data() + table.firstNode[g];
            std::vector<Point>& nodes = groups[g].nodes;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                nodes[i] = moved[entryOf[i]];
        }
        for (Group& group : groups)
            resample(group, static_cast<std::int64_t>(total) < maxNodes, maxEdge, minEdge, resampleScratch);
        (void)random.nextDouble();  // drawn every step; the bump follows whatever it is
        insertRandomBump(groups, random, maxEdge);
        switch (type) {
        case DifferentialGrowthType::closedLoop:
            recenterGroup(groups[0].nodes, rect.center());
            break;
        case DifferentialGrowthType::openChain:
            break;
        case DifferentialGrowthType::multipleSeeds:
        case DifferentialGrowthType::concentricRings:
            for (Group& group : groups)
                recenterGroup(group.nodes, group.seedCentre);
            break;
        }
    }
    mostBandsOfEndedGrowth.store(mostBands, std::memory_order_relaxed);
    return growthPath(groups, rect);
}

}  // namespace penloom
