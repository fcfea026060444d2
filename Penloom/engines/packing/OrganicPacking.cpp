// The organic method of the geometric packing engine: growth outwards from one seed shape at the centre.

#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "platform/graphics/Angle.h"

#include <array>
#include <cmath>

namespace penloom {
namespace {

using platform::Point;

constexpr int kTriesPerChild = 8;
constexpr int kOrganicRotations = 6;
/// The children tried in passes that grow none before the growth ends: the seed alone tries in several passes, as
/// many as a pass of several parents does at once.
constexpr int kStalledChildren = 8;

}  // namespace

std::vector<PlacedShape> GeometricPackingEngine::placeOrganicShapes(
    const platform::Rect& rect, const platform::CancellationToken& cancellation) const {
    if (!placesShapes())
        return {};
    PackingGrid grid(rect, cellSize());
    SeededGenerator generator(seed);
    const ElementShape element = placedShape();

    const Point center = rect.center();
    const Container outline(container, rect);
    const double seedRadius = std::min(std::max(outline.room(center), 0.0), maxRadius);
    if (!(seedRadius >= minRadius))
        return {};
    // The optimised mode leaves the seed shape unturned.
    const double seedRotation = randomRotation(generator);
    std::vector<PlacedShape> placed{{center, seedRadius, seedRotation,
                                     collisionPolygon(element, center, seedRadius, seedRotation)}};
    std::vector<int> depths{maxDepth};
    grid.insert(center, 0);

    // Shapes born in a pass wait for the next one, so growth spreads ring by ring. It ends once passes that grow
    // nothing have tried `kStalledChildren` children: a seed whose first tries all miss grows on.
    int stalled = 0;
    for (int budget = maxAttempts; std::cmp_less(placed.size(), targetCount) && budget >= 1;) {
        if (cancellation.isCancelled())
            return {};
        bool progress = false;
        int tried = 0;
        const std::size_t parents = placed.size();
        for (std::size_t i = 0; i < parents && budget >= 1; ++i) {
            if (!std::cmp_less(placed.size(), targetCount))
                break;
            if (depths[i] < 1)
                continue;
            if (auto child = growChild(placed[i], placed, grid, generator, outline)) {
                grid.insert(child->center, placed.size());
                placed.push_back(std::move(*child));
                depths.push_back(depths[i] - 1);
                progress = true;
            }
            --budget;
            ++tried;
        }
        stalled = progress ? 0 : stalled + tried;
        if (!progress && (tried == 0 || stalled >= kStalledChildren))
            break;
    }
    return placed;
}

std::optional<PlacedShape> GeometricPackingEngine::growChild(const PlacedShape& parent,
                                                             const std::vector<PlacedShape>& placed,
                                                             const PackingGrid& grid, SeededGenerator& generator,
                                                             const Container& outline) const {
    const double bound = std::min(maxRadius, parent.radius * branchScale);
    if (minRadius > bound)
        return std::nullopt;
    const ElementShape element = placedShape();
    const double symmetry = symmetryAngle();
    const bool optimizes = rotationMode == GeometricRotationMode::optimized && symmetry > 0;

    for (int attempt = 0; attempt < kTriesPerChild; ++attempt) {
        const double angle = generator.nextDoubleInClosed(0, platform::kTwoPi);
        const double r = generator.nextDoubleInClosed(minRadius, bound);
        const double distance = gap + (parent.radius + r);
        const Point center{parent.center.x + std::cos(angle) * distance, parent.center.y + std::sin(angle) * distance};
        // containerRoom gives 0 outside a star and for a degenerate container polygon.
        if (r > outline.room(center))
            continue;
        bool crowded = false;
        grid.forEachNear(center, [&](std::size_t index) {
            const PlacedShape& other = placed[index];
            const double dx = center.x - other.center.x;
            const double dy = center.y - other.center.y;
            const double reach = gap + (r + other.radius);
            crowded = crowded || dx * dx + dy * dy < reach * reach;
        });
        if (crowded)
            continue;

        std::array<double, kOrganicRotations> rotations{};
        std::size_t rotationCount = 1;
        if (optimizes) {
            for (int k = 0; k < kOrganicRotations; ++k)
                rotations[static_cast<std::size_t>(k)] = symmetry * k / kOrganicRotations;
            rotationCount = kOrganicRotations;
        } else {
            rotations[0] = randomRotation(generator);
        }
        for (std::size_t k = 0; k < rotationCount; ++k) {
            std::vector<Point> polygon = collisionPolygon(element, center, r, rotations[k]);
            if (polygon.empty() || !overlapsNeighbour(polygon, center, placed, grid))
                return PlacedShape{center, r, rotations[k], std::move(polygon)};
        }
    }
    return std::nullopt;
}

}  // namespace penloom
