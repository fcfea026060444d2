/*
 * Holds the weave's path against a slower reference drawing worked out here. The reference turns
 * the pieces about the frame's centre, cuts each drawn edge by the earlier pieces of its own row
 * and of the two rows before, and clips what is left to the frame. Pieces and the cut by one
 * polygon come from CubeWeaveTessellation, so the comparison is about which pieces hide which.
 * Paths are compared with ==, so the order of the segments and of the arithmetic counts as well as
 * the picture.
 */
#include "Penloom/engines/tilings/CubeWeaveTessellation.h"
#include "Penloom/engines/tilings/TessellationEngine.h"
#include "tests/support/PathHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace penloom {
namespace {

using platform::Point;
using Segment = std::pair<Point, Point>;

/// The segment's part inside the rectangle, by the same steps as the weave's own cut.
std::optional<Segment> clipped(Segment segment, const platform::Rect& rect) {
    // Points of the segment are first + t · d, and each side of the rectangle asks that p · t ≤ q.
    // From (0, 50) to (200, 50) with x from 20 to 180, the left side gives r = −20 / −200 = 0.1
    // and the right side 180 / 200 = 0.9, which leaves x from 20 to 180.
    const Point d = segment.second - segment.first;
    double t0 = 0, t1 = 1;
    for (const auto& [p, q] : {std::pair{-d.x, segment.first.x - rect.minX()}, {d.x, rect.maxX() - segment.first.x},
                               {-d.y, segment.first.y - rect.minY()}, {d.y, rect.maxY() - segment.first.y}}) {
        // Parallel to this side, so there is no t to divide for: the segment is wholly outside (q
        // < 0) or not limited by this side. One lying on the side has q = 0 and is kept.
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double r = q / p;
        // A negative p means that the segment enters across this side, which raises the start; a
        // positive p means that it leaves, which lowers the end.
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        // Equal bounds pass, so a segment that only touches a corner comes back with both ends at
        // one point.
        if (t0 > t1)
            return std::nullopt;
    }
    return Segment{segment.first + t0 * d, segment.first + t1 * d};
}

/// Each edge against every earlier piece of its row and of the two rows before, in order.
platform::Path everyPieceAgainstItsRows(const platform::Rect& rect, const platform::Rect& area, double t,
                                        double rotation) {
    const Point centre = rect.center();
    const double cosine = std::cos(rotation), sine = std::sin(rotation);
    struct Occluder {
        TilePolygon polygon;
        double minX, maxX, minY, maxY;
    };
    std::vector<std::vector<Occluder>> turnedRows;
    platform::Path path;
    std::vector<Segment> segments, next;
    for (const auto& row : CubeWeaveTessellation::pieces(area, t)) {
        // Taken before the new row is added: with five rows done this is 3, so rows 3 and 4 are
        // searched, then row 5 itself.
        const std::size_t firstRow = turnedRows.size() >= 2 ? turnedRows.size() - 2 : 0;
        auto& turnedRow = turnedRows.emplace_back();
        for (const CubeWeaveTessellation::Piece& piece : row) {
            TilePolygon turned;
            for (const Point v : piece.vertices)
                turned.push_back({centre.x + cosine * (v.x - centre.x) - sine * (v.y - centre.y),
                                  centre.y + sine * (v.x - centre.x) + cosine * (v.y - centre.y)});
            // Without the outer cap, the edge from vertex 0 to vertex 1 is left out. The last edge
            // closes the outline through the modulo.
            for (std::size_t k = piece.drawsOuterCap ? 0 : 1; k < turned.size(); ++k) {
                const Point a = turned[k], b = turned[(k + 1) % turned.size()];
                segments.assign({{a, b}});
                // The box of the whole edge serves for its remaining parts too, as cutting never
                // takes them outside it.
                const double lowX = std::min(a.x, b.x), highX = std::max(a.x, b.x);
                const double lowY = std::min(a.y, b.y), highY = std::max(a.y, b.y);
                // The rows before, then the earlier pieces of this one (which is last); by index, as the unoptimised
                // test build makes iterators slow.
                for (std::size_t r = firstRow; r < turnedRows.size() && !segments.empty(); ++r) {
                    const Occluder* const occluders = turnedRows[r].data();
                    for (std::size_t i = 0, n = turnedRows[r].size(); i < n; ++i) {
                        const Occluder& o = occluders[i];
                        // Strict comparisons, so boxes that merely touch still go to the exact
                        // cut.
                        if (highX < o.minX || o.maxX < lowX || highY < o.minY || o.maxY < lowY)
                            continue;
                        // One polygon may leave a part whole, split it or hide it, so the parts
                        // are gathered anew for each occluder.
                        next.clear();
                        for (const auto& [from, to] : segments)
                            for (const Segment& part : CubeWeaveTessellation::visibleParts(from, to, o.polygon))
                                next.push_back(part);
                        std::swap(segments, next);
                        if (segments.empty())
                            break;
                    }
                }
                for (const Segment& segment : segments)
                    if (const auto inside = clipped(segment, rect)) {
                        path.moveTo(inside->first);
                        path.lineTo(inside->second);
                    }
            }
            // The range form of minmax returns copies of the points, so the extremes stay valid
            // when the polygon is moved away below. The piece joins its row only after its own
            // edges are drawn, so it never hides itself.
            const auto [lowX, highX] = std::ranges::minmax(turned, {}, &Point::x);
            const auto [lowY, highY] = std::ranges::minmax(turned, {}, &Point::y);
            turnedRow.push_back({std::move(turned), lowX.x, highX.x, lowY.y, highY.y});
        }
    }
    return path;
}

TEST(CubeWeaveTest, TheGridOfPiecesHidesExactlyWhatEveryPieceOfTheRowsWould) {
    constexpr platform::Rect kFrame{20, 10, 160, 120};
    for (const double degrees : {0.0, 45.0, 100.0}) {
        for (const double tile : {12.0, 23.0}) {
            SCOPED_TRACE(testing::Message() << degrees << "° " << tile);
            const double rotation = degrees * std::numbers::pi / 180;
            const platform::Rect area = TessellationEngine::coveredArea(kFrame, rotation);
            const platform::Path path = CubeWeaveTessellation::path(kFrame, area, tile, rotation,
                                                                    platform::CancellationToken::never());
            // Two empty paths would also be equal, so the comparison needs this first.
            EXPECT_FALSE(path.isEmpty());
            EXPECT_TRUE(path == everyPieceAgainstItsRows(kFrame, area, tile, rotation));
        }
    }
    EXPECT_TRUE(CubeWeaveTessellation::path(kFrame, kFrame, 9, 0, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
