/*
 * Draws mirror curves in lattice units and scales them to the rectangle as the last step. The dot
 * counts are clamped, a SonaLattice receives its mirrors, and a search over neighbouring seeds may
 * replace that arrangement with one of fewer curves. The traced curves are then rounded, woven or
 * widened into bands according to the style, and dots are added to the same path. The lattice
 * holds one arrangement at a time, so the chosen one has to be in place before the curves are
 * traced.
 */
#include "Penloom/engines/curves/SonaEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/curves/SonaLattice.h"
#include "Penloom/engines/curves/SonaWeave.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::Point;

/// Closed corner cutting: a ring whose last point repeats its first loses it; each pass doubles the ring.
SonaStrand cornerCut(std::vector<Point> ring, double roundness) {
    // The wrap-around index below supplies the closing edge, so a repeated end point would add an
    // edge of length zero and distort the rounding at the start.
    if (ring.size() >= 2 && std::abs(ring.front().x - ring.back().x) < 1e-6 &&
        std::abs(ring.front().y - ring.back().y) < 1e-6)
        ring.pop_back();
    // NaN rounds nothing.
    const int passes = roundness >= 1 ? 6 : roundness > 0 ? static_cast<int>(std::round(roundness * 6)) : 0;
    // A roundness of 0.5 gives 3 passes and eight times the points; 0.05 gives 0.3, which rounds
    // to no pass.
    if (passes <= 0 || ring.size() <= 2)
        return ring;
    for (int pass = 0; pass < passes; ++pass) {
        const std::size_t n = ring.size();
        std::vector<Point> next;
        next.reserve(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            // An edge from (0, 0) to (4, 0) leaves (1, 0) and (3, 0); the old corners vanish.
            next.push_back(0.75 * ring[i] + 0.25 * ring[(i + 1) % n]);
            next.push_back(0.25 * ring[i] + 0.75 * ring[(i + 1) % n]);
        }
        ring = std::move(next);
    }
    return ring;
}

/// The ring's points where it reflects; the whole ring when fewer than three would remain.
std::vector<Point> turningPoints(std::vector<LatticePoint> curve) {
    // With the repeat left in, the start would see a step of zero beside it and count as a turn
    // even where the curve runs straight on.
    if (curve.size() >= 2 && curve.front() == curve.back())
        curve.pop_back();
    std::vector<LatticePoint> kept = curve;
    const std::size_t n = curve.size();
    if (n > 2) {
        kept.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const LatticePoint p = curve[(i + n - 1) % n];
            const LatticePoint c = curve[i];
            const LatticePoint q = curve[(i + 1) % n];
            // Equal steps in and out mean a straight run: (2, 2) goes between (1, 1) and (3, 3),
            // but stays between (1, 1) and (3, 1).
            if (!(c.x - p.x == q.x - c.x && c.y - p.y == q.y - c.y))
                kept.push_back(c);
        }
        if (kept.size() < 3)
            kept = curve;
    }
    std::vector<Point> points;
    for (const LatticePoint p : kept)
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    return points;
}

// Keeps the points passed straight through, so corner cutting works on unit steps and stays near
// the lattice lines; turningPoints hands it long edges, which round far more broadly.
std::vector<Point> asPoints(const std::vector<LatticePoint>& curve) {
    std::vector<Point> points;
    points.reserve(curve.size());
    for (const LatticePoint p : curve)
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    return points;
}

}  // namespace

platform::Path SonaEngine::generatePath(const platform::Rect& rect,
                                        const platform::CancellationToken& cancellation) const {
    // The negated comparisons also turn away a NaN size.
    if (cancellation.isCancelled() || !(rect.width > 0) || !(rect.height > 0))
        return {};
    const std::int64_t dotColumns = std::clamp<std::int64_t>(columns, 2, kMaxDots);
    const std::int64_t dotRows = std::clamp<std::int64_t>(rows, 2, kMaxDots);
    SonaLattice lattice(dotColumns, dotRows);
    const auto seedBits = static_cast<std::uint64_t>(seed);
    lattice.arrangeMirrors(seedBits, complexity, symmetry);

    if (singleLine && complexity > 0) {
        std::size_t best = lattice.curveCount();
        std::uint64_t bestSeed = seedBits;
        // Stops at the first single curve. Otherwise the fewest curves win, and a tie keeps the
        // earlier seed.
        for (int k = 1; k <= kSingleLineAttempts && best >= 2; ++k) {
            if (cancellation.isCancelled())
                break;
            // Seed arithmetic wraps: one seed, one drawing.
            lattice.arrangeMirrors(seedBits + static_cast<std::uint64_t>(k), complexity, symmetry);
            if (const std::size_t count = lattice.curveCount(); count < best) {
                best = count;
                bestSeed = seedBits + static_cast<std::uint64_t>(k);
            }
        }
        // The lattice still holds the last arrangement tried, so the best one is drawn again from
        // its seed.
        lattice.arrangeMirrors(bestSeed, complexity, symmetry);
    }

    const auto curves = lattice.curves();
    if (cancellation.isCancelled())
        return {};

    platform::Path path;
    const auto add = [&](const std::vector<Point>& polyline, bool closed) {
        if (!polyline.empty())
            path.addLines(polyline, closed);
    };
    switch (style) {
    case SonaStyle::crossings:
        for (const auto& curve : curves)
            add(cornerCut(asPoints(curve), roundness), true);
        break;
    case SonaStyle::flowing:
        for (const auto& curve : curves)
            add(cornerCut(turningPoints(curve), roundness), true);
        break;
    case SonaStyle::loops:
        // Roundness has no effect on the woven styles, because the weave smooths its own pieces.
        // These stay open, whereas ribbon bands are closed outlines.
        for (const SonaStrand& strand : weaveSonaCurves(curves, lattice, 0.32))
            add(strand, false);
        break;
    case SonaStyle::ribbon:
        for (const SonaStrand& band : sonaRibbons(weaveSonaCurves(curves, lattice, 0.27)))
            add(band, true);
        break;
    }

    if (dotSize > 0) {
        // Dot centres are 2 units apart and an uncut curve passes about 0.71 from them, so the
        // largest radius, 0.55, touches neither. The default 0.4 gives 0.22.
        const double r = 0.55 * std::min(dotSize, 1.0);
        for (std::int64_t i = 0; i < dotColumns; ++i)
            for (std::int64_t j = 0; j < dotRows; ++j)
                path.addEllipse({static_cast<double>(2 * i + 1) - r, static_cast<double>(2 * j + 1) - r, 2 * r, 2 * r});
    }
    // Curves and dots are fitted together, which keeps them aligned.
    return finiteOrEmpty(fitPath(std::move(path), rect));
}

}  // namespace penloom
