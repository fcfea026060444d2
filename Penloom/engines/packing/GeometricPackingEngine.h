#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/packing/GeometricPackingParameters.h"
#include "Penloom/engines/packing/PackingGrid.h"
#include "Penloom/engines/packing/PlacedShape.h"

#include <vector>

namespace penloom {

/// Shapes packed into a container outline without overlapping: placed at random and grown to fit, grown
/// organically from a seed shape, or an Apollonian gasket of tangent circles. Its path is laid out against the
/// drawable rectangle itself and is not fitted afterwards.
///
/// The split preview calls the placement, the rank filter and the drawing one by one, in the order that
/// `generatePath` does.
struct GeometricPackingEngine final : PatternEngine, GeometricPackingParameters {
    GeometricPackingEngine() = default;
    explicit GeometricPackingEngine(const GeometricPackingParameters& parameters)
        : GeometricPackingParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The random placement, in placement order; empty without a target, a positive radius range or room, or once
    /// cancelled.
    [[nodiscard]] std::vector<PlacedShape> placeRandomShapes(const platform::Rect& rect,
                                                             const platform::CancellationToken& cancellation) const;
    /// The organic growth from a seed shape at the centre, seed first; empty as for the random placement, or when
    /// the seed shape does not fit.
    [[nodiscard]] std::vector<PlacedShape> placeOrganicShapes(const platform::Rect& rect,
                                                              const platform::CancellationToken& cancellation) const;
    /// The shapes whose radius rank lies in `radiusRankRange`, in their order; all of them without a range.
    [[nodiscard]] std::vector<PlacedShape> filterByRadiusRank(std::vector<PlacedShape> shapes) const;
    /// Appends each shape's outline, then its concentric copies from the outside in.
    void appendShapes(const std::vector<PlacedShape>& shapes, platform::Path& path) const;
    /// Appends the Apollonian gasket inscribed in the circle of half the shorter side about the centre.
    void drawApollonian(platform::Path& path, const platform::Rect& rect) const;

    /// The container on one drawable, its outline worked out once for the many points a placement measures.
    class Container {
    public:
        Container(GeometricPackingContainer shape, const platform::Rect& rect);
        /// The distance from a point to the container outline, negative outside; a star gives 0 outside it.
        [[nodiscard]] double room(platform::Point point) const;

    private:
        GeometricPackingContainer shape_;
        platform::Rect rect_;
        std::vector<platform::Point> outline_;  ///< Of the polygons and the star.
    };

    /// The distance from a point to the container outline, negative outside; a star gives 0 outside it.
    [[nodiscard]] double containerRoom(platform::Point point, const platform::Rect& rect) const;
    /// The convex polygon that a shape collides as; empty for circles, lines and radii of 0 or less.
    [[nodiscard]] static std::vector<platform::Point> collisionPolygon(ElementShape shape, platform::Point center,
                                                                       double radius, double rotation);

private:
    [[nodiscard]] ElementShape placedShape() const noexcept;
    [[nodiscard]] double cellSize() const noexcept;
    [[nodiscard]] double symmetryAngle() const noexcept;
    [[nodiscard]] double randomRotation(SeededGenerator& generator) const;
    [[nodiscard]] bool overlapsNeighbour(const std::vector<platform::Point>& polygon, platform::Point center,
                                         const std::vector<PlacedShape>& placed, const PackingGrid& grid) const;
    [[nodiscard]] std::optional<PlacedShape> growChild(const PlacedShape& parent, const std::vector<PlacedShape>& placed,
                                                       const PackingGrid& grid, SeededGenerator& generator,
                                                       const Container& outline) const;
    [[nodiscard]] bool placesShapes() const noexcept;
};

}  // namespace penloom
