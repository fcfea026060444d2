/*
 * Evaluates a whole row of Perlin, ridged or warped field values, four points per AVX2 register
 * where the processor allows it. `perlinValuesAlongRow` picks the alternative held by the variant,
 * `sampleRow` reads one process-wide flag to choose between registers and single points, and
 * `rowLanes` walks the row through the `fieldLanes` overload for that field. Those overloads rest
 * on `perlinLanes`, which sums octaves of `noiseLanes`. The arithmetic repeats the scalar `value`
 * methods step by step, so a change to either side must be made in both.
 */
#include "Penloom/engines/fields/PerlinLanes.h"

#include <array>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__)
#include "platform/system/Processors.h"

#include <atomic>
#include <immintrin.h>
#endif

namespace penloom {
namespace {

#if defined(__x86_64__)
// The flag is set from the processor on the first call, and `setPerlinLanesUseWideRegisters` can
// overwrite it later. Being a local static, it is initialised once even when several threads
// arrive together.
std::atomic<bool>& lanesUseWideRegisters() {
    static std::atomic<bool> uses = platform::hasAvx2();
    return uses;
}

/// `gradient` of ImprovedPerlin.cpp for the hashes at `cells` of the permutation `p`, in 64-bit lanes.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d gradientLanes(const int* p, __m128i cells, __m256d dx,
                                                                         __m256d dy) {
    const __m256i lowBit = _mm256_set1_epi64x(1);
    // Only the low three bits of the hash choose the gradient. Hash 3 gives −x − y, hash 5 gives
    // −x and hash 6 gives y.
    const __m256i h = _mm256_and_si256(_mm256_cvtepi32_epi64(_mm_i32gather_epi32(p, cells, 4)), _mm256_set1_epi64x(7));
    const __m256i h1 = _mm256_srli_epi64(h, 1);
    const __m256i h2 = _mm256_srli_epi64(h, 2);
    const __m256i x = _mm256_castpd_si256(dx);
    const __m256i y = _mm256_castpd_si256(dy);
    const __m256i zero = _mm256_setzero_si256();
    // Subtracting a 0 or 1 from zero spreads it into a mask of all clear or all set bits. Here it
    // is set for hashes 6 and 7, where bits 1 and 2 are both on.
    const __m256i firstIsY = _mm256_sub_epi64(zero, _mm256_and_si256(_mm256_and_si256(h1, h2), lowBit));
    const __m256i secondIsZero = _mm256_sub_epi64(zero, _mm256_and_si256(h2, lowBit));
    // Shifting the hash left by 63 leaves its lowest bit in the sign position, so odd hashes
    // negate the chosen coordinate without a branch.
    const __m256i first = _mm256_xor_si256(
        _mm256_or_si256(_mm256_andnot_si256(firstIsY, x), _mm256_and_si256(y, firstIsY)), _mm256_slli_epi64(h, 63));
    // Hashes 4 to 7 have no second term. Negative zero stands in for it because adding it leaves
    // every value as it was, even a first term of −0, which adding +0 would turn into +0.
    const __m256i second =
        _mm256_or_si256(_mm256_andnot_si256(secondIsZero, _mm256_xor_si256(y, _mm256_slli_epi64(h1, 63))),
                        _mm256_and_si256(_mm256_slli_epi64(lowBit, 63), secondIsZero));
    return _mm256_add_pd(_mm256_castsi256_pd(first), _mm256_castsi256_pd(second));
}

/// t³ (t (6t − 15) + 10), multiplied in the scalar order.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d fadeLanes(__m256d t) {
    const __m256d inner = _mm256_add_pd(
        _mm256_mul_pd(t, _mm256_sub_pd(_mm256_mul_pd(t, _mm256_set1_pd(6)), _mm256_set1_pd(15))), _mm256_set1_pd(10));
    return _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(t, t), t), inner);
}

// The multiplication and the addition stay separate: a fused one would round once instead of twice
// and could give a different last bit.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d lerpLanes(__m256d t, __m256d a, __m256d b) {
    return _mm256_add_pd(a, _mm256_mul_pd(t, _mm256_sub_pd(b, a)));
}

/// `ImprovedPerlin::noise` at four points, lane by lane the same operations: `floor`, the differences, the fades and
/// the lerps in the same order, and the gradients by the same bits. False, with nothing stored, where a coordinate is
/// not finite or its cell lies beyond ±2³¹, for the caller to take those points one at a time.
[[gnu::target("avx2"), gnu::always_inline]] inline bool noiseLanes(const ImprovedPerlin& perlin, __m256d x, __m256d y,
                                                                   __m256d& noise) {
    const __m256d fx = _mm256_floor_pd(x);
    const __m256d fy = _mm256_floor_pd(y);
    // Not a number and the infinities fail the bounds, as do cells too far out for 32 bits.
    const __m256d high = _mm256_set1_pd(0x1p31);
    const __m256d low = _mm256_set1_pd(-0x1p31);
    const __m256d inside =
        _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(fx, high, _CMP_LT_OQ), _mm256_cmp_pd(fx, low, _CMP_GE_OQ)),
                      _mm256_and_pd(_mm256_cmp_pd(fy, high, _CMP_LT_OQ), _mm256_cmp_pd(fy, low, _CMP_GE_OQ)));
    if (_mm256_movemask_pd(inside) != 0xF)
        return false;
    // The low byte of a whole cell number is that of its two's complement, in 32 bits as in 64.
    const __m128i byteMask = _mm_set1_epi32(255);
    // Cells wrap every 256, negative ones included. At x = −0.25 the floor is −1, whose low byte
    // is 255, and the offset within the cell is 0.75.
    const __m128i cellX = _mm_and_si128(_mm256_cvttpd_epi32(fx), byteMask);
    const __m128i cellY = _mm_and_si128(_mm256_cvttpd_epi32(fy), byteMask);
    const int* p = perlin.permutation().data();
    const __m128i one = _mm_set1_epi32(1);
    // The hashes of the left and right columns, each moved on by the row. Neither `cellX + 1`,
    // which reaches 256, nor these sums are masked again, so the permutation table must run far
    // enough past 256 entries to cover them.
    const __m128i a = _mm_add_epi32(_mm_i32gather_epi32(p, cellX, 4), cellY);
    const __m128i b = _mm_add_epi32(_mm_i32gather_epi32(p, _mm_add_epi32(cellX, one), 4), cellY);
    const __m256d xf = _mm256_sub_pd(x, fx);
    const __m256d yf = _mm256_sub_pd(y, fy);
    const __m256d unit = _mm256_set1_pd(1);
    const __m256d g00 = gradientLanes(p, a, xf, yf);
    const __m256d g10 = gradientLanes(p, b, _mm256_sub_pd(xf, unit), yf);
    const __m256d g01 = gradientLanes(p, _mm_add_epi32(a, one), xf, _mm256_sub_pd(yf, unit));
    const __m256d g11 = gradientLanes(p, _mm_add_epi32(b, one), _mm256_sub_pd(xf, unit), _mm256_sub_pd(yf, unit));
    const __m256d u = fadeLanes(xf);
    const __m256d v = fadeLanes(yf);
    noise = lerpLanes(v, lerpLanes(u, g00, g10), lerpLanes(u, g01, g11));
    return true;
}

/// `PerlinField::value` at four points: the octaves summed in the same order.
[[gnu::target("avx2")]] __m256d perlinLanes(const PerlinField& field, __m256d x, __m256d y) {
    double frequency = field.baseFrequency;
    double amplitude = 1;
    __m256d sum = _mm256_setzero_pd();
    double weight = 0;
    for (int octave = 0; octave < field.octaves; ++octave) {
        const __m256d scale = _mm256_set1_pd(frequency);
        const __m256d px = _mm256_mul_pd(x, scale);
        const __m256d py = _mm256_mul_pd(y, scale);
        __m256d noise;
        // One lane out of range sends all four through the scalar call, for this octave alone. As
        // the frequency doubles, a distant point may pass in the early octaves and fall back in
        // the later ones.
        if (!noiseLanes(field.perlin, px, py, noise)) {
            // The aligned loads and stores below need 32-byte alignment and would fault without
            // it.
            alignas(32) std::array<double, 4> xs, ys, values;
            _mm256_store_pd(xs.data(), px);
            _mm256_store_pd(ys.data(), py);
            for (std::size_t lane = 0; lane < 4; ++lane)
                values[lane] = field.perlin.noise(xs[lane], ys[lane]);
            noise = _mm256_load_pd(values.data());
        }
        sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_set1_pd(amplitude), noise));
        weight += amplitude;
        amplitude *= field.persistence;
        frequency += frequency;
    }
    // Dividing by the summed amplitudes keeps the scale independent of the octave count: three
    // octaves at persistence 0.5 divide by 1.75. With no octaves the weight is 0 and the result is
    // zero, not 0 / 0.
    return weight > 0 ? _mm256_div_pd(sum, _mm256_set1_pd(weight)) : _mm256_setzero_pd();
}

// The overloads share one name so that `rowLanes` can be written once and choose by field type.
[[gnu::target("avx2")]] __m256d fieldLanes(const PerlinField& field, __m256d x, __m256d y) {
    return perlinLanes(field, x, y);
}

[[gnu::target("avx2")]] __m256d fieldLanes(const RidgedPerlinField& field, __m256d x, __m256d y) {
    // 1 − |value|: the sign bit cleared, as `std::abs` does.
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), perlinLanes(field.inner, x, y));
    return _mm256_sub_pd(_mm256_set1_pd(1), magnitude);
}

// Both warps are sampled at the original position, and only then is the primary field read at the
// displaced one.
[[gnu::target("avx2")]] __m256d fieldLanes(const WarpedPerlinField& field, __m256d x, __m256d y) {
    const __m256d wx = perlinLanes(field.warpX, x, y);
    const __m256d wy = perlinLanes(field.warpY, x, y);
    const __m256d strength = _mm256_set1_pd(field.strength);
    return perlinLanes(field.primary, _mm256_add_pd(x, _mm256_mul_pd(wx, strength)),
                       _mm256_add_pd(y, _mm256_mul_pd(wy, strength)));
}

/// The row four points at a time, the last few alone.
template <typename Field>
[[gnu::target("avx2")]] void rowLanes(const Field& field, std::span<const double> xs, double y,
                                      std::span<double> values) {
    // `values` must hold at least as many elements as `xs`, as nothing here checks it. A row of 10
    // takes registers at 0 and 4, then points 8 and 9 alone. The unaligned load and store let the
    // spans begin at any element.
    const __m256d ys = _mm256_set1_pd(y);
    std::size_t i = 0;
    for (; i + 4 <= xs.size(); i += 4)
        _mm256_storeu_pd(&values[i], fieldLanes(field, _mm256_loadu_pd(&xs[i]), ys));
    for (; i < xs.size(); ++i)
        values[i] = field.value(xs[i], y);
}
#endif

template <typename Field>
void sampleRow(const Field& field, std::span<const double> xs, double y, std::span<double> values) {
#if defined(__x86_64__)
    // Read once per row, so a switch made meanwhile takes effect from the next row. Relaxed order
    // is enough because the flag guards no other data.
    if (lanesUseWideRegisters().load(std::memory_order_relaxed))
        return rowLanes(field, xs, y, values);
#endif
    for (std::size_t i = 0; i < xs.size(); ++i)
        values[i] = field.value(xs[i], y);
}

}  // namespace

// An empty row of a supported field still returns true; false speaks only of the kind of field.
bool perlinValuesAlongRow(const ScalarField::Variant& field, std::span<const double> xs, double y,
                          std::span<double> values) {
    if (const auto* perlin = std::get_if<PerlinField>(&field))
        sampleRow(*perlin, xs, y, values);
    else if (const auto* ridged = std::get_if<RidgedPerlinField>(&field))
        sampleRow(*ridged, xs, y, values);
    else if (const auto* warped = std::get_if<WarpedPerlinField>(&field))
        sampleRow(*warped, xs, y, values);
    else
        return false;
    return true;
}

void setPerlinLanesUseWideRegisters([[maybe_unused]] bool uses) {
#if defined(__x86_64__)
    // Asking for wide registers on a processor without AVX2 leaves them off, since running those
    // instructions there would be illegal.
    lanesUseWideRegisters() = uses && platform::hasAvx2();
#endif
}

}  // namespace penloom
