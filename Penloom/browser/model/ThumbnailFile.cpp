#include "Penloom/browser/model/ThumbnailFile.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/svg/SVGAsset.h"
#include "Penloom/svg/SVGLimits.h"
#include "platform/system/CancellationToken.h"
#include "platform/system/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace penloom {
namespace {

constexpr double kPointsPerMM = 72.0 / 25.4;
constexpr double kPageMM = 300;
constexpr double kMarginMM = 10.25;

/// Lines are inked at their own width on a grain fine enough that the narrowest is this many grains wide, so that
/// where lines lie closer than a pixel the pixel takes the share of it that their ink covers, as on paper (and a
/// moiré shows its bands); at no more than these grains a pixel and a side.
constexpr double kGrainsPerLineWidth = 1.5;
constexpr int kMostFineness = 16;
constexpr int kMostFineSide = 2048;
/// Hairlines, lines narrower than a pixel, are also inked a pixel wide at this grain, to tell where they lie.
constexpr int kWidenedFineness = 2;
/// A lone hairline is shown this dark where, a pixel wide, it would cover a pixel whole.
constexpr double kHairlineInk = 0.85;
/// Hairlines that lie side by side, s pixels apart, are shown at most `kFieldTone` darker than their ink for each pixel
/// of s, and, from `kFieldSpacing` apart, where a square of 8 pixels holds fewer than two of them, as much more again
/// as s is that far: so a field of lines gains no more than `kFieldTone` of tone and no pattern from how its lines
/// cross the pixels, while lines about twice that far apart are shown as lone ones. Lines 4 pixels apart at 0.15 of ink
/// are shown at 0.31.
constexpr double kFieldTone = 0.04;
constexpr double kFieldSpacing = 4;
/// The spacing is measured where a hairline, a pixel wide, covers at least `kLineCoverage` of a pixel: across the line,
/// to the nearest two lines beside it, on either side, that run within about 50 degrees of its direction, a sine of
/// `kParallelSine` (lines that cross it more steeply are passed by), as the width of the three lines over the widened
/// ink between their middles, a pixel a line. A line with fewer than two beside it within `kSpacingReach` pixels is
/// lone, as are two lines side by side and a small circle, unless they lie within `kPairSpacing` pixels, where they
/// would show as one dark band.
constexpr double kLineCoverage = 0.5;
constexpr double kParallelSine = 0.75;
/// Twice the spacing from which lines are shown as lone, about 9 pixels: the root of kHairlineInk kFieldSpacing /
/// kFieldTone.
constexpr double kSpacingReach = 20;
constexpr double kPairSpacing = 3;
constexpr double kSpacingStep = 0.5;
constexpr int kSpacingSteps = static_cast<int>(kSpacingReach / kSpacingStep);
/// Across a line the widened ink falls below `kGapCoverage` before the next; where it does not within `kOwnLineReach`
/// pixels, lines lie closer than about two pixels and are shown at their own ink, as though no space lay between.
constexpr double kGapCoverage = 0.3;
constexpr double kOwnLineReach = 2;
/// The direction across the lines at a pixel is that of the gradients of their widened ink this many pixels around.
constexpr int kTensorReach = 2;
/// Spots of spacing narrower than a square of this many pixels take the spacing around them: where the lines of a
/// field end or turn, as at a corner of their frame, their last pixels find none beside them, and at a crossing of
/// lone lines a few pixels find the other line too close.
constexpr int kSpacingSpot = 5;

/// Grains per pixel for lines whose narrowest is `narrowest` pixels wide; at least two, so that lines about a pixel
/// apart give an even tone rather than beat against the pixels.
int thumbnailFineness(double narrowest, int side) {
    const int most = std::clamp(kMostFineSide / side, 1, kMostFineness);
    const double grains = std::isfinite(narrowest) ? std::ceil(kGrainsPerLineWidth / narrowest) : 2;
    return std::clamp(static_cast<int>(std::min(grains, static_cast<double>(most))), std::min(2, most), most);
}

/// Each square of `factor` by `factor` pixels of `fine` as one pixel of their mean. A pixel's four channels are
/// summed at once, each in 16 bits of a 64-bit word, which hold the sum of up to 257 of them.
std::unique_ptr<platform::BitmapContext> averaged(const platform::BitmapContext& fine, int factor) {
    auto result = std::make_unique<platform::BitmapContext>(fine.width() / factor, fine.height() / factor);
    platform::BitmapContext& coarse = *result;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(fine.pixels());
    const auto fineWidth = static_cast<std::size_t>(fine.width());
    const auto spread = [](std::uint64_t pixel) {
        return (pixel & 0xFF) | (pixel & 0xFF00) << 8 | (pixel & 0xFF0000) << 16 | (pixel & 0xFF000000) << 24;
    };
    std::vector<std::uint32_t> row(static_cast<std::size_t>(coarse.width()));
    std::vector<std::uint64_t> sums(row.size());
    const auto count = static_cast<std::uint64_t>(factor) * static_cast<std::uint64_t>(factor);
    // The rounded mean (sum + count / 2) / count of a channel, as sum · ⌈2³² / count⌉ / 2³², which is exact for sums
    // below 2³² / count: the product exceeds the quotient by less than sum / 2³², less than 1 / count.
    const std::uint64_t reciprocal = ((std::uint64_t{1} << 32) + count - 1) / count;
    for (int y = 0; y < coarse.height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int fineY = y * factor; fineY < (y + 1) * factor; ++fineY) {
            const std::uint32_t* source = pixels + static_cast<std::size_t>(fineY) * fineWidth;
            for (std::uint64_t& sum : sums) {
                int i = 0;
#if defined(__SSE2__)
                // Two pixels at a time, their channels in 16 bits each; the halves hold the sums of two pixels' worth
                // each, and add as words as their channels do, as no channel's sum carries.
                __m128i pairs = _mm_setzero_si128();
                for (; i + 2 <= factor; i += 2)
                    pairs = _mm_add_epi16(
                        pairs, _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + i)),
                                                 _mm_setzero_si128()));
                sum += static_cast<std::uint64_t>(_mm_cvtsi128_si64(pairs)) +
                       static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(pairs, pairs)));
#endif
                for (; i < factor; ++i)
                    sum += spread(source[i]);
                source += factor;
            }
        }
        for (std::size_t x = 0; x < row.size(); ++x) {
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const std::uint64_t sum = sums[x] >> (16 * channel) & 0xFFFF;
                pixel |= static_cast<std::uint32_t>((sum + count / 2) * reciprocal >> 32) << (8 * channel);
            }
            row[x] = pixel;
        }
        coarse.setRow(y, row.data());
    }
    return result;
}

/// The ink of the strokes on a transparent square of `side` pixels, inked `fineness` times finer and averaged.
std::unique_ptr<platform::BitmapContext> inkedAt(std::span<const DrawableStroke> strokes, double scale,
                                                 platform::Point origin, int side, int fineness) {
    platform::BitmapContext fine(side * fineness, side * fineness, platform::BitmapContext::UnclearedPixels{});
    // Thumbnails are drawn side by side on the workers already; two bands only keep the work in bands of a few dozen
    // rows, whose coverage stays small.
    rasterizeStrokes(strokes, scale * fineness, origin * fineness, fine, platform::CancellationToken::never(),
                     {.bandCount = 2});
    return averaged(fine, fineness);
}

/// The widened hairlines' coverage of each pixel, with the direction across the lines there.
class HairlineField {
public:
    explicit HairlineField(const platform::BitmapContext& widened)
        : columns_(widened.width()), rows_(widened.height()), stride_(columns_ + 2 * kPadding),
          padded_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(rows_ + 2 * kPadding)),
          coverage_(padded_.data() + kPadding * stride_ + kPadding), across_(count()) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(widened.pixels());
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x)
                coverage_[y * stride_ + x] = static_cast<float>((pixels[index(x, y)] >> 24) / 255.0);
        // The structure tensor of the coverage's gradients, summed over the `kTensorReach` pixels around: its leading
        // eigenvector lies across the lines, whichever side of a line a gradient is on. Summed along the rows, then
        // down the columns.
        // Rows with no ink within a row of them have gradients of 0 alone, and products and sums of them of 0, as
        // they are made.
        std::vector<bool> nearInk(static_cast<std::size_t>(rows_));
        for (int y = 0; y < rows_; ++y)
            if (std::any_of(coverage_ + y * stride_, coverage_ + y * stride_ + columns_, [](float c) { return c > 0; }))
                for (int near = std::max(y - 1, 0); near <= std::min(y + 1, rows_ - 1); ++near)
                    nearInk[static_cast<std::size_t>(near)] = true;
        // Only the rows near ink are written and read.
        const auto products = std::make_unique_for_overwrite<std::array<double, 3>[]>(count());
        for (int y = 0; y < rows_; ++y) {
            if (!nearInk[static_cast<std::size_t>(y)])
                continue;
            const float* above = coverage_ + (y - 1) * stride_;
            const float* row = above + stride_;
            const float* below = row + stride_;
            for (int x = 0; x < columns_; ++x) {
                const double gx =
                    (above[x + 1] + 2 * row[x + 1] + below[x + 1]) - (above[x - 1] + 2 * row[x - 1] + below[x - 1]);
                const double gy =
                    (below[x - 1] + 2 * below[x] + below[x + 1]) - (above[x - 1] + 2 * above[x] + above[x + 1]);
                std::array<double, 3>& product = products[index(x, y)];
                product = {gx * gx, gx * gy, gy * gy};
            }
        }
        const auto rowSums = std::make_unique_for_overwrite<std::array<double, 3>[]>(count());
        for (int y = 0; y < rows_; ++y) {
            std::array<double, 3>* sums = rowSums.get() + index(0, y);
            if (!nearInk[static_cast<std::size_t>(y)]) {
                std::fill(sums, sums + columns_, std::array<double, 3>{});
                continue;
            }
            const std::array<double, 3>* row = products.get() + index(0, y);
            for (int x = 0; x < columns_; ++x) {
                std::array<double, 3> sum{};
                for (int aroundX = std::max(x - kTensorReach, 0); aroundX <= std::min(x + kTensorReach, columns_ - 1);
                     ++aroundX)
                    for (std::size_t k = 0; k < 3; ++k)
                        sum[k] += row[aroundX][k];
                sums[x] = sum;
            }
        }
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x) {
                // Wanted only where some line lies.
                if (!(coverage_[y * stride_ + x] > 0))
                    continue;
                std::array<double, 3> sum{};
                for (int aroundY = std::max(y - kTensorReach, 0); aroundY <= std::min(y + kTensorReach, rows_ - 1);
                     ++aroundY) {
                    const std::array<double, 3>& part = rowSums[index(x, aroundY)];
                    for (std::size_t k = 0; k < 3; ++k)
                        sum[k] += part[k];
                }
                // The half angle of (a - c, 2 b), without the trigonometry.
                const double twiceCos = sum[0] - sum[2];
                const double twiceSin = 2 * sum[1];
                const double length = std::hypot(twiceCos, twiceSin);
                const double cosine = length > 0 ? twiceCos / length : 1;
                across_.data()[index(x, y)] = {std::sqrt((1 + cosine) / 2),
                                               std::copysign(std::sqrt((1 - cosine) / 2), twiceSin)};
            }
    }

    [[nodiscard]] int columns() const noexcept { return columns_; }
    [[nodiscard]] int rows() const noexcept { return rows_; }
    [[nodiscard]] std::size_t index(int x, int y) const noexcept {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
    }
    /// The coverage of a pixel of the picture or of the blank border of `kPadding` pixels around it.
    [[nodiscard]] double at(int x, int y) const noexcept { return coverage_[y * stride_ + x]; }

    /// The spacing of the lines at a pixel that one covers at least `kLineCoverage` of, in pixels: infinite for a lone
    /// line, 0 where lines lie closer than about two pixels.
    [[nodiscard]] double spacing(int x, int y) const {
        const platform::Point across = across_.data()[index(x, y)];
        std::array<double, 2> nearest{kInfinity, kInfinity};
        // |nearest[1]|, as far as the steps need to go.
        double reach = kInfinity;
        const auto found = [&nearest, &reach](double at) {
            if (std::abs(at) < std::abs(nearest[1])) {
                nearest[1] = at;
                if (std::abs(nearest[1]) < std::abs(nearest[0]))
                    std::swap(nearest[0], nearest[1]);
            }
            reach = std::abs(nearest[1]);
        };
        const auto right = static_cast<double>(columns_);
        const auto bottom = static_cast<double>(rows_);
        // On each side, the sum of the ink of the line and those alongside it, to each step across.
        // Only the steps taken are read.
        std::array<std::array<double, kSpacingSteps + 1>, 2> inked;
        inked[0][0] = inked[1][0] = 0;
        std::array<int, 2> stepsTaken{};
        // A walk from the pixel's centre across the lines to one side, in the line's own ink first; a line beside it
        // counts when it runs alongside.
        struct Walk {
            double side;
            platform::Point step;
            platform::Point point;
            bool inLine = true;
            bool counts = true;
            bool ownLine = true;
            bool isOver = false;
            double sum = 0;
        };
        std::array<Walk, 2> walks{Walk{1, across * kSpacingStep, {x + 0.5, y + 0.5}},
                                  Walk{-1, across * -kSpacingStep, {x + 0.5, y + 0.5}}};
        // Both sides step together, the first side first. Each side's samples, sums and lines found follow from its
        // own steps alone, and a side stops once its distance passes the reach, which only shrinks: a line found
        // further would be no nearer than the two already found. So each side finds the lines and sums the ink that
        // it would find walked alone, the first side to its end before the other, only it may stop sooner, where the
        // other side's lines are near. A side's own line is told too wide within its first 5 steps, before lines of
        // the other side can bring the reach below 2.5 pixels.
        // Multiples of a half, exact.
        double distance = 0;
        for (int taken = 0; taken < kSpacingSteps && !(walks[0].isOver && walks[1].isOver); ++taken) {
            distance += kSpacingStep;
            for (const std::size_t sideIndex : {0U, 1U}) {
                Walk& walk = walks[sideIndex];
                if (walk.isOver)
                    continue;
                if (reach < distance) {
                    walk.isOver = true;
                    continue;
                }
                walk.point = walk.point + walk.step;
                const platform::Point point = walk.point;
                if (point.x < 0 || point.y < 0 || point.x > right || point.y > bottom) {
                    walk.isOver = true;
                    continue;
                }
                const double covered = sampled(point);
                walk.sum = walk.sum + (walk.inLine && !walk.counts ? 0 : covered);
                inked[sideIndex][static_cast<std::size_t>(taken + 1)] = walk.sum;
                stepsTaken[sideIndex] = taken + 1;
                if (walk.inLine) {
                    if (covered < kGapCoverage) {
                        walk.inLine = false;
                        walk.ownLine = false;
                    } else if (walk.ownLine && distance > kOwnLineReach) {
                        return 0;
                    }
                    continue;
                }
                if (covered < kLineCoverage)
                    continue;
                walk.inLine = true;
                const platform::Point beside = across_.data()[index(std::min(static_cast<int>(point.x), columns_ - 1),
                                                                    std::min(static_cast<int>(point.y), rows_ - 1))];
                walk.counts = std::abs(across.x * beside.y - across.y * beside.x) <= kParallelSine;
                // A line's edge is found half a pixel before its middle.
                if (walk.counts)
                    found(walk.side * (distance + 0.5));
            }
        }
        if (!std::isfinite(nearest[1])) {
            if (!(std::abs(nearest[0]) <= kPairSpacing))
                return kInfinity;
            nearest[1] = 0;
        }
        // Across the lines, the widened ink, which is a pixel for each line: the pixels for each line.
        const double ahead = std::max({0.0, nearest[0], nearest[1]});
        const double behind = -std::min({0.0, nearest[0], nearest[1]});
        const auto inkTo = [&](std::size_t sideIndex, double distance) {
            const int steps = std::min(static_cast<int>(std::lround(distance / kSpacingStep)), stepsTaken[sideIndex]);
            return inked[sideIndex][static_cast<std::size_t>(steps)];
        };
        const double ink = (at(x, y) + inkTo(0, ahead) + inkTo(1, behind)) * kSpacingStep;
        return (ahead + behind) / std::max(ink, 1.0);
    }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    [[nodiscard]] std::size_t count() const noexcept {
        return static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    }
    /// Bilinear, between the pixels' centres, at a point of the picture: its coordinates are not negative, so the
    /// floor of each less half a pixel is its truncation, less one below 0.
    [[nodiscard]] double sampled(platform::Point point) const noexcept {
#if defined(__SSE2__)
        // The same arithmetic on both coordinates at once, then on both rows of pixels.
        const __m128d zero = _mm_setzero_pd();
        const __m128d one = _mm_set1_pd(1);
        const __m128d f = _mm_sub_pd(_mm_set_pd(point.y, point.x), _mm_set1_pd(0.5));
        const __m128i below = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmplt_pd(f, zero)), _MM_SHUFFLE(3, 3, 2, 0));
        const __m128i cell = _mm_add_epi32(_mm_cvttpd_epi32(f), below);
        const __m128d within = _mm_sub_pd(f, _mm_cvtepi32_pd(cell));
        const __m128d outside = _mm_sub_pd(one, within);
        const float* top =
            coverage_ + _mm_cvtsi128_si32(_mm_shuffle_epi32(cell, 1)) * stride_ + _mm_cvtsi128_si32(cell);
        const __m128d upper = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top))));
        const __m128d lower =
            _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride_))));
        const __m128d across = _mm_add_pd(_mm_mul_pd(_mm_unpacklo_pd(upper, lower), _mm_unpacklo_pd(outside, outside)),
                                          _mm_mul_pd(_mm_unpackhi_pd(upper, lower), _mm_unpacklo_pd(within, within)));
        const __m128d weighed = _mm_mul_pd(across, _mm_unpackhi_pd(outside, within));
        return _mm_cvtsd_f64(_mm_add_sd(weighed, _mm_unpackhi_pd(weighed, weighed)));
#else
        const double fx = point.x - 0.5;
        const double fy = point.y - 0.5;
        const int x = static_cast<int>(fx) - static_cast<int>(fx < 0);
        const int y = static_cast<int>(fy) - static_cast<int>(fy < 0);
        const double u = fx - x;
        const double v = fy - y;
        return (at(x, y) * (1 - u) + at(x + 1, y) * u) * (1 - v) + (at(x, y + 1) * (1 - u) + at(x + 1, y + 1) * u) * v;
#endif
    }

    /// Enough for the gradients and for sampling between pixels up to the picture's edge.
    static constexpr int kPadding = 2;

    int columns_;
    int rows_;
    int stride_;
    std::vector<float> padded_;
    float* coverage_;  ///< The first pixel of the picture in `padded_`.
    std::vector<platform::Point> across_;
};

/// Darkens the true ink where hairlines, inked a pixel wide in `widened`, lie: a lone line to `kHairlineInk` of its
/// widened coverage, so that it stays a clear, unbroken line, lines side by side by no more than `kFieldTone` for each
/// pixel between them, so that where they form a field it keeps its tone and gains no pattern of its own.
void showLoneHairlines(platform::BitmapContext& ink, const platform::BitmapContext& widened) {
    const HairlineField field(widened);
    const int columns = field.columns();
    const int rows = field.rows();
    // None, below 0, where no line is measured.
    std::vector<double> spacings(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (field.at(x, y) >= kLineCoverage)
                spacings.data()[field.index(x, y)] = field.spacing(x, y);
    // The narrowest around each line pixel, then the widest of those: an opening, which keeps what is wider than a
    // spot and the spacing of lone lines along their length. Each along the rows, then down the columns.
    const auto around = [&](const std::vector<double>& from, const auto& pick, double none) {
        // Along each row, with `none` for the pixels measured none and those beyond the ends, which picking passes
        // by: the picks, of a least or a greatest of values that are never not-a-number or -0, take them in any order.
        constexpr int kHalfSpot = kSpacingSpot / 2;
        // Every pixel is picked.
        const auto along = std::make_unique_for_overwrite<double[]>(from.size());
        std::vector<double> picks(static_cast<std::size_t>(columns + 2 * kHalfSpot), none);
        for (int y = 0; y < rows; ++y) {
            const double* row = from.data() + field.index(0, y);
            for (int x = 0; x < columns; ++x)
                picks[static_cast<std::size_t>(x + kHalfSpot)] = row[x] >= 0 ? row[x] : none;
            double* picked = along.get() + field.index(0, y);
            for (int x = 0; x < columns; ++x) {
                const double* spot = picks.data() + x;
                double chosen = spot[0];
                for (int i = 1; i < kSpacingSpot; ++i)
                    chosen = pick(chosen, spot[i]);
                picked[x] = chosen;
            }
        }
        std::vector<double> result = from;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                if (from.data()[field.index(x, y)] < 0)
                    continue;
                double picked = none;
                for (int aroundY = std::max(y - kSpacingSpot / 2, 0);
                     aroundY <= std::min(y + kSpacingSpot / 2, rows - 1); ++aroundY)
                    picked = pick(picked, along[field.index(x, aroundY)]);
                result.data()[field.index(x, y)] = picked;
            }
        return result;
    };
    const auto narrower = [](double a, double b) { return std::min(a, b); };
    const auto wider = [](double a, double b) { return std::max(a, b); };
    spacings = around(around(spacings, narrower, std::numeric_limits<double>::infinity()), wider, -1.0);
    const auto* lines = reinterpret_cast<const std::uint32_t*>(widened.pixels());
    for (int y = 0; y < rows; ++y) {
        std::uint32_t* row = ink.rowPixels(y);
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t line = lines[field.index(x, y)];
            const double coverage = (line >> 24) / 255.0;
            if (!(coverage > 0))
                continue;
            const std::uint32_t pixel = row[x];
            const double alpha = (pixel >> 24) / 255.0;
            // Ink that a hairline could darken no further, whatever its spacing: what is wanted below is at most this.
            if (kHairlineInk * coverage <= alpha)
                continue;
            // Pixels that a line covers less take the widest spacing of the line beside them, so that those whose
            // corner a lone line cuts stay dark.
            double widest = 0;
            for (int aroundY = std::max(y - 1, 0); aroundY <= std::min(y + 1, rows - 1); ++aroundY)
                for (int aroundX = std::max(x - 1, 0); aroundX <= std::min(x + 1, columns - 1); ++aroundX)
                    widest = std::max(widest, spacings.data()[field.index(aroundX, aroundY)]);
            const double allowance = kFieldTone * widest * std::max(1.0, widest / kFieldSpacing);
            const double wanted = std::min(kHairlineInk, alpha / coverage + allowance) * coverage;
            if (!(wanted > alpha))
                continue;
            // Topped up with the hairline's own colour.
            const double added = (wanted - alpha) / coverage;
            std::uint32_t result = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const double value = (pixel >> (8 * channel) & 0xFF) + added * (line >> (8 * channel) & 0xFF);
                result |= static_cast<std::uint32_t>(std::min(std::lround(value), 255L)) << (8 * channel);
            }
            row[x] = result;
        }
    }
    ink.didWritePixels();
}

bool isDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           (text.size() == 1 || text.front() != '0');
}

void appendCoordinate(std::string& out, double value) {
    const double rounded = std::round(value * 100) / 100;
    char buffer[48];
    if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e15) {
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(rounded));
        out.append(buffer, end);
        return;
    }
    // "%g" without the C library's locale: six significant digits, shortest of fixed and scientific.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general, 6);
    out.append(buffer, end);
}

}  // namespace

std::string ThumbnailFile::presetDigest(const PatternConfig& config) {
    std::string coding;
    try {
        coding = PatternConfigCodingRegistry::stableJSONData(config);
    } catch (const std::exception&) {
        coding.clear();
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(coding.data()), coding.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, "")).substr(0, kDigestLength);
}

std::string ThumbnailFile::fileName(PatternKind kind, std::int64_t presetIndex, std::string_view digest) {
    return fmt::format("{}_{}_{}_{}.svg", platform::caseName(kind), presetIndex, kFormatVersion, digest);
}

bool ThumbnailFile::isThumbnailName(std::string_view name) {
    constexpr std::string_view extension = ".svg";
    if (!name.ends_with(extension))
        return false;
    name.remove_suffix(extension.size());
    // From the end: digest, version, index; the kind's name is what remains and must be a kind.
    const auto digestStart = name.rfind('_');
    if (digestStart == std::string_view::npos)
        return false;
    const std::string_view digest = name.substr(digestStart + 1);
    if (digest.size() != kDigestLength || digest.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return false;
    name = name.substr(0, digestStart);
    const auto versionStart = name.rfind("_v");
    if (versionStart == std::string_view::npos || !isDecimal(name.substr(versionStart + 2)))
        return false;
    name = name.substr(0, versionStart);
    const auto indexStart = name.rfind('_');
    if (indexStart == std::string_view::npos || !isDecimal(name.substr(indexStart + 1)))
        return false;
    return platform::caseNamed<PatternKind>(name.substr(0, indexStart)).has_value();
}

std::vector<Polyline> ThumbnailFile::drawing(const PatternConfig& config) {
    const double sidePoints = kPageMM * kPointsPerMM;
    const double insetPoints = kMarginMM * kPointsPerMM;
    const platform::Rect frame{insetPoints, insetPoints, sidePoints - 2 * insetPoints, sidePoints - 2 * insetPoints};
    const platform::Path path = config.makeEngine()->generatePath(frame, platform::CancellationToken::never());
    // Tolerance 0.1 pt; the flattening already gives millimetres.
    const std::vector<Polyline> flat = flattenPath(path, 0.1 / kPointsPerMM);
    return clipPolylines(flat, {kMarginMM, kMarginMM, kPageMM - 2 * kMarginMM, kPageMM - 2 * kMarginMM});
}

std::string ThumbnailFile::svgPathData(std::span<const Polyline> polylines) {
    std::size_t pointCount = 0;
    for (const Polyline& polyline : polylines)
        pointCount += polyline.size();
    std::string out;
    out.reserve(14 * pointCount + 16);
    for (const Polyline& polyline : polylines) {
        if (polyline.size() < 2)
            continue;
        for (std::size_t i = 0; i < polyline.size(); ++i) {
            out += i == 0 ? "M" : i == 1 ? "L" : " ";
            appendCoordinate(out, polyline[i].x);
            out += ' ';
            appendCoordinate(out, polyline[i].y);
        }
    }
    return out;
}

std::string ThumbnailFile::svgDocument(std::span<const Polyline> polylines) {
    const std::string side = fmt::format("{:.1f}", kPageMM);
    std::string out;
    out.reserve(2048);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}mm\" height=\"{0}mm\" viewBox=\"0 0 {0} "
                       "{0}\">\n",
                       side);
    out += fmt::format("<rect width=\"{0}\" height=\"{0}\" fill=\"#FFFFFF\"/>\n", side);
    out += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"#000000\" stroke-width=\"{:.2f}\" "
                       "stroke-linecap=\"butt\" stroke-linejoin=\"round\"/>\n",
                       svgPathData(polylines), 0.5);
    out += "</svg>\n";
    return out;
}

void ThumbnailFile::render(const PatternConfig& config, const std::filesystem::path& file) {
    platform::writeFileAtomically(file, svgDocument(drawing(config)));
}

std::unique_ptr<platform::BitmapContext> ThumbnailFile::picture(const std::filesystem::path& file, int side) {
    std::string data;
    try {
        data = platform::readFile(file, svg::kMaxFileBytes);
    } catch (const std::exception&) {
        return nullptr;
    }
    return pictureOfData(data, side);
}

std::unique_ptr<platform::BitmapContext> ThumbnailFile::pictureOfData(std::string_view svg, int side) {
    SVGDrawing drawing;
    try {
        drawing = SVGAsset::parseStrokes(svg);
    } catch (const SVGParseError& error) {
        // A preset that draws nothing still has its white page.
        if (error.kind() != SVGParseError::Kind::noStrokableContent)
            return nullptr;
    }
    side = std::max(side, 1);
    auto image = std::make_unique<platform::BitmapContext>(side, side);
    image->fill({0, 0, static_cast<double>(side), static_cast<double>(side)}, platform::Color::white());

    const double pageSide = std::max(drawing.widthMM, drawing.heightMM);
    const double scale = pageSide > 0 ? side / pageSide : side / kPageMM;
    // A smaller page sits in the middle of the square.
    const platform::Point origin =
        pageSide > 0 ? platform::Point{(drawing.widthMM * scale - side) / 2, (drawing.heightMM * scale - side) / 2}
                     : platform::Point{};
    std::vector<DrawableStroke> strokes;
    std::vector<DrawableStroke> widened;
    strokes.reserve(drawing.strokes.size());
    // In pixels; a line of no width draws nothing.
    double narrowest = std::numeric_limits<double>::infinity();
    for (ParsedStroke& stroke : drawing.strokes) {
        const SharedPath path = sharePath(std::move(stroke.path));
        strokes.push_back(
            {path,
             {.width = stroke.widthMM, .color = stroke.color, .cap = stroke.lineCap, .dash = stroke.dashPatternMM}});
        if (stroke.widthMM > 0)
            narrowest = std::min(narrowest, stroke.widthMM * scale);
        if (stroke.widthMM > 0 && stroke.widthMM * scale < 1) {
            // A hairline's ends are too small to show their shape, and round ones are inked much faster.
            widened.push_back({path,
                               {.width = 1 / scale,
                                .color = stroke.color,
                                .cap = platform::LineCap::round,
                                .dash = std::move(stroke.dashPatternMM)}});
        }
    }
    const auto trueInk = inkedAt(strokes, scale, origin, side, thumbnailFineness(narrowest, side));
    if (!widened.empty())
        showLoneHairlines(
            *trueInk, *inkedAt(widened, scale, origin, side, std::clamp(kMostFineSide / side, 1, kWidenedFineness)));
    image->drawImage(*trueInk, {0, 0, static_cast<double>(side), static_cast<double>(side)});
    return image;
}

}  // namespace penloom
