/*
 * Lays out a grid of pieces from a seed and draws either the cuts or closed piece outlines. One
 * generator yields the knob shapes line by line and then the grid-line positions, before any
 * drawing starts; piece presence and random classes come from generators of their own, so changing
 * them leaves the cuts where they were. Pieces, presence and classes share one index, column by
 * column. Both ways of drawing read the same edge tables, and a closed outline runs its bottom and
 * left edges backward so that neighbours trace identical curves.
 */
#include "Penloom/engines/tilings/JigsawEngine.h"

#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;

/// A generator whose first state mixes the seed; wrapping on purpose.
SeededGenerator mixedGenerator(std::uint64_t seed) {
    return SeededGenerator(seed * 0xB59DDA5F38413D21 + 0x5B21778E3C8666A8);
}

/// One knobbed edge in edge-local units.
struct JigsawEdge {
    // The tab size times a random factor: a tab of 0.1 gives 0.082 to 0.118.
    double knob = 0;
    // Sideways offset of the first control point, chosen to carry on from the edge before.
    double startJitter = 0;
    // Slides the whole knob along the edge; `lift` moves it across.
    double shift = 0;
    double lift = 0;
    // Moves the control points at the knob's foot and those at its head in opposite directions
    // along the edge.
    double widen = 0;
    double endJitter = 0;
    // Mirrors everything across the edge, jitter included, so the knob points to the other side.
    bool flip = false;
};

// Makes the edges of one interior line in order, each taking its start from the end of the one
// before.
std::vector<JigsawEdge> gridLine(SeededGenerator& generator, std::int64_t count, double jitter, double tab) {
    std::vector<JigsawEdge> edges(static_cast<std::size_t>(count));
    double previousEnd = generator.nextDoubleInClosed(-jitter, jitter);
    bool previousFlip = false;
    for (JigsawEdge& edge : edges) {
        // The draws follow a fixed order; adding, dropping or moving one would reshape the puzzles
        // of seeds already stored.
        edge.flip = generator.nextBool();
        // Keeps the control points on opposite sides of the shared corner, so that the line runs
        // through it without a sharp kink. After an unflipped edge ending at 0.03, an unflipped
        // one starts at −0.03; a flipped one starts at 0.03, which the mirroring in `addKnob`
        // turns into −0.03.
        edge.startJitter = edge.flip == previousFlip ? -previousEnd : previousEnd;
        edge.shift = generator.nextDoubleInClosed(-jitter, jitter);
        edge.lift = generator.nextDoubleInClosed(-jitter, jitter);
        edge.widen = generator.nextDoubleInClosed(-jitter, jitter);
        edge.endJitter = generator.nextDoubleInClosed(-jitter, jitter);
        previousEnd = edge.endJitter;
        edge.knob = tab * generator.nextDoubleInClosed(0.82, 1.18);
        previousFlip = edge.flip;
    }
    return edges;
}

/// Appends the edge from `from` to `to` (or back, from `to` to `from`) as three cubics; `scale` is the width across.
void addKnob(Path& path, const JigsawEdge& e, Point from, Point to, double scale, bool backward) {
    const double length = platform::distance(from, to);
    // Edges of zero length get a zero direction instead of a division by zero.
    const Point u = length > 0 ? (to - from) / length : Point{0, 0};
    const Point n{-u.y, u.x};
    const double sign = e.flip ? -1 : 1;
    // `along` is a share of the edge's length, `across` a share of `scale`. For length 100, scale
    // 80 and knob 0.1 without jitter, p[3] is (40, 8) and p[4] is (30, 24). p[3] lies midway
    // between p[2] and p[4], and p[6] midway between p[5] and p[7], so the three cubics join
    // smoothly; changing one of these points alone would put a kink in the knob.
    const auto at = [&](double along, double across) { return from + length * along * u + scale * sign * across * n; };
    // The ends are the corners themselves, so that every edge meets its neighbours exactly.
    const Point p[10] = {
        from,
        at(0.2, e.startJitter),
        at(0.5 + e.shift + e.widen, e.lift - e.knob),
        at(0.5 - e.knob + e.shift, e.knob + e.lift),
        at(0.5 - 2 * e.knob + e.shift - e.widen, 3 * e.knob + e.lift),
        at(0.5 + 2 * e.knob + e.shift - e.widen, 3 * e.knob + e.lift),
        at(0.5 + e.knob + e.shift, e.knob + e.lift),
        at(0.5 + e.shift + e.widen, e.lift - e.knob),
        at(0.8, e.endJitter),
        to,
    };
    // The path must already stand at `from`, or at `to` when going backward, as each cubic starts
    // at the current point. Backward uses the same points in reverse, so the curve is the same
    // one.
    if (!backward) {
        path.cubicTo(p[1], p[2], p[3]);
        path.cubicTo(p[4], p[5], p[6]);
        path.cubicTo(p[7], p[8], p[9]);
    } else {
        path.cubicTo(p[8], p[7], p[6]);
        path.cubicTo(p[5], p[4], p[3]);
        path.cubicTo(p[2], p[1], p[0]);
    }
}

}  // namespace

std::vector<bool> JigsawEngine::presentPieces() const {
    const std::int64_t C = std::clamp<std::int64_t>(columns, 1, kMaxPiecesPerSide);
    const std::int64_t R = std::clamp<std::int64_t>(rows, 1, kMaxPiecesPerSide);
    // NaN fails the comparison and counts as 0, which leaves no piece present.
    const double d = density > 0 ? std::min(density, 1.0) : 0.0;
    std::vector<bool> present(static_cast<std::size_t>(C * R), true);
    if (d < 1) {
        // A seed shifted from the one for the shapes, so that changing the density does not alter
        // any cut. The conversion of a negative seed wraps.
        SeededGenerator presence = mixedGenerator(static_cast<std::uint64_t>(seed) + 2654435769u);
        // One draw for each piece, whatever the density: the draws stay the same for a seed, so
        // raising the density only adds pieces.
        for (std::size_t i = 0; i < present.size(); ++i)
            present[i] = presence.nextDouble(0, 1) < d;
    }
    return present;
}

std::vector<std::int64_t> JigsawEngine::pieceClasses(std::int64_t classCount,
                                                     std::optional<std::uint64_t> randomSeed) const {
    const std::int64_t C = std::clamp<std::int64_t>(columns, 1, kMaxPiecesPerSide);
    const std::int64_t R = std::clamp<std::int64_t>(rows, 1, kMaxPiecesPerSide);
    // At least one class, so that the remainder below never divides by zero.
    const std::int64_t N = std::max<std::int64_t>(classCount, 1);
    std::vector<std::int64_t> classes(static_cast<std::size_t>(C * R));
    std::optional<SeededGenerator> dealer;
    if (randomSeed)
        dealer = mixedGenerator(*randomSeed);
    // Dealing in turn counts row by row although storage runs column by column: with 8 columns and
    // 3 classes, column 1 of row 2 is number 17 and gets class 2. Random dealing draws for absent
    // pieces too, so the density does not shift the classes.
    for (std::int64_t c = 0; c < C; ++c)
        for (std::int64_t r = 0; r < R; ++r)
            classes[static_cast<std::size_t>(c * R + r)] = dealer ? dealer->nextInt(N) : (r * C + c) % N;
    return classes;
}

std::vector<std::int64_t> JigsawEngine::drawnClasses(std::int64_t classCount,
                                                     std::optional<std::uint64_t> randomSeed) const {
    const std::vector<bool> present = presentPieces();
    const std::vector<std::int64_t> classes = pieceClasses(classCount, randomSeed);
    // Sized by the same lower bound of 1 as in `pieceClasses`, so each class is a valid index.
    std::vector<bool> drawn(static_cast<std::size_t>(std::max<std::int64_t>(classCount, 1)), false);
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (present[i])
            drawn[static_cast<std::size_t>(classes[i])] = true;
    std::vector<std::int64_t> result;
    for (std::size_t k = 0; k < drawn.size(); ++k)
        if (drawn[k])
            result.push_back(static_cast<std::int64_t>(k));
    return result;
}

platform::Path JigsawEngine::generatePath(const platform::Rect& rect,
                                          const platform::CancellationToken& cancellation) const {
    if (!(rect.width > 0) || !(rect.height > 0) || !std::isfinite(rect.width) || !std::isfinite(rect.height))
        return {};
    const std::int64_t C = std::clamp<std::int64_t>(columns, 1, kMaxPiecesPerSide);
    const std::int64_t R = std::clamp<std::int64_t>(rows, 1, kMaxPiecesPerSide);
    // NaN takes the lower end of each range.
    const double t = tabSize >= 0.01 ? std::min(tabSize, 0.16) : 0.01;
    // The upper limit also keeps neighbouring grid lines from crossing, as each may move by 1.6
    // times this share of a cell.
    const double j = jitter > 0 ? std::min(jitter, 0.12) : 0.0;
    const double cellW = rect.width / static_cast<double>(C);
    const double cellH = rect.height / static_cast<double>(R);
    const auto index = [R](std::int64_t c, std::int64_t r) { return static_cast<std::size_t>(c * R + r); };

    const std::vector<bool> present = presentPieces();
    // A single class is no split; `splitResidue` is then ignored.
    const bool hasClasses = splitClassCount && *splitClassCount >= 2;
    const std::vector<std::int64_t> classes =
        hasClasses ? pieceClasses(*splitClassCount, splitRandomSeed) : std::vector<std::int64_t>{};

    // All lines are generated whether or not their pieces are drawn, so the layers of a split get
    // the same cuts and fit together.
    SeededGenerator generator = mixedGenerator(static_cast<std::uint64_t>(seed));
    std::vector<std::vector<JigsawEdge>> horizontal;  // line i (1…R−1) at index i − 1, C edges each
    std::vector<std::vector<JigsawEdge>> vertical;    // line i (1…C−1) at index i − 1, R edges each
    for (std::int64_t i = 1; i < R; ++i)
        horizontal.push_back(gridLine(generator, C, j, t));
    for (std::int64_t i = 1; i < C; ++i)
        vertical.push_back(gridLine(generator, R, j, t));
    const double minX = rect.x;
    const double minY = rect.y;
    const double maxX = rect.x + rect.width;
    const double maxY = rect.y + rect.height;
    // The first and last entries are the rectangle's own sides and are never jittered.
    std::vector<double> xs(static_cast<std::size_t>(C + 1), minX);
    std::vector<double> ys(static_cast<std::size_t>(R + 1), minY);
    xs[C] = maxX;
    ys[R] = maxY;
    // At the greatest jitter a line moves by up to 0.12 · 1.6 = 0.192 of a cell, so two neighbours
    // stay at least 0.616 of a cell apart. For cells 50 wide and jitter 0.04 the reach is 3.2.
    for (std::int64_t i = 1; i < C; ++i) {
        xs[i] = minX + static_cast<double>(i) * (maxX - minX) / static_cast<double>(C);
        if (const double a = cellW * j * 1.6; a > 0)
            xs[i] += generator.nextDoubleInClosed(-a, a);
    }
    for (std::int64_t i = 1; i < R; ++i) {
        ys[i] = minY + static_cast<double>(i) * (maxY - minY) / static_cast<double>(R);
        if (const double a = cellH * j * 1.6; a > 0)
            ys[i] += generator.nextDoubleInClosed(-a, a);
    }
    // The thinner of the two rows beside line i sets the knob's size, so that it suits both; rows
    // of 40 and 60 give 40. Valid for interior lines only, as it reads the lines on either side.
    const auto horizontalScale = [&](std::int64_t i) { return std::min(ys[i] - ys[i - 1], ys[i + 1] - ys[i]); };
    const auto verticalScale = [&](std::int64_t i) { return std::min(xs[i] - xs[i - 1], xs[i + 1] - xs[i]); };
    const auto isPresent = [&](std::int64_t c, std::int64_t r) { return static_cast<bool>(present[index(c, r)]); };

    Path path;
    if (!hasClasses && !emitClosedPieces) {
        // Each cut once; neighbouring drawn segments of one line form one run.
        bool open = false;
        // `open` tells whether the path already stands at `from`. A skipped segment clears it, so
        // the next drawn one starts with a move; callers clear it at the start of each line, as
        // the path then stands elsewhere.
        const auto segment = [&](bool drawn, Point from, Point to, auto&& draw) {
            if (!drawn) {
                open = false;
                return;
            }
            if (!open)
                path.moveTo(from);
            draw(to);
            open = true;
        };
        const auto line = [&](Point to) { path.lineTo(to); };
        // A border segment belongs to a single piece and is drawn when that piece is present.
        for (const std::int64_t border : {std::int64_t{0}, R}) {
            open = false;
            const std::int64_t row = border == 0 ? 0 : R - 1;
            for (std::int64_t c = 0; c < C; ++c)
                segment(isPresent(c, row), {xs[c], ys[border]}, {xs[c + 1], ys[border]}, line);
        }
        for (const std::int64_t border : {std::int64_t{0}, C}) {
            open = false;
            const std::int64_t column = border == 0 ? 0 : C - 1;
            for (std::int64_t r = 0; r < R; ++r)
                segment(isPresent(column, r), {xs[border], ys[r]}, {xs[border], ys[r + 1]}, line);
        }
        for (std::int64_t i = 1; i < R; ++i) {
            if (cancellation.isCancelled())
                return path;
            open = false;
            const double h = horizontalScale(i);
            for (std::int64_t c = 0; c < C; ++c) {
                const Point from{xs[c], ys[i]};
                const Point to{xs[c + 1], ys[i]};
                // An interior cut is needed as soon as a piece on either side of it is present.
                segment(isPresent(c, i - 1) || isPresent(c, i), from, to,
                        [&](Point) { addKnob(path, horizontal[i - 1][c], from, to, h, false); });
            }
        }
        for (std::int64_t i = 1; i < C; ++i) {
            if (cancellation.isCancelled())
                return path;
            open = false;
            const double h = verticalScale(i);
            for (std::int64_t r = 0; r < R; ++r) {
                const Point from{xs[i], ys[r]};
                const Point to{xs[i], ys[r + 1]};
                segment(isPresent(i - 1, r) || isPresent(i, r), from, to,
                        [&](Point) { addKnob(path, vertical[i - 1][r], from, to, h, false); });
            }
        }
        return path;
    }

    for (std::int64_t c = 0; c < C; ++c) {
        if (cancellation.isCancelled())
            return path;
        for (std::int64_t r = 0; r < R; ++r) {
            // Classes run from 0 to one less than their count; a residue outside that range
            // matches no piece.
            if (!isPresent(c, r) || (hasClasses && classes[index(c, r)] != splitResidue))
                continue;
            const double x0 = xs[c], x1 = xs[c + 1], y0 = ys[r], y1 = ys[r + 1];
            // The outline goes along the top, down the right side, back along the bottom and up
            // the left side. Each step has to end at the corner where the next begins.
            path.moveTo({x0, y0});
            if (r == 0)
                path.lineTo({x1, y0});
            else
                addKnob(path, horizontal[r - 1][c], {x0, y0}, {x1, y0}, horizontalScale(r), false);
            // Line i is stored at index i − 1, so the piece's right side, line c + 1, is
            // vertical[c], and its left side is vertical[c − 1].
            if (c == C - 1)
                path.lineTo({x1, y1});
            else
                addKnob(path, vertical[c][r], {x1, y0}, {x1, y1}, verticalScale(c + 1), false);
            // The corners are still given from left to right, as for the top of the piece below;
            // `backward` makes the curve run from right to left.
            if (r == R - 1)
                path.lineTo({x0, y1});
            else
                addKnob(path, horizontal[r][c], {x0, y1}, {x1, y1}, horizontalScale(r + 1), true);
            if (c == 0)
                path.lineTo({x0, y0});
            else
                addKnob(path, vertical[c - 1][r], {x0, y0}, {x0, y1}, verticalScale(c), true);
            // The left side has already come back to the starting corner, so closing adds no
            // visible stretch.
            path.close();
        }
    }
    return path;
}

}  // namespace penloom
