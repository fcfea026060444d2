#pragma once

#include "Penloom/engines/tilings/PointKey.h"
#include "Penloom/engines/tilings/TessellationGeometry.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_set>

namespace penloom::tiling {

/// The unit vector at `degrees` from +x toward +y.
[[nodiscard]] inline platform::Point dir(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

[[nodiscard]] inline platform::Point centroidOf(const TilePolygon& polygon) {
    platform::Point sum;
    for (const platform::Point v : polygon)
        sum += v;
    return polygon.empty() ? sum : sum / double(polygon.size());
}

/// ceil of a finite quotient as a lattice count, never negative.
[[nodiscard]] inline std::int64_t cellCount(double quotient) {
    return std::max<std::int64_t>(0, platform::saturatingCast<std::int64_t>(std::ceil(quotient)));
}

/// The tiles of one kind already listed, by their centroids to a hundredth of a point.
class TileKeys {
public:
    /// Whether the tile is new; it is remembered from now on.
    bool insert(const TilePolygon& tile) { return keys_.insert(PointKey::of(centroidOf(tile), 100)).second; }
    bool insert(platform::Point centre) { return keys_.insert(PointKey::of(centre, 100)).second; }

private:
    std::unordered_set<PointKey, PointKeyHash> keys_;
};

}  // namespace penloom::tiling
