#include "Penloom/styles/StrokeAttribution.h"

#include "Penloom/geometry/Segment.h"
#include "Penloom/geometry/SubpathSelection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <span>

namespace penloom {

using platform::Path;
using platform::PathVerb;
using platform::Point;
using platform::Rect;

namespace {

constexpr int kCurveSteps = 8;
constexpr std::size_t kSamplesPerStroke = 5;
constexpr std::size_t kMaxCellsPerSide = 1024;
constexpr std::size_t kBlockSize = 32;  ///< Pieces in a run, and runs in a run of the level above.

/// `distance` with room for the rounding of a distance reckoned another way.
double withRoundingRoom(double distance) {
    return distance * (1 + 1e-9) + 1e-9;
}

/// Whether `segment` lies farther from `point` than `distance`, by a reckoning cheaper than `distanceToSegment`'s.
bool liesBeyond(Point point, const Segment& segment, double distance) {
    const Point direction = segment.end - segment.start;
    const double squaredLength = dot(direction, direction);
    const double t =
        squaredLength > 0 ? std::clamp(dot(point - segment.start, direction) / squaredLength, 0.0, 1.0) : 0;
    const Point offset = point - lerp(segment.start, segment.end, t);
    const double room = withRoundingRoom(distance);
    return dot(offset, offset) > room * room;
}

}  // namespace

// Named, so that `KeptStrokes` can hold the grid.
namespace stroke_attribution {

struct OutlinePiece {
    Segment segment;
    std::size_t subpath;
    std::size_t step;  ///< The segment of the subpath that the piece lies on, counted from 0 after its move.
};

/// The bounds of a run of pieces of one subpath, or of a run of such runs.
struct Block {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
    std::size_t first = 0;  ///< The first piece, or block, of the run.
    std::size_t last = 0;   ///< One past the last.

    void add(const Block& other) {
        minX = std::min(minX, other.minX);
        minY = std::min(minY, other.minY);
        maxX = std::max(maxX, other.maxX);
        maxY = std::max(maxY, other.maxY);
    }
    void add(Point point) { add(Block{.minX = point.x, .minY = point.y, .maxX = point.x, .maxY = point.y}); }

    /// No piece of the run lies nearer `point` than this, short of rounding.
    [[nodiscard]] double leastDistance(Point point) const {
        const double dx = std::max({minX - point.x, 0.0, point.x - maxX});
        const double dy = std::max({minY - point.y, 0.0, point.y - maxY});
        return std::sqrt(dx * dx + dy * dy);
    }
};

}  // namespace stroke_attribution

namespace {
using stroke_attribution::OutlinePiece;

/// Calls `visit(subpath, point, starts, step)` for the vertices of the path, curves taken at a few steps, with the
/// index of the subpath that each belongs to and of the segment of it that each ends or lies on.
void forEachVertex(const Path& path, auto visit) {
    std::size_t subpath = 0;
    std::size_t step = 0;
    Point start;
    Point current;
    for (const platform::PathElement element : path) {
        const auto& p = element.points;
        switch (element.verb) {
        case PathVerb::move:
            current = start = p[0];
            step = 0;
            visit(subpath++, current, true, step);
            continue;
        case PathVerb::line:
            current = p[0];
            break;
        case PathVerb::quad:
            for (int i = 1; i < kCurveSteps; ++i) {
                const double t = static_cast<double>(i) / kCurveSteps;
                visit(subpath - 1, lerp(lerp(current, p[0], t), lerp(p[0], p[1], t), t), false, step);
            }
            current = p[1];
            break;
        case PathVerb::cubic:
            for (int i = 1; i < kCurveSteps; ++i) {
                const double t = static_cast<double>(i) / kCurveSteps;
                const Point a = lerp(current, p[0], t);
                const Point b = lerp(p[0], p[1], t);
                const Point c = lerp(p[1], p[2], t);
                visit(subpath - 1, lerp(lerp(a, b, t), lerp(b, c, t), t), false, step);
            }
            current = p[2];
            break;
        case PathVerb::close:
            current = start;
            break;
        }
        visit(subpath - 1, current, false, step++);
    }
}

}  // namespace

namespace stroke_attribution {

/// The outline's straight pieces, bucketed on a grid for finding the nearest.
class OutlineGrid {
public:
    explicit OutlineGrid(const Path& outline) {
        Point last;
        forEachVertex(outline, [&](std::size_t subpath, Point point, bool starts, std::size_t step) {
            if (!starts && point.isFinite() && last.isFinite())
                pieces_.push_back({{last, point}, subpath, step});
            if (starts && point.isFinite())
                pieces_.push_back({{point, point}, subpath, step});
            last = point;
        });
        if (pieces_.empty())
            return;
        Point low = pieces_.front().segment.start;
        Point high = low;
        for (const OutlinePiece& piece : pieces_)
            for (const Point end : {piece.segment.start, piece.segment.end}) {
                low = {std::min(low.x, end.x), std::min(low.y, end.y)};
                high = {std::max(high.x, end.x), std::max(high.y, end.y)};
            }
        origin_ = low;
        const Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
        const double side = std::max(bounds.width, bounds.height);
        const auto perSide = static_cast<double>(std::clamp<std::size_t>(
            static_cast<std::size_t>(std::sqrt(static_cast<double>(pieces_.size()))) + 1, 1, kMaxCellsPerSide));
        cellSize_ = side > 0 ? side / perSide : 1;
        columns_ = static_cast<std::size_t>(bounds.width / cellSize_) + 1;
        rows_ = static_cast<std::size_t>(bounds.height / cellSize_) + 1;
        cells_.resize(columns_ * rows_);
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Segment& s = pieces_[i].segment;
            // A long piece is filed along its length, in steps of a cell.
            const double steps = std::ceil(distance(s.start, s.end) / cellSize_);
            const auto count = static_cast<std::size_t>(std::min(steps, 4.0 * kMaxCellsPerSide)) + 1;
            std::size_t lastCell = cells_.size();
            for (std::size_t k = 0; k <= count; ++k) {
                const std::size_t cell = cellOf(lerp(s.start, s.end, static_cast<double>(k) / count));
                for (const std::size_t neighbour : {cell, lastCell})
                    if (neighbour < cells_.size() && (cells_[neighbour].empty() || cells_[neighbour].back() != i))
                        cells_[neighbour].push_back(i);
                lastCell = cell;
            }
        }
        fileBlocks();
    }

    [[nodiscard]] bool isEmpty() const { return pieces_.empty(); }

    /// The subpath nearest `point`, the first of equally near ones; its distance.
    [[nodiscard]] std::pair<std::size_t, double> nearest(Point point) const {
        const OutlinePiece* best = nearestPiece(point, [](const OutlinePiece&) { return true; });
        return best ? std::pair{best->subpath, distanceToSegment(point, best->segment)}
                    : std::pair{std::numeric_limits<std::size_t>::max(), std::numeric_limits<double>::infinity()};
    }

    /// The subpaths that come within `radius` of `point`, and maybe a few more, ascending.
    [[nodiscard]] std::vector<std::size_t> subpathsNear(Point point, double radius) const {
        std::vector<std::size_t> near;
        const auto [column, row] = cellPosition(point);
        const double rings = std::ceil(radius / cellSize_) + 1;
        const std::size_t reach = rings < static_cast<double>(std::max(columns_, rows_))
                                      ? static_cast<std::size_t>(rings)
                                      : std::max(columns_, rows_);
        for (std::size_t ring = 0; ring <= reach; ++ring)
            forEachCellOfRing(column, row, ring, [&](std::size_t cell) {
                for (const std::size_t i : cells_[cell])
                    // A cell files a subpath's pieces one after another.
                    if (near.empty() || near.back() != pieces_[i].subpath)
                        near.push_back(pieces_[i].subpath);
            });
        std::ranges::sort(near);
        near.erase(std::ranges::unique(near).begin(), near.end());
        return near;
    }

    /// The segment of subpath `subpath` nearest `point`, the first of equally near ones.
    [[nodiscard]] std::size_t nearestStep(Point point, std::size_t subpath) const {
        const OutlinePiece* best =
            nearestPiece(point, [subpath](const OutlinePiece& piece) { return piece.subpath == subpath; });
        return best ? best->step : 0;
    }

    /// The distance from `point` to subpath `subpath`: that of its nearest piece, found by looking into the nearest
    /// runs of pieces first and into none that lie farther than the nearest piece found.
    [[nodiscard]] double distanceTo(Point point, std::size_t subpath) const {
        double best = std::numeric_limits<double>::infinity();
        if (subpath >= runsOfSubpath_.size())
            return best;
        const auto visitLevel = [&](const auto& self, std::size_t level, std::size_t first, std::size_t last) -> void {
            nearestFirst(levels_[level], first, last, point, best, [&](const Block& run) {
                if (level > 0) {
                    self(self, level - 1, run.first, run.last);
                    return;
                }
                for (std::size_t i = run.first; i < run.last; ++i)
                    if (!liesBeyond(point, pieces_[i].segment, best))
                        best = std::min(best, distanceToSegment(point, pieces_[i].segment));
            });
        };
        const auto [first, last] = runsOfSubpath_[subpath];
        visitLevel(visitLevel, levels_.size() - 1, first, last);
        return best;
    }

private:
    /// Files the pieces of each subpath in runs of `kBlockSize`, those in runs of `kBlockSize` in turn, and so on
    /// until no subpath has more than `kBlockSize` runs.
    void fileBlocks() {
        // The range of each subpath's entries in the level below: its pieces, first.
        runsOfSubpath_.assign(pieces_.back().subpath + 1, {0, 0});
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            auto& range = runsOfSubpath_[pieces_[i].subpath];
            if (range.first == range.second)
                range.first = i;
            range.second = i + 1;
        }
        std::size_t widest = pieces_.size();
        while (levels_.empty() || widest > kBlockSize) {
            std::vector<Block>& level = levels_.emplace_back();
            widest = 0;
            for (auto& [first, last] : runsOfSubpath_) {
                const std::size_t firstRun = level.size();
                for (std::size_t i = first; i < last; i += kBlockSize) {
                    Block run{.first = i, .last = std::min(i + kBlockSize, last)};
                    for (std::size_t k = run.first; k < run.last; ++k)
                        if (levels_.size() == 1) {
                            run.add(pieces_[k].segment.start);
                            run.add(pieces_[k].segment.end);
                        } else {
                            run.add(levels_[levels_.size() - 2][k]);
                        }
                    level.push_back(run);
                }
                first = firstRun;
                last = level.size();
                widest = std::max(widest, last - first);
            }
        }
    }

    /// Visits the runs `runs[first, last)` nearest `point` first, and none that lies farther than `best`.
    static void nearestFirst(const std::vector<Block>& runs, std::size_t first, std::size_t last, Point point,
                             const double& best, auto visit) {
        using Entry = std::pair<double, std::size_t>;
        const auto visitInOrder = [&](std::span<Entry> order) {
            for (std::size_t i = first; i < last; ++i)
                order[i - first] = {runs[i].leastDistance(point), i};
            std::ranges::sort(order);
            for (const auto& [least, i] : order) {
                if (least > withRoundingRoom(best))
                    break;
                visit(runs[i]);
            }
        };
        if (last - first <= kBlockSize) {
            std::array<Entry, kBlockSize> order;
            visitInOrder(std::span(order).first(last - first));
        } else {
            std::vector<Entry> order(last - first);
            visitInOrder(order);
        }
    }

    /// The piece nearest `point` of those that `counts`, the first in path order of equally near ones.
    [[nodiscard]] const OutlinePiece* nearestPiece(Point point, auto counts) const {
        const auto [column, row] = cellPosition(point);
        const OutlinePiece* best = nullptr;
        double least = std::numeric_limits<double>::infinity();
        const std::size_t reach = std::max(columns_, rows_);
        for (std::size_t ring = 0; ring <= reach; ++ring) {
            if (ring >= 1 && least < static_cast<double>(ring - 1) * cellSize_)
                break;
            forEachCellOfRing(column, row, ring, [&](std::size_t cell) {
                for (const std::size_t i : cells_[cell]) {
                    if (!counts(pieces_[i]))
                        continue;
                    if (liesBeyond(point, pieces_[i].segment, least))
                        continue;
                    const double d = distanceToSegment(point, pieces_[i].segment);
                    if (d < least || (d == least && &pieces_[i] < best)) {
                        least = d;
                        best = &pieces_[i];
                    }
                }
            });
        }
        return best;
    }

    [[nodiscard]] std::pair<std::size_t, std::size_t> cellPosition(Point point) const {
        const auto clampedIndex = [this](double v, std::size_t count) {
            const double index = std::floor(v / cellSize_);
            return static_cast<std::size_t>(
                std::clamp(std::isnan(index) ? 0.0 : index, 0.0, static_cast<double>(count - 1)));
        };
        return {clampedIndex(point.x - origin_.x, columns_), clampedIndex(point.y - origin_.y, rows_)};
    }
    [[nodiscard]] std::size_t cellOf(Point point) const {
        const auto [column, row] = cellPosition(point);
        return row * columns_ + column;
    }
    void forEachCellOfRing(std::size_t column, std::size_t row, std::size_t ring, auto visit) const {
        const auto c = static_cast<std::ptrdiff_t>(column);
        const auto r = static_cast<std::ptrdiff_t>(row);
        const auto k = static_cast<std::ptrdiff_t>(ring);
        for (std::ptrdiff_t y = r - k; y <= r + k; ++y) {
            if (y < 0 || y >= static_cast<std::ptrdiff_t>(rows_))
                continue;
            const bool edgeRow = y == r - k || y == r + k;
            for (std::ptrdiff_t x = c - k; x <= c + k; x += edgeRow || k == 0 ? 1 : 2 * k)
                if (x >= 0 && x < static_cast<std::ptrdiff_t>(columns_))
                    visit(static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(x));
        }
    }

    std::vector<OutlinePiece> pieces_;  ///< In subpath order.
    /// Runs of pieces of one subpath, then runs of those runs, and so on.
    std::vector<std::vector<Block>> levels_;
    std::vector<std::pair<std::size_t, std::size_t>> runsOfSubpath_;  ///< The range of each subpath's topmost runs.
    std::vector<std::vector<std::size_t>> cells_;
    Point origin_;
    double cellSize_ = 1;
    std::size_t columns_ = 1;
    std::size_t rows_ = 1;
};

}  // namespace stroke_attribution

namespace {
using stroke_attribution::OutlineGrid;

/// A few points spread along each subpath of the strokes.
std::vector<std::vector<Point>> strokeSamples(const Path& strokes) {
    std::vector<std::vector<Point>> vertices;
    forEachVertex(strokes, [&](std::size_t subpath, Point point, bool, std::size_t) {
        if (subpath >= vertices.size())
            vertices.resize(subpath + 1);
        if (point.isFinite())
            vertices[subpath].push_back(point);
    });
    for (std::vector<Point>& each : vertices) {
        if (each.size() <= kSamplesPerStroke)
            continue;
        std::vector<Point> spread;
        for (std::size_t k = 0; k < kSamplesPerStroke; ++k)
            spread.push_back(each[k * (each.size() - 1) / (kSamplesPerStroke - 1)]);
        each = std::move(spread);
    }
    return vertices;
}

/// The middle of each segment of each subpath of the strokes, by its chord.
std::vector<std::vector<Point>> segmentMiddles(const Path& strokes) {
    std::vector<std::vector<Point>> middles;
    Point start;
    Point current;
    for (const platform::PathElement element : strokes) {
        if (element.verb == PathVerb::move) {
            middles.emplace_back();
            current = start = element.points[0];
            continue;
        }
        const Point end = element.verb == PathVerb::close ? start : element.end();
        middles.back().push_back(lerp(current, end, 0.5));
        current = end;
    }
    return middles;
}

/// For each subpath of `outline`, the subpaths that draw the same points the same way or the other way round, itself
/// among them, ascending; empty for one that has no equal.
std::vector<std::vector<std::size_t>> twinsOf(const Path& outline) {
    std::vector<std::vector<double>> keys;
    std::vector<bool> isPolyline;
    for (const platform::PathElement element : outline) {
        if (element.verb == PathVerb::move) {
            keys.emplace_back();
            isPolyline.push_back(true);
        } else if (keys.empty()) {
            continue;
        } else if (element.verb != PathVerb::line) {
            isPolyline.back() = false;
        }
        keys.back().push_back(static_cast<double>(element.verb));
        for (const Point point : element.points) {
            keys.back().push_back(point.x);
            keys.back().push_back(point.y);
        }
    }
    // A polyline's key is its points in whichever order comes first: one drawn back the other way is its equal.
    const auto before = [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    for (std::size_t k = 0; k < keys.size(); ++k) {
        std::vector<double>& key = keys[k];
        if (!isPolyline[k])
            continue;
        std::vector<Point> points;
        for (std::size_t i = 0; i + 2 < key.size(); i += 3)
            points.push_back({key[i + 1], key[i + 2]});
        const std::vector<Point> reversed(points.rbegin(), points.rend());
        if (std::ranges::lexicographical_compare(reversed, points, before))
            for (std::size_t i = 0; i < reversed.size(); ++i) {
                key[3 * i + 1] = reversed[i].x;
                key[3 * i + 2] = reversed[i].y;
            }
    }
    std::map<std::vector<double>, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < keys.size(); ++i)
        byKey[keys[i]].push_back(i);
    std::vector<std::vector<std::size_t>> twins(keys.size());
    for (const auto& [key, subpaths] : byKey)
        if (subpaths.size() > 1)
            for (const std::size_t i : subpaths)
                twins[i] = subpaths;
    return twins;
}

}  // namespace

Path strokesOfKeptOutlines(const Path& strokes, const Path& outline, const HeldSubpaths& kept,
                           const platform::CancellationToken& cancellation) {
    return KeptStrokes(outline, kept).of(strokes, cancellation);
}

KeptStrokes::KeptStrokes(const Path& outline, HeldSubpaths kept)
    : grid_(std::make_shared<const stroke_attribution::OutlineGrid>(outline)),
      twins_(std::make_shared<const std::vector<std::vector<std::size_t>>>(twinsOf(outline))), kept_(std::move(kept)) {}

Path KeptStrokes::of(const Path& strokes, const platform::CancellationToken& cancellation) const {
    const OutlineGrid& grid = *grid_;
    const HeldSubpaths& kept = kept_;
    if (grid.isEmpty())
        return {};
    const std::vector<std::vector<Point>> samples = strokeSamples(strokes);
    HeldSubpaths keeps{.held = std::vector<bool>(samples.size(), false), .pieces = {}};
    std::vector<std::vector<Point>> middles;
    std::size_t previous = 0;
    bool hasPrevious = false;
    for (std::size_t stroke = 0; stroke < samples.size(); ++stroke) {
        if (cancellation.isCancelled())
            return {};
        // The stroke goes with the subpath nearest its samples all together, the first of equally near ones: that may
        // be none of those nearest each sample alone, where the stroke runs by others' ends and crossings. Lying no
        // nearer any sample than the nearest subpath there, it is within what the best of those leave over of the
        // sample that they come nearest.
        std::vector<std::size_t> nearest;
        double nearestTotal = 0;
        std::size_t closest = 0;
        double closestDistance = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < samples[stroke].size(); ++k) {
            const auto [near, d] = grid.nearest(samples[stroke][k]);
            if (std::ranges::find(nearest, near) == nearest.end())
                nearest.push_back(near);
            nearestTotal += d;
            if (d < closestDistance) {
                closestDistance = d;
                closest = k;
            }
        }
        if (nearest.empty() || !std::isfinite(nearestTotal))
            continue;
        const auto total = [&](std::size_t subpath) {
            double sum = 0;
            for (const Point point : samples[stroke])
                sum += grid.distanceTo(point, subpath);
            return sum;
        };
        std::ranges::sort(nearest);
        std::size_t chosen = nearest.front();
        double least = std::numeric_limits<double>::infinity();
        for (const std::size_t candidate : nearest)
            if (const double sum = total(candidate); sum < least) {
                least = sum;
                chosen = candidate;
            }
        const double reach = (least - nearestTotal + closestDistance) * (1 + 1e-9) + 1e-9;
        for (const std::size_t candidate : grid.subpathsNear(samples[stroke][closest], reach))
            if (const double sum = total(candidate); sum < least || (sum == least && candidate < chosen)) {
                least = sum;
                chosen = candidate;
            }
        if (const std::vector<std::size_t>& twins = (*twins_)[chosen]; !twins.empty()) {
            const auto next = hasPrevious ? std::ranges::upper_bound(twins, previous) : twins.begin();
            chosen = next == twins.end() ? twins.front() : *next;
        }
        previous = chosen;
        hasPrevious = true;
        const std::vector<bool>* pieces = kept.piecesOf(chosen);
        if (!pieces) {
            keeps.held[stroke] = chosen < kept.held.size() && kept.held[chosen];
            continue;
        }
        // A stroke along a subpath held in pieces is cut where the segment it runs along changes hands.
        if (middles.empty())
            middles = segmentMiddles(strokes);
        std::vector<bool> marks;
        for (const Point middle : middles[stroke])
            marks.push_back((*pieces)[grid.nearestStep(middle, chosen)]);
        if (marks.empty())
            marks.push_back((*pieces)[grid.nearestStep(samples[stroke].front(), chosen)]);
        keeps.held[stroke] = std::ranges::any_of(marks, std::identity{});
        if (keeps.held[stroke] && !std::ranges::all_of(marks, std::identity{})) {
            keeps.pieces.resize(samples.size());
            keeps.pieces[stroke] = std::move(marks);
        }
    }
    return keepingHeld(strokes, keeps);
}

}  // namespace penloom
