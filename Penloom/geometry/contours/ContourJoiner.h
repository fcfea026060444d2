#pragma once

#include "Penloom/geometry/Polyline.h"

#include <array>
#include <cstdint>
#include <limits>

namespace penloom {

/// Joins loose segments into polylines. Two segments meet where their ends carry the same key, and no more than two
/// may carry one key. Adding a segment takes constant time however long the lines it joins.
class ContourJoiner {
public:
    /// One end of a segment.
    struct Crossing {
        std::size_t key;  ///< Names the grid edge that the point lies on.
        platform::Point point;
    };

    /// For keys below `keyCount`.
    explicit ContourJoiner(std::size_t keyCount);

    /// Forgets every segment, for keys below `keyCount`, keeping the room it has.
    void restart(std::size_t keyCount);

    /// Starts a line, extends one, closes one, or joins two. Joined lines keep the place and the direction of the one
    /// that `from` meets.
    void addSegment(const Crossing& from, const Crossing& to);

    /// The lines in the order they were started. A closed line ends with a copy of its first point.
    [[nodiscard]] std::vector<Polyline> polylines() const;

private:
    using Index = std::uint32_t;
    static constexpr Index kNone = std::numeric_limits<Index>::max();

    /// A point of a line. Its neighbours are unordered, so reversing a line costs nothing.
    struct Node {
        platform::Point point;
        std::array<Index, 2> neighbours{kNone, kNone};
    };

    struct LineEnd {
        Index node;
        std::size_t key;
    };

    struct Line {
        std::size_t pointCount;  ///< 0 once the line has been joined to another.
        bool isClosed = false;
    };

    [[nodiscard]] Index addNode(platform::Point point);
    void link(Index first, Index second);
    void setEnd(Index end, LineEnd value);
    void startLine(const Crossing& from, const Crossing& to);
    void extendLine(Index end, const Crossing& crossing);
    void joinLines(Index keptEnd, Index absorbedEnd);

    std::vector<Node> nodes_;
    std::vector<Line> lines_;
    std::vector<LineEnd> ends_;  ///< Line n starts at entry 2n and ends at entry 2n + 1.
    std::vector<Index> openEndOfKey_;
};

}  // namespace penloom
