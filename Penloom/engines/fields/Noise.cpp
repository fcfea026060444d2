#include "Penloom/engines/fields/Noise.h"

#include "platform/system/Processors.h"

#include <libnoise/interp.h>
#include <libnoise/mathconsts.h>
#include <libnoise/noise.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The library's table of gradient vectors, which its gradient noise reads.
namespace noise {
extern double g_randomVectors[256 * 4];
}  // namespace noise

namespace penloom {
namespace {

constexpr double kFrequency = 1;
constexpr double kLacunarity = 2;
constexpr double kCellDisplacement = 1;
/// The library's own default, which `makeNoise` also takes unless told otherwise.
constexpr double kDefaultPersistence = 0.5;
/// The library throws above this.
constexpr int kMaxOctaves = noise::module::PERLIN_MAX_OCTAVE;

// Every field is sampled on the plane z = 0. The functions below give the library's values there, the same doubles
// by the same operations in the same order, but leave out the work that the plane makes needless. Any point they
// cannot take (not a number, or beyond the integer range of the cells) goes to the library itself.

/// Beyond this the cell arithmetic would leave the range of `int`.
constexpr double kLargestCoordinate = 1 << 30;

[[nodiscard]] bool isOnGrid(double x, double y) {
    return std::abs(x) < kLargestCoordinate && std::abs(y) < kLargestCoordinate;
}

/// The cell below `value`, as the library rounds: a whole number that is not positive counts to the cell below it.
[[nodiscard]] int cellOf(double value) {
    const int truncated = static_cast<int>(value);
    return value > 0.0 ? truncated : truncated - 1;
}

[[nodiscard]] std::uint32_t bits(int value) {
    return static_cast<std::uint32_t>(value);
}

/// The library's gradient noise of a grid point (ix, iy, 0) whose hash, with its wrapping arithmetic, is `hash`, at
/// an offset (dx, dy, dz) = (fx − ix, fy − iy, fz) from it.
[[nodiscard]] double gradientNoise(std::uint32_t hash, double dx, double dy, double dz) {
    const auto value = static_cast<std::int32_t>(hash);
    const auto index = static_cast<std::size_t>(((value >> 8) ^ value) & 0xff);
    const double* gradient = noise::g_randomVectors + 4 * index;
    return ((gradient[0] * dx) + (gradient[1] * dy) + (gradient[2] * dz)) * 2.12;
}

/// `noise::GradientCoherentNoise3D(x, y, z, seed)` for z = ±0. The point lies on the upper face of its cube, whose
/// weight is exactly one; the lower face adds a zero and so matters only when the upper face gives a zero.
[[nodiscard, gnu::always_inline]] inline double planeGradientNoise(double x, double y, double z, int seed) {
    if (!isOnGrid(x, y))
        return noise::GradientCoherentNoise3D(x, y, z, seed);
    const int x0 = cellOf(x);
    const int y0 = cellOf(y);
    const double dx0 = x - static_cast<double>(x0);
    const double dy0 = y - static_cast<double>(y0);
    const double dx1 = x - static_cast<double>(x0 + 1);
    const double dy1 = y - static_cast<double>(y0 + 1);
    const double xs = noise::SCurve3(dx0);
    const double ys = noise::SCurve3(dy0);
    // The library's hash of (ix, iy, 0) is 1619 ix + 31337 iy + 1013 seed.
    constexpr std::uint32_t kStepX = 1619;
    constexpr std::uint32_t kStepY = 31337;
    const std::uint32_t hash = kStepX * bits(x0) + kStepY * bits(y0) + 1013u * bits(seed);
    const double ix0 =
        noise::LinearInterp(gradientNoise(hash, dx0, dy0, z), gradientNoise(hash + kStepX, dx1, dy0, z), xs);
    const double ix1 = noise::LinearInterp(gradientNoise(hash + kStepY, dx0, dy1, z),
                                           gradientNoise(hash + kStepX + kStepY, dx1, dy1, z), xs);
    const double upper = noise::LinearInterp(ix0, ix1, ys);
    return upper != 0 ? upper : noise::GradientCoherentNoise3D(x, y, z, seed);
}

/// `noise::ValueNoise3D(x, y, z, seed)` as the library computes it, with its wrapping arithmetic; its hash is not held
/// to 31 bits at the end, so the values reach from −1 to 3.
[[nodiscard]] double valueNoise(int x, int y, int z, int seed) {
    std::uint32_t n = (1619u * bits(x) + 31337u * bits(y) + 6971u * bits(z) + 1013u * bits(seed)) & 0x7fffffffu;
    n ^= n >> 13;
    const auto value = static_cast<std::int32_t>(n * (n * n * 60493u + 19990303u) + 1376312589u);
    return 1.0 - static_cast<double>(value) * (1.0 / 1073741824.0);
}

[[nodiscard]] int octaveSeed(int seed, int octave) {
    return static_cast<std::int32_t>(bits(seed) + bits(octave));
}

/// The octaves of gradient noise at (x, y, 0) summed as the library's Perlin and Billow modules sum them, each
/// octave's signal shaped by `shape`.
template <class Shape>
[[nodiscard]] double summedOctaves(double x, double y, double frequency, double lacunarity, double persistence,
                                   int octaveCount, int seed, Shape shape) {
    x *= frequency;
    y *= frequency;
    double z = 0.0 * frequency;
    double value = 0.0;
    double weight = 1.0;
    for (int octave = 0; octave < octaveCount; ++octave) {
        const double signal = shape(planeGradientNoise(noise::MakeInt32Range(x), noise::MakeInt32Range(y),
                                                       noise::MakeInt32Range(z), octaveSeed(seed, octave)));
        value += signal * weight;
        x *= lacunarity;
        y *= lacunarity;
        z *= lacunarity;
        weight *= persistence;
    }
    return value;
}

#if defined(__SSE2__)

/// Gradient noise as `planeGradientNoise` computes it, in SSE2 pairs of points: lane by lane the same operations on
/// the same doubles. Points within the range that the library's arithmetic leaves as it is take the pairs; any other
/// point, and a lane whose upper face gives a zero, goes to the scalar functions.
class GradientPairs {
public:
    /// The gradients of a cell's corners (x0, y0), (x0 + 1, y0), (x0, y0 + 1), (x0 + 1, y0 + 1).
    using Corners = std::array<const double*, 4>;

    /// One octave at two points; `z` is already in range.
    [[nodiscard, gnu::always_inline]] __m128d octave(__m128d px, __m128d py, double z, int seed) const {
        if (!inside(px) || !inside(py))
            return scalarOctave(px, py, z, seed);
        const __m128d x0 = cells(px);
        const __m128d y0 = cells(py);
        const Corners first = corners(lane<0>(x0), lane<0>(y0), seed);
        const Corners second = corners(lane<1>(x0), lane<1>(y0), seed);
        return signal<false>(px, py, x0, y0, z, seed, first, second);
    }

    /// One octave at two pairs of points, whose lattice work is done once when all four lie in the same cell.
    void octaves(__m128d& a, __m128d& b, __m128d ax, __m128d ay, __m128d bx, __m128d by, double z, int seed) const {
        if (inside(ax) && inside(ay) && inside(bx) && inside(by)) {
            const __m128d ax0 = cells(ax);
            const __m128d ay0 = cells(ay);
            const __m128d bx0 = cells(bx);
            const __m128d by0 = cells(by);
            const int cx = lane<0>(ax0);
            const int cy = lane<0>(ay0);
            if (lane<1>(ax0) == cx && lane<0>(bx0) == cx && lane<1>(bx0) == cx && lane<1>(ay0) == cy &&
                lane<0>(by0) == cy && lane<1>(by0) == cy) {
                const Corners shared = corners(cx, cy, seed);
                a = signal<true>(ax, ay, ax0, ay0, z, seed, shared, shared);
                b = signal<true>(bx, by, bx0, by0, z, seed, shared, shared);
                return;
            }
        }
        a = octave(ax, ay, z, seed);
        b = octave(bx, by, z, seed);
    }

#if defined(__x86_64__)
    /// `octaves` with all four points in one register, on processors with AVX: lane by lane the same operations on
    /// the same doubles.
    [[gnu::target("avx")]] [[nodiscard]] __m256d octaves(__m256d px, __m256d py, double z, int seed) const {
        const __m256d zero = _mm256_setzero_pd();
        const __m256d one = _mm256_set1_pd(1.0);
        if (insideAll(px) && insideAll(py)) {
            const __m128i xs = _mm256_cvttpd_epi32(px);
            const __m128i ys = _mm256_cvttpd_epi32(py);
            const __m256d x0 =
                _mm256_sub_pd(_mm256_cvtepi32_pd(xs), _mm256_andnot_pd(_mm256_cmp_pd(px, zero, _CMP_GT_OQ), one));
            const __m256d y0 =
                _mm256_sub_pd(_mm256_cvtepi32_pd(ys), _mm256_andnot_pd(_mm256_cmp_pd(py, zero, _CMP_GT_OQ), one));
            const __m128i cellsX = _mm256_cvttpd_epi32(x0);
            const __m128i cellsY = _mm256_cvttpd_epi32(y0);
            const int cx = _mm_cvtsi128_si32(cellsX);
            const int cy = _mm_cvtsi128_si32(cellsY);
            const __m128i same =
                _mm_and_si128(_mm_cmpeq_epi32(cellsX, _mm_set1_epi32(cx)), _mm_cmpeq_epi32(cellsY, _mm_set1_epi32(cy)));
            if (_mm_movemask_epi8(same) == 0xffff) {
                const Corners shared = corners(cx, cy, seed);
                const __m256d dx0 = _mm256_sub_pd(px, x0);
                const __m256d dy0 = _mm256_sub_pd(py, y0);
                const __m256d dx1 = _mm256_sub_pd(px, _mm256_add_pd(x0, one));
                const __m256d dy1 = _mm256_sub_pd(py, _mm256_add_pd(y0, one));
                const __m256d xs3 = sCurve(dx0);
                const __m256d ys3 = sCurve(dy0);
                const __m256d dz = _mm256_set1_pd(z);
                const __m256d ix0 = lerp(gradient(shared[0], dx0, dy0, dz), gradient(shared[1], dx1, dy0, dz), xs3);
                const __m256d ix1 = lerp(gradient(shared[2], dx0, dy1, dz), gradient(shared[3], dx1, dy1, dz), xs3);
                __m256d upper = lerp(ix0, ix1, ys3);
                if (const int zeros = _mm256_movemask_pd(_mm256_cmp_pd(upper, zero, _CMP_EQ_OQ)); zeros != 0) {
                    std::array<double, 4> values{};
                    std::array<double, 4> x{};
                    std::array<double, 4> y{};
                    _mm256_storeu_pd(values.data(), upper);
                    _mm256_storeu_pd(x.data(), px);
                    _mm256_storeu_pd(y.data(), py);
                    for (std::size_t i = 0; i < 4; ++i)
                        if ((zeros >> i) & 1)
                            values[i] = noise::GradientCoherentNoise3D(x[i], y[i], z, seed);
                    upper = _mm256_loadu_pd(values.data());
                }
                return upper;
            }
        }
        const __m128d a = octave(_mm256_castpd256_pd128(px), _mm256_castpd256_pd128(py), z, seed);
        const __m128d b = octave(_mm256_extractf128_pd(px, 1), _mm256_extractf128_pd(py, 1), z, seed);
        return _mm256_insertf128_pd(_mm256_castpd128_pd256(a), b, 1);
    }

    [[gnu::target("avx"), gnu::always_inline]] static bool insideAll(__m256d v) {
        const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), v);
        return _mm256_movemask_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kLargestCoordinate), _CMP_LT_OQ)) == 15;
    }

    // noise::SCurve3: a * a * (3 − 2 a).
    [[gnu::target("avx"), gnu::always_inline]] static __m256d sCurve(__m256d a) {
        return _mm256_mul_pd(_mm256_mul_pd(a, a),
                             _mm256_sub_pd(_mm256_set1_pd(3.0), _mm256_mul_pd(_mm256_set1_pd(2.0), a)));
    }

    // noise::LinearInterp: (1 − a) n0 + a n1.
    [[gnu::target("avx"), gnu::always_inline]] static __m256d lerp(__m256d n0, __m256d n1, __m256d a) {
        return _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_set1_pd(1.0), a), n0), _mm256_mul_pd(a, n1));
    }

    // gradientNoise: ((g0 dx + g1 dy) + g2 dz) × 2.12.
    [[gnu::target("avx"), gnu::always_inline]] static __m256d gradient(const double* g, __m256d dx, __m256d dy,
                                                                       __m256d dz) {
        const __m256d sum = _mm256_add_pd(
            _mm256_add_pd(_mm256_mul_pd(_mm256_broadcast_sd(g), dx), _mm256_mul_pd(_mm256_broadcast_sd(g + 1), dy)),
            _mm256_mul_pd(_mm256_broadcast_sd(g + 2), dz));
        return _mm256_mul_pd(sum, _mm256_set1_pd(2.12));
    }
#endif

private:
    [[nodiscard]] bool inside(__m128d v) const {
        return _mm_movemask_pd(_mm_cmplt_pd(_mm_andnot_pd(sign_, v), limit_)) == 3;
    }

    /// The cell below each lane, as `cellOf` rounds, as a double.
    [[nodiscard]] __m128d cells(__m128d v) const {
        const __m128d truncated = _mm_cvtepi32_pd(_mm_cvttpd_epi32(v));
        return _mm_sub_pd(truncated, _mm_andnot_pd(_mm_cmpgt_pd(v, zero_), one_));
    }

    template <int index>
    [[nodiscard]] static int lane(__m128d whole) {
        return _mm_cvtsi128_si32(_mm_shuffle_epi32(_mm_cvttpd_epi32(whole), index));
    }

    [[nodiscard]] static Corners corners(int cx, int cy, int seed) {
        constexpr std::uint32_t kStepX = 1619;
        constexpr std::uint32_t kStepY = 31337;
        const std::uint32_t hash = kStepX * bits(cx) + kStepY * bits(cy) + 1013u * bits(seed);
        const std::array<std::uint32_t, 4> hashes{hash, hash + kStepX, hash + kStepY, hash + kStepX + kStepY};
        Corners gradients{};
        for (std::size_t c = 0; c < 4; ++c) {
            const auto value = static_cast<std::int32_t>(hashes[c]);
            gradients[c] = noise::g_randomVectors + 4 * static_cast<std::size_t>(((value >> 8) ^ value) & 0xff);
        }
        return gradients;
    }

    [[nodiscard]] static __m128d scalarOctave(__m128d px, __m128d py, double z, int seed) {
        std::array<double, 2> x{};
        std::array<double, 2> y{};
        _mm_storeu_pd(x.data(), px);
        _mm_storeu_pd(y.data(), py);
        return _mm_set_pd(planeGradientNoise(noise::MakeInt32Range(x[1]), noise::MakeInt32Range(y[1]), z, seed),
                          planeGradientNoise(noise::MakeInt32Range(x[0]), noise::MakeInt32Range(y[0]), z, seed));
    }

    /// `shared`: both lanes lie in the cell of `first`.
    template <bool shared>
    [[nodiscard, gnu::always_inline]] __m128d signal(__m128d px, __m128d py, __m128d x0, __m128d y0, double z, int seed,
                                                     const Corners& first, const Corners& second) const {
        const __m128d dx0 = _mm_sub_pd(px, x0);
        const __m128d dy0 = _mm_sub_pd(py, y0);
        const __m128d dx1 = _mm_sub_pd(px, _mm_add_pd(x0, one_));
        const __m128d dy1 = _mm_sub_pd(py, _mm_add_pd(y0, one_));
        // noise::SCurve3: a * a * (3 − 2 a).
        const auto sCurve = [&](__m128d a) {
            return _mm_mul_pd(_mm_mul_pd(a, a), _mm_sub_pd(three_, _mm_mul_pd(two_, a)));
        };
        // noise::LinearInterp: (1 − a) n0 + a n1.
        const auto lerp = [&](__m128d n0, __m128d n1, __m128d a) {
            return _mm_add_pd(_mm_mul_pd(_mm_sub_pd(one_, a), n0), _mm_mul_pd(a, n1));
        };
        const __m128d xs = sCurve(dx0);
        const __m128d ys = sCurve(dy0);
        const __m128d dz = _mm_set1_pd(z);
        // gradientNoise: ((g0 dx + g1 dy) + g2 dz) × 2.12.
        const auto gradient = [&](std::size_t c, __m128d dx, __m128d dy) {
            __m128d gx, gy, gz;
            if constexpr (shared) {
                gx = _mm_load1_pd(first[c]);
                gy = _mm_load1_pd(first[c] + 1);
                gz = _mm_load1_pd(first[c] + 2);
            } else {
                const __m128d a = _mm_loadu_pd(first[c]);
                const __m128d b = _mm_loadu_pd(second[c]);
                gx = _mm_unpacklo_pd(a, b);
                gy = _mm_unpackhi_pd(a, b);
                gz = _mm_loadh_pd(_mm_load_sd(first[c] + 2), second[c] + 2);
            }
            const __m128d sum = _mm_add_pd(_mm_add_pd(_mm_mul_pd(gx, dx), _mm_mul_pd(gy, dy)), _mm_mul_pd(gz, dz));
            return _mm_mul_pd(sum, scale_);
        };
        const __m128d ix0 = lerp(gradient(0, dx0, dy0), gradient(1, dx1, dy0), xs);
        const __m128d ix1 = lerp(gradient(2, dx0, dy1), gradient(3, dx1, dy1), xs);
        __m128d upper = lerp(ix0, ix1, ys);
        if (const int zeros = _mm_movemask_pd(_mm_cmpeq_pd(upper, zero_)); zeros != 0) {
            std::array<double, 2> values{};
            std::array<double, 2> x{};
            std::array<double, 2> y{};
            _mm_storeu_pd(values.data(), upper);
            _mm_storeu_pd(x.data(), px);
            _mm_storeu_pd(y.data(), py);
            for (std::size_t i = 0; i < 2; ++i)
                if ((zeros >> i) & 1)
                    values[i] = noise::GradientCoherentNoise3D(x[i], y[i], z, seed);
            upper = _mm_loadu_pd(values.data());
        }
        return upper;
    }

    __m128d zero_ = _mm_setzero_pd();
    __m128d one_ = _mm_set1_pd(1.0);
    __m128d two_ = _mm_set1_pd(2.0);
    __m128d three_ = _mm_set1_pd(3.0);
    __m128d scale_ = _mm_set1_pd(2.12);
    __m128d limit_ = _mm_set1_pd(kLargestCoordinate);
    __m128d sign_ = _mm_set1_pd(-0.0);
};

#endif

/// `summedOctaves` of plain Perlin noise at two points at once.
[[nodiscard]] std::array<double, 2> summedOctavesPair(std::array<double, 2> x, std::array<double, 2> y,
                                                      double frequency, double lacunarity, double persistence,
                                                      int octaveCount, int seed) {
#if defined(__SSE2__)
    const GradientPairs pairs;
    __m128d px = _mm_mul_pd(_mm_set_pd(x[1], x[0]), _mm_set1_pd(frequency));
    __m128d py = _mm_mul_pd(_mm_set_pd(y[1], y[0]), _mm_set1_pd(frequency));
    const __m128d lacunarities = _mm_set1_pd(lacunarity);
    double z = 0.0 * frequency;
    __m128d value = _mm_setzero_pd();
    double weight = 1.0;
    for (int octave = 0; octave < octaveCount; ++octave) {
        const __m128d signal = pairs.octave(px, py, noise::MakeInt32Range(z), octaveSeed(seed, octave));
        value = _mm_add_pd(value, _mm_mul_pd(signal, _mm_set1_pd(weight)));
        px = _mm_mul_pd(px, lacunarities);
        py = _mm_mul_pd(py, lacunarities);
        z *= lacunarity;
        weight *= persistence;
    }
    std::array<double, 2> values{};
    _mm_storeu_pd(values.data(), value);
    return values;
#else
    const auto identity = [](double signal) { return signal; };
    return {summedOctaves(x[0], y[0], frequency, lacunarity, persistence, octaveCount, seed, identity),
            summedOctaves(x[1], y[1], frequency, lacunarity, persistence, octaveCount, seed, identity)};
#endif
}

#if defined(__x86_64__)
std::atomic<bool>& usesWideRegisters() {
    static std::atomic<bool> uses = platform::hasAvx();
    return uses;
}

/// `summedOctavesQuad` with the four points in one register.
[[gnu::target("avx")]] [[nodiscard]] std::array<double, 4>
summedOctavesQuadAvx(std::array<double, 4> x, std::array<double, 4> y, double frequency, double lacunarity,
                     double persistence, int octaveCount, int seed) {
    const GradientPairs pairs;
    const __m256d frequencies = _mm256_set1_pd(frequency);
    __m256d px = _mm256_mul_pd(_mm256_loadu_pd(x.data()), frequencies);
    __m256d py = _mm256_mul_pd(_mm256_loadu_pd(y.data()), frequencies);
    const __m256d lacunarities = _mm256_set1_pd(lacunarity);
    double z = 0.0 * frequency;
    __m256d value = _mm256_setzero_pd();
    double weight = 1.0;
    for (int octave = 0; octave < octaveCount; ++octave) {
        const __m256d signal = pairs.octaves(px, py, noise::MakeInt32Range(z), octaveSeed(seed, octave));
        value = _mm256_add_pd(value, _mm256_mul_pd(signal, _mm256_set1_pd(weight)));
        px = _mm256_mul_pd(px, lacunarities);
        py = _mm256_mul_pd(py, lacunarities);
        z *= lacunarity;
        weight *= persistence;
    }
    std::array<double, 4> values{};
    _mm256_storeu_pd(values.data(), value);
    return values;
}
#endif

/// `summedOctaves` of plain Perlin noise at four points at once.
[[nodiscard]] std::array<double, 4> summedOctavesQuad(std::array<double, 4> x, std::array<double, 4> y,
                                                      double frequency, double lacunarity, double persistence,
                                                      int octaveCount, int seed) {
#if defined(__x86_64__)
    if (usesWideRegisters().load(std::memory_order_relaxed))
        return summedOctavesQuadAvx(x, y, frequency, lacunarity, persistence, octaveCount, seed);
#endif
#if defined(__SSE2__)
    const GradientPairs pairs;
    const __m128d frequencies = _mm_set1_pd(frequency);
    __m128d ax = _mm_mul_pd(_mm_set_pd(x[1], x[0]), frequencies);
    __m128d ay = _mm_mul_pd(_mm_set_pd(y[1], y[0]), frequencies);
    __m128d bx = _mm_mul_pd(_mm_set_pd(x[3], x[2]), frequencies);
    __m128d by = _mm_mul_pd(_mm_set_pd(y[3], y[2]), frequencies);
    const __m128d lacunarities = _mm_set1_pd(lacunarity);
    double z = 0.0 * frequency;
    __m128d first = _mm_setzero_pd();
    __m128d second = _mm_setzero_pd();
    double weight = 1.0;
    for (int octave = 0; octave < octaveCount; ++octave) {
        __m128d a;
        __m128d b;
        pairs.octaves(a, b, ax, ay, bx, by, noise::MakeInt32Range(z), octaveSeed(seed, octave));
        const __m128d weights = _mm_set1_pd(weight);
        first = _mm_add_pd(first, _mm_mul_pd(a, weights));
        second = _mm_add_pd(second, _mm_mul_pd(b, weights));
        ax = _mm_mul_pd(ax, lacunarities);
        ay = _mm_mul_pd(ay, lacunarities);
        bx = _mm_mul_pd(bx, lacunarities);
        by = _mm_mul_pd(by, lacunarities);
        z *= lacunarity;
        weight *= persistence;
    }
    std::array<double, 4> values{};
    _mm_storeu_pd(values.data(), first);
    _mm_storeu_pd(values.data() + 2, second);
    return values;
#else
    const auto [a, b] =
        summedOctavesPair({x[0], x[1]}, {y[0], y[1]}, frequency, lacunarity, persistence, octaveCount, seed);
    const auto [c, d] =
        summedOctavesPair({x[2], x[3]}, {y[2], y[3]}, frequency, lacunarity, persistence, octaveCount, seed);
    return {a, b, c, d};
#endif
}

/// The library's modules with their settings in reach.
class PerlinSource final : public noise::module::Perlin {
public:
    /// `GetValue(x, y, 0)`.
    [[nodiscard]] double planeValue(double x, double y) const {
        return summedOctaves(x, y, m_frequency, m_lacunarity, m_persistence, m_octaveCount, m_seed,
                             [](double signal) { return signal; });
    }
};

class BillowSource final : public noise::module::Billow {
public:
    [[nodiscard]] double planeValue(double x, double y) const {
        return summedOctaves(x, y, m_frequency, m_lacunarity, m_persistence, m_octaveCount, m_seed,
                             [](double signal) { return 2.0 * std::fabs(signal) - 1.0; }) +
               0.5;
    }
};

class RidgedSource final : public noise::module::RidgedMulti {
public:
    [[nodiscard]] double planeValue(double x, double y) const {
        x *= m_frequency;
        y *= m_frequency;
        double z = 0.0 * m_frequency;
        double value = 0.0;
        double weight = 1.0;
        for (int octave = 0; octave < m_octaveCount; ++octave) {
            const int seed = octaveSeed(m_seed, octave) & 0x7fffffff;
            double signal =
                planeGradientNoise(noise::MakeInt32Range(x), noise::MakeInt32Range(y), noise::MakeInt32Range(z), seed);
            signal = 1.0 - std::fabs(signal);
            signal *= signal;
            signal *= weight;
            weight = signal * 2.0;
            if (weight > 1.0)
                weight = 1.0;
            if (weight < 0.0)
                weight = 0.0;
            value += signal * m_pSpectralWeights[octave];
            x *= m_lacunarity;
            y *= m_lacunarity;
            z *= m_lacunarity;
        }
        return (value * 1.25) - 1.0;
    }
};

/// Cellular noise. The library seeks the nearest of the seed points of the 5 × 5 × 5 cells around a point's cell;
/// the points a cell's samples can reach are found once for the cell and kept, so that its samples measure only
/// those, in the library's order, which keeps its choice among equally near points.
class VoronoiSource final : public noise::module::Voronoi {
public:
    [[nodiscard]] double planeValue(double px, double py) const {
        const double x = px * m_frequency;
        const double y = py * m_frequency;
        const double z = 0.0 * m_frequency;
        if (!isOnGrid(x, y) || z != 0 || !m_enableDistance)
            return GetValue(px, py, 0);
        const Neighbourhood& near = neighbourhood(cellOf(x), cellOf(y));
        double nearest = 2147483647.0;
        const SeedPoint* chosen = nullptr;
        for (std::size_t i = 0; i < near.count; ++i) {
            const SeedPoint& point = near.points[i];
            const double dx = point.x - x;
            const double dy = point.y - y;
            const double dz = point.z - z;
            const double distance = dx * dx + dy * dy + dz * dz;
            if (distance < nearest)
                nearest = distance, chosen = &point;
        }
        if (chosen == nullptr)
            return GetValue(px, py, 0);
        const double value = std::sqrt(nearest) * noise::SQRT_3 - 1.0;
        return value + m_displacement * chosen->cellValue;
    }

private:
    /// A cell's seed point and the random value of the cell it lies in.
    struct SeedPoint {
        double x;
        double y;
        double z;
        double cellValue;
    };

    static constexpr int kReach = 2;
    static constexpr int kSpan = 2 * kReach + 1;
    static constexpr std::size_t kCells = kSpan * kSpan * kSpan;

    /// The seed points that can be the nearest to some point of a cell (at z = 0), in the library's order.
    struct Neighbourhood {
        int seed = 0;
        int cellX = 0;
        int cellY = 0;
        bool filled = false;
        std::size_t count = 0;
        std::array<SeedPoint, kCells> points{};
    };

    [[nodiscard]] const Neighbourhood& neighbourhood(int cellX, int cellY) const {
        // Each thread keeps the last few cells; a row of samples stays in one for many samples.
        static constexpr std::size_t kKept = 4;
        thread_local std::array<Neighbourhood, kKept> kept;
        Neighbourhood& slot = kept[(bits(cellX) + 2 * bits(m_seed) + 5 * bits(cellY)) % kKept];
        if (!slot.filled || slot.seed != m_seed || slot.cellX != cellX || slot.cellY != cellY)
            fill(slot, cellX, cellY);
        return slot;
    }

    void fill(Neighbourhood& near, int cellX, int cellY) const {
        std::array<SeedPoint, kCells> all{};
        std::size_t n = 0;
        // The cell of z = 0, as the library rounds it.
        constexpr int kCellZ = -1;
        for (int zCur = kCellZ - kReach; zCur <= kCellZ + kReach; ++zCur) {
            for (int yCur = cellY - kReach; yCur <= cellY + kReach; ++yCur) {
                for (int xCur = cellX - kReach; xCur <= cellX + kReach; ++xCur) {
                    SeedPoint& point = all[n++];
                    point.x = static_cast<double>(xCur) + valueNoise(xCur, yCur, zCur, m_seed);
                    point.y = static_cast<double>(yCur) + valueNoise(xCur, yCur, zCur, octaveSeed(m_seed, 1));
                    point.z = static_cast<double>(zCur) + valueNoise(xCur, yCur, zCur, octaveSeed(m_seed, 2));
                }
            }
        }
        // The samples lie in the closed square [cellX, cellX + 1] × [cellY, cellY + 1] at z = 0. No point farther
        // from all of it than the farthest reach of the point that reaches least can be the nearest; the margin
        // is far above the rounding of either distance.
        const auto left = static_cast<double>(cellX);
        const auto right = left + 1.0;
        const auto bottom = static_cast<double>(cellY);
        const auto top = bottom + 1.0;
        std::array<double, kCells> least{};
        double bound = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < kCells; ++i) {
            const SeedPoint& p = all[i];
            const double gapX = std::max({0.0, left - p.x, p.x - right});
            const double gapY = std::max({0.0, bottom - p.y, p.y - top});
            const double farX = std::max(std::abs(p.x - left), std::abs(p.x - right));
            const double farY = std::max(std::abs(p.y - bottom), std::abs(p.y - top));
            const double zz = p.z * p.z;
            least[i] = gapX * gapX + gapY * gapY + zz;
            bound = std::min(bound, farX * farX + farY * farY + zz);
        }
        bound *= 1 + 1e-9;
        near.count = 0;
        for (std::size_t i = 0; i < kCells; ++i) {
            if (!(least[i] <= bound))
                continue;
            SeedPoint point = all[i];
            point.cellValue = valueNoise(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)),
                                         static_cast<int>(std::floor(point.z)), 0);
            near.points[near.count++] = point;
        }
        near.seed = m_seed;
        near.cellX = cellX;
        near.cellY = cellY;
        near.filled = true;
    }
};

template <typename Source>
NoiseField makeField(int octaves, std::int32_t seed, double persistence, double frequency = kFrequency) {
    const auto source = std::make_shared<Source>();
    source->SetFrequency(frequency);
    source->SetSeed(seed);
    if constexpr (std::same_as<Source, VoronoiSource>) {
        source->SetDisplacement(kCellDisplacement);
        source->EnableDistance();
    } else {
        source->SetOctaveCount(octaves);
        source->SetLacunarity(kLacunarity);
        if constexpr (!std::same_as<Source, RidgedSource>)
            source->SetPersistence(persistence);
    }
    if (!std::isfinite(frequency))
        return [source](platform::Point position) { return source->GetValue(position.x, position.y, 0); };
    return [source](platform::Point position) { return source->planeValue(position.x, position.y); };
}

}  // namespace

NoiseField makeNoise(NoiseStyle style, int octaves, std::int32_t seed, double persistence) {
    octaves = std::clamp(octaves, 1, kMaxOctaves);
    switch (style) {
    case NoiseStyle::worley:
        return makeField<VoronoiSource>(octaves, seed, persistence);
    case NoiseStyle::ridged:
        return makeField<RidgedSource>(octaves, seed, persistence);
    case NoiseStyle::billow:
        return makeField<BillowSource>(octaves, seed, persistence);
    case NoiseStyle::perlin:
        break;
    }
    return makeField<PerlinSource>(octaves, seed, persistence);
}

NoiseField makePerlinNoise(double frequency, int octaves, std::int32_t seed) {
    return makeField<PerlinSource>(std::clamp(octaves, 1, kMaxOctaves), seed, kDefaultPersistence, frequency);
}

PerlinPlane::PerlinPlane(double frequency, int octaves, std::int32_t seed)
    : frequency_(frequency), octaves_(std::clamp(octaves, 1, kMaxOctaves)), seed_(seed) {
    if (!std::isfinite(frequency))
        unscaled_ = makePerlinNoise(frequency, octaves, seed);
}

double PerlinPlane::operator()(platform::Point position) const {
    if (unscaled_)
        return unscaled_(position);
    return summedOctaves(position.x, position.y, frequency_, kLacunarity, kDefaultPersistence, octaves_, seed_,
                         [](double signal) { return signal; });
}

std::array<double, 2> PerlinPlane::operator()(platform::Point a, platform::Point b) const {
    if (unscaled_)
        return {unscaled_(a), unscaled_(b)};
    return summedOctavesPair({a.x, b.x}, {a.y, b.y}, frequency_, kLacunarity, kDefaultPersistence, octaves_, seed_);
}

void PerlinPlane::setUsesWideRegisters([[maybe_unused]] bool uses) {
#if defined(__x86_64__)
    usesWideRegisters() = uses && platform::hasAvx();
#endif
}

std::array<double, 4> PerlinPlane::operator()(platform::Point a, platform::Point b, platform::Point c,
                                              platform::Point d) const {
    if (unscaled_)
        return {unscaled_(a), unscaled_(b), unscaled_(c), unscaled_(d)};
    return summedOctavesQuad({a.x, b.x, c.x, d.x}, {a.y, b.y, c.y, d.y}, frequency_, kLacunarity, kDefaultPersistence,
                             octaves_, seed_);
}

}  // namespace penloom
