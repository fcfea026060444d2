/*
 * Keeps mirrors as one flag per site and follows curves as unit diagonal steps that flip direction
 * at the frame and at mirrors. Starts have an odd x + y and a diagonal step keeps that parity, so
 * curves stay on sites and off the dots. collect starts the traces, marks the segments they walk
 * and hands over a curve once; curves and curveCount both rest on it and therefore agree.
 */
#include "Penloom/engines/curves/SonaLattice.h"

#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>

namespace penloom {

// width_ and height_ must be declared before mirrors_, whose size is computed from them. Five by
// five dots give a 10 × 10 lattice and 11 · 12 = 132 flags.
SonaLattice::SonaLattice(std::int64_t columns, std::int64_t rows)
    : width_(2 * std::max<std::int64_t>(columns, 2)),
      height_(2 * std::max<std::int64_t>(rows, 2)),
      mirrors_(static_cast<std::size_t>((width_ + 1) * (height_ + 2))) {}

void SonaLattice::arrangeMirrors(std::uint64_t seed, std::int64_t complexity, SonaSymmetry symmetry) {
    // Clearing first makes a call independent of earlier ones, which a search over several seeds
    // relies on.
    mirrors_.assign(mirrors_.size(), false);
    if (complexity <= 0)
        return;
    std::vector<LatticePoint> candidates;
    // Sites between horizontal neighbours come first, then those between vertical ones, with the
    // frame left out: 20 + 20 for five by five dots. This order is part of what a seed means;
    // changing it changes the drawings.
    for (std::int64_t x = 2; x <= width_ - 2; x += 2)
        for (std::int64_t y = 1; y <= height_ - 1; y += 2)
            candidates.push_back({x, y});
    for (std::int64_t x = 1; x <= width_ - 1; x += 2)
        for (std::int64_t y = 2; y <= height_ - 2; y += 2)
            candidates.push_back({x, y});
    SeededGenerator generator(seed);
    const std::size_t n = candidates.size();
    // The whole list is shuffled whatever the complexity, so on the same grid and seed a
    // complexity of 4 keeps the sites of 3 and adds one.
    for (std::size_t i = 0; i + 1 < n; ++i)
        std::swap(candidates[i], candidates[i + generator.nextInt(n - i)]);
    const auto taken = static_cast<std::size_t>(std::min<std::int64_t>(complexity, static_cast<std::int64_t>(n)));
    for (std::size_t i = 0; i < taken; ++i) {
        const auto [x, y] = candidates[i];
        const auto place = [&](LatticePoint p) { mirrors_[static_cast<std::size_t>(key(p))] = true; };
        // In a 10 × 10 lattice, full symmetry repeats (2, 3) at (8, 3), (2, 7) and (8, 7). A site
        // on an axis falls on itself, so fewer mirrors may result. Both sizes are even, so the
        // images keep their parity and remain sites.
        place({x, y});
        if (symmetry != SonaSymmetry::free)
            place({width_ - x, y});
        if (symmetry == SonaSymmetry::full) {
            place({x, height_ - y});
            place({width_ - x, height_ - y});
        }
    }
}

bool SonaLattice::reflects(LatticePoint p) const {
    // A site has exactly one even coordinate, which tells which way its mirror stands. trace makes
    // the same tests and has to stay in step with this.
    const bool evenX = p.x % 2 == 0;
    const bool evenY = p.y % 2 == 0;
    return (evenX && (p.x == 0 || p.x == width_ || isMirror(p))) ||
           (evenY && (p.y == 0 || p.y == height_ || isMirror(p)));
}

std::vector<LatticePoint> SonaLattice::trace(State start) const {
    std::vector<LatticePoint> points{{start.x, start.y}};
    State state = start;
    // Four directions at each lattice point bound the number of distinct states; 10 × 10 gives 548
    // steps.
    const std::int64_t limit = 4 * (width_ + 1) * (height_ + 1) + 64;
    for (std::int64_t step = 0; step < limit; ++step) {
        state.x += state.dx;
        state.y += state.dy;
        const LatticePoint p{state.x, state.y};
        points.push_back(p);
        // With two by two dots, the start (1, 0) heading (+1, +1) meets the frame at (4, 3), (3,
        // 4) and (0, 1) and is back after 8 steps.
        if (p.x % 2 == 0 && (p.x == 0 || p.x == width_ || isMirror(p)))
            state.dx = -state.dx;
        if (p.y % 2 == 0 && (p.y == 0 || p.y == height_ || isMirror(p)))
            state.dy = -state.dy;
        // Compared after the bounce and with the direction, so crossing the start point on the
        // other diagonal does not end the curve.
        if (state == start)
            break;
    }
    return points;
}

template <typename Keep>
void SonaLattice::collect(Keep keep) const {
    // One flag per diagonal unit segment, by its left end and whether it runs down or up.
    std::vector<bool> walked(static_cast<std::size_t>(2 * (width_ + 1) * (height_ + 1)));
    // The key is the same from both ends: at height 10, (3, 2)–(4, 3) gives 2 · (3 · 11 + 2) + 1 =
    // 71 either way.
    const auto segmentKey = [&](LatticePoint a, LatticePoint b) {
        const LatticePoint left = a.x < b.x ? a : b;
        const LatticePoint right = a.x < b.x ? b : a;
        return static_cast<std::size_t>(2 * (left.x * (height_ + 1) + left.y) + (right.y > left.y ? 1 : 0));
    };
    const auto take = [&](State start) {
        const LatticePoint first{start.x, start.y};
        const LatticePoint second{start.x + start.dx, start.y + start.dy};
        // A segment belongs to one curve, so testing the first is enough, even when this start
        // would run a known curve backwards.
        if (walked[segmentKey(first, second)])
            return;
        std::vector<LatticePoint> curve = trace(start);
        if (curve.size() < 3)
            return;
        // Marked before the curve is moved into the callback.
        for (std::size_t i = 1; i < curve.size(); ++i)
            walked[segmentKey(curve[i - 1], curve[i])] = true;
        keep(std::move(curve));
    };
    for (std::int64_t x = 1; x <= width_ - 1; x += 2) {
        take({x, 0, +1, +1});
        take({x, 0, -1, +1});
        take({x, height_, +1, -1});
        take({x, height_, -1, -1});
    }
    for (std::int64_t y = 1; y <= height_ - 1; y += 2) {
        take({0, y, +1, +1});
        take({0, y, +1, -1});
        take({width_, y, -1, +1});
        take({width_, y, -1, -1});
    }
    // Closed curves that mirrors keep away from the frame: every segment a frame curve left unwalked belongs to one.
    for (std::int64_t x = 0; x < width_; ++x) {
        for (std::int64_t y = 0; y <= height_; ++y) {
            if ((x + y) % 2 == 0)
                continue;
            // Starting rightwards suffices, since a segment has one left end; the bounds keep the
            // first step inside the lattice.
            if (y + 1 <= height_)
                take({x, y, +1, +1});
            if (y - 1 >= 0)
                take({x, y, +1, -1});
        }
    }
}

std::vector<std::vector<LatticePoint>> SonaLattice::curves() const {
    std::vector<std::vector<LatticePoint>> result;
    collect([&](std::vector<LatticePoint> curve) { result.push_back(std::move(curve)); });
    return result;
}

// Traces as much as curves does, but keeps no curve.
std::size_t SonaLattice::curveCount() const {
    std::size_t count = 0;
    collect([&](const std::vector<LatticePoint>&) { ++count; });
    return count;
}

}  // namespace penloom
