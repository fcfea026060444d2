#include "Penloom/engines/tilings/OutlineCells.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/tilings/PointKey.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <utility>

namespace penloom::OutlineCells {
namespace {

using platform::Point;

/// The runs of grid cells whose meetings are found apart, a few for each worker.
constexpr std::size_t kMeetingRuns = 64;
/// The fewest points whose half-edges a worker orders, and faces that it makes into cells, at a time.
constexpr std::size_t kLeastPointsPerChunk = 1024;
constexpr std::size_t kLeastFacesPerChunk = 256;
/// The fewest segments that a worker measures, puts in the grid or cuts into edges at a time.
constexpr std::size_t kLeastSegmentsPerChunk = 4096;

/// Grid cells, each once, numbered as they come; found again through a table open to linear probing.
class CellNumbers {
public:
    /// The cell's number, −1 when it has none.
    [[nodiscard]] int find(PointKey key) const {
        if (slots_.empty())
            return -1;
        for (std::size_t i = indexOf(key);; i = (i + 1) & mask_) {
            const int number = slots_[i];
            if (number < 0 || keys_[static_cast<std::size_t>(number)] == key)
                return number;
        }
    }

    /// The cell's number, the next one when it had none; whether it had none.
    std::pair<int, bool> insert(PointKey key) {
        if (2 * (keys_.size() + 1) > slots_.size())
            grow(2 * (keys_.size() + 1));
        for (std::size_t i = indexOf(key);; i = (i + 1) & mask_) {
            const int number = slots_[i];
            if (number < 0) {
                slots_[i] = static_cast<int>(keys_.size());
                keys_.push_back(key);
                return {slots_[i], true};
            }
            if (keys_[static_cast<std::size_t>(number)] == key)
                return {number, false};
        }
    }

    /// Room for `count` cells.
    void reserve(std::size_t count) {
        keys_.reserve(count);
        if (2 * count > slots_.size())
            grow(2 * count);
    }

    /// The cells in the order of their numbers.
    [[nodiscard]] const std::vector<PointKey>& keys() const { return keys_; }

private:
    [[nodiscard]] std::size_t indexOf(PointKey key) const {
        return static_cast<std::size_t>((PointKeyHash()(key) * 0x9E3779B97F4A7C15ULL) >> 17) & mask_;
    }

    /// At least `least` slots.
    void grow(std::size_t least) {
        std::size_t size = std::max<std::size_t>(64, slots_.size());
        while (size < least)
            size *= 2;
        slots_.assign(size, -1);
        mask_ = size - 1;
        for (std::size_t number = 0; number < keys_.size(); ++number) {
            std::size_t i = indexOf(keys_[number]);
            while (slots_[i] >= 0)
                i = (i + 1) & mask_;
            slots_[i] = static_cast<int>(number);
        }
    }

    std::vector<int> slots_;
    std::size_t mask_ = 0;
    std::vector<PointKey> keys_;
};

/// The first and last point of each grid cell that holds any.
class GridCells {
public:
    /// The first point of the cell, −1 when it holds none.
    [[nodiscard]] int first(PointKey key) const {
        const int number = numbers_.find(key);
        return number >= 0 ? first_[static_cast<std::size_t>(number)] : -1;
    }

    void reserve(std::size_t count) {
        numbers_.reserve(count);
        first_.reserve(count);
        last_.reserve(count);
    }

    /// Makes `id` the cell's last point; gives the one that was last before, −1 when it held none.
    int append(PointKey key, int id) {
        const auto [number, added] = numbers_.insert(key);
        if (added) {
            first_.push_back(id);
            last_.push_back(id);
            return -1;
        }
        return std::exchange(last_[static_cast<std::size_t>(number)], id);
    }

private:
    CellNumbers numbers_;
    std::vector<int> first_;
    std::vector<int> last_;
};

/// The points of the drawing, each once: a point within the tolerance of a known one is that one.
class Vertices {
public:
    explicit Vertices(double tolerance)
        : tolerance_(tolerance), toleranceSquared_(tolerance * tolerance), scale_(1 / (2 * tolerance)) {}

    /// Room for `count` points.
    void reserve(std::size_t count) {
        points_.reserve(count);
        keys_.reserve(count);
        next_.reserve(count);
        cells_.reserve(count);
    }

    /// Whether `at` finds a known point for `point`: a point of `likely` within the tolerance, in a cell that `at`
    /// looks in, tells so at once.
    [[nodiscard]] bool knows(Point point, std::initializer_list<int> likely) const {
        const PointKey key = PointKey::of(point, scale_);
        const Offsets offsets = offsetsOf(point, key);
        for (const int id : likely) {
            const PointKey cell = keys_[static_cast<std::size_t>(id)];
            const std::int64_t dx = cell.x - key.x, dy = cell.y - key.y;
            if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && looksIn(dx, offsets.u, offsets.near) &&
                looksIn(dy, offsets.v, offsets.near) && within(points_[static_cast<std::size_t>(id)], point))
                return true;
        }
        return find(point, key) >= 0;
    }

    int at(Point point) {
        const PointKey key = PointKey::of(point, scale_);
        if (const int known = find(point, key); known >= 0)
            return known;
        points_.push_back(point);
        keys_.push_back(key);
        next_.push_back(-1);
        const int id = static_cast<int>(points_.size() - 1);
        const int last = cells_.append(key, id);
        if (last >= 0)
            next_[static_cast<std::size_t>(last)] = id;
        return id;
    }

    [[nodiscard]] Point operator[](int id) const { return points_[static_cast<std::size_t>(id)]; }
    [[nodiscard]] std::size_t size() const { return points_.size(); }

private:
    /// Of a cell, in the grid's units: beyond rounding, far below the half cell that the tolerance spans.
    static constexpr double kCellSlack = 1e-4;
    /// Coordinates in the grid's units below which their rounding stays far below the slack.
    static constexpr double kExactRange = 1e10;
    /// Of the squared tolerance: squared distances this near it are decided by the distance itself.
    static constexpr double kSquareSlack = 1e-9;

    /// Where a point lies from the centre of its cell, in the grid's units, and whether that is exact enough to
    /// leave out neighbouring cells.
    struct Offsets {
        double u = 0;
        double v = 0;
        bool near = false;
    };

    [[nodiscard]] Offsets offsetsOf(Point point, PointKey key) const {
        return {point.x * scale_ - static_cast<double>(key.x), point.y * scale_ - static_cast<double>(key.y),
                std::abs(point.x * scale_) < kExactRange && std::abs(point.y * scale_) < kExactRange};
    }

    /// A point within the tolerance lies less than half a cell away: a neighbouring cell, `d` along an axis, is looked
    /// in only on the side of the cell's centre where the point lies (`offset`), or on both when the point is about
    /// at the centre.
    [[nodiscard]] static bool looksIn(std::int64_t d, double offset, bool near) {
        return !(near && ((d < 0 && offset > kCellSlack) || (d > 0 && offset < -kCellSlack)));
    }

    /// The first known point within the tolerance of `point`, −1 when there is none.
    [[nodiscard]] int find(Point point, PointKey key) const {
        const Offsets offsets = offsetsOf(point, key);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            if (!looksIn(dx, offsets.u, offsets.near))
                continue;
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                if (!looksIn(dy, offsets.v, offsets.near))
                    continue;
                for (int id = cells_.first({key.x + dx, key.y + dy}); id >= 0; id = next_[static_cast<std::size_t>(id)])
                    if (within(points_[static_cast<std::size_t>(id)], point))
                        return id;
            }
        }
        return -1;
    }

    /// Whether `a` and `b` are within the tolerance, as `distance` tells, mostly without its square root.
    [[nodiscard]] bool within(Point a, Point b) const {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double square = dx * dx + dy * dy;
        if (square < toleranceSquared_ * (1 - kSquareSlack))
            return true;
        if (square > toleranceSquared_ * (1 + kSquareSlack))
            return false;
        return distance(a, b) <= tolerance_;
    }

    double tolerance_;
    double toleranceSquared_;
    double scale_;
    std::vector<Point> points_;
    std::vector<PointKey> keys_;  ///< The cell of each point.
    std::vector<int> next_;       ///< The point after each in its cell, in the order they came; −1 for the last.
    GridCells cells_;
};

struct Segment {
    int start = 0;
    int end = 0;
    std::vector<std::pair<double, int>> cuts;  ///< Where other segments meet it: the share of its length, the point.
};

/// A cut of a segment at a point: the share of its length, the slack of its ends.
bool cutsInside(const Segment& segment, double share, int id, double slack) {
    return share > slack && share < 1 - slack && id != segment.start && id != segment.end;
}

/// Where segments meet, found apart from the points: a crossing's point is known only once it is looked up.
struct Meetings {
    struct Crossing {
        std::size_t p = 0;
        std::size_t q = 0;
        Point at;
        double t = 0;
        double u = 0;
        double slackP = 0;
        double slackQ = 0;
    };
    struct Cut {
        std::size_t segment = 0;
        double share = 0;
        int id = 0;
    };
    std::vector<Crossing> crossings;  ///< In the order their points are looked up.
    std::vector<Cut> cuts;            ///< At points already known; segments sort their cuts.
};

/// A segment as its meetings need it: its start and its step to its end, its length and the slack of its ends.
struct Line {
    Point start;
    Point step;
    double length = 0;
    double slack = 0;
};

/// Records where segments `p` and `q` meet: a crossing, an end on the other's inside, or a stretch in common.
void meet(std::span<const Segment> segments, std::size_t pIndex, std::size_t qIndex, std::span<const Line> lines,
          const Vertices& vertices, double tolerance, Meetings& out) {
    const Line& lineP = lines[pIndex];
    const Line& lineQ = lines[qIndex];
    const double lengthP = lineP.length, lengthQ = lineQ.length;
    const Point p1 = lineP.start, q1 = lineQ.start;
    const Point r = lineP.step, s = lineQ.step;
    const double slackP = lineP.slack, slackQ = lineQ.slack;
    const double turn = cross(r, s);
    if (std::abs(turn) > 1e-9 * lengthP * lengthQ) {
        const double t = cross(q1 - p1, s) / turn;
        if (t < -slackP || t > 1 + slackP)
            return;
        const double u = cross(q1 - p1, r) / turn;
        if (u < -slackQ || u > 1 + slackQ)
            return;
        const Segment& p = segments[pIndex];
        const Segment& q = segments[qIndex];
        const Point at = p1 + r * t;
        // Near both ends, as where neighbouring edges meet, a crossing cuts neither; looking up a point that is
        // known already adds none either, so that such a crossing leaves no trace.
        const bool insideP = t > slackP && t < 1 - slackP;
        const bool insideQ = u > slackQ && u < 1 - slackQ;
        if (!insideP && !insideQ && vertices.knows(at, {t < 0.5 ? p.start : p.end, u < 0.5 ? q.start : q.end}))
            return;
        out.crossings.push_back({pIndex, qIndex, at, t, u, slackP, slackQ});
        return;
    }
    // Parallel: only a common line gives a common stretch, cut at the ends that lie inside the other.
    if (std::abs(cross(q1 - p1, r)) / lengthP > tolerance)
        return;
    const Segment& p = segments[pIndex];
    const Segment& q = segments[qIndex];
    for (const int id : {q.start, q.end}) {
        const double share = dot(vertices[id] - p1, r) / (lengthP * lengthP);
        if (cutsInside(p, share, id, slackP))
            out.cuts.push_back({pIndex, share, id});
    }
    for (const int id : {p.start, p.end}) {
        const double share = dot(vertices[id] - q1, s) / (lengthQ * lengthQ);
        if (cutsInside(q, share, id, slackQ))
            out.cuts.push_back({qIndex, share, id});
    }
}

/// The cell of a segment's point in a grid of `side`.
PointKey cellOf(Point point, double side) {
    return PointKey::of({std::floor(point.x / side), std::floor(point.y / side)}, 1);
}

/// Cuts every segment where another meets it, each pair met once: in the first grid cell that both boxes share.
void cutAtMeetings(std::vector<Segment>& segments, Vertices& vertices, double tolerance,
                   const platform::CancellationToken& cancellation) {
    std::vector<Line> lines(segments.size());
    const ChunkedRange segmentRuns = ChunkedRange::of(segments.size(), kLeastSegmentsPerChunk);
    segmentRuns.forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const Point start = vertices[segments[i].start], step = vertices[segments[i].end] - start;
            lines[i] = {start, step, length(step), 0};
            lines[i].slack = tolerance / lines[i].length;
        }
    });
    double totalLength = 0;
    for (const Line& line : lines)
        totalLength += line.length;
    const double side = std::max(2 * totalLength / static_cast<double>(segments.size()), 4 * tolerance);
    // The first and last grid cells of each segment's box, and the number of each cell of each box, box after box,
    // the cells numbered as they first come: each run of segments numbers its own cells so, and the runs' cells put
    // in one after another then number them all.
    std::vector<std::pair<PointKey, PointKey>> boxes(segments.size());
    std::vector<CellNumbers> runNumbers(segmentRuns.chunks);
    std::vector<std::vector<std::uint32_t>> runCovered(segmentRuns.chunks);
    segmentRuns.forEach([&](std::size_t run, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const Point a = vertices[segments[i].start], b = vertices[segments[i].end];
            const PointKey low = cellOf({std::min(a.x, b.x) - tolerance, std::min(a.y, b.y) - tolerance}, side);
            const PointKey high = cellOf({std::max(a.x, b.x) + tolerance, std::max(a.y, b.y) + tolerance}, side);
            boxes[i] = {low, high};
            for (std::int64_t x = low.x; x <= high.x; ++x)
                for (std::int64_t y = low.y; y <= high.y; ++y)
                    runCovered[run].push_back(static_cast<std::uint32_t>(runNumbers[run].insert({x, y}).first));
        }
    });
    CellNumbers numbers;
    std::size_t coveredCount = 0;
    for (std::size_t run = 0; run < segmentRuns.chunks; ++run) {
        std::vector<std::uint32_t> toAll;
        toAll.reserve(runNumbers[run].keys().size());
        for (const PointKey key : runNumbers[run].keys())
            toAll.push_back(static_cast<std::uint32_t>(numbers.insert(key).first));
        for (std::uint32_t& number : runCovered[run])
            number = toAll[number];
        coveredCount += runCovered[run].size();
    }
    const std::vector<PointKey>& keys = numbers.keys();
    // Each cell's segments in the order they come: cell c holds members[firstMember[c]] up to
    // members[firstMember[c + 1]].
    std::vector<std::size_t> firstMember(keys.size() + 1);
    for (const std::vector<std::uint32_t>& covered : runCovered)
        for (const std::uint32_t number : covered)
            ++firstMember[number + 1];
    std::partial_sum(firstMember.begin(), firstMember.end(), firstMember.begin());
    std::vector<std::size_t> members(coveredCount);
    {
        std::vector<std::size_t> filled(firstMember.begin(), firstMember.end() - 1);
        for (std::size_t run = 0; run < segmentRuns.chunks; ++run) {
            std::size_t next = 0;
            for (std::size_t i = segmentRuns.first(run); i < segmentRuns.last(run); ++i) {
                const auto& [low, high] = boxes[i];
                for (std::int64_t x = low.x; x <= high.x; ++x)
                    for (std::int64_t y = low.y; y <= high.y; ++y)
                        members[filled[runCovered[run][next++]]++] = i;
            }
        }
    }
    // The meetings are found on the pool's workers, a run of cells each; the crossings' points are then looked up in
    // the order of the cells' numbers, as one pass would.
    std::vector<std::uint32_t> cells(keys.size());
    std::iota(cells.begin(), cells.end(), std::uint32_t{0});
    const std::size_t runCount = std::min<std::size_t>(kMeetingRuns, cells.size());
    std::vector<Meetings> meetings(runCount);
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, runCount, [&](std::size_t run) {
        const std::size_t begin = cells.size() * run / runCount, end = cells.size() * (run + 1) / runCount;
        for (std::size_t c = begin; c < end; ++c) {
            if (cancellation.isCancelled())
                return;
            const PointKey cell = keys[cells[c]];
            const std::span<const std::size_t> inCell =
                std::span(members).subspan(firstMember[cells[c]], firstMember[cells[c] + 1] - firstMember[cells[c]]);
            for (std::size_t m = 0; m < inCell.size(); ++m) {
                const auto& [lowP, highP] = boxes[inCell[m]];
                for (std::size_t n = m + 1; n < inCell.size(); ++n) {
                    const auto& [lowQ, highQ] = boxes[inCell[n]];
                    if (std::max(lowP.x, lowQ.x) != cell.x || std::max(lowP.y, lowQ.y) != cell.y)
                        continue;
                    meet(segments, inCell[m], inCell[n], lines, vertices, tolerance, meetings[run]);
                }
            }
        }
    });
    if (cancellation.isCancelled())
        return;
    for (const Meetings& found : meetings) {
        for (const Meetings::Crossing& crossing : found.crossings) {
            const int id = vertices.at(crossing.at);
            if (cutsInside(segments[crossing.p], crossing.t, id, crossing.slackP))
                segments[crossing.p].cuts.emplace_back(crossing.t, id);
            if (cutsInside(segments[crossing.q], crossing.u, id, crossing.slackQ))
                segments[crossing.q].cuts.emplace_back(crossing.u, id);
        }
        for (const Meetings::Cut& cut : found.cuts)
            segments[cut.segment].cuts.emplace_back(cut.share, cut.id);
    }
}

/// A face's corners without the back-and-forth of a loose end and without points on straight stretches.
TilePolygon simplified(std::vector<int> ids, const Vertices& vertices, double tolerance) {
    bool changed = true;
    while (changed && ids.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < ids.size() && ids.size() >= 3; ++i) {
            const std::size_t before = (i + ids.size() - 1) % ids.size();
            const std::size_t after = (i + 1) % ids.size();
            const Point a = vertices[ids[before]], b = vertices[ids[i]], c = vertices[ids[after]];
            const bool doublesBack = ids[before] == ids[after];
            const bool straight = std::abs(cross(b - a, c - b)) <= tolerance * distance(a, c) && dot(b - a, c - b) > 0;
            if (doublesBack || straight) {
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    TilePolygon polygon;
    polygon.reserve(ids.size());
    for (const int id : ids)
        polygon.push_back(vertices[id]);
    return polygon;
}

/// Whether `a` comes before `b`: by y, then by x.
bool before(Point a, Point b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

/// The cells of 3 corners or more, each from its first corner by y then x, ordered by that corner and then by the
/// next: an order of the drawing's own, whatever order the cells were found in.
std::vector<TilePolygon> inDrawingOrder(std::vector<TilePolygon> faces) {
    std::erase_if(faces, [](const TilePolygon& cell) { return cell.size() < 3; });
    struct Key {
        Point first;
        Point second;
        std::size_t index = 0;
    };
    std::vector<Key> keys(faces.size());
    ChunkedRange::of(faces.size(), kLeastFacesPerChunk).forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            TilePolygon& cell = faces[i];
            std::ranges::rotate(cell, std::ranges::min_element(cell, before));
            keys[i] = {cell[0], cell[1], i};
        }
    });
    std::ranges::sort(keys, [](const Key& a, const Key& b) {
        if (a.first != b.first)
            return before(a.first, b.first);
        if (a.second != b.second)
            return before(a.second, b.second);
        return a.index < b.index;
    });
    std::vector<TilePolygon> result;
    result.reserve(faces.size());
    for (const Key& key : keys)
        result.push_back(std::move(faces[key.index]));
    return result;
}

}  // namespace

std::vector<TilePolygon> cells(std::span<const TilePolygon> outlines, double tolerance,
                               const platform::CancellationToken& cancellation) {
    Vertices vertices(tolerance);
    std::vector<Segment> segments;
    std::vector<int> ids;
    std::size_t cornerCount = 0;
    for (const TilePolygon& outline : outlines)
        cornerCount += outline.size();
    vertices.reserve(cornerCount);
    segments.reserve(cornerCount);
    for (const TilePolygon& outline : outlines) {
        // A point looked up again at once is the same one; the first corner is looked up again at the end, when
        // others may have come near it.
        ids.clear();
        for (const Point corner : outline)
            ids.push_back(vertices.at(corner));
        if (!outline.empty())
            ids.push_back(vertices.at(outline.front()));
        for (std::size_t i = 0; i + 1 < ids.size(); ++i)
            if (ids[i] != ids[i + 1])
                segments.push_back({ids[i], ids[i + 1], {}});
    }
    if (segments.empty())
        return {};
    cutAtMeetings(segments, vertices, tolerance, cancellation);
    if (cancellation.isCancelled())
        return {};

    // The pieces between the cuts, each once, as two opposite half-edges 2k and 2k + 1.
    // Runs of segments are cut side by side; the pieces are then ordered by their first point, and each point's by
    // their second, side by side again.
    const ChunkedRange segmentRuns = ChunkedRange::of(segments.size(), kLeastSegmentsPerChunk);
    std::vector<std::vector<std::pair<int, int>>> pieces(segmentRuns.chunks);
    segmentRuns.forEach([&](std::size_t run, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            Segment& segment = segments[i];
            std::ranges::sort(segment.cuts);
            int from = segment.start;
            for (const auto& cut : segment.cuts) {
                if (cut.second != from)
                    pieces[run].emplace_back(std::min(from, cut.second), std::max(from, cut.second));
                from = cut.second;
            }
            if (from != segment.end)
                pieces[run].emplace_back(std::min(from, segment.end), std::max(from, segment.end));
        }
    });
    // The pieces from point v end at seconds[firstPiece[v]] up to seconds[firstPiece[v + 1]]; sorted, the first
    // firstEdge[v + 1] − firstEdge[v] of those, each once, are where the edges from it end.
    std::vector<std::size_t> firstPiece(vertices.size() + 1);
    for (const auto& run : pieces)
        for (const auto& piece : run)
            ++firstPiece[static_cast<std::size_t>(piece.first) + 1];
    std::partial_sum(firstPiece.begin(), firstPiece.end(), firstPiece.begin());
    std::vector<int> seconds(firstPiece.back());
    {
        std::vector<std::size_t> filled(firstPiece.begin(), firstPiece.end() - 1);
        for (const auto& run : pieces)
            for (const auto& piece : run)
                seconds[filled[static_cast<std::size_t>(piece.first)]++] = piece.second;
    }
    std::vector<std::size_t> firstEdge(vertices.size() + 1);
    const ChunkedRange pointRuns = ChunkedRange::of(vertices.size(), kLeastPointsPerChunk);
    pointRuns.forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t point = first; point < last; ++point) {
            const auto begin = seconds.begin() + static_cast<std::ptrdiff_t>(firstPiece[point]);
            const auto end = seconds.begin() + static_cast<std::ptrdiff_t>(firstPiece[point + 1]);
            std::sort(begin, end);
            firstEdge[point + 1] = static_cast<std::size_t>(std::unique(begin, end) - begin);
        }
    });
    std::partial_sum(firstEdge.begin(), firstEdge.end(), firstEdge.begin());
    std::vector<std::pair<int, int>> edges(firstEdge.back());
    pointRuns.forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t point = first; point < last; ++point)
            for (std::size_t k = 0; k < firstEdge[point + 1] - firstEdge[point]; ++k)
                edges[firstEdge[point] + k] = {static_cast<int>(point), seconds[firstPiece[point] + k]};
    });
    const auto origin = [&](std::size_t half) { return half % 2 == 0 ? edges[half / 2].first : edges[half / 2].second; };
    const auto target = [&](std::size_t half) { return half % 2 == 0 ? edges[half / 2].second : edges[half / 2].first; };

    // Each point's half-edges by angle: the half-edges leaving point v are leaving[firstLeaving[v]] up to
    // leaving[firstLeaving[v + 1]].
    std::vector<std::size_t> firstLeaving(vertices.size() + 1);
    for (std::size_t half = 0; half < 2 * edges.size(); ++half)
        ++firstLeaving[static_cast<std::size_t>(origin(half)) + 1];
    std::partial_sum(firstLeaving.begin(), firstLeaving.end(), firstLeaving.begin());
    std::vector<std::size_t> leaving(2 * edges.size());
    {
        std::vector<std::size_t> filled(firstLeaving.begin(), firstLeaving.end() - 1);
        for (std::size_t half = 0; half < 2 * edges.size(); ++half)
            leaving[filled[static_cast<std::size_t>(origin(half))]++] = half;
    }
    const auto around = [&](std::size_t point) {
        return std::span(leaving).subspan(firstLeaving[point], firstLeaving[point + 1] - firstLeaving[point]);
    };
    // A face lies to the left of its half-edges: from each, it turns onto the next one clockwise from the way back.
    // Each point's half-edges, and the turns onto them, are its own: runs of points are ordered side by side.
    std::vector<std::size_t> turn(2 * edges.size());
    pointRuns.forEach([&](std::size_t, std::size_t first, std::size_t last) {
        std::vector<std::pair<double, std::size_t>> byAngle;
        for (std::size_t point = first; point < last; ++point) {
            const std::span<std::size_t> halves = around(point);
            byAngle.clear();
            for (const std::size_t half : halves) {
                const Point step = vertices[target(half)] - vertices[origin(half)];
                byAngle.emplace_back(std::atan2(step.y, step.x), half);
            }
            std::ranges::sort(byAngle, {}, &std::pair<double, std::size_t>::first);
            for (std::size_t i = 0; i < halves.size(); ++i)
                halves[i] = byAngle[i].second;
            for (std::size_t i = 0; i < halves.size(); ++i)
                turn[halves[i] ^ 1] = halves[(i + halves.size() - 1) % halves.size()];
        }
    });

    // The faces are walked in turn, their corners listed one after another, and then made into cells side by side.
    std::vector<int> corners;
    corners.reserve(2 * edges.size());
    std::vector<std::size_t> faceStarts;
    std::vector<bool> walked(2 * edges.size());
    for (std::size_t first = 0; first < walked.size(); ++first) {
        if (walked[first])
            continue;
        if (cancellation.isCancelled())
            return {};
        faceStarts.push_back(corners.size());
        std::size_t half = first;
        while (!walked[half]) {
            walked[half] = true;
            corners.push_back(origin(half));
            half = turn[half];
        }
    }
    faceStarts.push_back(corners.size());
    std::vector<TilePolygon> faces(faceStarts.size() - 1);
    ChunkedRange::of(faces.size(), kLeastFacesPerChunk).forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t face = first; face < last; ++face) {
            std::vector<int> ids(corners.begin() + static_cast<std::ptrdiff_t>(faceStarts[face]),
                                 corners.begin() + static_cast<std::ptrdiff_t>(faceStarts[face + 1]));
            // The outside of the drawing runs the other way round.
            double area = 0;
            for (std::size_t i = 0; i < ids.size(); ++i)
                area += cross(vertices[ids[i]], vertices[ids[(i + 1) % ids.size()]]);
            if (area > tolerance * tolerance)
                faces[face] = simplified(std::move(ids), vertices, tolerance);
        }
    });
    return inDrawingOrder(std::move(faces));
}

}  // namespace penloom::OutlineCells
