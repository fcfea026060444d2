#pragma once

#include "platform/base/EnumNames.h"
#include "platform/graphics/Point.h"

#include <array>
#include <cstdint>
#include <functional>

namespace penloom {

/// A kind of coherent noise.
enum class NoiseStyle : std::uint8_t { perlin, worley, ridged, billow };
constexpr auto caseNames(NoiseStyle) {
    return platform::nameTable("perlin", "worley", "ridged", "billow");
}

/// The noise at a position: nominally from −1 to 1, with features about one unit wide. Any thread may sample it.
using NoiseField = std::function<double(platform::Point)>;

/// The same field for the same arguments. `octaves` is held to 1 to 30; Worley noise has none. `persistence`, the
/// amplitude of each octave against the one before, applies to Perlin and billow noise.
[[nodiscard]] NoiseField makeNoise(NoiseStyle style, int octaves, std::int32_t seed, double persistence = 0.5);

/// Perlin noise whose features are 1 / `frequency` units wide, with octaves as `makeNoise` makes them.
[[nodiscard]] NoiseField makePerlinNoise(double frequency, int octaves, std::int32_t seed);

/// The field of `makePerlinNoise`, sampled without a call through a function object, and two points at a time for
/// less than the cost of one each. Any thread may sample it.
class PerlinPlane {
public:
    PerlinPlane(double frequency, int octaves, std::int32_t seed);

    [[nodiscard]] double operator()(platform::Point position) const;
    /// The values at `a` and at `b`: the same doubles as one call for each.
    [[nodiscard]] std::array<double, 2> operator()(platform::Point a, platform::Point b) const;
    /// The values at four points, sharing the lattice work where they lie in one cell.
    [[nodiscard]] std::array<double, 4> operator()(platform::Point a, platform::Point b, platform::Point c,
                                                   platform::Point d) const;

    /// Four points are sampled in one AVX register on processors that have AVX, else in SSE2 pairs: the same doubles
    /// either way. Turned off, the pairs serve on any processor, which lets the tests check them everywhere.
    static void setUsesWideRegisters(bool uses);

private:
    double frequency_;
    int octaves_;
    std::int32_t seed_;
    /// The library's own sums, for a frequency that is not finite.
    NoiseField unscaled_;
};

}  // namespace penloom
