#pragma once

#include <array>
#include <cstdint>

namespace penloom {

/// Seeded two-dimensional improved gradient noise over a shuffled table of 0 … 255, written twice so that lookups
/// need no wrapping.
class ImprovedPerlin {
public:
    explicit ImprovedPerlin(std::int64_t seed);

    /// Roughly −1 … 1; 0 at every lattice point and wherever a coordinate is not finite.
    [[nodiscard]] double noise(double x, double y) const noexcept;

    [[nodiscard]] const std::array<int, 512>& permutation() const noexcept { return permutation_; }

private:
    std::array<int, 512> permutation_{};
};

}  // namespace penloom
