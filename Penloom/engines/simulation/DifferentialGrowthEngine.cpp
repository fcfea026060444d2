#include "Penloom/engines/simulation/DifferentialGrowthEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <span>

namespace penloom {
namespace {

using platform::Point;
using Group = DifferentialGrowthEngine::Group;

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kPi = std::numbers::pi;
constexpr std::int64_t kMaxGridSide = 512;
/// Growths of more nodes have their forces computed on several threads.
constexpr std::size_t kLeastParallelNodes = 256;
constexpr std::size_t kLeastNodesPerChunk = 128;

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

/// Buckets of all nodes for the repulsion search; cells at least `cellSize` wide find every node within it. Nodes are
/// numbered group after group; the entries of a cell keep that order. Rebuilt every step into the same buffers.
struct SpatialGrid {
    double originX = 0, originY = 0, cellSize = 1;
    std::int64_t columns = 1, rows = 1;
    std::vector<std::uint32_t>
        cellStarts;  ///< Cell (c, r) holds entries cellStarts[i] ..< cellStarts[i + 1], i = r·columns + c.
    std::vector<double> xs, ys;              ///< Where the node of each entry is.
    std::vector<std::uint32_t> nodeOfEntry;  ///< Which node each entry is.
    std::vector<std::uint32_t> cellOfNode;   ///< The cell of each node, by node number.

    void rebuild(std::span<const Point> nodes, double requestedSize) {
        cellSize = requestedSize > 1 ? requestedSize : 1;
        originX = originY = 0;
        columns = rows = 1;
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Point p : nodes) {
            minX = std::min(minX, p.x), minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
        }
        const std::size_t count = nodes.size();
        xs.resize(count);
        ys.resize(count);
        nodeOfEntry.resize(count);
        cellOfNode.resize(count);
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

        // A counting sort by cell: entries of one cell stay in node order.
        const auto cellCount = static_cast<std::size_t>(columns * rows);
        cellStarts.assign(cellCount + 1, 0);
        for (std::size_t k = 0; k < count; ++k) {
            const Point p = nodes[k];
            const std::int64_t column = cellIndex((p.x - originX) / cellSize, 0, columns - 1);
            const std::int64_t row = cellIndex((p.y - originY) / cellSize, 0, rows - 1);
            const auto cell = static_cast<std::uint32_t>(row * columns + column);
            cellOfNode[k] = cell;
            ++cellStarts[cell + 1];
        }
        for (std::size_t i = 0; i < cellCount; ++i)
            cellStarts[i + 1] += cellStarts[i];
        std::vector<std::uint32_t>& next = scratch;
        next.assign(cellStarts.begin(), cellStarts.end() - 1);
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint32_t entry = next[cellOfNode[k]]++;
            xs[entry] = nodes[k].x;
            ys[entry] = nodes[k].y;
            nodeOfEntry[entry] = static_cast<std::uint32_t>(k);
        }
    }

private:
    std::vector<std::uint32_t> scratch;
};

struct Forces {
    double attractionWeight;
    double repulsionWeight;
    double radius;  ///< ρ, in points.
    platform::Rect walls;
};

/// All nodes of all groups for one step, numbered group after group.
struct NodeTable {
    std::vector<Point> positions;
    std::vector<std::uint32_t> before, after;  ///< The neighbours along the curve, whose push does not count.
    std::vector<std::uint8_t> moves;           ///< Not pinned, in a group of at least 3 nodes.
    std::vector<std::uint8_t> isPulled;        ///< Pulled towards its neighbours' midpoint: not an open end.
    std::vector<std::size_t> firstNode;        ///< Of each group, and the end.

    void fill(const std::vector<Group>& groups) {
        positions.clear();
        firstNode.assign(1, 0);
        for (const Group& group : groups) {
            positions.insert(positions.end(), group.nodes.begin(), group.nodes.end());
            firstNode.push_back(positions.size());
        }
        const std::size_t total = positions.size();
        before.resize(total);
        after.resize(total);
        moves.resize(total);
        isPulled.resize(total);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            const std::size_t base = firstNode[g];
            const std::size_t n = group.nodes.size();
            for (std::size_t i = 0; i < n; ++i) {
                before[base + i] = static_cast<std::uint32_t>(base + (i == 0 ? n - 1 : i - 1));
                after[base + i] = static_cast<std::uint32_t>(base + (i + 1 == n ? 0 : i + 1));
                moves[base + i] = n >= 3 ? 1 : 0;
                isPulled[base + i] = group.closed || (i > 0 && i + 1 < n) ? 1 : 0;
            }
            for (const std::int64_t index : group.pinnedIndices)
                if (index >= 0 && static_cast<std::size_t>(index) < n)
                    moves[base + static_cast<std::size_t>(index)] = 0;
        }
    }
};

/// Adds to `force` the pushes on the node at entry `a` (at `p`, neighbours `before` and `after`) from the entries
/// `start` ..< `end`, in entry order; with `isMutual`, each node pushed takes the opposite push, −(push) being exactly
/// what its own search would find. Most entries lie beyond ρ, so a first pass keeps those in reach without a branch.
template <bool isMutual>
void addPushes(Point& force, Point p, std::uint32_t before, std::uint32_t after, std::uint32_t start,
               std::uint32_t end, const SpatialGrid& grid, const Forces& forces, std::uint32_t* reached,
               Point* pushed) {
    const double radiusSquared = forces.radius * forces.radius;
    const double* const xs = grid.xs.data();
    const double* const ys = grid.ys.data();
    // For distances not below 0 and for NaN, 0 < d² < ρ² holds exactly where the bits of d², less one, are below
    // those of ρ², less one.
    const std::uint64_t reachBits = std::bit_cast<std::uint64_t>(radiusSquared) - 1;
    std::size_t reachedCount = 0;
    for (std::uint32_t entry = start; entry < end; ++entry) {
        const double dx = p.x - xs[entry];
        const double dy = p.y - ys[entry];
        const double d2 = dx * dx + dy * dy;
        reached[reachedCount] = entry;
        reachedCount += static_cast<std::size_t>(std::bit_cast<std::uint64_t>(d2) - 1 < reachBits);
    }
    const double inverseRadius = 1 / forces.radius;
    for (std::size_t k = 0; k < reachedCount; ++k) {
        const std::uint32_t entry = reached[k];
        const std::uint32_t node = grid.nodeOfEntry[entry];
        if (node == before || node == after)
            continue;
        const Point delta{p.x - xs[entry], p.y - ys[entry]};
        const double d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        const Point push = delta * (forces.repulsionWeight * ((forces.radius - d) * inverseRadius) / d);
        force = force + push;
        if constexpr (isMutual)
            pushed[entry] = pushed[entry] - push;
    }
}

/// The forces on the entries of rows `firstRow` ..< `lastRow` into `field`: each node's pull, then the pushes of the
/// nodes within ρ in the 3 × 3 cells around it, in entry order. Rows hold consecutive entries, so a node's pushes come
/// from the row before, its own row before and after it, and the row after, in that order. Within the band each pair
/// of nodes is met once, from its earlier entry, which adds the push to itself and the opposite to the later one
/// before that one's turn; the row before the band is searched from the band's side, first, so that bands can be
/// computed apart and give the same sums as one band.
void computeBand(std::int64_t firstRow, std::int64_t lastRow, const NodeTable& table, const SpatialGrid& grid,
                 const Forces& forces, Point* field, std::uint32_t* reached) {
    const std::int64_t columns = grid.columns;
    const auto startOf = [&](std::int64_t row, std::int64_t column) {
        return grid.cellStarts[static_cast<std::size_t>(row * columns + column)];
    };
    const std::uint32_t bandEnd = startOf(lastRow, 0);
    for (std::uint32_t entry = startOf(firstRow, 0); entry < bandEnd; ++entry) {
        const std::uint32_t node = grid.nodeOfEntry[entry];
        Point pull;
        if (table.moves[node] != 0 && table.isPulled[node] != 0)
            pull = ((table.positions[table.before[node]] + table.positions[table.after[node]]) * 0.5 -
                    table.positions[node]) *
                   forces.attractionWeight;
        field[entry] = pull;
    }
    // Visits the entries of `row` cell by cell: `visit(entry, column)`.
    const auto forEachEntry = [&](std::int64_t row, const auto& visit) {
        const std::uint32_t rowEnd = startOf(row + 1, 0);
        for (std::uint32_t a = startOf(row, 0); a < rowEnd;) {
            const std::int64_t column = static_cast<std::int64_t>(grid.cellOfNode[grid.nodeOfEntry[a]]) - row * columns;
            const std::uint32_t cellEnd = startOf(row, column + 1);
            for (; a < cellEnd; ++a)
                visit(a, column);
        }
    };
    if (firstRow > 0 && firstRow < lastRow)
        forEachEntry(firstRow, [&](std::uint32_t a, std::int64_t column) {
            const std::uint32_t node = grid.nodeOfEntry[a];
            addPushes<false>(field[a], {grid.xs[a], grid.ys[a]}, table.before[node], table.after[node],
                             startOf(firstRow - 1, std::max<std::int64_t>(column - 1, 0)),
                             startOf(firstRow - 1, std::min(column + 1, columns - 1) + 1), grid, forces, reached,
                             field);
        });
    for (std::int64_t row = firstRow; row < lastRow; ++row) {
        const bool hasNextRow = row + 1 < grid.rows;
        const bool ownsNextRow = row + 1 < lastRow;
        forEachEntry(row, [&](std::uint32_t a, std::int64_t column) {
            const std::uint32_t node = grid.nodeOfEntry[a];
            const Point p{grid.xs[a], grid.ys[a]};
            const std::uint32_t before = table.before[node];
            const std::uint32_t after = table.after[node];
            const std::int64_t firstColumn = std::max<std::int64_t>(column - 1, 0);
            const std::int64_t lastColumn = std::min(column + 1, columns - 1);
            Point force = field[a];
            addPushes<true>(force, p, before, after, a + 1, startOf(row, lastColumn + 1), grid, forces, reached,
                            field);
            if (hasNextRow) {
                const std::uint32_t start = startOf(row + 1, firstColumn);
                const std::uint32_t end = startOf(row + 1, lastColumn + 1);
                if (ownsNextRow)
                    addPushes<true>(force, p, before, after, start, end, grid, forces, reached, field);
                else
                    addPushes<false>(force, p, before, after, start, end, grid, forces, reached, field);
            }
            field[a] = force;
        });
    }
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
    std::vector<Point> field;  ///< The force on each grid entry.
    std::vector<Point> moved;  ///< Where each node goes.
    std::vector<std::int64_t> bandRows;
    std::vector<std::vector<std::uint32_t>> reached;
    ResampleScratch resampleScratch;
    const platform::Rect& w = forces.walls;
    for (std::int64_t k = 0; k < iterations; ++k) {
        if (k % 8 == 0 && cancellation.isCancelled())
            return growthPath(groups, rect);
        table.fill(groups);
        const std::size_t total = table.positions.size();
        grid.rebuild(table.positions, forces.radius);
        // Every force reads only the grid and the positions before the step, so the forces of all groups are computed
        // before any group moves, in bands of rows of about equal numbers of nodes on several threads.
        const std::size_t bandCount =
            total > kLeastParallelNodes ? ChunkedRange::of(total, kLeastNodesPerChunk).chunks : 1;
        bandRows.assign(1, 0);
        for (std::size_t band = 1; band < bandCount; ++band) {
            std::int64_t row = bandRows.back();
            while (row < grid.rows && grid.cellStarts[static_cast<std::size_t>(row * grid.columns)] * bandCount <
                                          band * total)
                ++row;
            bandRows.push_back(row);
        }
        bandRows.push_back(grid.rows);
        field.resize(total);
        moved.resize(total);
        if (reached.size() < bandCount)
            reached.resize(bandCount);
        ChunkedRange{bandCount, bandCount}.forEach([&](std::size_t band, std::size_t, std::size_t) {
            std::vector<std::uint32_t>& buffer = reached[band];
            if (buffer.size() < total)
                buffer.resize(total);
            computeBand(bandRows[band], bandRows[band + 1], table, grid, forces, field.data(), buffer.data());
            const std::uint32_t last = grid.cellStarts[static_cast<std::size_t>(bandRows[band + 1] * grid.columns)];
            for (std::uint32_t entry = grid.cellStarts[static_cast<std::size_t>(bandRows[band] * grid.columns)];
                 entry < last; ++entry) {
                const std::uint32_t node = grid.nodeOfEntry[entry];
                const Point p = table.positions[node];
                if (table.moves[node] == 0) {
                    moved[node] = p;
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
                    moved[node] = p + f;
                    continue;
                }
                const double m = length(f);
                moved[node] = p + (m > maxStep ? f * (maxStep / m) : f);
            }
        });
        for (std::size_t g = 0; g < groups.size(); ++g)
            std::copy(moved.begin() + static_cast<std::ptrdiff_t>(table.firstNode[g]),
                      moved.begin() + static_cast<std::ptrdiff_t>(table.firstNode[g + 1]), groups[g].nodes.begin());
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
    return growthPath(groups, rect);
}

}  // namespace penloom
