/*
 * Turns one building's footprint, height, spacing, roof, door and window mix into 3D points,
 * segments and faces. `measures` fixes the wall planes and heights that corners, door and windows
 * share. `corners` returns its points in a fixed order and the edge and face tables name them by
 * index, so the two must change together. Doors and windows lie on two walls, the left one at x0
 * and the front one at z1. `doorSpan` serves both the drawing of the door and the omission of
 * ground-floor windows around it.
 */
#include "Penloom/engines/shapes/CityscapeBuilding.h"

#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/shapes/WeightedPick.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using Face = std::vector<int>;

// The pairs index `corners`: 2, 4, 6 and 7 are the tops of the walls, 8 and 9 the roof's own
// points. Corner 1 touches neither the left nor the front wall and appears in no table.
constexpr CornerEdge kWallEdges[] = {{3, 5}, {3, 6}, {5, 7}, {0, 3}, {0, 2}};
constexpr CornerEdge kTopOutlineEdges[] = {{2, 4}, {2, 6}, {4, 7}, {6, 7}};
constexpr CornerEdge kGabledXEdges[] = {{6, 7}, {8, 9}, {2, 8}, {6, 8}, {7, 9}};
constexpr CornerEdge kGabledZEdges[] = {{2, 6}, {8, 9}, {2, 8}, {6, 9}, {7, 9}};
// A hipped end tilts away from its wall, so both eaves, 2–6 and 6–7, are drawn.
constexpr CornerEdge kHippedXEdges[] = {{2, 6}, {6, 7}, {8, 9}, {2, 8}, {6, 8}, {7, 9}};
constexpr CornerEdge kHippedZEdges[] = {{2, 6}, {6, 7}, {8, 9}, {2, 8}, {6, 9}, {7, 9}};
constexpr CornerEdge kPyramidEdges[] = {{2, 6}, {6, 7}, {2, 8}, {6, 8}, {7, 8}};

// The window ground floor's gap beside a door, in cells of the wall.
constexpr double kDoorWindowMargin = 0.1;

struct Measures {
    double unit;  // 1 − s
    double x0, x1, z0, z1, xMid, zMid, eave, top;
};

Measures measures(const CityscapeBuilding& b) {
    const double s = b.spacing;
    const double unit = 1 - s;
    const auto cellsX = static_cast<double>(b.footprint.cellsX);
    const auto cellsZ = static_cast<double>(b.footprint.cellsZ);
    Measures m{};
    m.unit = unit;
    m.x0 = b.originX + s * cellsX * 0.5;
    m.x1 = m.x0 + unit * cellsX;
    m.z0 = b.originZ + s * cellsZ * 0.5;
    m.z1 = m.z0 + unit * cellsZ;
    m.xMid = m.x0 + unit * cellsX * 0.5;
    m.zMid = m.z0 + unit * cellsZ * 0.5;
    m.eave = b.height * unit;
    // A flat roof rises by 0, so its top equals the eave.
    m.top = m.eave + unit * roofRise(b.roof, b.footprint.cellsX, b.footprint.cellsZ);
    return m;
}

/// The hip inset: half the short side, less a quarter floor on a square footprint so that the ridge keeps a length.
double hipInset(const CityscapeBuilding& b, double unit) {
    // The half taken is that of the side across the ridge, so a footprint that is not square needs
    // its longer side along the ridge; otherwise the two ridge ends would pass each other.
    const bool alongX = b.roof == BuildingRoof::hippedX;
    const double half = unit * static_cast<double>(alongX ? b.footprint.cellsZ : b.footprint.cellsX) * 0.5;
    if (b.footprint.cellsX != b.footprint.cellsZ)
        return half;
    // For 2 × 2 cells and a unit of 0.8 the inset is 0.8 − 0.2 = 0.6, which leaves a ridge of 1.6
    // − 1.2 = 0.4.
    return std::max(half - 0.25 * unit, 0.125 * unit);
}

std::span<const double> windowOffsets(CityscapeWindowConfig config) {
    // The arrays are static because the returned span only points at them.
    static constexpr double kLeft[] = {0.25};
    static constexpr double kRight[] = {0.75};
    static constexpr double kBoth[] = {0.25, 0.75};
    switch (config) {
        case CityscapeWindowConfig::none: return {};
        case CityscapeWindowConfig::left: return kLeft;
        case CityscapeWindowConfig::right: return kRight;
        case CityscapeWindowConfig::both: return kBoth;
    }
    return {};
}

// The centres of the left, middle and right third of the wall, as fractions of its length.
double doorFraction(CityscapeDoorPosition position) {
    switch (position) {
        case CityscapeDoorPosition::left: return 0.16666666666666666;
        case CityscapeDoorPosition::center: return 0.5;
        case CityscapeDoorPosition::right: return 0.8333333333333334;
    }
    return 0.5;
}

/// The size of one cell along a wall of `cells` cells.
double cellAlong(double unit, std::int64_t cells) {
    // A wall without cells gets a size of 1, which avoids a division by zero.
    return cells < 1 ? 1 : unit * static_cast<double>(cells) / static_cast<double>(cells);
}

}  // namespace

// The rise is in floors, before `measures` scales it by 1 − s. It follows the side across the
// ridge or along the shed's slope: gabledX over 2 cells of depth rises 0.5 · 2 + 0.25 = 1.25. A
// pyramid takes both sides, so 3 × 2 cells rise 1.5.
double roofRise(BuildingRoof roof, std::int64_t cellsX, std::int64_t cellsZ) noexcept {
    const auto x = static_cast<double>(cellsX);
    const auto z = static_cast<double>(cellsZ);
    switch (roof) {
        case BuildingRoof::flat: return 0;
        case BuildingRoof::gabledX:
        case BuildingRoof::shedZ:
        case BuildingRoof::hippedX: return 0.5 * z + 0.25;
        case BuildingRoof::gabledZ:
        case BuildingRoof::shedX:
        case BuildingRoof::hippedZ: return 0.5 * x + 0.25;
        case BuildingRoof::pyramid: return 0.25 * (x + z) + 0.25;
    }
    return 0;
}

std::vector<Vector3> CityscapeBuilding::corners() const {
    const Measures m = measures(*this);
    // A shed roof adds no points but lifts two wall tops: shedX raises 2 and 6 and falls towards
    // x1, shedZ raises 2 and 4 and falls towards the front.
    const bool shedX = roof == BuildingRoof::shedX;
    const bool shedZ = roof == BuildingRoof::shedZ;
    std::vector<Vector3> points{
        {m.x0, 0, m.z0},
        {m.x1, 0, m.z0},
        {m.x0, shedX || shedZ ? m.top : m.eave, m.z0},
        {m.x0, 0, m.z1},
        {m.x1, shedZ ? m.top : m.eave, m.z0},
        {m.x1, 0, m.z1},
        {m.x0, shedX ? m.top : m.eave, m.z1},
        {m.x1, m.eave, m.z1},
    };
    switch (roof) {
        case BuildingRoof::flat:
        case BuildingRoof::shedX:
        case BuildingRoof::shedZ: break;
        case BuildingRoof::gabledX:
            points.push_back({m.x0, m.top, m.zMid});
            points.push_back({m.x1, m.top, m.zMid});
            break;
        case BuildingRoof::gabledZ:
            points.push_back({m.xMid, m.top, m.z0});
            points.push_back({m.xMid, m.top, m.z1});
            break;
        case BuildingRoof::hippedX: {
            const double i = hipInset(*this, m.unit);
            points.push_back({m.x0 + i, m.top, m.zMid});
            points.push_back({m.x1 - i, m.top, m.zMid});
            break;
        }
        case BuildingRoof::hippedZ: {
            const double i = hipInset(*this, m.unit);
            points.push_back({m.xMid, m.top, m.z0 + i});
            points.push_back({m.xMid, m.top, m.z1 - i});
            break;
        }
        // A pyramid has point 8 alone, so its edges and faces must not use 9.
        case BuildingRoof::pyramid: points.push_back({m.xMid, m.top, m.zMid}); break;
    }
    return points;
}

// The ends are measured along the door's wall, from x0 on the front wall and from z0 on the left
// one.
std::optional<std::pair<double, double>> CityscapeBuilding::doorSpan() const {
    if (!door)
        return std::nullopt;
    const double unit = 1 - spacing;
    const std::int64_t wallCells = door->onFrontWall ? footprint.cellsX : footprint.cellsZ;
    const double wallLength = unit * static_cast<double>(wallCells);
    const double cell = wallCells < 1 ? 1 : wallLength / static_cast<double>(wallCells);
    const double halfWidth = (door->isDouble ? 0.6 : 0.3) * cell * 0.5;
    const double margin = cell * 0.2;
    const double lo = margin + halfWidth;
    const double hi = wallLength - margin - halfWidth;
    // The clamp keeps a fifth of a cell free at either end. On a one-cell wall of length 0.8, a
    // single left door would centre at 0.133 but moves to 0.16 + 0.12 = 0.28. A wall too short for
    // door and margins centres the door instead.
    const double centre = hi < lo ? wallLength * 0.5 : std::max(lo, std::min(wallLength * doorFraction(door->position), hi));
    return std::pair{centre - halfWidth, centre + halfWidth};
}

std::vector<Segment3> CityscapeBuilding::doorSegments() const {
    const auto span = doorSpan();
    if (!span)
        return {};
    const Measures m = measures(*this);
    const double doorHeight = m.unit * 0.6;
    const auto [start, end] = *span;
    const double mid = (start + end) * 0.5;
    std::vector<std::pair<double, double>> leaves;
    if (door->isDouble)
        leaves = {{start, mid}, {mid, end}};
    else
        leaves = {{start, end}};
    // Each leaf gives its top and two sides. The foot needs no segment, as it lies on the wall's
    // ground edge from `kWallEdges`.
    std::vector<Segment3> segments;
    for (const auto& [a, b] : leaves) {
        const Vector3 lowA = door->onFrontWall ? Vector3{m.x0 + a, 0, m.z1} : Vector3{m.x0, 0, m.z0 + a};
        const Vector3 lowB = door->onFrontWall ? Vector3{m.x0 + b, 0, m.z1} : Vector3{m.x0, 0, m.z0 + b};
        const Vector3 highA{lowA.x, doorHeight, lowA.z};
        const Vector3 highB{lowB.x, doorHeight, lowB.z};
        segments.push_back({highA, highB});
        segments.push_back({lowA, highA});
        segments.push_back({lowB, highB});
    }
    return segments;
}

std::optional<CityscapeWindowConfig> pickWindowConfig(const CityscapeWindowMix& mix, SeededGenerator& generator) {
    using enum CityscapeWindowConfig;
    return weightedPick<CityscapeWindowConfig>(
        {{none, mix.none}, {left, mix.left}, {right, mix.right}, {both, mix.both}}, generator);
}

std::vector<Segment3> CityscapeBuilding::windowSegments(const CityscapeWindowMix& mix) const {
    std::vector<Segment3> segments;
    // A NaN weight makes the sum NaN and ends here as well.
    if (!(mix.none + mix.left + mix.right + mix.both > 0))
        return segments;
    // One generator serves the whole building, so equal seeds and settings give equal windows. The
    // sum is unsigned and wraps for large seeds.
    SeededGenerator generator(static_cast<std::uint64_t>(cellSeed) + 1001003);
    // Drawn before any cell, whatever the diversity, so every cell that does not vary shares this
    // one configuration.
    const CityscapeWindowConfig fallback = pickWindowConfig(mix, generator).value_or(CityscapeWindowConfig::none);
    const double diversity = std::isnan(mix.diversity) ? 1 : std::clamp(mix.diversity, 0.0, 1.0);
    // A building lower than one floor still gets one row of windows.
    const std::int64_t floors = std::max<std::int64_t>(platform::saturatingCast<std::int64_t>(height), 1);
    const Measures m = measures(*this);
    const double cellZ = cellAlong(m.unit, footprint.cellsZ);
    const double cellX = cellAlong(m.unit, footprint.cellsX);
    const auto span = doorSpan();
    const bool doorOnLeft = door && !door->onFrontWall;
    const bool doorOnFront = door && door->onFrontWall;

    const auto cellConfig = [&]() -> std::optional<CityscapeWindowConfig> {
        if (diversity <= 0)
            return fallback;
        // A partial diversity spends one draw on whether the cell varies, and picks anew only if
        // it does.
        if (diversity < 1 && generator.nextDouble(0, 1) >= diversity)
            return fallback;
        return pickWindowConfig(mix, generator);
    };
    // Calls `add(a, b)` for every window of one wall, a and b its ends along the wall.
    const auto wall = [&](std::int64_t cells, double cell, bool hasDoor, std::int64_t floor, auto add) {
        const double w = 0.1 * cell;
        for (std::int64_t c = 0; c < cells; ++c) {
            // The configuration is drawn before the door is considered, so adding or moving a door
            // does not change the picks of other cells.
            const auto config = cellConfig();
            if (!config)
                continue;
            for (const double offset : windowOffsets(*config)) {
                const double centre = cell * static_cast<double>(c) + cell * offset;
                // Tests each window for overlap with the widened door. With cells of 0.8 and a
                // door from 0.28 to 0.52, the blocked stretch is 0.20 to 0.60: windows centred at
                // 0.2 and 0.6 go, the one at 1.0 stays.
                if (floor == 0 && hasDoor && span && span->first - kDoorWindowMargin * cell < centre + w &&
                    centre - w < span->second + kDoorWindowMargin * cell)
                    continue;
                add(centre - w, centre + w);
            }
        }
    };
    // Floors go upwards, left wall before front wall. This order fixes which draw each cell gets;
    // a taller building with the same seed keeps its lower windows.
    for (std::int64_t f = 0; f < floors; ++f) {
        // Windows span 0.2 to 0.6 of their floor, so on the ground floor their tops line up with
        // the door's.
        const double top = m.unit * 0.6 + m.unit * static_cast<double>(f);
        const double bottom = top - m.unit * 0.4;
        wall(footprint.cellsZ, cellZ, doorOnLeft, f, [&](double a, double b) {
            const double zA = m.z0 + a;
            const double zB = m.z0 + b;
            segments.push_back({{m.x0, bottom, zA}, {m.x0, bottom, zB}});
            segments.push_back({{m.x0, top, zA}, {m.x0, top, zB}});
            segments.push_back({{m.x0, bottom, zA}, {m.x0, top, zA}});
            segments.push_back({{m.x0, bottom, zB}, {m.x0, top, zB}});
        });
        wall(footprint.cellsX, cellX, doorOnFront, f, [&](double a, double b) {
            const double xA = m.x0 + a;
            const double xB = m.x0 + b;
            segments.push_back({{xA, bottom, m.z1}, {xB, bottom, m.z1}});
            segments.push_back({{xA, top, m.z1}, {xB, top, m.z1}});
            segments.push_back({{xA, bottom, m.z1}, {xA, top, m.z1}});
            segments.push_back({{xB, bottom, m.z1}, {xB, top, m.z1}});
        });
    }
    return segments;
}

std::span<const CornerEdge> wallEdges() noexcept {
    return kWallEdges;
}

std::span<const CornerEdge> topOutlineEdges() noexcept {
    return kTopOutlineEdges;
}

// Sheds reuse the top outline, since `corners` has already tilted it. A flat roof has no edges of
// its own.
std::span<const CornerEdge> roofEdges(BuildingRoof roof) noexcept {
    switch (roof) {
        case BuildingRoof::flat: return {};
        case BuildingRoof::shedX:
        case BuildingRoof::shedZ: return kTopOutlineEdges;
        case BuildingRoof::gabledX: return kGabledXEdges;
        case BuildingRoof::gabledZ: return kGabledZEdges;
        case BuildingRoof::hippedX: return kHippedXEdges;
        case BuildingRoof::hippedZ: return kHippedZEdges;
        case BuildingRoof::pyramid: return kPyramidEdges;
    }
    return {};
}

std::vector<CornerEdge> visibleEdges(BuildingRoof roof) {
    std::vector<CornerEdge> edges(std::begin(kWallEdges), std::end(kWallEdges));
    // The outline stands in for the empty flat roof edges, which gives 5 + 4 = 9 edges.
    const auto top = roof == BuildingRoof::flat ? std::span<const CornerEdge>(kTopOutlineEdges) : roofEdges(roof);
    edges.insert(edges.end(), top.begin(), top.end());
    return edges;
}

std::span<const std::vector<int>> leftFaces(BuildingRoof roof) {
    static const std::vector<Face> kBox{{0, 2, 6, 3}};
    // Wall and gable are one polygon, without a seam at the eave.
    static const std::vector<Face> kGableEnd{{0, 2, 8, 6, 3}};
    static const std::vector<Face> kWithSlope{{0, 2, 6, 3}, {2, 8, 9, 6}};
    static const std::vector<Face> kWithPyramid{{0, 2, 6, 3}, {2, 8, 6}};
    switch (roof) {
        case BuildingRoof::flat:
        case BuildingRoof::shedX:
        case BuildingRoof::shedZ: return kBox;
        case BuildingRoof::gabledX:
        case BuildingRoof::hippedX: return kGableEnd;
        case BuildingRoof::gabledZ:
        case BuildingRoof::hippedZ: return kWithSlope;
        case BuildingRoof::pyramid: return kWithPyramid;
    }
    return kBox;
}

std::span<const std::vector<int>> rightFaces(BuildingRoof roof) {
    // Front faces list the wall first, then the roof part above it. The triangle 6, 9, 7 is
    // upright for gabledZ and leans back for hippedZ, where point 9 is inset.
    static const std::vector<Face> kBox{{3, 6, 7, 5}};
    static const std::vector<Face> kWithSlope{{3, 6, 7, 5}, {6, 8, 9, 7}};
    static const std::vector<Face> kWithGable{{3, 6, 7, 5}, {6, 9, 7}};
    static const std::vector<Face> kWithShed{{3, 6, 7, 5}, {2, 4, 7, 6}};
    static const std::vector<Face> kWithPyramid{{3, 6, 7, 5}, {6, 8, 7}};
    switch (roof) {
        case BuildingRoof::flat:
        case BuildingRoof::shedX: return kBox;
        case BuildingRoof::shedZ: return kWithShed;
        case BuildingRoof::gabledX:
        case BuildingRoof::hippedX: return kWithSlope;
        case BuildingRoof::gabledZ:
        case BuildingRoof::hippedZ: return kWithGable;
        case BuildingRoof::pyramid: return kWithPyramid;
    }
    return kBox;
}

}  // namespace penloom
