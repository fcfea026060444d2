#pragma once

#include "Penloom/engines/curves/SonaParameters.h"
#include "platform/system/CancellationToken.h"

#include <cstdint>
#include <vector>

namespace penloom {

/// A point of the sona lattice, in whole lattice units.
struct LatticePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const LatticePoint&) const = default;
};

/// The lattice of a sona figure: dots at odd coordinates of a 2C × 2R grid, mirrors on sites (x + y odd) between
/// neighbouring dots, and the closed curves that run diagonally between the dots and bounce off frame and mirrors.
class SonaLattice {
public:
    /// A lattice of `columns` × `rows` dots (each at least 2) without mirrors.
    SonaLattice(std::int64_t columns, std::int64_t rows);

    [[nodiscard]] std::int64_t width() const noexcept { return width_; }
    [[nodiscard]] std::int64_t height() const noexcept { return height_; }

    /// Places the mirrors that `seed` draws: `complexity` shuffled sites, each repeated by the symmetry.
    void arrangeMirrors(std::uint64_t seed, std::int64_t complexity, SonaSymmetry symmetry);
    [[nodiscard]] bool isMirror(LatticePoint p) const {
        return p.x >= 0 && p.x <= width_ && p.y >= 0 && p.y <= height_ && mirrors_[static_cast<std::size_t>(key(p))];
    }
    /// Whether a curve bounces at `p`: on the frame or on a mirror.
    [[nodiscard]] bool reflects(LatticePoint p) const;

    /// Every curve once, each ending with its start point: first those that reach the frame, from the frame's start
    /// states in order, then the loops that mirrors enclose, from the first of their segments in lattice order.
    [[nodiscard]] std::vector<std::vector<LatticePoint>> curves() const;
    /// The number of curves that `curves` gives.
    [[nodiscard]] std::size_t curveCount() const;

private:
    struct State {
        std::int64_t x, y, dx, dy;
        bool operator==(const State&) const = default;
    };

    [[nodiscard]] std::int64_t key(LatticePoint p) const noexcept { return p.x * (height_ + 2) + p.y; }
    [[nodiscard]] std::vector<LatticePoint> trace(State start) const;
    template <typename Keep>
    void collect(Keep keep) const;

    std::int64_t width_;
    std::int64_t height_;
    std::vector<bool> mirrors_;  ///< By site key.
};

}  // namespace penloom
