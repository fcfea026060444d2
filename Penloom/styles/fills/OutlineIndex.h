#pragma once

#include "Penloom/geometry/PolygonOperations.h"

#include <cstdint>

namespace penloom {

/// The edges of shapes filed by horizontal strip, so that a test of a point looks at few of them.
class OutlineIndex {
public:
    /// `expectedQueries` decides how much indexing pays.
    OutlineIndex(std::span<const Polygon> shapes, double clearance, std::int64_t expectedQueries);

    /// Whether an odd number of the shapes contain the point.
    [[nodiscard]] bool contains(platform::Point point) const;
    /// Whether the point is at least the clearance away from every edge.
    [[nodiscard]] bool isClear(platform::Point point) const;

private:
    [[nodiscard]] std::size_t stripAt(double y) const;

    double clearance_;
    double top_ = 0;
    double stripHeight_ = 0;
    std::vector<std::vector<Segment>> strips_;  ///< Each with the edges that come within the clearance of it.
};

}  // namespace penloom
