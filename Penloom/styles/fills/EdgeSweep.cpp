#include "Penloom/styles/fills/EdgeSweep.h"

#include <limits>

namespace penloom {

using platform::Point;

namespace {

/// Where an edge that runs towards greater y crosses the line. The far end does not count, so a line through a vertex
/// crosses the outline once where it passes through and an even number of times where it only touches.
std::optional<double> crossing(const Segment& edge, double y) {
    if (!(edge.start.y <= y && y < edge.end.y))
        return std::nullopt;
    const double x = lerp(edge.start, edge.end, (y - edge.start.y) / (edge.end.y - edge.start.y)).x;
    return std::isfinite(x) ? std::optional(x) : std::nullopt;
}

/// The stretch of the line within `radius` of an edge. That area is convex, so the stretch ends at the outermost
/// crossings with its two round caps and its two straight sides.
std::optional<LineInterval> capsuleInterval(const Segment& edge, double radius, double y) {
    double lower = std::numeric_limits<double>::infinity();
    double upper = -lower;
    const auto include = [&](double x) {
        lower = std::min(lower, x);
        upper = std::max(upper, x);
    };
    for (const Point center : {edge.start, edge.end}) {
        if (const double square = radius * radius - (y - center.y) * (y - center.y); square >= 0) {
            include(center.x - std::sqrt(square));
            include(center.x + std::sqrt(square));
        }
    }
    const Point sideways = radius * unitNormal(edge.end - edge.start);
    for (const Point shift : {sideways, -sideways})
        if (const auto x = crossing({edge.start + shift, edge.end + shift}, y))
            include(*x);
    return lower <= upper ? std::optional(LineInterval{lower, upper}) : std::nullopt;
}

}  // namespace

EdgeSweep::EdgeSweep(std::span<const Polygon> shapes, double bandWidth)
    : bandWidth_(bandWidth), waiting_(polygonEdges(shapes)) {
    for (Segment& edge : waiting_)
        if (edge.end.y < edge.start.y)
            std::swap(edge.start, edge.end);
    std::ranges::sort(waiting_, std::ranges::greater(), [](const Segment& edge) { return edge.start.y; });
}

std::vector<LineInterval> EdgeSweep::inside(double y) {
    advanceTo(y);
    crossings_.clear();
    for (const Segment& edge : active_)
        if (const auto x = crossing(edge, y))
            crossings_.push_back(*x);
    std::ranges::sort(crossings_);

    std::vector<LineInterval> intervals;
    intervals.reserve(crossings_.size() / 2);
    for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2)
        if (crossings_[i] < crossings_[i + 1])
            intervals.push_back({crossings_[i], crossings_[i + 1]});
    return intervals;
}

std::vector<LineInterval> EdgeSweep::boundaryBand(double y) {
    advanceTo(y);
    std::vector<LineInterval> intervals;
    for (const Segment& edge : active_)
        if (const auto interval = capsuleInterval(edge, bandWidth_, y))
            intervals.push_back(*interval);
    return mergeIntervals(std::move(intervals));
}

void EdgeSweep::advanceTo(double y) {
    for (; !waiting_.empty() && waiting_.back().start.y - bandWidth_ <= y; waiting_.pop_back())
        active_.push_back(waiting_.back());
    std::erase_if(active_, [&](const Segment& edge) { return edge.end.y + bandWidth_ < y; });
}

}  // namespace penloom
