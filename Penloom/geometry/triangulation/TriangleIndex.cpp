/*
 * Finds the stored triangles whose circumcircle contains a point, without testing them all.
 * `cached` turns a triangle into a record with a rounded circle and the data for an exact test.
 * `insert` files that record by circle size in one of several ever coarser grids, or in a plain
 * list if no grid suits it, and returns the slot that `remove` takes. A query scans the whole list
 * and one cell of each grid. The rounded circle only narrows the candidates, and `contains`
 * decides.
 */
#include "Penloom/geometry/triangulation/TriangleIndex.h"

#include "Penloom/geometry/triangulation/Predicates.h"

#include <algorithm>
#include <cmath>

using platform::Point;

namespace penloom {

// Vertices numbered from `pointCount_` up count as infinitely far away, so each one more turns the
// circle into a half-plane, then another, then the whole plane. A point exactly on the circle is
// not contained.
bool TriangleIndex::CachedTriangle::contains(double x, double y) const noexcept {
    const Point p{x, y};
    const auto& [a, b, c] = vertices;
    switch (farVertices) {
    case 0:
        return inCircle(a, b, c, p) > 0;
    case 1: {
        // `normal` faces the far vertex; the side of the edge is decided exactly.
        const int side = orientation(a, b, p) * orientation(a, b, a + normal);
        // On the line itself only points strictly between a and b count. With a = (0, 0) and b =
        // (2, 0), the point (1, 0) gives 2 and 2 and is contained, while (2, 0) gives 4 and 0 and
        // is not.
        return side > 0 || (side == 0 && dot(p - a, b - a) > 0 && dot(p - b, a - b) > 0);
    }
    case 2:
        // The second point lies a quarter turn counter-clockwise from `normal`, so the side
        // `normal` faces is the clockwise, negative one. Points on the line are left out.
        return orientation(a, a + Point{-normal.y, normal.x}, p) < 0;
    default:
        return true;
    }
}

// `points` must also hold the far vertices, at indices from `pointCount_` on, because the centre
// is computed before near and far are told apart.
TriangleIndex::CachedTriangle TriangleIndex::cached(DelaunayTriangle triangle, std::span<const Point> points) const {
    const Point a = points[std::size_t(triangle.vertexA)];
    const Point centre =
        circumcircleCenter(a, points[std::size_t(triangle.vertexB)], points[std::size_t(triangle.vertexC)]);
    const double squared = (a.x - centre.x) * (a.x - centre.x) + (a.y - centre.y) * (a.y - centre.y);
    CachedTriangle result{triangle, centre.x, centre.y, std::sqrt(squared), squared};

    std::array<std::int32_t, 3> far{};
    std::size_t nearCount = 0;
    for (const std::int32_t vertex : {triangle.vertexA, triangle.vertexB, triangle.vertexC}) {
        if (vertex < pointCount_)
            result.vertices[nearCount++] = points[std::size_t(vertex)];
        else
            far[std::size_t(result.farVertices++)] = vertex - pointCount_;
    }
    auto& [first, second, third] = result.vertices;
    if (result.farVertices == 0) {
        const int turn = orientation(first, second, third);
        // The negated comparison also makes a NaN area flat. The limit is absolute: legs of 1e-6
        // and 1e-7 at a right angle give 1e-13, which is flat.
        result.isFlat = turn == 0 || !(std::abs((second.x - first.x) * (third.y - first.y) -
                                                (second.y - first.y) * (third.x - first.x)) >= 1e-12);
        // `contains` needs counter-clockwise vertices, or the sign of `inCircle` would flip.
        // `result.triangle` keeps the caller's order.
        if (turn < 0)
            std::swap(second, third);
    } else if (result.farVertices == 1) {
        const Point edge = second - first;
        result.normal = {-edge.y, edge.x};
        if (dot(result.normal, enclosingDirections[std::size_t(far[0])]) < 0)
            result.normal = -result.normal;
    } else if (result.farVertices == 2) {
        // Far away, the circle through a point and two far vertices is the line through the point facing the
        // centre of the circle through the origin and their two directions.
        result.normal = circumcircleCenter({0, 0}, enclosingDirections[std::size_t(far[0])],
                                           enclosingDirections[std::size_t(far[1])]);
    }
    return result;
}

TriangleIndex::TriangleIndex(const platform::Rect& bounds, std::size_t pointCount)
    : originX_(bounds.minX()), originY_(bounds.minY()), hugeThreshold_(std::max(bounds.width, bounds.height)),
      pointCount_(std::int32_t(pointCount)) {
    const auto side = std::size_t(std::ceil(std::sqrt(double(std::max<std::size_t>(2 * pointCount, 16)))));
    // Halves the columns, rounding up, until one cell covers everything: 50 points give a side of
    // 10 and levels of 10, 5, 3, 2 and 1 columns.
    for (std::size_t columns = std::max<std::size_t>(side, 4);; columns = (columns + 1) / 2) {
        Level& level = levels_.emplace_back();
        level.columns = columns;
        level.cellSize = hugeThreshold_ / double(columns);
        level.cells.resize(columns * columns);
        if (columns == 1)
            break;
    }
}

std::size_t TriangleIndex::Level::cellOf(double offset) const noexcept {
    const double cell = std::trunc(offset / cellSize);
    // Offsets outside the bounds go to the border cells, and NaN to cell 0. Circles and query
    // points are clamped alike, so they still meet there. Clamping comes before the cast, which is
    // undefined for values out of range.
    return cell > 0 ? std::size_t(std::min(cell, double(columns - 1))) : 0;
}

double TriangleIndex::reach(const CachedTriangle& triangle) const noexcept {
    // Widened a little: the circle's centre and radius are rounded, its containment test is exact.
    return triangle.radius * (1 + 1e-9) + hugeThreshold_ * 1e-12;
}

TriangleIndex::CellRange TriangleIndex::cellRange(const CachedTriangle& triangle) const noexcept {
    const double r = reach(triangle);
    std::size_t index = 0;
    // Takes the finest level whose cells are at least as wide as the circle, so it touches about
    // two columns and two rows at most. With cells of 10, 20 and 33.3, a reach of 12 needs 24 and
    // takes the third.
    while (index + 1 < levels_.size() && levels_[index].cellSize < 2 * r)
        ++index;
    const Level& level = levels_[index];
    return {index, level.cellOf(triangle.centerX - r - originX_), level.cellOf(triangle.centerY - r - originY_),
            level.cellOf(triangle.centerX + r - originX_), level.cellOf(triangle.centerY + r - originY_)};
}

bool TriangleIndex::isHuge(const CachedTriangle& triangle) const noexcept {
    // The negation sends a NaN radius to the list too, so it never reaches the grids.
    return triangle.farVertices > 0 || triangle.isFlat || !(triangle.radius <= hugeThreshold_);
}

std::size_t TriangleIndex::insert(const CachedTriangle& triangle) {
    std::size_t slot = storage_.size();
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        storage_[slot] = triangle;
        occupied_[slot] = true;
    } else {
        storage_.push_back(triangle);
        occupied_.push_back(true);
    }
    if (isHuge(triangle)) {
        hugeList_.emplace_back(slot, triangle);
        return slot;
    }
    const CellRange range = cellRange(triangle);
    Level& level = levels_[range.level];
    for (std::size_t row = range.minRow; row <= range.maxRow; ++row)
        for (std::size_t column = range.minColumn; column <= range.maxColumn; ++column)
            level.cells[row * level.columns + column].push_back(std::uint32_t(slot));
    return slot;
}

void TriangleIndex::remove(std::size_t slot) {
    // The stored record must be unchanged since `insert`, as the same list or cells are worked out
    // from it again.
    const CachedTriangle& triangle = storage_[slot];
    if (isHuge(triangle)) {
        if (const auto found = std::ranges::find(hugeList_, slot, &std::pair<std::size_t, CachedTriangle>::first);
            found != hugeList_.end())
            hugeList_.erase(found);
    } else {
        const CellRange range = cellRange(triangle);
        Level& level = levels_[range.level];
        for (std::size_t row = range.minRow; row <= range.maxRow; ++row) {
            for (std::size_t column = range.minColumn; column <= range.maxColumn; ++column) {
                auto& cell = level.cells[row * level.columns + column];
                if (const auto found = std::ranges::find(cell, std::uint32_t(slot)); found != cell.end())
                    cell.erase(found);
            }
        }
    }
    occupied_[slot] = false;
    // Freeing a slot twice would let two later triangles share it.
    freeSlots_.push_back(slot);
}

void TriangleIndex::slotsWithCircumcircleContaining(double x, double y, std::vector<std::size_t>& slots) const {
    slots.clear();
    const auto contains = [&](std::size_t slot) { return storage_[slot].contains(x, y); };
    for (const auto& [slot, triangle] : hugeList_)
        if (triangle.contains(x, y))
            slots.push_back(slot);
    // A triangle of the grids is listed only where its widened circle reaches, so a point beyond that circle is
    // passed over as its cells would pass it over, before the exact test.
    const auto mayContain = [&](std::size_t slot) {
        const CachedTriangle& triangle = storage_[slot];
        const double dx = x - triangle.centerX;
        const double dy = y - triangle.centerY;
        const double r = reach(triangle);
        return dx * dx + dy * dy <= r * r;
    };
    // A slot is in the list or in one level, once per cell, so no slot is reported twice.
    for (const Level& level : levels_)
        for (const std::uint32_t slot :
             level.cells[level.cellOf(y - originY_) * level.columns + level.cellOf(x - originX_)])
            if (occupied_[slot] && mayContain(slot) && contains(slot))
                slots.push_back(slot);
}

std::vector<DelaunayTriangle> TriangleIndex::liveTriangles() const {
    std::vector<DelaunayTriangle> triangles;
    triangles.reserve(storage_.size());
    // Freed slots keep their old record until reused, so `occupied_` must filter them. The result
    // is in slot order, not insertion order.
    for (std::size_t slot = 0; slot < storage_.size(); ++slot)
        if (occupied_[slot])
            triangles.push_back(storage_[slot].triangle);
    return triangles;
}

}  // namespace penloom
