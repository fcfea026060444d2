#pragma once

#include "Penloom/geometry/Segment.h"

#include <algorithm>
#include <limits>
#include <optional>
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
    /// The same with only the occluders at `indices`, in that order.
    static void visibleParts(const Segment& segment, std::span<const OccluderSilhouette> occluders,
                             std::span<const std::size_t> indices, std::vector<Segment>& visible,
                             std::vector<Segment>& scratch);

    /// The minimum and the maximum corner of the bounding box; infinite the wrong way round for no points.
    [[nodiscard]] platform::Point low() const noexcept { return low_; }
    [[nodiscard]] platform::Point high() const noexcept { return high_; }

    /// Whether the whole of `segment` lies inside the outline, clear of its sides by more than rounding can blur: then
    /// `visibleParts` leaves nothing of it wherever this occluder comes in the list. False for a segment that is
    /// not finite.
    [[nodiscard]] bool hides(const Segment& segment) const noexcept;

    /// The index of an occluder that `hides` the whole of `segment`, trying `hint` first and then the others from the
    /// last; none when there is none.
    [[nodiscard]] static std::optional<std::size_t> wholeHider(const Segment& segment,
                                                               std::span<const OccluderSilhouette> occluders,
                                                               std::size_t hint) noexcept;

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    struct Edge {
        platform::Point start;
        platform::Point normal;  ///< Points outwards; as long as the edge.
        double clearance;        ///< `dot(normal, p - start)` below this puts p well inside the edge; negative.
    };

    template <typename Occluders>
    static void clip(const Segment& segment, const Occluders& occluders, std::vector<Segment>& visible,
                     std::vector<Segment>& scratch);
    [[nodiscard]] bool boundsOverlap(const Segment& segment) const noexcept;
    [[nodiscard]] bool boundsContain(const Segment& segment) const noexcept;
    void appendUncovered(const Segment& piece, std::vector<Segment>& output) const;

    std::vector<Edge> edges_;
    platform::Point low_{kInfinity, kInfinity};     ///< The minimum corner of the bounding box.
    platform::Point high_{-kInfinity, -kInfinity};  ///< The maximum corner of the bounding box.
};

inline bool OccluderSilhouette::boundsOverlap(const Segment& segment) const noexcept {
    const auto [a, b] = segment;
    return std::max(a.x, b.x) >= low_.x && std::min(a.x, b.x) <= high_.x && std::max(a.y, b.y) >= low_.y &&
           std::min(a.y, b.y) <= high_.y;
}

inline bool OccluderSilhouette::boundsContain(const Segment& segment) const noexcept {
    const auto [a, b] = segment;
    return std::min(a.x, b.x) >= low_.x && std::max(a.x, b.x) <= high_.x && std::min(a.y, b.y) >= low_.y &&
           std::max(a.y, b.y) <= high_.y;
}

}  // namespace penloom
