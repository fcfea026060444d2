/*
 * Chooses parts of a vector path, either by dealing its subpaths into classes or by finding what
 * another path shares with it, and builds new paths from the choice. The matching functions fill a
 * HeldSubpaths, which the two keepingHeld functions then replay against the same path, so its
 * indices mean something only for the path they were made from. Subpaths are numbered by their
 * moves and segments by their steps after the move, and all the walks here must count alike.
 * subpathsOfPart compares coordinates exactly through hashes, while segmentsOfPart and
 * firstDrawings compare single segments within a tolerance through a grid of cells.
 */
#include "Penloom/geometry/SubpathSelection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace penloom {
namespace {

using platform::Path;
using platform::PathVerb;
using platform::Point;

/// Word `index` of the SplitMix64 sequence.
std::uint64_t splitMix64(std::uint64_t seed, std::uint64_t index) {
    // Jumps straight to the state after `index` increments, so a word needs none of the earlier
    // ones. The sum and the products rely on unsigned wraparound.
    std::uint64_t z = seed + index * 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

void append(Path& path, const platform::PathElement& element) {
    const auto& points = element.points;
    switch (element.verb) {
    case PathVerb::move:
        return path.moveTo(points[0]);
    case PathVerb::line:
        return path.lineTo(points[0]);
    case PathVerb::quad:
        return path.quadTo(points[0], points[1]);
    case PathVerb::cubic:
        return path.cubicTo(points[0], points[1], points[2]);
    case PathVerb::close:
        return path.close();
    }
}

/// A subpath: its verbs and points, as spans into its path.
struct SubpathView {
    // Both spans point into the path's own storage, so a view is valid only while that path lives
    // unchanged.
    std::span<const PathVerb> verbs;
    std::span<const Point> points;

    bool operator==(const SubpathView& other) const {
        return std::ranges::equal(verbs, other.verbs) && std::ranges::equal(points, other.points);
    }
};

// The points that a verb takes from the path's point list. A close takes none, which is why verb
// and point indices drift apart and are counted separately.
std::size_t pointCount(PathVerb verb) {
    return verb == PathVerb::quad ? 2 : verb == PathVerb::cubic ? 3 : verb == PathVerb::close ? 0 : 1;
}

// Cuts the path at its moves without copying. Move, line, line, close with three points gives one
// view of four verbs and three points. The first verb must be a move, since the other verbs extend
// the last view.
std::vector<SubpathView> subpathViews(const Path& path) {
    std::vector<SubpathView> views;
    const std::span<const PathVerb> verbs = path.verbs();
    const std::span<const Point> points = path.points();
    std::size_t point = 0;
    for (std::size_t verb = 0; verb < verbs.size(); ++verb) {
        if (verbs[verb] == PathVerb::move)
            views.push_back({verbs.subspan(verb, 0), points.subspan(point, 0)});
        SubpathView& current = views.back();
        // Grows the span by one verb from the same first element; the empty span made at the move
        // already points there.
        current.verbs = {current.verbs.data(), current.verbs.size() + 1};
        const std::size_t count = pointCount(verbs[verb]);
        current.points = {current.points.data(), current.points.size() + count};
        point += count;
    }
    return views;
}

// Mixes in the number of verbs but not their kinds, so different subpaths may share a hash;
// subpathsOfPart settles that with a full comparison.
std::size_t hashOf(const SubpathView& view) {
    std::uint64_t hash = 0xcbf29ce484222325 ^ view.verbs.size();
    const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * 0x100000001b3; };
    for (const Point point : view.points) {
        // Adding 0.0 turns -0.0 into 0.0. The two compare equal but differ in their bits, and
        // without this equal subpaths could land under different hashes.
        mix(std::bit_cast<std::uint64_t>(point.x + 0.0));
        mix(std::bit_cast<std::uint64_t>(point.y + 0.0));
    }
    return static_cast<std::size_t>(hash);
}

// A point as the bits of its coordinates, so a lookup finds exact matches only, with no tolerance.
struct PointKey {
    std::uint64_t x;
    std::uint64_t y;
    bool operator==(const PointKey&) const = default;
};

struct PointKeyHash {
    std::size_t operator()(PointKey key) const { return static_cast<std::size_t>(key.x * 0x9e3779b97f4a7c15 ^ key.y); }
};

PointKey keyOf(Point point) {
    return {std::bit_cast<std::uint64_t>(point.x + 0.0), std::bit_cast<std::uint64_t>(point.y + 0.0)};
}

/// A vertex of a figure's subpath where a piece can start: the segments before it and the points up to it.
struct Vertex {
    // For move A, line B, line C, the vertex B of subpath i is {i, 1, 2}: one segment lies before
    // it, and two points lead up to and include it. The next segment is then verb 2 and mark 1, as
    // the move is verb 0 but has no mark.
    std::size_t subpath;
    std::size_t segment;
    std::size_t point;
};

/// Marks in `held` the runs of segments of `whole` that the `pieces` stand for, each piece a run not yet held, the
/// first in path order; false when one has none.
bool matchPieces(std::span<const SubpathView> pieces, std::span<const SubpathView> whole, HeldSubpaths& held) {
    // Lists each vertex under its coordinates in path order, so the first fitting entry is also
    // the first in the path. A close ends at a point listed already and adds no vertex.
    std::unordered_map<PointKey, std::vector<Vertex>, PointKeyHash> starts;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const SubpathView& view = whole[i];
        std::size_t point = 0;
        for (std::size_t verb = 0; verb < view.verbs.size(); ++verb) {
            point += pointCount(view.verbs[verb]);
            if (view.verbs[verb] != PathVerb::close)
                starts[keyOf(view.points[point - 1])].push_back({i, verb, point});
        }
    }
    held.pieces.resize(whole.size());
    for (const SubpathView& piece : pieces) {
        // Drops the move, which only says where the piece starts. A piece that is a lone move has
        // nothing left to match and fails below.
        const std::span<const PathVerb> verbs = piece.verbs.subspan(1);
        const std::span<const Point> points = piece.points.subspan(1);
        // A close draws back to the start of its own subpath, so a piece with one can stand only
        // for a run that begins at the figure's own move; from a later vertex the same verb would
        // draw another line.
        const bool closes = std::ranges::find(verbs, PathVerb::close) != verbs.end();
        const auto found = starts.find(keyOf(piece.points[0]));
        if (verbs.empty() || found == starts.end())
            return false;
        const auto fits = [&](const Vertex& at) {
            const SubpathView& view = whole[at.subpath];
            // A subpath taken whole earlier is no longer free. The two length checks come before
            // the subspans below, which must stay within the view.
            if (held.held[at.subpath] || (closes && at.segment != 0) ||
                at.segment + 1 + verbs.size() > view.verbs.size() || at.point + points.size() > view.points.size())
                return false;
            const std::vector<bool>& marks = held.pieces[at.subpath];
            // Empty marks mean that no piece has used this subpath yet. Otherwise each segment of
            // the run must still be free, so two pieces cannot stand for the same one.
            for (std::size_t k = 0; k < verbs.size() && !marks.empty(); ++k)
                if (marks[at.segment + k])
                    return false;
            return std::ranges::equal(verbs, view.verbs.subspan(at.segment + 1, verbs.size())) &&
                   std::ranges::equal(points, view.points.subspan(at.point, points.size()));
        };
        const auto match = std::ranges::find_if(found->second, fits);
        if (match == found->second.end())
            return false;
        std::vector<bool>& marks = held.pieces[match->subpath];
        // One mark per verb but the move. On a later piece of the same subpath the size is already
        // right and the earlier marks stay.
        marks.resize(whole[match->subpath].verbs.size() - 1, false);
        std::fill_n(marks.begin() + static_cast<std::ptrdiff_t>(match->segment), verbs.size(), true);
    }
    // A subpath held in every segment is held whole.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::vector<bool>& marks = held.pieces[i];
        if (marks.empty())
            continue;
        // Set only after all pieces are placed: `fits` reads this flag as taken whole, so setting
        // it earlier would refuse a second piece of the same subpath.
        held.held[i] = true;
        if (std::ranges::all_of(marks, std::identity{}))
            marks.clear();
    }
    return true;
}

/// A segment of a path: its start, control points and end, up to four points.
struct SegmentPoints {
    std::array<Point, 4> points{};
    std::size_t size = 0;
};

/// The points of a segment that starts at `current`: a close is a line back to `start`.
SegmentPoints segmentOf(const platform::PathElement& element, Point current, Point start) {
    // The start comes first, so a line has two points, a quad three and a cubic four; other
    // functions tell the kinds apart by this size.
    SegmentPoints segment;
    segment.points[segment.size++] = current;
    if (element.verb == PathVerb::close)
        segment.points[segment.size++] = start;
    else
        for (const Point point : element.points)
            segment.points[segment.size++] = point;
    return segment;
}

/// Calls `visit(subpath, step, segment)` for every segment of the path, a close as a line back to its start.
void forEachSegment(const Path& path, auto visit) {
    // Counts moves seen so far, so the current subpath is one less. The path must begin with a
    // move, or that subtraction would wrap.
    std::size_t subpath = 0;
    std::size_t step = 0;
    Point start;
    Point current;
    for (const platform::PathElement element : path) {
        if (element.verb == PathVerb::move) {
            start = current = element.points[0];
            step = 0;
            ++subpath;
            continue;
        }
        const SegmentPoints segment = segmentOf(element, current, start);
        // Carries the pen on to the end of the segment, which after a close is the start again, so
        // anything drawn before the next move begins there.
        current = segment.points[segment.size - 1];
        visit(subpath - 1, step++, segment);
    }
}

constexpr double kSegmentTolerance = 1e-6;
// Far wider than the tolerance: the middles of two matching segments differ by at most about a
// millionth per axis, so they lie in the same or in neighbouring cells, and a search of three by
// three cells finds them.
constexpr double kSegmentCell = 1e-3;

// Tests both directions in one pass, each axis of each point within the tolerance. The line (0,0)
// to (5,0) matches (5,0) to (0,0) through `backward`. Sizes must agree, so a curve never matches a
// line, even when it is straight.
bool sameSegment(const SegmentPoints& a, const SegmentPoints& b) {
    if (a.size != b.size)
        return false;
    const auto near = [](Point p, Point q) {
        return std::abs(p.x - q.x) <= kSegmentTolerance && std::abs(p.y - q.y) <= kSegmentTolerance;
    };
    bool forward = true;
    bool backward = true;
    for (std::size_t i = 0; i < a.size; ++i) {
        forward = forward && near(a.points[i], b.points[i]);
        backward = backward && near(a.points[i], b.points[a.size - 1 - i]);
    }
    return forward || backward;
}

/// The cell of a segment's middle, which both of its directions share.
std::pair<long long, long long> middleCell(const SegmentPoints& segment, long long dx = 0, long long dy = 0) {
    const Point a = segment.points[0];
    const Point b = segment.points[segment.size - 1];
    // Ends at x 0.010 and 0.011 have their middle at 0.0105, which gives cell 10. Middles of
    // 0.0109996 and 0.0110004 fall in cells 10 and 11 although they are within the tolerance,
    // hence the offsets. Coordinates must be finite, as the cast is undefined for infinities and
    // NaN; callers filter those out first.
    return {static_cast<long long>(std::floor((a.x + b.x) / 2 / kSegmentCell)) + dx,
            static_cast<long long>(std::floor((a.y + b.y) / 2 / kSegmentCell)) + dy};
}

struct CellHash {
    std::size_t operator()(std::pair<long long, long long> cell) const {
        // Converts to unsigned before multiplying, since cells may be negative and a signed
        // product could overflow.
        return static_cast<std::size_t>(static_cast<std::uint64_t>(cell.first) * 0x9e3779b97f4a7c15 ^
                                        static_cast<std::uint64_t>(cell.second));
    }
};

}  // namespace

// Works in two passes: the figure's segments are filed by the cell of their middle, then each
// segment of the part looks up its neighbourhood and marks a match.
std::optional<HeldSubpaths> segmentsOfPart(const Path& part, const Path& figure) {
    struct Entry {
        SegmentPoints segment;
        std::size_t subpath;
        std::size_t step;
    };
    std::unordered_map<std::pair<long long, long long>, std::vector<Entry>, CellHash> cells;
    std::vector<std::size_t> steps;
    std::vector<std::pair<std::size_t, std::size_t>> pointLike;  // Segments that draw nothing, as a close at the start.
    forEachSegment(figure, [&](std::size_t subpath, std::size_t step, const SegmentPoints& segment) {
        steps.resize(std::max(steps.size(), subpath + 1), 0);
        // Steps come in rising order, so the last write leaves the segment count. It happens
        // before the filters below, so skipped segments still own a mark and the marks stay
        // aligned with the steps.
        steps[subpath] = step + 1;
        const std::span<const Point> points(segment.points.data(), segment.size);
        if (!std::ranges::all_of(points, &Point::isFinite))
            return;
        if (std::ranges::all_of(points, [&](Point p) { return p == points.front(); }))
            pointLike.emplace_back(subpath, step);
        else
            cells[middleCell(segment)].push_back({segment, subpath, step});
    });
    HeldSubpaths held{.held = std::vector<bool>(figure.subpathCount(), false), .pieces = {}};
    held.pieces.resize(held.held.size());
    // Trailing subpaths without segments have no entry in `steps` and keep empty marks.
    for (std::size_t i = 0; i < held.pieces.size() && i < steps.size(); ++i)
        held.pieces[i].assign(steps[i], false);
    bool matched = false;
    forEachSegment(part, [&](std::size_t, std::size_t, const SegmentPoints& segment) {
        if (!std::ranges::all_of(std::span(segment.points.data(), segment.size), &Point::isFinite))
            return;
        // The first equal segment not held yet; one held already when there is none, so that a figure that draws a
        // segment twice is held twice only by a part that draws it twice.
        const Entry* free = nullptr;
        // Scans all nine cells rather than stopping at the first match, because a match held
        // already must give way to a free one in another cell. The pointer stays valid since
        // `cells` does not change in this pass.
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                const auto found = cells.find(middleCell(segment, dx, dy));
                if (found == cells.end())
                    continue;
                for (const Entry& entry : found->second)
                    if (sameSegment(entry.segment, segment)) {
                        matched = true;
                        if (!free && !held.pieces[entry.subpath][entry.step])
                            free = &entry;
                    }
            }
        if (free)
            held.pieces[free->subpath][free->step] = true;
    });
    if (!matched)
        return std::nullopt;
    // What draws nothing goes with the rest of its subpath, so that an outline held in full stays closed.
    for (const auto& [subpath, step] : pointLike)
        if (std::ranges::any_of(held.pieces[subpath], std::identity{}))
            held.pieces[subpath][step] = true;
    // A subpath held in every segment is held whole.
    for (std::size_t i = 0; i < held.held.size(); ++i) {
        std::vector<bool>& marks = held.pieces[i];
        // Runs after the marks for point-like segments are in; otherwise an unmarked close of no
        // length would keep a full outline from counting as whole.
        held.held[i] = std::ranges::any_of(marks, std::identity{});
        // Marks 1,1,1 become held with no marks, 0,0,0 becomes not held with no marks, and 1,0,1
        // keeps its marks. Empty marks thus cover both extremes, and `held` tells them apart.
        if (!held.held[i] || std::ranges::all_of(marks, std::identity{}))
            marks.clear();
    }
    return held;
}

// Tries whole subpaths first and leaves the rest for matchPieces, so runs compete only for
// subpaths that no whole match has taken, whatever the order within the part.
std::optional<HeldSubpaths> subpathsOfPart(const Path& part, const Path& figure) {
    const std::vector<SubpathView> whole = subpathViews(figure);
    // Equal subpaths are taken in path order.
    std::unordered_map<std::size_t, std::vector<std::size_t>> byHash;
    for (std::size_t i = 0; i < whole.size(); ++i)
        byHash[hashOf(whole[i])].push_back(i);
    HeldSubpaths held{.held = std::vector<bool>(whole.size(), false), .pieces = {}};
    std::vector<SubpathView> unmatched;
    for (const SubpathView& view : subpathViews(part)) {
        bool matched = false;
        if (const auto found = byHash.find(hashOf(view)); found != byHash.end()) {
            // Skipping held entries lets a part that draws an equal subpath twice take two
            // different ones of the figure. A third copy finds none left and goes on to
            // `unmatched`.
            const auto match =
                std::ranges::find_if(found->second, [&](std::size_t i) { return !held.held[i] && whole[i] == view; });
            matched = match != found->second.end();
            if (matched)
                held.held[*match] = true;
        }
        // What is not a whole subpath of the figure may be a run of segments of one.
        if (!matched)
            unmatched.push_back(view);
    }
    // `pieces` stays empty here, which piecesOf reads as no subpath held in pieces.
    if (unmatched.empty())
        return held;
    // On failure `held` may be partly marked, so it is dropped rather than returned.
    if (!matchPieces(unmatched, whole, held))
        return std::nullopt;
    return held;
}

// Copies in one pass, opening a new subpath wherever a held run begins. A closed triangle A, B, C
// with marks 1,0,1 gives move A, line B, then move C, line A.
Path keepingHeld(const Path& path, const HeldSubpaths& held) {
    Path kept;
    std::size_t subpath = 0;
    const std::vector<bool>* pieces = nullptr;
    bool whole = false;
    std::size_t segment = 0;
    Point start;
    Point current;
    // `drawing` says that the previous segment was kept, so the pen is already in place;
    // `unbroken` says that all segments since the move were kept, so the output's open subpath
    // starts where the original does.
    bool drawing = false;
    bool unbroken = false;
    for (const platform::PathElement element : path) {
        if (element.verb == PathVerb::move) {
            // Looked up before the counter advances, so `subpath` is still the index of the
            // subpath that this move opens.
            pieces = held.piecesOf(subpath);
            whole = !pieces && subpath < held.held.size() && held.held[subpath];
            ++subpath;
            if (whole)
                append(kept, element);
            start = current = element.points[0];
            segment = 0;
            drawing = false;
            unbroken = true;
            continue;
        }
        if (whole) {
            append(kept, element);
            continue;
        }
        if (pieces) {
            // Segments beyond the end of the marks count as not held.
            const bool keeps = segment < pieces->size() && (*pieces)[segment];
            if (keeps && !drawing)
                kept.moveTo(current);
            if (keeps && element.verb == PathVerb::close) {
                // A close of a subpath cut before it goes back to the first point as a line.
                if (unbroken)
                    kept.close();
                else
                    kept.lineTo(start);
            } else if (keeps) {
                append(kept, element);
            }
            unbroken = unbroken && keeps;
            drawing = keeps;
        }
        // Advances over dropped segments too, since the next run has to start where the last
        // dropped one ended.
        current = element.verb == PathVerb::close ? start : element.end();
        ++segment;
    }
    return kept;
}

// Gathers a whole subpath before writing any of it, because the place to start is known only once
// its first gap and its end have been seen.
Path keepingHeldJoined(const Path& path, const HeldSubpaths& held) {
    Path kept;
    // The current subpath: its elements, and its segments with whether each is a close.
    std::vector<platform::PathElement> elements;
    std::vector<SegmentPoints> segments;
    std::vector<bool> closes;
    std::size_t subpath = 0;
    const auto joinPieces = [&](const std::vector<bool>& pieces) {
        const auto keeps = [&](std::size_t i) {
            const SegmentPoints& segment = segments[i];
            const auto drawn = std::span(segment.points.data(), segment.size);
            // A segment whose points all coincide is treated as not held, whatever its mark.
            return i < pieces.size() && pieces[i] && std::ranges::any_of(drawn, [&](Point p) { return p != drawn[0]; });
        };
        // A subpath that comes back to its start, by a last close or a last segment, is one loop.
        const std::size_t count = segments.size();
        // A close before the last segment means that the subpath returns to its start midway, so
        // it is not taken as a single loop and keeps its order. The caller makes sure that there
        // is at least one segment, which `end() - 1` needs.
        const bool closesBefore = std::find(closes.begin(), closes.end() - 1, true) != closes.end() - 1;
        const SegmentPoints& last = segments.back();
        const bool loops = !closesBefore && (closes.back() || last.points[last.size - 1] == segments[0].points[0]);
        std::size_t first = 0;
        for (std::size_t i = 0; loops && i < count; ++i)
            if (!keeps(i)) {
                // With marks 1,0,1 on a closed triangle A, B, C the gap is at 1, so the walk goes
                // 2, 0, 1 and writes move C, line A, line B: one run where keepingHeld writes two.
                // Without a gap the walk starts at 0.
                first = i + 1;
                break;
            }
        bool drawing = false;
        for (std::size_t k = 0; k < count; ++k) {
            // Wraps past the end; when the gap is the last segment, `first` equals `count` and the
            // walk begins at 0.
            const std::size_t i = (first + k) % count;
            if (!keeps(i)) {
                drawing = false;
                continue;
            }
            const auto& p = segments[i].points;
            if (!drawing)
                kept.moveTo(p[0]);
            drawing = true;
            // The size gives the kind of segment. A close has two points and is written as a line,
            // so joined runs stay open.
            if (segments[i].size == 4)
                kept.cubicTo(p[1], p[2], p[3]);
            else if (segments[i].size == 3)
                kept.quadTo(p[1], p[2]);
            else
                kept.lineTo(p[1]);
        }
    };
    const auto finish = [&] {
        // The first move calls this with nothing gathered; returning before the counter advances
        // keeps the first subpath at index 0.
        if (elements.empty())
            return;
        if (const std::vector<bool>* pieces = held.piecesOf(subpath); pieces && !segments.empty())
            joinPieces(*pieces);
        else if (subpath < held.held.size() && held.held[subpath])
            for (const platform::PathElement& element : elements)
                append(kept, element);
        // Counts subpaths that are not held as well, to stay in step with the indices of `held`.
        ++subpath;
        elements.clear();
        segments.clear();
        closes.clear();
    };
    Point start;
    Point current;
    for (const platform::PathElement element : path) {
        if (element.verb == PathVerb::move) {
            // Must come before the new move is stored, as it writes out and clears the subpath
            // gathered so far.
            finish();
            start = current = element.points[0];
        } else {
            const SegmentPoints segment = segmentOf(element, current, start);
            current = segment.points[segment.size - 1];
            segments.push_back(segment);
            closes.push_back(element.verb == PathVerb::close);
        }
        elements.push_back(element);
    }
    // No move follows the last subpath, so it is written here.
    finish();
    return kept;
}

// Compares each segment with the earlier first drawings filed under nearby cells, and drops the
// mark of one that is found.
std::optional<HeldSubpaths> firstDrawings(const Path& path) {
    std::unordered_map<std::pair<long long, long long>, std::vector<SegmentPoints>, CellHash> drawn;
    HeldSubpaths held{.held = std::vector<bool>(path.subpathCount(), false), .pieces = {}};
    held.pieces.resize(held.held.size());
    std::vector<bool> anyDrawn(held.held.size(), false);
    bool repeats = false;
    forEachSegment(path, [&](std::size_t subpath, std::size_t step, const SegmentPoints& segment) {
        std::vector<bool>& marks = held.pieces[subpath];
        // Adds the mark for this step as held; steps rise by one, so earlier marks are untouched.
        // Segments skipped below keep this mark but do not count in `anyDrawn`.
        marks.resize(step + 1, true);
        const std::span<const Point> points(segment.points.data(), segment.size);
        if (!std::ranges::all_of(points, &Point::isFinite) ||
            std::ranges::all_of(points, [&](Point p) { return p == points.front(); }))
            return;
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                if (const auto found = drawn.find(middleCell(segment, dx, dy)); found != drawn.end())
                    for (const SegmentPoints& earlier : found->second)
                        if (sameSegment(earlier, segment)) {
                            marks[step] = false;
                            repeats = true;
                            return;
                        }
        // Only first drawings are filed, so a later copy is measured against the first one and
        // small differences do not add up from copy to copy.
        drawn[middleCell(segment)].push_back(segment);
        anyDrawn[subpath] = true;
    });
    if (!repeats)
        return std::nullopt;
    // A subpath of which every segment that draws something is drawn before goes; one held in every segment is whole.
    for (std::size_t i = 0; i < held.held.size(); ++i) {
        std::vector<bool>& marks = held.pieces[i];
        const bool whole = std::ranges::all_of(marks, std::identity{});
        // For two equal one-line subpaths the first has mark 1 and is whole; the second has mark 0
        // and drew nothing new, so it goes. A subpath with a dot and a repeated line, marks 1,0,
        // goes too, as the dot alone does not set `anyDrawn`. One that is only a move has no marks
        // and counts as whole.
        held.held[i] = whole || anyDrawn[i];
        if (whole || !anyDrawn[i])
            marks.clear();
    }
    return held;
}

// The result depends only on the arguments, so callers can deal subpaths separately and agree.
// With three classes and no seed, indices 0, 1, 2, 3 give 0, 1, 2, 0. With a seed the classes need
// not come out equally large.
std::int64_t dealtClass(std::uint64_t index, std::int64_t classCount, std::optional<std::uint64_t> seed) {
    if (classCount < 2)
        return 0;
    const std::uint64_t ticket = seed ? splitMix64(*seed, index) : index;
    // The early return leaves a count of at least two, so the divisor is neither zero nor a
    // negative number turned huge, and the remainder fits the signed result.
    return static_cast<std::int64_t>(ticket % static_cast<std::uint64_t>(classCount));
}

// Must count subpaths just as selectingSubpaths does, one index per move, or the two would
// disagree on what is kept.
HeldSubpaths selectedSubpaths(const Path& figure, std::int64_t part, std::int64_t classCount,
                              std::optional<std::uint64_t> seed) {
    HeldSubpaths held;
    std::uint64_t index = 0;
    // Leaves `pieces` empty, so each chosen subpath reads as held whole. With fewer than two
    // classes all are held, whatever `part` is.
    for (const platform::PathElement element : figure)
        if (element.verb == PathVerb::move)
            held.held.push_back(classCount < 2 || dealtClass(index++, classCount, seed) == part);
    return held;
}

Path selectingSubpaths(const Path& path, std::int64_t part, std::int64_t classCount,
                       std::optional<std::uint64_t> seed) {
    if (classCount < 2)
        return path;

    Path selection;
    std::uint64_t index = 0;
    bool isKept = false;
    for (const platform::PathElement element : path) {
        // Decided at the move and kept until the next one, so a subpath is copied whole or not at
        // all. A `part` outside the range of classes equals no dealt class, and the result stays
        // empty.
        if (element.verb == PathVerb::move)
            isKept = dealtClass(index++, classCount, seed) == part;
        if (isKept)
            append(selection, element);
    }
    return selection;
}

}  // namespace penloom
