#pragma once

#include "Penloom/geometry/Segment.h"

#include <limits>
#include <span>
#include <vector>

namespace penloom {

/// The convex outline of a near object, which hides the lines behind it.
class OccluderSilhouette {
public:
    /// From a convex polygon in the orientation that `convexHull` gives.
    explicit OccluderSilhouette(std::span<const platform::Point> polygon);

    /// Replaces the contents of `visible` by the pieces of `segment` outside all the occluders, in the segment's
    /// direction. `scratch` is working storage; reusing both lists between calls avoids allocations.
    static void visibleParts(const Segment& segment, std::span<const OccluderSilhouette> occluders,
                             std::vector<Segment>& visible, std::vector<Segment>& scratch);

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    struct Edge {
        platform::Point start;
        platform::Point normal;  ///< Points outwards; as long as the edge.
    };

    [[nodiscard]] bool boundsOverlap(const Segment& segment) const noexcept;
    void appendUncovered(const Segment& piece, std::vector<Segment>& output) const;

    std::vector<Edge> edges_;
    platform::Point low_{kInfinity, kInfinity};     ///< The minimum corner of the bounding box.
    platform::Point high_{-kInfinity, -kInfinity};  ///< The maximum corner of the bounding box.
};

}  // namespace penloom
