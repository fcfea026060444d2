/*
 * Cuts closed lattice curves into open pieces where they pass under another strand, and can widen
 * the pieces into bands. Visits are first counted over all the curves, because a crossing may join
 * two different ones; then each ring is walked from its first under-crossing and split there.
 * sonaRibbons works on the finished, smoothed pieces.
 */
#include "Penloom/engines/curves/SonaWeave.h"

#include <cmath>
#include <map>

namespace penloom {
namespace {

using platform::Point;

Point toPoint(LatticePoint p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

/// Open corner cutting with both ends kept: up to three passes while the strand has three points.
SonaStrand smoothed(SonaStrand strand) {
    // A pass doubles the points, 3 to 6 to 12 to 24. Keeping the ends preserves the gap at a
    // crossing; a piece of two points stays as it is.
    for (int pass = 0; pass < 3 && strand.size() >= 3; ++pass) {
        SonaStrand next;
        next.reserve(2 * strand.size());
        next.push_back(strand.front());
        for (std::size_t i = 0; i + 1 < strand.size(); ++i) {
            next.push_back(0.75 * strand[i] + 0.25 * strand[i + 1]);
            next.push_back(0.25 * strand[i] + 0.75 * strand[i + 1]);
        }
        next.push_back(strand.back());
        strand = std::move(next);
    }
    return strand;
}

}  // namespace

std::vector<SonaStrand> weaveSonaCurves(const std::vector<std::vector<LatticePoint>>& curves,
                                        const SonaLattice& lattice, double gap) {
    std::vector<std::vector<LatticePoint>> rings;
    std::map<std::pair<std::int64_t, std::int64_t>, int> visits;
    for (const auto& curve : curves) {
        std::vector<LatticePoint> ring = curve;
        // Left in, the closing point would be visited twice by its own curve and could pass for a
        // crossing.
        if (ring.size() >= 2 && ring.front() == ring.back())
            ring.pop_back();
        if (ring.size() < 2)
            continue;
        for (const LatticePoint p : ring)
            ++visits[{p.x, p.y}];
        rings.push_back(std::move(ring));
    }

    std::vector<SonaStrand> strands;
    for (const auto& ring : rings) {
        const std::size_t n = ring.size();
        std::vector<bool> under(n);
        std::size_t first = n;
        for (std::size_t i = 0; i < n; ++i) {
            const LatticePoint c = ring[i];
            const LatticePoint next = ring[(i + 1) % n];
            // True on one diagonal in either direction of travel. Two strands that cross lie on
            // different diagonals, so exactly one of them goes under.
            const bool sameSteps = next.x - c.x == next.y - c.y;
            const bool bit = ((c.x + c.y - 1) / 2) % 2 == 1;
            // Two curves can also touch a mirror from both sides; that makes two visits but no
            // crossing, so reflecting points are excluded. At (3, 2) the bit is false, and the
            // strand from (2, 1) to (4, 3) goes under.
            under[i] = visits[{c.x, c.y}] >= 2 && !lattice.reflects(c) && bit != sameSteps;
            if (under[i] && first == n)
                first = i;
        }
        if (first == n) {
            SonaStrand loop;
            for (const LatticePoint p : ring)
                loop.push_back(toPoint(p));
            // Strands are open polylines, so a ring without a cut repeats its first point to look
            // closed.
            loop.push_back(toPoint(ring.front()));
            strands.push_back(smoothed(std::move(loop)));
            continue;
        }
        SonaStrand open;
        bool isOpen = false;
        // Beginning at an under-crossing means no piece straddles the end of the ring's array.
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (first + k) % n;
            const Point c = toPoint(ring[i]);
            if (!under[i]) {
                open.push_back(c);
                continue;
            }
            if (isOpen) {
                // With a gap of 0.32, a strand going under at (3, 2) from (2, 1) stops at (2.68,
                // 1.68) and resumes at (3.32, 2.32). Between two neighbouring cuts 0.36 of the
                // step remains; a gap of 0.5 or more would leave nothing.
                open.push_back(c + gap * (toPoint(ring[(i + n - 1) % n]) - c));
                strands.push_back(smoothed(std::move(open)));
            }
            open = {c + gap * (toPoint(ring[(i + 1) % n]) - c)};
            isOpen = true;
        }
        const Point start = toPoint(ring[first]);
        const Point last = toPoint(ring[(first + n - 1) % n]);
        // The last piece ends just before the first cut; with a single cut it runs round the whole
        // ring.
        open.push_back(start + gap * (last - start));
        strands.push_back(smoothed(std::move(open)));
    }
    return strands;
}

std::vector<SonaStrand> sonaRibbons(const std::vector<SonaStrand>& strands) {
    constexpr double kHalfWidth = 0.16;
    std::vector<SonaStrand> bands;
    for (const SonaStrand& strand : strands) {
        const std::size_t n = strand.size();
        if (n < 2)
            continue;
        SonaStrand left;
        SonaStrand right;
        for (std::size_t i = 0; i < n; ++i) {
            // The direction at a point comes from its two neighbours, at the ends from one. Index
            // 0 is handled apart because i - 1 would wrap.
            Point t = i == 0 ? strand[1] - strand[0] : strand[std::min(i + 1, n - 1)] - strand[i - 1];
            const double length = std::hypot(t.x, t.y);
            // Where the neighbours coincide there is no direction to normalise, and the band
            // narrows to the point itself.
            if (length > 1e-9)
                t = t / length;
            const Point normal{-t.y, t.x};
            left.push_back(strand[i] + kHalfWidth * normal);
            right.push_back(strand[i] - kHalfWidth * normal);
        }
        // Appending the right side backwards makes one outline round the strand; in the same
        // order, the closing edges would cut across the band.
        left.insert(left.end(), right.rbegin(), right.rend());
        bands.push_back(std::move(left));
    }
    return bands;
}

}  // namespace penloom
