#include "Penloom/engines/fields/ImprovedPerlin.h"

#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace penloom {
namespace {

/// The lattice cell modulo 256, taken in floating point so that huge coordinates cannot overflow an integer.
/// Equal to the low byte of the two's complement cell number wherever that fits.
int latticeByte(double cell) noexcept {
    double remainder = std::fmod(cell, 256.0);
    if (remainder < 0)
        remainder += 256;
    return static_cast<int>(remainder);
}

double gradient(int hash, double dx, double dy) noexcept {
    switch (hash & 7) {
    case 0:
        return dx + dy;
    case 1:
        return -dx + dy;
    case 2:
        return dx - dy;
    case 3:
        return -dx - dy;
    case 4:
        return dx;
    case 5:
        return -dx;
    case 6:
        return dy;
    default:
        return -dy;
    }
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
