/*
 * Cuts a rectangle into ever smaller cells and returns them as closed outlines with gaps between.
 * generatePath holds the waiting cells on a stack and decides from size, depth and chance whether
 * a cell is cut; Splitter makes the cut, and a cell without children becomes a leaf. Leaves are
 * then divided by the motif, shrunk by half the gap and added to the path. The loop and Splitter
 * draw from one seeded generator, so the order and number of draws are part of the result: adding,
 * dropping or moving one changes the later cells for the same seed.
 */
#include "Penloom/engines/tilings/SubdivisionEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/geometry/Units.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace penloom {
namespace {

using platform::Point;
using Polygon = std::vector<Point>;
using Children = std::vector<Polygon>;

struct Box {
    double minX, minY, maxX, maxY;
    [[nodiscard]] double width() const { return maxX - minX; }
    [[nodiscard]] double height() const { return maxY - minY; }
};

// The polygon must not be empty, as the first point seeds the box.
Box boundsOf(const Polygon& polygon) {
    Box box{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    for (const Point p : polygon) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

// The mean of the corners, not the centre of area; it lies inside a convex cell. An empty polygon
// would divide by zero.
Point meanOf(const Polygon& polygon) {
    Point sum{0, 0};
    for (const Point p : polygon)
        sum = sum + p;
    return sum / static_cast<double>(polygon.size());
}

// Shoelace sum, positive when the corners run counter-clockwise with y pointing up. A unit square
// gives ±2.
double twiceSignedArea(const Polygon& polygon) {
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

/// The splits and their draws, which share one generator.
class Splitter {
public:
    // Parameters and generator are held by reference, so both must outlive the splitter.
    Splitter(const SubdivisionParameters& parameters, SeededGenerator& generator)
        : p_(parameters), balance_(unitBalance(parameters.splitBalance)), generator_(generator) {}

    /// The children of `cell`, or none when it cannot be split. `forced` cuts a too-big cell across its long side.
    Children split(const Polygon& cell, bool forced) {
        switch (p_.shape) {
        case SubdivisionShape::rectangle:
            return rectangle(cell, forced);
        case SubdivisionShape::quadtree:
            return quadtree(cell);
        case SubdivisionShape::triangle:
            return triangle(cell);
        case SubdivisionShape::polygon:
            return polygon(cell, forced);
        case SubdivisionShape::pinwheel:
            return pinwheel(cell);
        }
        return {};
    }

private:
    /// The balance held to 0…1: beyond 1 a cut leaves its cell, and a child outgrowing its parent never stops
    /// splitting.
    static double unitBalance(double balance) { return std::isnan(balance) ? 0 : std::clamp(balance, 0.0, 1.0); }

    /// Across the longer side, or a random direction unless the bias wins. True for a vertical cut.
    bool cutsVertically(const Box& box, bool forced) {
        // A square cell counts as wide and gets a vertical cut.
        if (forced)
            return box.height() <= box.width();
        if (generator_.nextDouble(0, 1) < p_.orientationBias)
            return box.height() <= box.width();
        // Losing the bias draw costs a second draw, so the number of draws varies from cell to
        // cell.
        return generator_.nextBool();
    }

    // Ranges from 0.1 to 0.9 at full balance and is exactly 0.5 at zero. The draw happens even at
    // zero, so the balance does not alter how many numbers are used.
    double cutFraction() { return 0.5 + 0.4 * balance_ * generator_.nextDouble(-1, 1); }

    Children rectangle(const Polygon& cell, bool forced) {
        const Box b = boundsOf(cell);
        // Written as a negated comparison so that NaN sizes are refused along with empty ones.
        if (!(b.width() > 0) || !(b.height() > 0))
            return {};
        const bool vertical = cutsVertically(b, forced);
        const double f = cutFraction();
        if (vertical) {
            // With minX = 0, width 100, balance 0.5 and a draw of 0.5, f is 0.6 and the cut falls
            // at x = 60. Both children use the same x, so they meet without a seam.
            const double x = b.minX + b.width() * f;
            return {{{b.minX, b.minY}, {x, b.minY}, {x, b.maxY}, {b.minX, b.maxY}},
                    {{x, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {x, b.maxY}}};
        }
        const double y = b.minY + b.height() * f;
        return {{{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, y}, {b.minX, y}},
                {{b.minX, y}, {b.maxX, y}, {b.maxX, b.maxY}, {b.minX, b.maxY}}};
    }

    // Uses no random numbers: the four equal quarters keep the proportions of the parent.
    static Children quadtree(const Polygon& cell) {
        const Box b = boundsOf(cell);
        if (!(b.width() > 0) || !(b.height() > 0))
            return {};
        const double cx = (b.minX + b.maxX) / 2;
        const double cy = (b.minY + b.maxY) / 2;
        return {{{b.minX, b.minY}, {cx, b.minY}, {cx, cy}, {b.minX, cy}},
                {{cx, b.minY}, {b.maxX, b.minY}, {b.maxX, cy}, {cx, cy}},
                {{cx, cy}, {b.maxX, cy}, {b.maxX, b.maxY}, {cx, b.maxY}},
                {{b.minX, cy}, {cx, cy}, {cx, b.maxY}, {b.minX, b.maxY}}};
    }

    Children triangle(const Polygon& cell) {
        if (cell.size() != 3)
            return {};
        std::size_t longest = 0;
        // Starting below zero lets the first side win even when its length is 0; among equal sides
        // the first is kept.
        double longestLength = -1;
        for (std::size_t i = 0; i < 3; ++i) {
            const double length = platform::distance(cell[i], cell[(i + 1) % 3]);
            if (length > longestLength) {
                longest = i;
                longestLength = length;
            }
        }
        const Point a = cell[longest];
        const Point b = cell[(longest + 1) % 3];
        const Point c = cell[(longest + 2) % 3];
        // Cuts from a point on the longest side to the opposite corner. Both children keep the
        // parent's corner direction.
        const Point m = a + (b - a) * cutFraction();
        return {{a, m, c}, {m, b, c}};
    }

    Children polygon(const Polygon& cell, bool forced) {
        if (cell.size() < 3)
            return {};
        const Box b = boundsOf(cell);
        Point axis;
        double tilt = 0;
        // A forced cut skips the bias and tilt draws and uses one number, for the offset.
        if (forced) {
            axis = b.height() <= b.width() ? Point{1, 0} : Point{0, 1};
        } else {
            if (generator_.nextDouble(0, 1) < p_.orientationBias)
                axis = b.height() <= b.width() ? Point{1, 0} : Point{0, 1};
            else
                axis = generator_.nextBool() ? Point{1, 0} : Point{0, 1};
            // At most half a radian either way, reached at full balance.
            tilt = 0.5 * balance_ * generator_.nextDouble(-1, 1);
        }
        // The axis turned by the tilt. It is the normal of the cut line, so (1, 0) means a
        // vertical cut.
        const Point normal{axis.x * std::cos(tilt) - axis.y * std::sin(tilt),
                           axis.x * std::sin(tilt) + axis.y * std::cos(tilt)};
        double lowest = INFINITY;
        double highest = -INFINITY;
        for (const Point p : cell) {
            lowest = std::min(lowest, dot(normal, p));
            highest = std::max(highest, dot(normal, p));
        }
        // The extent along the normal scales the shift, so small and large cells are cut in
        // proportion.
        const double offset = (highest - lowest) * 0.4 * balance_ * generator_.nextDouble(-1, 1);
        const Point through = meanOf(cell) + normal * offset;
        Polygon first;
        Polygon second;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            const Point p = cell[i];
            const Point q = cell[(i + 1) % cell.size()];
            const double sp = dot(normal, p - through);
            const double sq = dot(normal, q - through);
            // The sign tells the side of the line. A corner exactly on it joins both parts, and
            // the strict test for crossings then adds no second point there.
            if (sp >= 0)
                first.push_back(p);
            if (sp <= 0)
                second.push_back(p);
            if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
                // Linear interpolation along the edge: sp = 3 and sq = −1 place the crossing 3 / 4
                // of the way from p to q.
                const Point crossing = p + (q - p) * (sp / (sp - sq));
                first.push_back(crossing);
                second.push_back(crossing);
            }
        }
        // The line missed the cell or only grazed it, so the cell stays whole.
        if (first.size() < 3 || second.size() < 3)
            return {};
        return {std::move(first), std::move(second)};
    }

    static Children pinwheel(const Polygon& cell) {
        if (cell.size() != 3)
            return {};
        // Very short sides become a zero vector instead of being divided by a length near zero.
        const auto unit = [](Point v) {
            const double length = std::hypot(v.x, v.y);
            return length < 1e-9 ? Point{0, 0} : v / length;
        };
        std::size_t apex = 0;
        double flattest = INFINITY;
        for (std::size_t i = 0; i < 3; ++i) {
            const Point u = unit(cell[(i + 1) % 3] - cell[i]);
            const Point v = unit(cell[(i + 2) % 3] - cell[i]);
            // The smallest absolute cosine marks the angle nearest to 90°, whose corner becomes
            // the apex.
            const double cosine = std::abs(dot(u, v));
            if (cosine < flattest) {
                apex = i;
                flattest = cosine;
            }
        }
        const Point a = cell[apex];
        const Point b = cell[(apex + 1) % 3];
        const Point c = cell[(apex + 2) % 3];
        const double base = dot(c - b, c - b);
        if (base <= 1e-9)
            return {};
        // The foot of the perpendicular from the apex. For a = (0, 0), b = (3, 0), c = (0, 4) the
        // fraction is 9 / 25 = 0.36 and the foot (1.92, 1.44). A right triangle thus yields two
        // right triangles similar to itself.
        const Point foot = b + (c - b) * (dot(a - b, c - b) / base);
        return {{a, b, foot}, {a, foot, c}};
    }

    static double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

    const SubdivisionParameters& p_;
    double balance_;
    SeededGenerator& generator_;
};

/// Cuts a final cell by the motif.
std::vector<Polygon> motifPieces(const Polygon& leaf, SubdivisionMotif motif) {
    const std::size_t n = leaf.size();
    if (n < 3 || motif == SubdivisionMotif::plain)
        return {leaf};
    if (motif == SubdivisionMotif::diagonal) {
        if (n == 3)
            return {leaf};
        // Both halves include corner 0 and corner n / 2, the ends of the diagonal. Four corners
        // give 0 1 2 and 2 3 0; five give 0 1 2 and 2 3 4 0.
        const std::size_t half = n / 2;
        Polygon first(leaf.begin(), leaf.begin() + static_cast<std::ptrdiff_t>(half) + 1);
        Polygon second(leaf.begin() + static_cast<std::ptrdiff_t>(half), leaf.end());
        second.push_back(leaf[0]);
        return {std::move(first), std::move(second)};
    }
    // The remaining case fans out from the mean, one triangle per edge.
    const Point centre = meanOf(leaf);
    std::vector<Polygon> pieces;
    for (std::size_t i = 0; i < n; ++i)
        pieces.push_back({centre, leaf[i], leaf[(i + 1) % n]});
    return pieces;
}

/// The piece with every edge moved inwards by `d`; none when that inverts or collapses it.
std::optional<Polygon> inset(const Polygon& piece, double d) {
    if (piece.size() < 3)
        return std::nullopt;
    // Without a distance the piece passes as it is, and none of the checks below apply.
    if (d <= 0)
        return piece;
    // The corner direction decides which of an edge's two normals points inwards.
    const bool counterClockwise = twiceSignedArea(piece) > 0;
    struct Edge {
        Point start;      // on the original edge
        Point direction;  // unit
        Point normal;     // inward
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Point delta = piece[(i + 1) % piece.size()] - piece[i];
        const double length = std::hypot(delta.x, delta.y);
        if (length <= 1e-9)
            continue;
        const Point u = delta / length;
        edges.push_back({piece[i], u, counterClockwise ? Point{-u.y, u.x} : Point{u.y, -u.x}});
    }
    Polygon result;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& previous = edges[(i + edges.size() - 1) % edges.size()];
        const Edge& current = edges[i];
        const double cross = previous.direction.x * current.direction.y - previous.direction.y * current.direction.x;
        // Edges in line with each other have no single intersection; skipping them drops the
        // needless corner between them.
        if (std::abs(cross) <= 1e-9)
            continue;
        const Point p0 = previous.start + previous.normal * d;
        const Point p1 = current.start + current.normal * d;
        const Point between = p1 - p0;
        // Intersects the two shifted edge lines. For a square from (0, 0) to (10, 10) and d = 1,
        // the left edge starts at (1, 10) going down, `along` is 9 and the corner becomes (1, 1).
        const double along = (between.x * current.direction.y - between.y * current.direction.x) / cross;
        result.push_back(p0 + previous.direction * along);
    }
    if (result.size() < 3)
        return std::nullopt;
    // Every new corner must lie at least `d` inside every edge, which presumes a convex piece.
    // Area alone would miss an overshoot: a 10 × 10 square with d = 6 turns into a mirrored 2 × 2
    // square, whose corner (6, 6) is only 4 from the edge x = 10.
    for (const Point p : result)
        for (const Edge& edge : edges)
            if ((p.x - edge.start.x) * edge.normal.x + (p.y - edge.start.y) * edge.normal.y < d - 1e-6)
                return std::nullopt;
    // Catches the exact collapse, such as d = 5 in that square, where all corners coincide yet
    // pass the distance test.
    if (std::abs(twiceSignedArea(result)) <= 1e-6)
        return std::nullopt;
    return result;
}

}  // namespace

platform::Path SubdivisionEngine::generatePath(const platform::Rect& rect,
                                               const platform::CancellationToken& cancellation) const {
    // Zero, negative and NaN sizes give an empty path.
    if (!(rect.width > 0) || !(rect.height > 0))
        return {};
    const double minPt = std::max(1.0, pointsFromMillimeters(minSizeMM));
    // Holding the maximum to at least twice the minimum keeps the two limits from contradicting
    // each other.
    const double maxPt = std::max(2 * minPt, pointsFromMillimeters(maxSizeMM));
    const double gapPt = std::max(0.0, pointsFromMillimeters(gapMM));
    SeededGenerator generator(seed);
    Splitter splitter(*this, generator);

    const double minX = rect.x;
    const double minY = rect.y;
    const double maxX = rect.x + rect.width;
    const double maxY = rect.y + rect.height;
    std::vector<Polygon> roots;
    // The triangular shapes need triangles to start from, so the rectangle is halved along its
    // diagonal; both halves have a right angle.
    if (shape == SubdivisionShape::triangle || shape == SubdivisionShape::pinwheel)
        roots = {{{minX, minY}, {maxX, minY}, {maxX, maxY}}, {{minX, minY}, {maxX, maxY}, {minX, maxY}}};
    else
        roots = {{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}};

    // Depth first with children in order, on an explicit stack: long strips of pinwheel triangles nest tens of
    // thousands of levels deep.
    struct Pending {
        Polygon cell;
        int depth;
    };
    std::vector<Polygon> leaves;
    std::vector<Pending> stack;
    // Pushed in reverse so that the first root is popped first.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        stack.push_back({std::move(*root), 0});
    const bool cutsTooBigCells = shape == SubdivisionShape::rectangle || shape == SubdivisionShape::polygon;
    while (!stack.empty()) {
        Pending pending = std::move(stack.back());
        stack.pop_back();
        const Polygon& cell = pending.cell;
        Children children;
        // At the leaf limit or on cancellation cutting stops, but the loop goes on and turns the
        // waiting cells into leaves. The rectangle stays covered, and the count can end above
        // kMaxLeaves.
        if (leaves.size() < kMaxLeaves && !cancellation.isCancelled()) {
            const Box box = boundsOf(cell);
            const double shortSide = std::min(box.width(), box.height());
            const double longSide = std::max(box.width(), box.height());
            // Twice the minimum, so that an even cut across the short side leaves at least minPt
            // on each part.
            const bool splitsBySize = shortSide >= 2 * minPt;
            if (longSide > maxPt) {
                if (cutsTooBigCells) {
                    // The minimum size is not consulted here, so long thin strips are still
                    // shortened until they fit the maximum.
                    children = splitter.split(cell, true);
                } else {
                    if (!splitsBySize && pending.depth >= 1)
                        (void)generator.nextDouble(0, 1);
                    if (splitsBySize)
                        children = splitter.split(cell, false);
                }
            } else if (pending.depth == 0) {
                // A root is cut without a chance to stop, and without the draw for it.
                if (splitsBySize)
                    children = splitter.split(cell, false);
            } else {
                // Drawn before the size test, so a cell too small to cut uses up a number as well.
                const double r = generator.nextDouble(0, 1);
                if (splitsBySize && r >= stopChance)
                    children = splitter.split(cell, false);
            }
        }
        if (children.empty()) {
            // `cell` refers to this polygon, so the move must come after its last use.
            leaves.push_back(std::move(pending.cell));
            continue;
        }
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.push_back({std::move(*child), pending.depth + 1});
    }

    platform::Path path;
    for (const Polygon& leaf : leaves) {
        // Cancelling here returns the outlines gathered so far.
        if (cancellation.isCancelled())
            return finiteOrEmpty(std::move(path));
        for (const Polygon& piece : motifPieces(leaf, motif)) {
            // Half the gap from each side puts facing edges a full gap apart; the outer border
            // moves in by half a gap too. Pieces too small for it vanish.
            if (const auto shrunk = inset(piece, gapPt / 2))
                path.addLines(*shrunk, true);
        }
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
