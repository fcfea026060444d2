#include "Penloom/geometry/StrokeRasterizer.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/BoundsBuilder.h"
#include "platform/system/Processors.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <span>
#include <type_traits>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace penloom {
using namespace platform;
namespace {

/// Stroking takes far more than linear time in the size of a tangled path and cannot be interrupted, so paths go to
/// the bitmap in runs of this many points.
constexpr std::size_t kRunLength = 256;
/// Points closer than this many pixels to the one before add nothing to the picture.
constexpr double kSmallestStep = 0.5;
constexpr int kMaxCurveSteps = 1024;
/// Solid lines up to this many pixels wide are inked by `ThinBand`, several times faster than by stroking.
constexpr double kThinWidth = 8;
/// Thin lines are inked in bands of about this many rows, or fewer when more bands are asked for.
constexpr int kThinBandRows = 48;
/// How far, in pixels, a thin line's segments may pass from the points that they join, as curves are flattened.
constexpr double kChordTolerance = 0.05;

StrokeStyle inPixels(StrokeStyle style, double scale) {
    style.width *= scale;
    for (double& dashLength : style.dash)
        dashLength *= scale;
    // A pattern finer than a pixel would be cut into countless dashes that nobody can see.
    if (std::ranges::all_of(style.dash, [](double dashLength) { return dashLength < kSmallestStep; }))
        style.dash.clear();
    return style;
}

/// Follows one path, in pixels, and hands its segments to `Ink`: `segment(from, to, startsSubpath)` for each one,
/// `endSubpath()` after the last one of a subpath, and `closesWithCorner()` to tell whether a closed subpath goes over
/// its first segment again, which turns its two ends into a corner. Steps shorter than `kSmallestStep` are merged.
template <class Ink>
class SegmentFollower {
public:
    explicit SegmentFollower(Ink& ink) : ink_(ink) {}

    void moveTo(Point point) {
        finish();
        start_ = pen_ = point;
        hasSecond_ = false;
    }

    void lineTo(Point point) {
        const Point step = point - pen_;
        if (dot(step, step) < kSmallestStep * kSmallestStep) {
            skipped_ = point;
            hasSkipped_ = true;
        } else {
            advanceTo(point);
        }
    }

    void close() {
        advanceTo(start_);
        if (hasSecond_ && ink_.closesWithCorner())
            advanceTo(second_);
        moveTo(start_);
    }

    /// Draws what is left of the current subpath.
    void finish() {
        if (hasSkipped_)
            advanceTo(skipped_);
        ink_.endSubpath();
    }

private:
    void advanceTo(Point point) {
        hasSkipped_ = false;
        const bool startsSubpath = !hasSecond_;
        if (startsSubpath)
            second_ = point;
        hasSecond_ = true;
        ink_.segment(std::exchange(pen_, point), point, startsSubpath);
    }

    Ink& ink_;
    Point start_;
    Point pen_;
    Point second_;  ///< The end of the subpath's first segment, once there is one.
    bool hasSecond_ = false;
    Point skipped_;  ///< The last of the points too close to `pen_` to be drawn to, if any.
    bool hasSkipped_ = false;
};

/// Strokes the stretches of a path that can touch the bitmap.
class RunStroker {
public:
    RunStroker(BitmapContext& bitmap, StrokeStyle style)
        : bitmap_(bitmap), style_(std::move(style)),
          reach_(Rect{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())}.inset(
              -style_.width - 1, -style_.width - 1)) {}

    [[nodiscard]] bool closesWithCorner() const { return style_.dash.empty(); }

    void segment(Point from, Point to, bool /*startsSubpath*/) {
        const Segment segment{from, to};
        if (const auto inside = liesBeyondAnEdge(segment) ? std::nullopt : clipSegment(segment, reach_))
            append(*inside, segment);
        if (const double covered = style_.dash.empty() ? 0 : distance(from, to); std::isfinite(covered))
            travelled_ += covered;
    }

    void endSubpath() {
        strokeRun();
        run_.clear();
        travelled_ = 0;
    }

private:
    /// A quick test that spares most segments of a band's walk the clipping.
    [[nodiscard]] bool liesBeyondAnEdge(const Segment& segment) const {
        const auto [start, end] = segment;
        return (start.y < reach_.minY() && end.y < reach_.minY()) ||
               (start.y > reach_.maxY() && end.y > reach_.maxY()) ||
               (start.x < reach_.minX() && end.x < reach_.minX()) || (start.x > reach_.maxX() && end.x > reach_.maxX());
    }

    void append(const ClippedSegment& inside, const Segment& whole) {
        if (run_.empty() || run_.back() != inside.start) {
            strokeRun();
            run_.assign({inside.start});
            style_.dashPhase = travelled_ + distance(whole.start, inside.start);
        }
        run_.push_back(inside.end);
        if (run_.size() < kRunLength)
            return;
        // The next run repeats this segment, so that the corner after it is drawn.
        strokeRun();
        run_.assign({inside.start, inside.end});
        style_.dashPhase = travelled_;
    }

    void strokeRun() {
        if (run_.empty())
            return;
        path_.clear();
        path_.addLines(run_);
        bitmap_.stroke(path_, style_);
    }

    BitmapContext& bitmap_;
    StrokeStyle style_;
    const Rect reach_;      ///< Ink laid outside it cannot reach the bitmap.
    double travelled_ = 0;  ///< Along the subpath up to the last segment; kept for dashed lines only.
    Polyline run_;
    Path path_;
};

/// Pixels past the last of a band's coverage, and places past the end of a row's list of inked columns, that four
/// pixels at a time may write.
constexpr std::size_t kQuadSlack = 3;
constexpr int kInkedSlack = 4;

#if defined(__x86_64__)
/// For each set of four lanes, as the bits of a mask, the byte shuffle that moves their 32-bit words to the front in
/// order, and how many they are.
alignas(16) constexpr auto kFreshShuffles = [] {
    std::array<std::array<std::uint8_t, 16>, 16> shuffles{};
    for (unsigned mask = 0; mask < 16; ++mask) {
        unsigned to = 0;
        for (unsigned lane = 0; lane < 4; ++lane) {
            if ((mask >> lane & 1) == 0)
                continue;
            for (unsigned byte = 0; byte < 4; ++byte)
                shuffles[mask][4 * to + byte] = static_cast<std::uint8_t>(4 * lane + byte);
            ++to;
        }
        for (; to < 4; ++to)
            for (unsigned byte = 0; byte < 4; ++byte)
                shuffles[mask][4 * to + byte] = 0x80;
    }
    return shuffles;
}();
constexpr std::array<int, 16> kFreshCounts{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
#endif

/// Whether `ThinBand` can ink a style in pixels: solid, narrow, with round corners and round or flat ends.
bool isThin(const StrokeStyle& style) {
    return style.dash.empty() && style.join == LineJoin::round &&
           (style.cap == LineCap::round || style.cap == LineCap::butt) && style.width >= 0 && style.width <= kThinWidth;
}

/// What a band needs besides its pixels, kept by each thread from one band to the next: every coverage is zero and
/// every row's count of inked columns zero between bands, so nothing needs clearing.
struct ThinScratch {
    std::vector<float> coverage;
    /// A row's columns after each other, with room for `kInkedSlack` more than the row holds: the pixels visited are
    /// written at the end of their row's list, which counts only the new ones.
    std::vector<int> inkedColumns;
    std::vector<int> inkedCounts;
};

/// Inks a band of rows of a bitmap in place, with the coverage of the stroke being inked. A round line is the union
/// of the discs along it, so each pixel takes the largest coverage of any segment near it, which joins, round caps and
/// crossings of the same stroke need no further care. A flat-ended line is the union of its segments' rectangles and
/// of the round corners, each the wedge of a disc between the normals of the two segments meeting there; a flat cap
/// cuts the coverage across the line's end, and the side of a rectangle's end outside the corner is cut likewise,
/// which is where the line's outline follows it past a short segment. Finished
/// strokes are laid over the pixels in turn. Coordinates are those of the whole bitmap, so that a pixel comes out the
/// same whichever band inks it.
class ThinBand {
    struct SegmentInPixels;
    class PixelQuads;

public:
    /// `pixels` are the band's rows, `height` rows of `width` premultiplied ARGB32 pixels, transparent at first.
    /// `usesWideRegisters`: four pixels a register, which takes AVX.
    ThinBand(std::uint32_t* pixels, int top, int width, int height, std::optional<Rect> clip, ThinScratch& scratch,
             bool usesWideRegisters)
        : top_(top), width_(width), height_(height), clip_(clip), pixels_(pixels), scratch_(scratch),
          usesWideRegisters_(usesWideRegisters) {
        const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        // Four pixels at a time may reach three past the last.
        if (scratch_.coverage.size() < size + kQuadSlack)
            scratch_.coverage.resize(size + kQuadSlack);
        const std::size_t listSize = static_cast<std::size_t>(width + kInkedSlack) * static_cast<std::size_t>(height);
        if (scratch_.inkedColumns.size() < listSize)
            scratch_.inkedColumns.resize(listSize);
        if (scratch_.inkedCounts.size() < static_cast<std::size_t>(height))
            scratch_.inkedCounts.resize(static_cast<std::size_t>(height));
    }
    ThinBand(const ThinBand&) = delete;
    ThinBand& operator=(const ThinBand&) = delete;
    /// Leaves the scratch clear, also after a cancellation in the middle of a stroke.
    ~ThinBand() {
        for (int y = 0; y < height_; ++y) {
            int& count = scratch_.inkedCounts[static_cast<std::size_t>(y)];
            float* coverage = rowCoverage(y);
            for (const int x : std::span(rowInked(y), static_cast<std::size_t>(count)))
                coverage[x] = 0;
            count = 0;
        }
    }

    void begin(const StrokeStyle& style) {
        halfWidth_ = style.width / 2;
        reach_ = halfWidth_ + 0.5;
        color_ = style.color;
        hasFlatEnds_ = style.cap == LineCap::butt;
    }

    /// `startsSubpath` and `endsSubpath` tell where the segment's ends take the cap rather than a round corner;
    /// `before` and `after` point along the segments on the far side of each corner, which flat-ended lines need.
    void segment(Point a, Point b, bool startsSubpath, bool endsSubpath, Point before, Point after) {
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
            return;
        const double top = std::max(std::floor(std::min(a.y, b.y) - reach_ - 0.5), static_cast<double>(top_));
        const double bottom = std::min(std::ceil(std::max(a.y, b.y) + reach_ - 0.5), top_ + height_ - 1.0);
        if (top > bottom || std::max(a.x, b.x) + reach_ < 0 || std::min(a.x, b.x) - reach_ > width_)
            return;
        const Point along = b - a;
        const double lengthSquared = dot(along, along);
        // A flat-ended line of no length shows nothing, and within a line its neighbours draw the corner.
        if (hasFlatEnds_ && !(lengthSquared > 0))
            return;
        const SegmentInPixels segment{
            a, along, lengthSquared, hasFlatEnds_ && startsSubpath, hasFlatEnds_ && endsSubpath, before, after};
#if defined(__x86_64__)
        if (usesWideRegisters_) {
            inkRowsWide(segment, top, bottom);
            return;
        }
#endif
        inkRows(segment, segment, top, bottom);
    }

    /// Lays the stroke's ink over the pixels and clears its coverage.
    void end() {
#if defined(__x86_64__)
        if (usesWideRegisters_) {
            endWide();
            return;
        }
#endif
        layInk<false>();
    }

private:
#if defined(__x86_64__)
    [[gnu::target("avx")]] void endWide() {
        layInk<true>();
    }
#endif

    /// `end`, with the channels of each pixel in one register or one by one.
    template <bool wide>
    [[gnu::always_inline]] void layInk() {
        for (int y = 0; y < height_; ++y) {
            int& count = scratch_.inkedCounts[static_cast<std::size_t>(y)];
            if (count == 0)
                continue;
            const double rowShare = clip_ ? share(y + top_, clip_->minY(), clip_->maxY()) : 1;
            float* coverage = rowCoverage(y);
            std::uint32_t* pixels = pixels_ + std::ptrdiff_t{y} * width_;
            for (const int x : std::span(rowInked(y), static_cast<std::size_t>(count))) {
                const double covered = std::exchange(coverage[x], 0.0F);
                const double alpha = std::min(covered, 1.0) * color_.alpha * rowShare *
                                     (clip_ ? share(x, clip_->minX(), clip_->maxX()) : 1);
                if (!(alpha > 0))
                    continue;
#if defined(__x86_64__)
                if constexpr (wide) {
                    pixels[x] = overInOneRegister(pixels[x], alpha);
                    continue;
                }
#endif
                pixels[x] = over(pixels[x], alpha);
            }
            count = 0;
        }
    }

#if defined(__x86_64__)
    /// `inkRows` four pixels a register, with the bounds of four rows at a time in one: lane by lane the same
    /// operations on the same doubles.
    [[gnu::target("avx")]] void inkRowsWide(const SegmentInPixels& segment, double top, double bottom) {
        const PixelQuads pixels(*this, segment);
        if (segment.along.y == 0) {
            inkRows(pixels, segment, top, bottom);
            return;
        }
        const __m256d zero = _mm256_setzero_pd();
        const __m256d one = _mm256_set1_pd(1);
        const __m256d half = _mm256_set1_pd(0.5);
        const __m256d reach = _mm256_set1_pd(reach_);
        const __m256d startX = _mm256_set1_pd(segment.start.x);
        const __m256d startY = _mm256_set1_pd(segment.start.y);
        const __m256d alongX = _mm256_set1_pd(segment.along.x);
        const __m256d inverseRise = _mm256_set1_pd(1 / segment.along.y);
        const __m256d lastColumn = _mm256_set1_pd(width_ - 1.0);
        const int last = static_cast<int>(bottom);
        const __m256d lastRow = _mm256_set1_pd(last);
        for (int y = static_cast<int>(top); y <= last; y += 4) {
            const __m128i rows = _mm_add_epi32(_mm_set1_epi32(y), _mm_setr_epi32(0, 1, 2, 3));
            const __m256d rowIndices = _mm256_cvtepi32_pd(rows);
            const __m256d centreY = _mm256_add_pd(rowIndices, half);
            const __m256d from = _mm256_mul_pd(_mm256_sub_pd(_mm256_sub_pd(centreY, reach), startY), inverseRise);
            const __m256d to = _mm256_mul_pd(_mm256_sub_pd(_mm256_add_pd(centreY, reach), startY), inverseRise);
            const __m256d swaps = _mm256_cmp_pd(from, to, _CMP_GT_OQ);
            // As std::max(from, 0.0) and std::min(to, 1.0) once swapped.
            const __m256d first = _mm256_max_pd(zero, _mm256_blendv_pd(from, to, swaps));
            const __m256d second = _mm256_min_pd(one, _mm256_blendv_pd(to, from, swaps));
            const __m256d x0 = _mm256_add_pd(startX, _mm256_mul_pd(first, alongX));
            const __m256d x1 = _mm256_add_pd(startX, _mm256_mul_pd(second, alongX));
            const __m256d left =
                _mm256_max_pd(zero, _mm256_round_pd(_mm256_sub_pd(_mm256_sub_pd(_mm256_min_pd(x1, x0), reach), half),
                                                    _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC));
            const __m256d right = _mm256_min_pd(
                lastColumn, _mm256_round_pd(_mm256_sub_pd(_mm256_add_pd(_mm256_max_pd(x1, x0), reach), half),
                                            _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
            const __m256d pastLast = _mm256_cmp_pd(rowIndices, lastRow, _CMP_GT_OQ);
            const __m256d skipped = _mm256_or_pd(pastLast, _mm256_or_pd(_mm256_cmp_pd(first, second, _CMP_GT_OQ),
                                                                        _mm256_cmp_pd(left, right, _CMP_GT_OQ)));
            const auto inked = static_cast<unsigned>(~_mm256_movemask_pd(skipped)) & 0xF;
            alignas(16) std::array<int, 4> lefts{};
            alignas(16) std::array<int, 4> rights{};
            _mm_store_si128(reinterpret_cast<__m128i*>(lefts.data()), _mm256_cvttpd_epi32(left));
            _mm_store_si128(reinterpret_cast<__m128i*>(rights.data()), _mm256_cvttpd_epi32(right));
            for (int lane = 0; lane < 4; ++lane) {
                if ((inked >> lane & 1) == 0)
                    continue;
                if (hasFlatEnds_)
                    inkRow<true>(pixels, y + lane - top_, lefts[lane], rights[lane]);
                else
                    inkRow<false>(pixels, y + lane - top_, lefts[lane], rights[lane]);
            }
        }
    }
#endif

    /// Inks the rows from `top` to `bottom` that the segment reaches, with the coverage that `pixels` work out.
    template <class Pixels>
    [[gnu::always_inline]] void inkRows(const Pixels& pixels, const SegmentInPixels& segment, double top,
                                        double bottom) {
        const Point a = segment.start;
        const Point along = segment.along;
        // A row's bounds need no exact quotient: the pixels at their ends are out of reach all the same.
        const double inverseRise = along.y != 0 ? 1 / along.y : 0;
        for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
            const double centreY = y + 0.5;
            // Only the part of the segment within the reach of the row's centres can ink it.
            double from = 0;
            double to = 1;
            if (along.y != 0) {
                from = (centreY - reach_ - a.y) * inverseRise;
                to = (centreY + reach_ - a.y) * inverseRise;
                if (from > to)
                    std::swap(from, to);
                from = std::max(from, 0.0);
                to = std::min(to, 1.0);
                if (from > to)
                    continue;
            } else if (std::abs(a.y - centreY) > reach_) {
                continue;
            }
            const double x0 = a.x + from * along.x;
            const double x1 = a.x + to * along.x;
            const double left = std::max(std::ceil(std::min(x0, x1) - reach_ - 0.5), 0.0);
            const double right = std::min(std::floor(std::max(x0, x1) + reach_ - 0.5), width_ - 1.0);
            if (left > right)
                continue;
            if (hasFlatEnds_)
                inkRow<true>(pixels, y - top_, static_cast<int>(left), static_cast<int>(right));
            else
                inkRow<false>(pixels, y - top_, static_cast<int>(left), static_cast<int>(right));
        }
    }

    /// A segment as its pixels need it, in the bitmap's pixels.
    struct SegmentInPixels {
        SegmentInPixels(Point start, Point along, double lengthSquared, bool flatStart, bool flatEnd, Point before,
                        Point after)
            : start(start), along(along), inverse(lengthSquared > 0 ? 1 / lengthSquared : 0),
              length(std::sqrt(lengthSquared)), direction(along * (length > 0 ? 1 / length : 0)), flatStart(flatStart),
              flatEnd(flatEnd), before(before), after(after) {}

        Point start, along;
        double inverse;  ///< Of the squared length, or zero.
        double length;
        Point direction;  ///< Of unit length, or zero.
        bool flatStart, flatEnd;
        Point before, after;
    };

    /// Gives the row's pixels from `left` to `right` the segment's coverage where it is more than theirs. Which of
    /// them the line covers, and how, is as good as random to the processor, so every pixel is worked out the same
    /// way, with no branches, and a row's new columns are counted rather than pushed.
    template <bool flatEnds, class Pixels>
    [[gnu::always_inline]] void inkRow(const Pixels& pixels, int row, int left, int right) {
        int& count = scratch_.inkedCounts[static_cast<std::size_t>(row)];
#if defined(__x86_64__)
        if constexpr (std::is_same_v<Pixels, PixelQuads>)
            count = inkQuads<flatEnds>(pixels, row, left, right, count);
        else
#endif
            count = inkOneByOne<flatEnds>(pixels, row, left, right, count);
    }

    /// `inkRow` a pixel at a time; tells the new count of the row's inked columns.
    template <bool flatEnds>
    int inkOneByOne(const SegmentInPixels& segment, int row, int left, int right, int count) {
        const double centreY = row + top_ + 0.5;
        float* coverage = rowCoverage(row);
        int* inked = rowInked(row);
        for (int x = left; x <= right; ++x) {
            const float share = pixelCoverage<flatEnds>(segment, Point{x + 0.5, centreY} - segment.start);
            inked[count] = x;
            count += static_cast<int>(coverage[x] == 0 && share > 0);
            coverage[x] = std::max(coverage[x], share);
        }
        return count;
    }

#if defined(__x86_64__)
    /// `inkRow` four pixels at a time; tells the new count of the row's inked columns. Most rows of a thin line are
    /// a few pixels long, so the last quad of a row is worked out whole, and its lanes past the row's end keep what
    /// they hold.
    template <bool flatEnds>
    [[gnu::target("avx")]] int inkQuads(const PixelQuads& pixels, int row, int left, int right, int count) {
        float* coverage = rowCoverage(row);
        int* inked = rowInked(row);
        const __m256d offsetY = _mm256_set1_pd(row + top_ + 0.5 - pixels.startY());
        const __m128i pastRight = _mm_set1_epi32(right + 1);
        for (int x = left; x <= right; x += 4) {
            const __m128i columns = _mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3));
            const __m128 inRow = _mm_castsi128_ps(_mm_cmpgt_epi32(pastRight, columns));
            const __m128 shares =
                _mm_and_ps(inRow, _mm256_cvtpd_ps(pixels.template coverage<flatEnds>(columns, offsetY)));
            const __m128 was = _mm_loadu_ps(coverage + x);
            const auto fresh = static_cast<unsigned>(_mm_movemask_ps(
                _mm_and_ps(_mm_cmpeq_ps(was, _mm_setzero_ps()), _mm_cmpgt_ps(shares, _mm_setzero_ps()))));
            // The new columns, in order, go to the end of the row's list at once.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(inked + count),
                             _mm_shuffle_epi8(columns, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                           kFreshShuffles[fresh].data()))));
            count += kFreshCounts[fresh];
            // As std::max(was, share), lane by lane.
            _mm_storeu_ps(coverage + x, _mm_max_ps(shares, was));
        }
        return count;
    }
#endif

    /// The coverage that the segment gives the pixel whose centre lies `offset` from its start.
    template <bool flatEnds>
    [[nodiscard]] float pixelCoverage(const SegmentInPixels& segment, Point offset) const {
        double lengthwise = 1;
        double distanceSquared = 0;
        if constexpr (flatEnds) {
            // Along the line from its start, and across it.
            const Point direction = segment.direction;
            const double across = offset.x * direction.y - offset.y * direction.x;
            const double ahead = dot(offset, direction);
            // Past an end, the corner lies only between this segment's normal and the neighbour's.
            const bool pastStart = ahead < 0;
            const bool pastEnd = ahead > segment.length;
            const bool cutStart = segment.flatStart || (pastStart && dot(offset, segment.before) < 0);
            const bool cutEnd = segment.flatEnd || (pastEnd && dot(offset - segment.along, segment.after) > 0);
            const double beyond = pastStart ? (cutStart ? 0 : ahead)
                                  : pastEnd ? (cutEnd ? 0 : ahead - segment.length)
                                            : 0;
            const double upTo = cutEnd ? std::min(ahead + 0.5, segment.length) : ahead + 0.5;
            const double downTo = cutStart ? std::max(ahead - 0.5, 0.0) : ahead - 0.5;
            lengthwise = cutStart || cutEnd ? std::clamp(upTo - downTo, 0.0, 1.0) : 1;
            distanceSquared = across * across + beyond * beyond;
        } else {
            const double t = std::clamp(dot(offset, segment.along) * segment.inverse, 0.0, 1.0);
            const Point away = offset - segment.along * t;
            distanceSquared = dot(away, away);
        }
        if (!(distanceSquared < reach_ * reach_) || !(lengthwise > 0))
            return 0;
        const double d = std::sqrt(distanceSquared);
        // The share of the pixel that the line covers across it, and along it at a flat end.
        return static_cast<float>((std::min(halfWidth_, d + 0.5) - std::max(-halfWidth_, d - 0.5)) * lengthwise);
    }

#if defined(__x86_64__)
    /// `pixelCoverage` of four neighbouring pixels of a row at once, with AVX: lane by lane the same operations on
    /// the same doubles. `_mm256_min_pd(b, a)` is `std::min(a, b)` and `_mm256_max_pd(b, a)` is `std::max(a, b)`, to
    /// the last bit.
    class PixelQuads {
    public:
        [[gnu::target("avx")]] PixelQuads(const ThinBand& band, const SegmentInPixels& segment)
            : startY_(segment.start.y), startX_(_mm256_set1_pd(segment.start.x)),
              alongX_(_mm256_set1_pd(segment.along.x)), alongY_(_mm256_set1_pd(segment.along.y)),
              directionX_(_mm256_set1_pd(segment.direction.x)), directionY_(_mm256_set1_pd(segment.direction.y)),
              beforeX_(_mm256_set1_pd(segment.before.x)), beforeY_(_mm256_set1_pd(segment.before.y)),
              afterX_(_mm256_set1_pd(segment.after.x)), afterY_(_mm256_set1_pd(segment.after.y)),
              length_(_mm256_set1_pd(segment.length)), inverse_(_mm256_set1_pd(segment.inverse)),
              flatStart_(mask(segment.flatStart)), flatEnd_(mask(segment.flatEnd)),
              halfWidth_(_mm256_set1_pd(band.halfWidth_)), reachSquared_(_mm256_set1_pd(band.reach_ * band.reach_)) {}

        [[nodiscard]] double startY() const { return startY_; }

        /// The pixels of four columns, lowest lane first, of the row whose centres lie `rowOffset` below the
        /// segment's start.
        template <bool flatEnds>
        [[nodiscard, gnu::always_inline, gnu::target("avx")]] __m256d coverage(__m128i columns,
                                                                               __m256d rowOffset) const {
            const __m256d zero = _mm256_setzero_pd();
            const __m256d half = _mm256_set1_pd(0.5);
            const __m256d one = _mm256_set1_pd(1);
            const __m256d offsetX = _mm256_sub_pd(_mm256_add_pd(_mm256_cvtepi32_pd(columns), half), startX_);
            __m256d lengthwise = one;
            __m256d distanceSquared;
            if constexpr (flatEnds) {
                const __m256d across =
                    _mm256_sub_pd(_mm256_mul_pd(offsetX, directionY_), _mm256_mul_pd(rowOffset, directionX_));
                const __m256d ahead =
                    _mm256_add_pd(_mm256_mul_pd(offsetX, directionX_), _mm256_mul_pd(rowOffset, directionY_));
                const __m256d pastStart = _mm256_cmp_pd(ahead, zero, _CMP_LT_OS);
                const __m256d pastEnd = _mm256_cmp_pd(ahead, length_, _CMP_GT_OS);
                const __m256d towardsBefore =
                    _mm256_add_pd(_mm256_mul_pd(offsetX, beforeX_), _mm256_mul_pd(rowOffset, beforeY_));
                const __m256d towardsAfter = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(offsetX, alongX_), afterX_),
                                                           _mm256_mul_pd(_mm256_sub_pd(rowOffset, alongY_), afterY_));
                const __m256d cutStart =
                    _mm256_or_pd(flatStart_, _mm256_and_pd(pastStart, _mm256_cmp_pd(towardsBefore, zero, _CMP_LT_OS)));
                const __m256d cutEnd =
                    _mm256_or_pd(flatEnd_, _mm256_and_pd(pastEnd, _mm256_cmp_pd(towardsAfter, zero, _CMP_GT_OS)));
                const __m256d beyondStart = _mm256_andnot_pd(cutStart, ahead);
                const __m256d beyondEnd = _mm256_andnot_pd(cutEnd, _mm256_sub_pd(ahead, length_));
                const __m256d beyond = _mm256_or_pd(_mm256_and_pd(pastStart, beyondStart),
                                                    _mm256_and_pd(_mm256_andnot_pd(pastStart, pastEnd), beyondEnd));
                const __m256d aheadUp = _mm256_add_pd(ahead, half);
                const __m256d aheadDown = _mm256_sub_pd(ahead, half);
                const __m256d upTo = select(cutEnd, _mm256_min_pd(length_, aheadUp), aheadUp);
                const __m256d downTo = select(cutStart, _mm256_max_pd(zero, aheadDown), aheadDown);
                const __m256d clamped = _mm256_min_pd(one, _mm256_max_pd(zero, _mm256_sub_pd(upTo, downTo)));
                lengthwise = select(_mm256_or_pd(cutStart, cutEnd), clamped, one);
                distanceSquared = _mm256_add_pd(_mm256_mul_pd(across, across), _mm256_mul_pd(beyond, beyond));
            } else {
                const __m256d along = _mm256_mul_pd(
                    _mm256_add_pd(_mm256_mul_pd(offsetX, alongX_), _mm256_mul_pd(rowOffset, alongY_)), inverse_);
                const __m256d t = _mm256_min_pd(one, _mm256_max_pd(zero, along));
                const __m256d awayX = _mm256_sub_pd(offsetX, _mm256_mul_pd(alongX_, t));
                const __m256d awayY = _mm256_sub_pd(rowOffset, _mm256_mul_pd(alongY_, t));
                distanceSquared = _mm256_add_pd(_mm256_mul_pd(awayX, awayX), _mm256_mul_pd(awayY, awayY));
            }
            const __m256d d = _mm256_sqrt_pd(distanceSquared);
            const __m256d across =
                _mm256_sub_pd(_mm256_min_pd(_mm256_add_pd(d, half), halfWidth_),
                              _mm256_max_pd(_mm256_sub_pd(d, half), _mm256_sub_pd(zero, halfWidth_)));
            const __m256d reached = _mm256_and_pd(_mm256_cmp_pd(distanceSquared, reachSquared_, _CMP_LT_OS),
                                                  _mm256_cmp_pd(lengthwise, zero, _CMP_GT_OS));
            return _mm256_and_pd(reached, _mm256_mul_pd(across, lengthwise));
        }

    private:
        [[gnu::target("avx")]] static __m256d mask(bool set) {
            return _mm256_castsi256_pd(_mm256_set1_epi32(set ? -1 : 0));
        }
        [[gnu::target("avx"), gnu::always_inline]] static __m256d select(__m256d mask, __m256d ifSet,
                                                                         __m256d otherwise) {
            return _mm256_or_pd(_mm256_and_pd(mask, ifSet), _mm256_andnot_pd(mask, otherwise));
        }

        double startY_;
        __m256d startX_, alongX_, alongY_, directionX_, directionY_, beforeX_, beforeY_, afterX_, afterY_;
        __m256d length_, inverse_, flatStart_, flatEnd_, halfWidth_, reachSquared_;
    };
#endif

    [[nodiscard]] float* rowCoverage(int row) {
        return scratch_.coverage.data() + std::ptrdiff_t{row} * width_;
    }
    [[nodiscard]] int* rowInked(int row) {
        return scratch_.inkedColumns.data() + std::ptrdiff_t{row} * (width_ + kInkedSlack);
    }

    /// How much of the pixel `index` lies between `from` and `to`.
    static double share(int index, double from, double to) {
        return std::clamp(std::min(index + 1.0, to) - std::max(static_cast<double>(index), from), 0.0, 1.0);
    }

    [[nodiscard]] std::uint32_t over(std::uint32_t pixel, double alpha) const {
        if (pixel == 0) {
            // The same as below, without the blank pixel's share.
            const auto ink = [&](int shift, double component) {
                return static_cast<std::uint32_t>(std::min(component * alpha * 255 + 0.5, 255.0)) << shift;
            };
            return ink(24, 1) | ink(16, color_.red) | ink(8, color_.green) | ink(0, color_.blue);
        }
        const double keep = 1 - alpha;
        const auto blend = [&](int shift, double ink) {
            const double value = ink * alpha * 255 + static_cast<double>(pixel >> shift & 0xFF) * keep;
            return static_cast<std::uint32_t>(std::min(value + 0.5, 255.0)) << shift;
        };
        return blend(24, 1) | blend(16, color_.red) | blend(8, color_.green) | blend(0, color_.blue);
    }

#if defined(__x86_64__)
    /// `over` with the four channels in one register, blue in the lowest lane as in the pixel's bytes: lane by lane
    /// the same operations on the same doubles.
    [[gnu::target("avx")]] [[nodiscard]] std::uint32_t overInOneRegister(std::uint32_t pixel, double alpha) const {
        const __m256d ink = _mm256_set_pd(1, color_.red, color_.green, color_.blue);
        __m256d value = _mm256_mul_pd(_mm256_mul_pd(ink, _mm256_set1_pd(alpha)), _mm256_set1_pd(255));
        if (pixel != 0) {
            const __m128i bytes = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(pixel)));
            value = _mm256_add_pd(value, _mm256_mul_pd(_mm256_cvtepi32_pd(bytes), _mm256_set1_pd(1 - alpha)));
        }
        // As std::min(value + 0.5, 255.0), then to whole numbers, which fit in a byte each.
        const __m128i whole =
            _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_add_pd(value, _mm256_set1_pd(0.5)), _mm256_set1_pd(255)));
        const __m128i words = _mm_packs_epi32(whole, whole);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
#endif

    int top_;  ///< The band's first row in the bitmap.
    int width_;
    int height_;
    std::optional<Rect> clip_;  ///< In the bitmap's pixels.
    std::uint32_t* pixels_;
    /// The stroke's coverage, and by row the columns to which it has given some.
    ThinScratch& scratch_;
    double halfWidth_ = 0;
    double reach_ = 0;  ///< Pixel centres farther than this from a segment get none of its ink.
    Color color_;
    bool hasFlatEnds_ = false;
    bool usesWideRegisters_;
};

/// A segment of a thin stroke in the bitmap's pixels, and where its ends take the cap rather than a round corner.
struct ThinSegment {
    Point start, end;
    std::uint32_t stroke;  ///< Its index among the strokes.
    bool startsSubpath;
    bool endsSubpath;
};

/// Gathers the segments of a path for `ThinBand`. Each segment waits for the next, which tells whether it ends the
/// subpath. Segments that follow one another nearly straight are joined into one, as long as each point passed over
/// stays within `kChordTolerance` of it: the chords of a gentle curve ink the same pixels, with far fewer segments
/// overlapping at their ends.
class ThinSegmentCollector {
public:
    ThinSegmentCollector(std::vector<ThinSegment>& segments, std::uint32_t stroke)
        : segments_(segments), stroke_(stroke) {}

    [[nodiscard]] static bool closesWithCorner() { return true; }

    void segment(Point from, Point to, bool startsSubpath) {
        if (isWaiting_ && !startsSubpath && waitingEnd_ == from && passed_.size() < kMostPassed && holdsPassed(to)) {
            passed_.push_back(from);
            waitingEnd_ = to;
            return;
        }
        keepWaiting(false);
        isWaiting_ = true;
        waitingStart_ = from;
        waitingEnd_ = to;
        waitingStartsSubpath_ = startsSubpath;
    }

    void endSubpath() { keepWaiting(true); }

private:
    /// At most this many points are passed over by one segment, which bounds the work of each test.
    static constexpr std::size_t kMostPassed = 16;

    /// Whether the waiting segment, ending at `end` instead, stays near the points it passes over and its own end.
    [[nodiscard]] bool holdsPassed(Point end) const {
        const Point start = waitingStart_;
        const auto isNear = [&](Point point) {
            return distanceToSegmentSquared(point, start, end) <= kChordTolerance * kChordTolerance;
        };
        return isNear(waitingEnd_) && std::ranges::all_of(passed_, isNear);
    }

    static double distanceToSegmentSquared(Point point, Point start, Point end) {
        const Point along = end - start;
        const double lengthSquared = dot(along, along);
        const double t = lengthSquared > 0 ? std::clamp(dot(point - start, along) / lengthSquared, 0.0, 1.0) : 0;
        const Point away = point - start - along * t;
        return dot(away, away);
    }

    // The segment is written field by field where it is kept: built apart and copied, its small fields would be
    // read back before the processor had them together.
    void keepWaiting(bool endsSubpath) {
        passed_.clear();
        if (!isWaiting_)
            return;
        ThinSegment& kept = segments_.emplace_back();
        kept.start = waitingStart_;
        kept.end = waitingEnd_;
        kept.stroke = stroke_;
        kept.startsSubpath = waitingStartsSubpath_;
        kept.endsSubpath = endsSubpath;
        isWaiting_ = false;
    }

    std::vector<ThinSegment>& segments_;
    std::uint32_t stroke_;
    /// The segment that waits for the next one, if any.
    bool isWaiting_ = false;
    Point waitingStart_;
    Point waitingEnd_;
    bool waitingStartsSubpath_ = false;
    std::vector<Point> passed_;  ///< The points within the waiting segment where it was joined.
};

/// Enough steps to keep the chords within about a tenth of a pixel of the curve.
int curveSteps(Point start, const PathElement& curve, double scale) {
    const double size = (distance(start, curve.points.front()) + polylineLength(curve.points)) * scale;
    return std::clamp(saturatingCast<int>(std::sqrt(size) * 1.5), 2, kMaxCurveSteps);
}

/// Traces the elements from `first` to `last`, which either starts the path or starts with a move.
template <class Ink>
void trace(Path::Iterator first, Path::Iterator last, double scale, Point origin, Ink& ink,
           const CancellationToken& cancellation) {
    SegmentFollower<Ink> stroker(ink);
    const auto pixel = [&](Point point) { return point * scale - origin; };
    Point start;
    Point current;
    for (; first != last; ++first) {
        const PathElement element = *first;
        if (cancellation.isCancelled())
            return;
        if (element.verb == PathVerb::close) {
            stroker.close();
            current = start;
            continue;
        }
        if (element.verb == PathVerb::move) {
            start = element.end();
            stroker.moveTo(pixel(start));
        } else {
            const int steps = element.verb == PathVerb::line ? 1 : curveSteps(current, element, scale);
            for (int step = 1; step < steps; ++step)
                stroker.lineTo(pixel(pointOnCurve(current, element, static_cast<double>(step) / steps)));
            stroker.lineTo(pixel(element.end()));
        }
        current = element.end();
    }
    stroker.finish();
}

/// `bounds` holds the points of each stroke, control points included, in page points.
void inkBand(std::span<const DrawableStroke> strokes, std::span<const Rect> bounds, double scale, Point origin,
             BitmapContext& bitmap, const CancellationToken& cancellation) {
    const Rect band{origin.x / scale, origin.y / scale, bitmap.width() / scale, bitmap.height() / scale};
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        if (cancellation.isCancelled())
            return;
        const DrawableStroke& stroke = strokes[index];
        // The same reach as the stroker's, which is generous enough for any cap and round corners.
        const double reach = stroke.style.width + 1 / scale;
        if (std::isfinite(reach) && bounds[index].isFinite() && !bounds[index].inset(-reach, -reach).intersects(band))
            continue;
        StrokeStyle style = inPixels(stroke.style, scale);
        const double opacity = std::exchange(style.color.alpha, 1);
        RunStroker stroker(bitmap, std::move(style));
        // Runs overlap, which translucent ink would show.
        if (opacity < 1)
            bitmap.beginGroup();
        trace(stroke.path->begin(), stroke.path->end(), scale, origin, stroker, cancellation);
        if (opacity < 1)
            bitmap.endGroup(opacity);
    }
}

using Share = std::vector<std::uint32_t>;

/// Elements of a stroke's path from a move on, traced apart from the others.
struct ThinPiece {
    std::uint32_t stroke;
    Path::Iterator first, last;
    std::size_t length;  ///< Elements.
    std::vector<ThinSegment> segments;
    /// For each band, the indices of the segments that can ink it.
    std::vector<Share> bands;
};

/// About this many elements go to each piece, so that pieces of a long path are traced side by side.
constexpr std::size_t kPieceLength = 4096;

/// Cuts a thin stroke's path into pieces at its moves. Where `near` is not null, the subpaths whose points all lie
/// outside it are left out: a zoomed view shows a small part of a large drawing, whose curves would cost far more to
/// flatten than the view to ink.
void addPieces(std::vector<ThinPiece>& pieces, std::uint32_t stroke, const Path& path, const Rect& near,
               std::size_t bandCount) {
    // The piece gathered so far runs from `first` to `subpath`, the start of the subpath being walked.
    Path::Iterator first = path.begin();
    std::size_t length = 0;
    Path::Iterator subpath = path.begin();
    std::size_t subpathLength = 0;
    BoundsBuilder subpathBounds;
    bool isFinite = true;
    const auto addPiece = [&](Path::Iterator last) {
        pieces.push_back({stroke, first, last, length, {}, std::vector<Share>(bandCount)});
        length = 0;
    };
    const auto endSubpath = [&](Path::Iterator end) {
        // Points that are not finite draw nothing; the segments around them are left as they are.
        if (near.isNull() || !isFinite || subpathBounds.rect().intersects(near)) {
            if (length == 0)
                first = subpath;
            length += subpathLength;
            if (length >= kPieceLength)
                addPiece(end);
        } else if (length > 0) {
            addPiece(subpath);
        }
    };
    for (Path::Iterator at = path.begin(); at != path.end(); ++at) {
        const PathElement element = *at;
        if (element.verb == PathVerb::move && subpathLength > 0) {
            endSubpath(at);
            subpath = at;
            subpathLength = 0;
            subpathBounds = {};
            isFinite = true;
        }
        ++subpathLength;
        if (near.isNull())
            continue;
        for (const Point point : element.points) {
            subpathBounds.add(point);
            isFinite = isFinite && point.isFinite();
        }
    }
    if (subpathLength > 0)
        endSubpath(path.end());
    if (length > 0)
        addPiece(path.end());
}

/// The thin strokes that can ink the bitmap in pieces, in order.
std::vector<ThinPiece> cutIntoPieces(std::span<const DrawableStroke> strokes, std::span<const Rect> bounds,
                                     double scale, Rect area, std::size_t bandCount) {
    std::vector<ThinPiece> pieces;
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        const DrawableStroke& stroke = strokes[index];
        const double reach = stroke.style.width + 1 / scale;
        const bool isBounded = std::isfinite(reach) && bounds[index].isFinite();
        if (isBounded && !bounds[index].inset(-reach, -reach).intersects(area))
            continue;
        const Rect near = area.inset(-reach, -reach);
        // Subpaths are looked at one by one only where the stroke reaches out of the view.
        addPieces(pieces, static_cast<std::uint32_t>(index), *stroke.path,
                  isBounded && !near.contains(bounds[index]) ? near : Rect::null(), bandCount);
    }
    return pieces;
}

/// Gathers the segments of a piece and files each under the bands whose rows it can reach, as `ThinBand::segment`
/// finds them.
void shareOut(ThinPiece& piece, const StrokeStyle& style, double scale, Point origin, int width, int height,
              int bandHeight, const CancellationToken& cancellation) {
    piece.segments.reserve(piece.length);
    ThinSegmentCollector collector(piece.segments, piece.stroke);
    trace(piece.first, piece.last, scale, origin, collector, cancellation);
    const double reach = style.width / 2 + 0.5;
    for (std::size_t at = 0; at < piece.segments.size(); ++at) {
        const auto& [a, b, stroke, startsSubpath, endsSubpath] = piece.segments[at];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
            continue;
        const double top = std::max(std::floor(std::min(a.y, b.y) - reach - 0.5), 0.0);
        const double bottom = std::min(std::ceil(std::max(a.y, b.y) + reach - 0.5), height - 1.0);
        if (top > bottom || std::max(a.x, b.x) + reach < 0 || std::min(a.x, b.x) - reach > width)
            continue;
        const auto lastBand = static_cast<std::size_t>(static_cast<int>(bottom) / bandHeight);
        for (auto band = static_cast<std::size_t>(static_cast<int>(top) / bandHeight); band <= lastBand; ++band)
            piece.bands[band].push_back(static_cast<std::uint32_t>(at));
    }
}

/// The step of the nearest segment of some length before (`direction` -1) or after (+1) the one at `at` in its
/// subpath, or none when there is none and the line's end takes the cap.
std::optional<Point> neighbourStep(std::span<const ThinSegment> segments, std::size_t at, int direction) {
    for (;;) {
        const ThinSegment& segment = segments[at];
        if (direction < 0 ? segment.startsSubpath : segment.endsSubpath)
            return std::nullopt;
        at = direction < 0 ? at - 1 : at + 1;
        const Point step = segments[at].end - segments[at].start;
        if (dot(step, step) > 0)
            return step;
    }
}

/// As `inkBand`, for strokes that are all thin, given the pieces with the segments that can ink the band.
void inkThinBand(std::span<const ThinPiece> pieces, std::size_t bandIndex, std::span<const StrokeStyle> styles,
                 ThinBand& band, const CancellationToken& cancellation) {
    constexpr std::size_t kNoStroke = std::numeric_limits<std::size_t>::max();
    std::size_t stroke = kNoStroke;
    bool flatEnds = false;
    for (const ThinPiece& piece : pieces) {
        if (cancellation.isCancelled())
            return;
        for (const std::uint32_t at : piece.bands[bandIndex]) {
            const ThinSegment& segment = piece.segments[at];
            if (segment.stroke != stroke) {
                if (stroke != kNoStroke)
                    band.end();
                stroke = segment.stroke;
                band.begin(styles[stroke]);
                flatEnds = styles[stroke].cap == LineCap::butt;
            }
            if (!flatEnds) {
                band.segment(segment.start, segment.end, segment.startsSubpath, segment.endsSubpath, {}, {});
                continue;
            }
            // Segments of no length draw nothing, so the cap goes on the last one of some length.
            const std::optional<Point> before = neighbourStep(piece.segments, at, -1);
            const std::optional<Point> after = neighbourStep(piece.segments, at, 1);
            band.segment(segment.start, segment.end, !before, !after, before.value_or(Point{}),
                         after.value_or(Point{}));
        }
    }
    if (stroke != kNoStroke)
        band.end();
}

}  // namespace

void rasterizeStrokes(std::span<const DrawableStroke> strokes, double scale, Point origin, BitmapContext& bitmap,
                      const CancellationToken& cancellation, const RasterOptions& options) {
    const std::size_t bandCount = std::clamp<std::size_t>(options.bandCount, 1, std::max(bitmap.height(), 1));
    const int bandHeight = bitmap.height() / static_cast<int>(bandCount) + 1;
    // Most strokes lie in a few bands only; these bounds let the others pass them over.
    std::vector<Rect> bounds;
    bounds.reserve(strokes.size());
    for (const DrawableStroke& stroke : strokes)
        bounds.push_back(stroke.path->controlPointBounds());
    std::vector<StrokeStyle> styles;
    styles.reserve(strokes.size());
    for (const DrawableStroke& stroke : strokes)
        styles.push_back(inPixels(stroke.style, scale));
    if (std::ranges::all_of(styles, isThin) && strokes.size() <= std::numeric_limits<std::uint32_t>::max()) {
        std::optional<Rect> clip;
        if (options.clip)
            clip = Rect{options.clip->x * scale - origin.x, options.clip->y * scale - origin.y,
                        options.clip->width * scale, options.clip->height * scale}
                       .standardized();
        const Rect area{origin.x / scale, origin.y / scale, bitmap.width() / scale, bitmap.height() / scale};
        // Thin lines are shared out once, so that more bands cost little: short ones keep a band's coverage in the
        // cache of its core and let the threads finish together. One band stays one, on the calling thread.
        const std::size_t thinBandCount =
            bandCount > 1 ? std::clamp<std::size_t>(static_cast<std::size_t>(bitmap.height() / kThinBandRows),
                                                    bandCount, static_cast<std::size_t>(bitmap.height()))
                          : 1;
        const int thinBandHeight = bitmap.height() / static_cast<int>(thinBandCount) + 1;
        std::vector<ThinPiece> pieces = cutIntoPieces(strokes, bounds, scale, area, thinBandCount);
        TaskPool::shared().forEachIndex(TaskPriority::userInitiated, pieces.size(), [&](std::size_t index) {
            if (!cancellation.isCancelled())
                shareOut(pieces[index], styles[pieces[index].stroke], scale, origin, bitmap.width(), bitmap.height(),
                         thinBandHeight, cancellation);
        });
        // The bands ink their own rows of the bitmap, which has no padding between rows.
        std::uint32_t* const pixels = bitmap.height() > 0 ? bitmap.rowPixels(0) : nullptr;
        TaskPool::shared().forEachIndex(TaskPriority::userInitiated, thinBandCount, [&](std::size_t index) {
            const int top = static_cast<int>(index) * thinBandHeight;
            if (top >= bitmap.height())
                return;
            const int height = std::min(thinBandHeight, bitmap.height() - top);
            std::uint32_t* const rows = pixels + std::ptrdiff_t{top} * bitmap.width();
            std::fill_n(rows, std::ptrdiff_t{height} * bitmap.width(), 0);
            if (cancellation.isCancelled())
                return;
            thread_local ThinScratch scratch;
            ThinBand band(rows, top, bitmap.width(), height, clip, scratch, options.usesWideRegisters && hasAvx());
            inkThinBand(pieces, index, styles, band, cancellation);
        });
        bitmap.didWritePixels();
        return;
    }
    std::mutex bitmapMutex;
    TaskPool::shared().forEachIndex(TaskPriority::userInitiated, bandCount, [&](std::size_t index) {
        const int top = static_cast<int>(index) * bandHeight;
        if (top >= bitmap.height())
            return;
        // A band is inked apart and copied in whole, so that its rows lose what they held also once cancelled.
        BitmapContext band(bitmap.width(), std::min(bandHeight, bitmap.height() - top));
        const Point bandOrigin = origin + Point{0, static_cast<double>(top)};
        if (const auto& clip = options.clip)
            band.clip({clip->x * scale - bandOrigin.x, clip->y * scale - bandOrigin.y, clip->width * scale,
                       clip->height * scale});
        if (!cancellation.isCancelled())
            inkBand(strokes, bounds, scale, bandOrigin, band, cancellation);

        const std::lock_guard lock(bitmapMutex);
        for (int row = 0; row < band.height(); ++row)
            bitmap.setRow(top + row, band.pixels() + sizeof(std::uint32_t) * row * band.width());
    });
}

}  // namespace penloom
