#include "Penloom/geometry/clipping/OccluderSilhouette.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace penloom {

using platform::Point;

namespace {

constexpr double kMinSquaredPieceLength = 1e-12;
constexpr double kParallelTolerance = 1e-12;
// Slivers of a piece before and after these parameters are rounding noise.
constexpr double kFirstVisibleParameter = 1e-6;
constexpr double kLastVisibleParameter = 0.999999;
// How far inside every side, in points, both ends of a segment must lie for `hides`. The ends of the pieces that
// `visibleParts` cuts stray from the segment by rounding only, many orders of magnitude less.
constexpr double kHiddenClearance = 1e-6;

}  // namespace

OccluderSilhouette::OccluderSilhouette(std::span<const Point> polygon) {
    edges_.reserve(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point vertex = polygon[i];
        const Point side = polygon[(i + 1) % polygon.size()] - vertex;
        edges_.push_back({vertex, {side.y, -side.x}, -kHiddenClearance * std::hypot(side.x, side.y)});
        low_ = {std::min(low_.x, vertex.x), std::min(low_.y, vertex.y)};
        high_ = {std::max(high_.x, vertex.x), std::max(high_.y, vertex.y)};
    }
}

void OccluderSilhouette::visibleParts(const Segment& segment, std::span<const OccluderSilhouette> occluders,
                                      std::vector<Segment>& visible, std::vector<Segment>& scratch) {
    clip(segment, occluders, visible, scratch);
}

void OccluderSilhouette::visibleParts(const Segment& segment, std::span<const OccluderSilhouette> occluders,
                                      std::span<const std::size_t> indices, std::vector<Segment>& visible,
                                      std::vector<Segment>& scratch) {
    clip(segment, indices | std::views::transform([occluders](std::size_t index) -> const OccluderSilhouette& {
                      return occluders[index];
                  }),
         visible, scratch);
}

template <typename Occluders>
void OccluderSilhouette::clip(const Segment& segment, const Occluders& occluders, std::vector<Segment>& visible,
                              std::vector<Segment>& scratch) {
    const Segment whole = segment;  // `segment` may be an element of either list.
    visible.clear();
    if (!whole.start.isFinite() || !whole.end.isFinite())
        return;
    visible.push_back(whole);
    for (const OccluderSilhouette& occluder : occluders) {
        if (!occluder.boundsOverlap(whole))
            continue;
        scratch.clear();
        for (const Segment& piece : visible)
            occluder.appendUncovered(piece, scratch);
        visible.swap(scratch);
        if (visible.empty())
            return;
    }
}

bool OccluderSilhouette::hides(const Segment& segment) const noexcept {
    // Each end well inside every side puts every point of each piece inside too, so clipping the piece leaves no
    // parameter past kFirstVisibleParameter before it or short of kLastVisibleParameter after it.
    if (edges_.empty())
        return false;
    for (const Edge& edge : edges_)
        if (!(dot(edge.normal, segment.start - edge.start) < edge.clearance &&
              dot(edge.normal, segment.end - edge.start) < edge.clearance))
            return false;
    return true;
}

std::optional<std::size_t> OccluderSilhouette::wholeHider(const Segment& segment,
                                                          std::span<const OccluderSilhouette> occluders,
                                                          std::size_t hint) noexcept {
    if (hint < occluders.size() && occluders[hint].hides(segment))
        return hint;
    for (std::size_t index = occluders.size(); index-- > 0;)
        if (occluders[index].boundsContain(segment) && occluders[index].hides(segment))
            return index;
    return std::nullopt;
}

void OccluderSilhouette::appendUncovered(const Segment& piece, std::vector<Segment>& output) const {
    const Point delta = piece.end - piece.start;
    if (dot(delta, delta) < kMinSquaredPieceLength)
        return;

    double enter = 0;
    double exit = 1;
    for (const Edge& edge : edges_) {
        const double outward = dot(edge.normal, delta);
        const double outside = dot(edge.normal, piece.start - edge.start);
        const bool isParallel = std::abs(outward) < kParallelTolerance;
        if (!isParallel && outward > 0)
            exit = std::min(exit, -outside / outward);
        else if (!isParallel)
            enter = std::max(enter, -outside / outward);
        if (isParallel ? outside > 0 : exit < enter) {
            output.push_back(piece);
            return;
        }
    }
    if (enter > kFirstVisibleParameter)
        output.push_back({piece.start, piece.start + delta * enter});
    if (exit < kLastVisibleParameter)
        output.push_back({piece.start + delta * exit, piece.end});
}

}  // namespace penloom
