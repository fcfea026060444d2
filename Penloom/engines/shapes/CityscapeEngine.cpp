/*
 * Turns the city's parameters into a path of lines with the hidden ones removed. generatePath
 * clamps the parameters into a CityscapeLayout, projects the corners of its buildings and fits the
 * bounds of the whole city to the rectangle. It then walks the buildings from nearest to farthest:
 * a building's edges, door, windows and hatching are cut against the silhouettes gathered so far,
 * and only then does its own silhouette join them. The order matters, for a line can be hidden
 * only by a building handled before it. A cancellation that is noticed gives an empty path, not a
 * partial one.
 */
#include "Penloom/engines/shapes/CityscapeEngine.h"

#include "Penloom/engines/shapes/CityscapeBuilding.h"
#include "Penloom/engines/shapes/CityscapeLayout.h"
#include "Penloom/engines/shapes/HatchLines.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/clipping/OccluderGrid.h"
#include "Penloom/geometry/clipping/OccluderSilhouette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace penloom {
namespace {

using platform::Point;

// The unit vector from the scene towards the viewer, who sees the walls facing −x and +z.
constexpr double kViewX = -0.5773502691896257;
constexpr double kViewZ = 0.5773502691896258;
constexpr double kFarthest = std::numeric_limits<double>::infinity();
// Cancellation is read once in this many segments.
constexpr std::uint64_t kSegmentsPerCheck = 1024;
constexpr std::size_t kOccluderGridCells = 32;

// The corners keep the order of CityscapeBuilding::corners(), because the edge and face tables
// address them by index. The source stays in model units; its door and window lines are projected
// only when they are drawn.
struct ProjectedBuilding {
    std::vector<Point> corners;  // projected, then on the page
    double depth = 0;            // greater is nearer
    CityscapeBuilding source;
    double minX = kFarthest, maxX = -kFarthest, minY = kFarthest, maxY = -kFarthest;
};

/// Cuts the piece to the closed rectangle by Liang–Barsky; none when nothing is left.
std::optional<Segment> clippedToRect(Point p, Point q, const platform::Rect& rect) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    double t0 = 0;
    double t1 = 1;
    // Narrows [t0, t1], the part of the piece still inside, by one axis. From x = 0 to 10 against
    // 2 … 5, tLo is (0 − 2) ÷ −10 = 0.2 and tHi is 5 ÷ 10 = 0.5. A negative delta swaps which
    // bound is entered first; with a delta of 0 there is no crossing and only the position counts.
    const auto axis = [&](double start, double delta, double lo, double hi) {
        if (delta == 0)
            return lo <= start && start <= hi;
        const double tLo = (start - lo) / -delta;
        const double tHi = (hi - start) / delta;
        if (delta > 0) {
            t0 = std::max(t0, tLo);
            t1 = std::min(t1, tHi);
        } else {
            t0 = std::max(t0, tHi);
            t1 = std::min(t1, tLo);
        }
        return t0 <= t1;
    };
    if (!axis(p.x, dx, rect.minX(), rect.maxX()) || !axis(p.y, dy, rect.minY(), rect.maxY()))
        return std::nullopt;
    if (t0 <= 0 && t1 >= 1)
        return Segment{p, q};
    return Segment{{p.x + t0 * dx, p.y + t0 * dy}, {p.x + t1 * dx, p.y + t1 * dy}};
}

/// Cuts the line to a convex face by Cyrus–Beck; the inside is where every edge's cross product is at most 0.
std::optional<Segment> clippedToFace(const Segment& line, std::span<const Point> face) {
    const Point a = line.start;
    const double dx = line.end.x - a.x;
    const double dy = line.end.y - a.y;
    double t0 = 0;
    double t1 = 1;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Point p = face[i];
        const Point next = face[(i + 1) % face.size()];
        const double ex = next.x - p.x;
        const double ey = next.y - p.y;
        // A point at t is inside this edge while num + t × den ≤ 0, which expects the face to run
        // clockwise on a page whose y grows downwards. A positive den means the line is leaving
        // and lowers t1; a negative one means it is entering and raises t0. For the edge (4, 0) →
        // (4, 4) and the line (0, 1) → (8, 1), den is 32 and num −16, so the line ends at t1 =
        // 0.5, where x = 4.
        const double den = dx * ey - dy * ex;
        const double num = (a.x - p.x) * ey - (a.y - p.y) * ex;
        if (std::abs(den) < 1e-12) {
            if (num > 0)
                return std::nullopt;
            continue;
        }
        const double t = -num / den;
        if (den > 0 && t < t1)
            t1 = t;
        if (den < 0)
            t0 = std::max(t0, t);
        if (t1 < t0)
            return std::nullopt;
    }
    // Strict, so a line that only touches a corner gives nothing rather than a piece of no length.
    if (!(t0 < t1))
        return std::nullopt;
    return Segment{{a.x + t0 * dx, a.y + t0 * dy}, {a.x + t1 * dx, a.y + t1 * dy}};
}

/// The buildings of the effective parameters: counts clamped to the caps, fractions into their ranges.
CityscapeLayout effectiveLayout(const CityscapeParameters& p) {
    CityscapeLayout layout;
    layout.gridSize = std::clamp<std::int64_t>(p.gridSize, 2, CityscapeEngine::kMaxGridSize);
    layout.minHeight = std::clamp<std::int64_t>(p.minHeight, 1, CityscapeEngine::kMaxFloors);
    // Needs the minHeight clamped just above as its lower bound, since std::clamp requires bounds
    // in order. A minimum of 80 with a maximum of 3 gives 50 and 50.
    layout.maxHeight = std::clamp<std::int64_t>(p.maxHeight, layout.minHeight, CityscapeEngine::kMaxFloors);
    // std::clamp would let a NaN through, and as comparisons with NaN are false, no cell would
    // then be skipped.
    layout.skipProbability = std::isnan(p.skipProbability) ? 1 : std::clamp(p.skipProbability, 0.0, 1.0);
    layout.footprintMix = p.footprintMix;
    layout.roofMix = p.roofMix;
    layout.doorMix = p.doorMix;
    const double b = std::isnan(p.buildingSpacing) ? 2 : std::clamp(p.buildingSpacing, 0.0, 2.0);
    // With b at most 2 the fraction stays at or below 2/3, so a building never shrinks to nothing;
    // 0.3 gives 0.3 ÷ 1.3 ≈ 0.23.
    layout.spacing = b / (b + 1);
    layout.seed = p.seed;
    return layout;
}

}  // namespace

// One cell along x moves the point by about (0.71, −0.41), one along z by (0.71, 0.41) and one
// floor by (0, −0.82).
Point CityscapeEngine::project(Vector3 point) noexcept {
    return {point.x * 0.7071067811865476 + point.z * 0.7071067811865475,
            -(point.y * 0.816496580927726 +
              (point.z * 0.7071067811865476 - point.x * 0.7071067811865475) * (-0.5773502691896257))};
}

std::vector<CityscapeElement> CityscapeEngine::elementGroups(const CityscapeParameters& p) {
    if (p.elementFilter != CityscapeElement::all)
        return {};
    // Judged by the parameters alone, without laying out a city, so a listed group can still turn
    // out to have no lines.
    std::vector<CityscapeElement> groups{CityscapeElement::walls};
    const CityscapeRoofMix& roofs = p.roofMix;
    if (roofs.gabled + roofs.hipped + roofs.pyramid + roofs.shed > 0)
        groups.push_back(CityscapeElement::roofs);
    if (p.doorMix.single + p.doorMix.doubleDoor > 0)
        groups.push_back(CityscapeElement::doors);
    if (p.windowMix.left + p.windowMix.right + p.windowMix.both > 0)
        groups.push_back(CityscapeElement::windows);
    if (p.hatching.side != CityscapeHatchingSide::none && p.hatching.spacing > 0)
        groups.push_back(CityscapeElement::hatching);
    return groups;
}

platform::Path CityscapeEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    const CityscapeLayout layout = effectiveLayout(*this);
    const std::vector<CityscapeBuilding> buildings = layout.buildings();
    if (buildings.empty())
        return {};

    std::vector<ProjectedBuilding> projected;
    projected.reserve(buildings.size());
    double minX = kFarthest, maxX = -kFarthest, minY = kFarthest, maxY = -kFarthest;
    for (const CityscapeBuilding& building : buildings) {
        ProjectedBuilding entry;
        entry.source = building;
        for (const Vector3 corner : building.corners()) {
            const Point p = project(corner);
            entry.corners.push_back(p);
            entry.minX = std::min(entry.minX, p.x);
            entry.maxX = std::max(entry.maxX, p.x);
            entry.minY = std::min(entry.minY, p.y);
            entry.maxY = std::max(entry.maxY, p.y);
        }
        const double unit = 1 - building.spacing;
        const double cx = building.originX + unit * static_cast<double>(building.footprint.cellsX) * 0.5;
        const double cz = building.originZ + unit * static_cast<double>(building.footprint.cellsZ) * 0.5;
        // Measured at the footprint's centre along the view direction, leaving the height out. At
        // spacing 0 the cell in row 0, column 1 gets 0.58 and the one in row 1, column 0 gets
        // −0.58, so the first is nearer.
        entry.depth = cx * kViewX + cz * kViewZ;
        minX = std::min(minX, entry.minX);
        maxX = std::max(maxX, entry.maxX);
        minY = std::min(minY, entry.minY);
        maxY = std::max(maxY, entry.maxY);
        projected.push_back(std::move(entry));
    }
    const double w = maxX - minX;
    const double h = maxY - minY;
    if (!(w > 0) || !(h > 0))
        return {};

    const bool fill = zoomMode == CityscapeZoomMode::fill;
    // The bare ground projects to a rhombus 0.577 times as high as it is wide. For a centred
    // rectangle to lie inside it, the rhombus must be as high as the rectangle's height plus 0.577
    // times its width: about 157.7 for 100 × 100. Scaling by the bounds alone would leave the
    // corners of the page empty.
    const double scale = fill ? std::max(rect.width / w, (rect.height + rect.width * 0.5773502691896258) / h)
                              : std::min(rect.width / w, rect.height / h);
    const double offX = rect.midX() - (minX + w * 0.5) * scale;
    const double offY = rect.midY() - (minY + h * 0.5) * scale;
    const auto onPage = [&](Point p) { return Point{offX + scale * p.x, offY + scale * p.y}; };

    std::vector<ProjectedBuilding> kept;
    kept.reserve(projected.size());
    for (ProjectedBuilding& entry : projected) {
        const double pageMinX = offX + scale * entry.minX;
        const double pageMaxX = offX + scale * entry.maxX;
        const double pageMinY = offY + scale * entry.minY;
        const double pageMaxY = offY + scale * entry.maxY;
        // A building whose bounds miss the rectangle can neither show a line in it nor cover one
        // there, so dropping it leaves the picture unchanged. Bounds that just touch are kept.
        if (pageMaxX < rect.minX() || pageMinX > rect.maxX() || pageMaxY < rect.minY() || pageMinY > rect.maxY())
            continue;
        for (Point& corner : entry.corners)
            corner = onPage(corner);
        entry.minX = pageMinX;
        entry.maxX = pageMaxX;
        entry.minY = pageMinY;
        entry.maxY = pageMaxY;
        kept.push_back(std::move(entry));
    }
    if (kept.empty())
        return {};
    // Nearer first; buildings of equal depth keep the layout's order.
    std::ranges::stable_sort(kept, std::ranges::greater{}, &ProjectedBuilding::depth);

    const CityscapeElement filter = elementFilter;
    const bool drawsHatching = (filter == CityscapeElement::all || filter == CityscapeElement::hatching) &&
                               hatching.side != CityscapeHatchingSide::none && hatching.spacing > 0;
    // The page spacing does not follow the zoom.
    const double hatchSpacing = pointsFromMillimeters(std::max(hatching.spacing, kMinHatchSpacing));

    platform::Path path;
    // Most lines lie behind few of the nearer buildings; a grid finds those.
    OccluderGrid occluders(rect, kOccluderGridCells);
    std::vector<Segment> visible;
    std::vector<Segment> scratch;
    std::vector<Segment> hatch;
    std::vector<Point> face;
    std::uint64_t segmentCount = 0;
    bool cancelled = false;
    // Counts each line offered, hidden or not, and leaves the flag set once a cancellation is
    // seen. projectedDetail can only return from itself, so generatePath has to read the flag
    // again after the doors and windows.
    const auto advance = [&] {
        if (++segmentCount % kSegmentsPerCheck == 0 && cancellation.isCancelled())
            cancelled = true;
        return !cancelled;
    };
    const auto emit = [&](Point p, Point q) {
        occluders.visibleParts({p, q}, visible, scratch);
        for (const Segment& piece : visible) {
            if (fill) {
                if (const auto inside = clippedToRect(piece.start, piece.end, rect)) {
                    path.moveTo(inside->start);
                    path.lineTo(inside->end);
                }
            } else {
                path.moveTo(piece.start);
                path.lineTo(piece.end);
            }
        }
    };
    const auto projectedDetail = [&](const std::vector<Segment3>& segments) {
        for (const Segment3& segment : segments) {
            if (!advance())
                return;
            emit(onPage(project(segment.start)), onPage(project(segment.end)));
        }
    };

    for (const ProjectedBuilding& building : kept) {
        const BuildingRoof roof = building.source.roof;
        OccluderSilhouette silhouette(convexHull(building.corners));

        std::vector<CornerEdge> edges;
        switch (filter) {
            case CityscapeElement::all: edges = visibleEdges(roof); break;
            case CityscapeElement::walls:
                edges.assign(wallEdges().begin(), wallEdges().end());
                // A flat roof has no edges of its own, so its top outline is drawn with the walls;
                // without this it would be missing from every single-group drawing.
                if (roof == BuildingRoof::flat)
                    edges.insert(edges.end(), topOutlineEdges().begin(), topOutlineEdges().end());
                break;
            case CityscapeElement::roofs: edges.assign(roofEdges(roof).begin(), roofEdges(roof).end()); break;
            case CityscapeElement::doors:
            case CityscapeElement::windows:
            case CityscapeElement::hatching: break;
        }
        for (const auto& [i, j] : edges) {
            if (!advance())
                return {};
            emit(building.corners[static_cast<std::size_t>(i)], building.corners[static_cast<std::size_t>(j)]);
        }

        if (filter == CityscapeElement::all || filter == CityscapeElement::doors)
            projectedDetail(building.source.doorSegments());
        if (filter == CityscapeElement::all || filter == CityscapeElement::windows)
            projectedDetail(building.source.windowSegments(windowMix));
        if (cancelled)
            return {};

        if (drawsHatching) {
            const auto faces = hatching.side == CityscapeHatchingSide::right ? rightFaces(roof) : leftFaces(roof);
            for (const std::vector<int>& indices : faces) {
                face.clear();
                for (const int index : indices)
                    face.push_back(building.corners[static_cast<std::size_t>(index)]);
                // Cleared once per face and not between the two calls below, because the
                // crosshatch set has to join the first one.
                hatch.clear();
                hatchLines(face, hatching.angle, hatchSpacing, hatch);
                if (hatching.style == CityscapeHatchingStyle::crosshatch)
                    hatchLines(face, hatching.angle + 90, hatchSpacing, hatch);
                for (const Segment& line : hatch) {
                    if (!advance())
                        return {};
                    const double dx = line.end.x - line.start.x;
                    const double dy = line.end.y - line.start.y;
                    // Skips lines shorter than 1e-6. With dx and dy that close to 0, clippedToFace
                    // would take the line for parallel to nearly every edge and could not cut it
                    // properly.
                    if (dx * dx + dy * dy < 1e-12)
                        continue;
                    if (const auto inside = clippedToFace(line, face))
                        emit(inside->start, inside->end);
                }
            }
        }
        // Added last, so that the building does not hide its own lines. This happens whatever the
        // filter is, so a group drawn alone is cut by the same buildings as in the full drawing
        // and the layers match.
        occluders.add(std::move(silhouette));
    }
    return path;
}

}  // namespace penloom
