#include "Penloom/geometry/contours/ContourJoiner.h"

#include <utility>

namespace penloom {

ContourJoiner::ContourJoiner(std::size_t keyCount) : openEndOfKey_(keyCount, kNone) {}

void ContourJoiner::restart(std::size_t keyCount) {
    nodes_.clear();
    lines_.clear();
    ends_.clear();
    openEndOfKey_.assign(keyCount, kNone);
}

// The steps of `addSegment`, defined before it so that they are inlined.
inline ContourJoiner::Index ContourJoiner::addNode(platform::Point point) {
    nodes_.push_back({point});
    return static_cast<Index>(nodes_.size() - 1);
}

inline void ContourJoiner::link(Index first, Index second) {
    const auto freeNeighbour = [this](Index node) -> Index& {
        auto& neighbours = nodes_[node].neighbours;
        return neighbours[neighbours[0] == kNone ? 0 : 1];
    };
    freeNeighbour(first) = second;
    freeNeighbour(second) = first;
}

inline void ContourJoiner::setEnd(Index end, LineEnd value) {
    ends_[end] = value;
    openEndOfKey_[value.key] = end;
}

inline void ContourJoiner::extendLine(Index end, const Crossing& crossing) {
    const Index node = addNode(crossing.point);
    link(ends_[end].node, node);
    setEnd(end, {node, crossing.key});
    ++lines_[end / 2].pointCount;
}

inline void ContourJoiner::startLine(const Crossing& from, const Crossing& to) {
    const auto start = static_cast<Index>(ends_.size());
    lines_.push_back({.pointCount = 1});
    // Both ends are written whole, never read back field by field just after, which would stall the loads.
    const LineEnd first{addNode(from.point), from.key};
    ends_.push_back(first);
    ends_.push_back(first);
    openEndOfKey_[from.key] = start;
    extendLine(start + 1, to);
}

inline void ContourJoiner::joinLines(Index keptEnd, Index absorbedEnd) {
    const Index farEnd = absorbedEnd ^ 1;
    link(ends_[keptEnd].node, ends_[absorbedEnd].node);
    setEnd(keptEnd, ends_[farEnd]);
    lines_[keptEnd / 2].pointCount += std::exchange(lines_[absorbedEnd / 2].pointCount, 0);
}

void ContourJoiner::addSegment(const Crossing& from, const Crossing& to) {
    const Index fromEnd = std::exchange(openEndOfKey_[from.key], kNone);
    const Index toEnd = std::exchange(openEndOfKey_[to.key], kNone);
    if (fromEnd == kNone && toEnd == kNone)
        startLine(from, to);
    else if (fromEnd == kNone)
        extendLine(toEnd, from);
    else if (toEnd == kNone)
        extendLine(fromEnd, to);
    else if (fromEnd / 2 == toEnd / 2)
        lines_[fromEnd / 2].isClosed = true;
    else
        joinLines(fromEnd, toEnd);
}

std::vector<Polyline> ContourJoiner::polylines() const {
    std::vector<Polyline> result;
    result.reserve(lines_.size());
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const Line& line = lines_[index];
        if (line.pointCount == 0)
            continue;
        Polyline& points = result.emplace_back();
        points.reserve(line.pointCount + 1);
        for (Index previous = kNone, current = ends_[2 * index].node; current != kNone;) {
            const Node& node = nodes_[current];
            points.push_back(node.point);
            previous = std::exchange(current, node.neighbours[node.neighbours[0] == previous ? 1 : 0]);
        }
        if (line.isClosed)
            points.push_back(points.front());
    }
    return result;
}

}  // namespace penloom
