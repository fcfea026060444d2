#include "Penloom/engines/simulation/DifferentialGrowthEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>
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

struct GridEntry {
    std::int64_t groupIndex;
    std::int64_t nodeIndex;
    Point position;
};

/// Buckets of all nodes for the repulsion search; cells at least `cellSize` wide find every node within it. The
/// entries of a cell keep group and node order. Rebuilt every step into the same buffers.
struct SpatialGrid {
    double originX = 0, originY = 0, cellSize = 1;
    std::int64_t columns = 1, rows = 1;
    std::vector<std::size_t>
        cellStarts;  ///< Cell (c, r) holds entries[cellStarts[i] ..< cellStarts[i + 1]], i = r·columns + c.
    std::vector<GridEntry> entries;
    std::vector<std::size_t> cellOfEntry;

    void rebuild(const std::vector<Group>& groups, double requestedSize) {
        cellSize = requestedSize > 1 ? requestedSize : 1;
        originX = originY = 0;
        columns = rows = 1;
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        std::size_t count = 0;
        for (const Group& group : groups) {
            for (const Point p : group.nodes) {
                minX = std::min(minX, p.x), minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
            }
            count += group.nodes.size();
        }
        entries.clear();
        cellOfEntry.clear();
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

        // A counting sort by cell: entries of one cell stay in the order of the groups and their nodes.
        const auto cellCount = static_cast<std::size_t>(columns * rows);
        cellStarts.assign(cellCount + 1, 0);
        cellOfEntry.reserve(count);
        for (const Group& group : groups) {
            for (const Point p : group.nodes) {
                const std::int64_t column = cellIndex((p.x - originX) / cellSize, 0, columns - 1);
                const std::int64_t row = cellIndex((p.y - originY) / cellSize, 0, rows - 1);
                const auto cell = static_cast<std::size_t>(row * columns + column);
                cellOfEntry.push_back(cell);
                ++cellStarts[cell + 1];
            }
        }
        for (std::size_t i = 0; i < cellCount; ++i)
            cellStarts[i + 1] += cellStarts[i];
        entries.resize(count);
        std::vector<std::size_t>& next = scratch;
        next.assign(cellStarts.begin(), cellStarts.end() - 1);
        std::size_t k = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& nodes = groups[g].nodes;
            for (std::size_t j = 0; j < nodes.size(); ++j)
                entries[next[cellOfEntry[k++]]++] = {static_cast<std::int64_t>(g), static_cast<std::int64_t>(j),
                                                     nodes[j]};
        }
    }

    /// The entries of the cells `first` to `last` of a row, which lie one after another in cell order.
    [[nodiscard]] std::span<const GridEntry> cells(std::int64_t row, std::int64_t first, std::int64_t last) const {
        const auto start = cellStarts[static_cast<std::size_t>(row * columns + first)];
        const auto end = cellStarts[static_cast<std::size_t>(row * columns + last) + 1];
        return std::span(entries).subspan(start, end - start);
    }

private:
    std::vector<std::size_t> scratch;
};

struct Forces {
    double attractionWeight;
    double repulsionWeight;
    double radius;  ///< ρ, in points.
    platform::Rect walls;
};

Point nodeForce(std::size_t i, const Group& group, std::int64_t groupIndex, const SpatialGrid& grid,
                const Forces& forces) {
    const std::size_t n = group.nodes.size();
    if (group.pinnedIndices.contains(static_cast<std::int64_t>(i)))
        return {};
    const Point p = group.nodes[i];
    const std::size_t prev = (i + n - 1) % n;
    const std::size_t next = (i + 1) % n;
    Point force;
    if (group.closed || (i > 0 && i < n - 1))
        force = ((group.nodes[prev] + group.nodes[next]) * 0.5 - p) * forces.attractionWeight;

    const std::int64_t column = std::max<std::int64_t>(
        std::min(cellIndex((p.x - grid.originX) / grid.cellSize, INT32_MIN, INT32_MAX), grid.columns - 1), 0);
    const std::int64_t row = std::max<std::int64_t>(
        std::min(cellIndex((p.y - grid.originY) / grid.cellSize, INT32_MIN, INT32_MAX), grid.rows - 1), 0);
    const double radiusSquared = forces.radius * forces.radius;
    const std::int64_t firstColumn = std::max<std::int64_t>(column - 1, 0);
    const std::int64_t lastColumn = std::min(column + 1, grid.columns - 1);
    for (std::int64_t r = std::max<std::int64_t>(row - 1, 0); r <= std::min(row + 1, grid.rows - 1); ++r) {
        // Most entries lie beyond the radius, so the distance is tested before whose neighbour an entry is.
        for (const GridEntry& entry : grid.cells(r, firstColumn, lastColumn)) {
            const Point delta = p - entry.position;
            const double d2 = delta.x * delta.x + delta.y * delta.y;
            if (!(d2 > 0 && d2 < radiusSquared))
                continue;
            if (entry.groupIndex == groupIndex) {
                const auto j = static_cast<std::size_t>(entry.nodeIndex);
                if (j == i || j == prev || j == next)
                    continue;
            }
            const double d = std::sqrt(d2);
            force = force + delta * (forces.repulsionWeight * ((forces.radius - d) * (1 / forces.radius)) / d);
        }
    }
    const platform::Rect& w = forces.walls;
    if (p.x < w.minX())
        force.x += (w.minX() - p.x) * 0.5;
    else if (p.x > w.maxX())
        force.x += (p.x - w.maxX()) * -0.5;
    if (p.y < w.minY())
        force.y += (w.minY() - p.y) * 0.5;
    else if (p.y > w.maxY())
        force.y += (p.y - w.maxY()) * -0.5;
    return force;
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

void DifferentialGrowthEngine::resampleGroup(Group& group, bool allowInsertion, double maxEdge, double minEdge) {
    const std::vector<Point>& nodes = group.nodes;
    const std::size_t n = nodes.size();
    if (n < 3)
        return;
    const auto squared = [](Point v) { return v.x * v.x + v.y * v.y; };
    const auto isPinned = [&](std::size_t i) { return group.pinnedIndices.contains(static_cast<std::int64_t>(i)); };
    std::vector<bool> removed(n, false);
    std::size_t removedCount = 0;
    if (n >= 7) {
        const double min2 = minEdge * minEdge;
        for (std::size_t i = 0; i < n; ++i) {
            if (isPinned(i) || !(group.closed || (i > 0 && i < n - 1)))
                continue;
            const std::size_t prev = (i + n - 1) % n;
            const std::size_t next = (i + 1) % n;
            if (!(squared(nodes[i] - nodes[prev]) < min2 && squared(nodes[next] - nodes[i]) < min2))
                continue;
            // Removing neighbours in one pass would join nodes that are no longer close, and a run of short edges
            // would go at once; a group keeps at least 3 nodes.
            if (removed[prev] || (group.closed && next == 0 && removed[0]) || n - removedCount <= 3)
                continue;
            removed[i] = true;
            ++removedCount;
        }
    }

    const double max2 = maxEdge * maxEdge;
    // Mostly no edge is too short or too long, and the group stays as it is.
    if (removedCount == 0) {
        const std::size_t edges = !allowInsertion ? 0 : group.closed ? n : n - 1;
        bool isTooLong = false;
        for (std::size_t i = 0; i < edges && !isTooLong; ++i)
            isTooLong = squared(nodes[(i + 1) % n] - nodes[i]) > max2;
        if (!isTooLong)
            return;
    }

    std::vector<Point> rebuilt;
    rebuilt.reserve(n + n / 2);
    std::set<std::int64_t> pinned;
    for (std::size_t i = 0; i < n; ++i) {
        if (removed[i])
            continue;
        rebuilt.push_back(nodes[i]);
        if (isPinned(i))
            pinned.insert(static_cast<std::int64_t>(rebuilt.size() - 1));
        if (!allowInsertion || (!group.closed && i >= n - 1))
            continue;
        std::size_t j = i;
        for (std::size_t step = 1; step < n; ++step) {
            const std::size_t candidate = (i + step) % n;
            if (!removed[candidate]) {
                j = candidate;
                break;
            }
        }
        if (squared(nodes[j] - nodes[i]) > max2)
            rebuilt.push_back((nodes[i] + nodes[j]) * 0.5);
    }
    if (removedCount == 0 && rebuilt.size() == n)
        return;
    group.nodes = std::move(rebuilt);
    group.pinnedIndices = std::move(pinned);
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
    SeededGenerator random(seed);

    std::vector<Group> groups = makeSeedGroups(random, rect);
    if (groups.empty())
        return {};
    std::vector<Point> moved;
    std::vector<std::size_t> firstNode;  ///< Of each group in `force`, and the end.
    SpatialGrid grid;
    for (std::int64_t k = 0; k < iterations; ++k) {
        if (k % 8 == 0 && cancellation.isCancelled())
            return growthPath(groups, rect);
        grid.rebuild(groups, forces.radius);
        // A node's force reads only the grid and its own group, which has not moved yet when its turn comes, so the
        // forces of all groups are computed before any group moves, in runs of nodes on several threads; each node's
        // new place goes to a buffer meanwhile.
        firstNode.assign(1, 0);
        for (const Group& group : groups)
            firstNode.push_back(firstNode.back() + group.nodes.size());
        moved.resize(firstNode.back());
        const auto moveNodes = [&](std::size_t, std::size_t first, std::size_t last) {
            auto g = static_cast<std::size_t>(std::ranges::upper_bound(firstNode, first) - firstNode.begin()) - 1;
            for (std::size_t node = first; node < last; ++node) {
                while (node >= firstNode[g + 1])
                    ++g;
                const Group& group = groups[g];
                const std::size_t i = node - firstNode[g];
                const Point p = group.nodes[i];
                if (group.nodes.size() < 3 || group.pinnedIndices.contains(static_cast<std::int64_t>(i))) {
                    moved[node] = p;
                    continue;
                }
                const Point f = nodeForce(i, group, static_cast<std::int64_t>(g), grid, forces);
                const double m = length(f);
                moved[node] = p + (m > maxStep ? f * (maxStep / m) : f);
            }
        };
        if (firstNode.back() > kLeastParallelNodes)
            ChunkedRange::of(firstNode.back(), kLeastNodesPerChunk).forEach(moveNodes);
        else
            moveNodes(0, 0, firstNode.back());
        for (std::size_t g = 0; g < groups.size(); ++g)
            std::copy(moved.begin() + static_cast<std::ptrdiff_t>(firstNode[g]),
                      moved.begin() + static_cast<std::ptrdiff_t>(firstNode[g + 1]), groups[g].nodes.begin());
        std::int64_t total = 0;
        for (const Group& group : groups)
            total += static_cast<std::int64_t>(group.nodes.size());
        for (Group& group : groups)
            resampleGroup(group, total < maxNodes, maxEdge, minEdge);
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
