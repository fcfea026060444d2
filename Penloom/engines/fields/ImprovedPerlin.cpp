#include "Penloom/engines/fields/ImprovedPerlin.h"

#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace penloom {
namespace {

/// The lattice cell modulo 256: the low byte of the two's complement cell number wherever that fits, and taken in
/// floating point beyond, so that huge coordinates cannot overflow an integer.
int latticeByte(double cell) noexcept {
    if (std::abs(cell) < 0x1p62)
        return static_cast<int>(static_cast<std::int64_t>(cell) & 255);
    double remainder = std::fmod(cell, 256.0);
    if (remainder < 0)
        remainder += 256;
    return static_cast<int>(remainder);
}

/// One of dx + dy, −dx + dy, dx − dy, −dx − dy, dx, −dx, dy, −dy by the low three bits of `hash`. A lone term is
/// summed with −0, which leaves every value as it is, and negating flips the sign bit alone, as `-` does: no branch
/// that the hash could mispredict.
double gradient(int hash, double dx, double dy) noexcept {
    constexpr std::uint64_t kSign = std::uint64_t(1) << 63;
    const auto h = static_cast<std::uint64_t>(hash & 7);
    const auto x = std::bit_cast<std::uint64_t>(dx);
    const auto y = std::bit_cast<std::uint64_t>(dy);
    const std::uint64_t firstIsY = 0 - ((h >> 1) & (h >> 2) & 1);  // 6 and 7
    const std::uint64_t secondIsZero = 0 - ((h >> 2) & 1);         // 4 … 7
    const std::uint64_t first = ((x & ~firstIsY) | (y & firstIsY)) ^ (h << 63);
    const std::uint64_t second = ((y ^ ((h >> 1) << 63)) & ~secondIsZero) | (kSign & secondIsZero);
    return std::bit_cast<double>(first) + std::bit_cast<double>(second);
}

double fade(double t) noexcept {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double lerp(double t, double a, double b) noexcept {
    return a + t * (b - a);
}

}  // namespace

ImprovedPerlin::ImprovedPerlin(std::int64_t seed) {
    std::array<int, 256> table{};
    std::iota(table.begin(), table.end(), 0);
    SeededGenerator generator(seed);
    generator.shuffle(table);
    std::ranges::copy(table, permutation_.begin());
    std::ranges::copy(table, permutation_.begin() + 256);
}

double ImprovedPerlin::noise(double x, double y) const noexcept {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int cellX = latticeByte(fx);
    const int cellY = latticeByte(fy);
    const double xf = x - fx;
    const double yf = y - fy;
    const auto& p = permutation_;
    const int a = p[cellX] + cellY;
    const int b = p[cellX + 1] + cellY;
    const double g00 = gradient(p[a], xf, yf);
    const double g10 = gradient(p[b], xf - 1, yf);
    const double g01 = gradient(p[a + 1], xf, yf - 1);
    const double g11 = gradient(p[b + 1], xf - 1, yf - 1);
    const double u = fade(xf);
    const double v = fade(yf);
    return lerp(v, lerp(u, g00, g10), lerp(u, g01, g11));
}

}  // namespace penloom
