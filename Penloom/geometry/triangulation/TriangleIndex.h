#pragma once

#include "Penloom/geometry/triangulation/DelaunayTriangle.h"
#include "platform/graphics/Rect.h"

#include <span>
#include <vector>

namespace penloom {

/// The triangles of a triangulation in progress, found by the grid cells that their circumcircles cover.
///
/// Square grids of side max(width, height) from the rectangle's minimum corner, the finest of about two cells per
/// point and each further one of half as many cells a side, list each triangle in the cells of its circumcircle's
/// bounding box in the finest grid whose cells are at least as wide as that box, so in at most four cells. Triangles
/// whose circle is wider than the rectangle, and those with a vertex of the enclosing triangle, are kept in one list
/// of their own instead. Slots of removed triangles are reused, the latest freed first.
///
/// The enclosing triangle's vertices count as infinitely far away in their directions. Its circles then become
/// half-planes near the points, so that a thin triangle on the hull is never lost to a circle that reaches one of
/// those vertices, and the triangulation covers the points' convex hull.
class TriangleIndex {
public:
    struct CachedTriangle {
        DelaunayTriangle triangle;
        double centerX = 0;
        double centerY = 0;
        double radius = 0;
        double radiusSquared = 0;
        /// Vertices of the enclosing triangle: 0 for the circle through `vertices`; 1 for the half-plane beyond the
        /// edge `vertices[0]`–`vertices[1]` on the far vertex's side, with the edge's inner points; 2 for the
        /// half-plane from `vertices[0]` along `normal`; 3 for the whole plane.
        int farVertices = 0;
        std::array<platform::Point, 3> vertices{};  ///< The near vertices, counter-clockwise for a circle.
        platform::Point normal;
        /// The circle's centre and radius may miss by rounding, so the triangle is registered by a slightly wider
        /// box; a flat triangle, whose centre is far off or a mere centroid, is kept with the wide ones.
        bool isFlat = false;

        /// Whether (x, y) lies strictly inside the circumcircle or the half-plane that stands for it.
        [[nodiscard]] bool contains(double x, double y) const noexcept;
    };

    /// `pointCount` points inside `bounds`, and after them the three vertices of the enclosing triangle.
    TriangleIndex(const platform::Rect& bounds, std::size_t pointCount);

    /// The cached form of a triangle of the points given, the last three of which are the enclosing vertices in the
    /// directions of `enclosingDirections`; its radius is measured from its first vertex.
    [[nodiscard]] CachedTriangle cached(DelaunayTriangle triangle, std::span<const platform::Point> points) const;

    /// The directions in which the enclosing vertices lie from the rectangle: down left, down right, up left.
    static constexpr std::array<platform::Point, 3> enclosingDirections{{{-1, -1}, {3, -1}, {-1, 3}}};

    /// Stores and registers the triangle; returns its slot.
    std::size_t insert(const CachedTriangle& triangle);
    /// Unregisters the triangle of `slot` and frees the slot.
    void remove(std::size_t slot);
    /// The slots whose circumcircle strictly contains (x, y): the wide ones first, then those of the point's cell.
    void slotsWithCircumcircleContaining(double x, double y, std::vector<std::size_t>& slots) const;
    [[nodiscard]] const CachedTriangle& operator[](std::size_t slot) const noexcept { return storage_[slot]; }
    /// The triangles of the occupied slots, in slot order.
    [[nodiscard]] std::vector<DelaunayTriangle> liveTriangles() const;

private:
    /// One grid: its cells of one size, row by row.
    struct Level {
        double cellSize = 1;
        std::size_t columns = 1;
        std::vector<std::vector<std::uint32_t>> cells;

        /// The column or row of an offset from the origin, clamped to the grid before the conversion, so that
        /// far-off and non-finite positions fall into the border cells.
        [[nodiscard]] std::size_t cellOf(double offset) const noexcept;
    };
    struct CellRange {
        std::size_t level, minColumn, minRow, maxColumn, maxRow;
    };

    /// The radius by which a triangle is registered: its circle's, widened for rounding.
    [[nodiscard]] double reach(const CachedTriangle& triangle) const noexcept;
    [[nodiscard]] CellRange cellRange(const CachedTriangle& triangle) const noexcept;
    [[nodiscard]] bool isHuge(const CachedTriangle& triangle) const noexcept;

    std::vector<CachedTriangle> storage_;
    std::vector<bool> occupied_;
    std::vector<std::size_t> freeSlots_;
    double originX_ = 0;
    double originY_ = 0;
    std::vector<Level> levels_;  ///< From the finest grid to one of a single cell.
    /// The wide triangles with their slots, copied so that every query scans them in one run of memory.
    std::vector<std::pair<std::size_t, CachedTriangle>> hugeList_;
    double hugeThreshold_ = 0;
    std::int32_t pointCount_ = 0;
};

}  // namespace penloom
