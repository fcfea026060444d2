#include "Penloom/geometry/StrokeRasterizer.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/BoundsBuilder.h"
#include "platform/system/Processors.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <array>
#include <bit>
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

/// Pixels past the last of a band's coverage that eight pixels at a time may write.
constexpr std::size_t kOctetSlack = 7;
/// A row's pixels are worked out from a column near the line, or from this one where the line comes from farther
/// left, which keeps their distances from it whole numbers that floats hold exactly.
constexpr double kFarthestReference = -65536;
/// Added to how far a pixel lies from an end that is not cut, so that the end cuts none of it.
constexpr float kNoEnd = std::numeric_limits<float>::infinity();
/// A segment whose pixels lie within fewer columns and rows than these is worked out from a corner of them, in
/// whole rows of eight pixels.
constexpr double kBoxColumns = 8;
constexpr double kBoxRows = 16;

/// Whether `ThinBand` can ink a style in pixels: solid, narrow, with round corners and round or flat ends.
bool isThin(const StrokeStyle& style) {
    return style.dash.empty() && style.join == LineJoin::round &&
           (style.cap == LineCap::round || style.cap == LineCap::butt) && style.width >= 0 && style.width <= kThinWidth;
}

/// The columns of a row from `left` to `right` that a stroke has inked so far; none while `left` > `right`.
struct InkedColumns {
    int left = std::numeric_limits<int>::max();
    int right = -1;
};

/// What a band needs besides its pixels, kept by each thread from one band to the next: every coverage is zero and
/// every row's inked columns none between bands, so nothing needs clearing.
struct ThinScratch {
    std::vector<float> coverage;
    std::vector<InkedColumns> inked;  ///< By row.
};

/// Inks a band of rows of a bitmap in place, with the coverage of the stroke being inked. A round line is the union
/// of the discs along it, so each pixel takes the largest coverage of any segment near it, which joins, round caps and
/// crossings of the same stroke need no further care. A flat-ended line is the union of its segments' rectangles and
/// of the round corners, each the wedge of a disc between the normals of the two segments meeting there; a flat cap
/// cuts the coverage across the line's end, and the side of a rectangle's end outside the corner is cut likewise,
/// which is where the line's outline follows it past a short segment. Finished
/// strokes are laid over the pixels in turn. Coordinates are those of the whole bitmap, so that a pixel comes out the
/// same whichever band inks it. Coverage is worked out in floats, stepped on from values where each row, or each
/// short segment's box of pixels, starts, by the same operations eight pixels at a time or one.
class ThinBand {
    struct SegmentInPixels;
    struct RowSpan;
    struct RowStart;
    class PixelOctets;

public:
    /// `pixels` are the band's rows, `height` rows of `width` premultiplied ARGB32 pixels, transparent at first.
    /// `usesWideRegisters`: eight pixels a register, which takes AVX.
    ThinBand(std::uint32_t* pixels, int top, int width, int height, std::optional<Rect> clip, ThinScratch& scratch,
             bool usesWideRegisters)
        : top_(top), width_(width), height_(height), clip_(clip), pixels_(pixels), scratch_(scratch),
          usesWideRegisters_(usesWideRegisters) {
        const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        // Eight pixels at a time may reach seven past the last.
        if (scratch_.coverage.size() < size + kOctetSlack)
            scratch_.coverage.resize(size + kOctetSlack);
        if (scratch_.inked.size() < static_cast<std::size_t>(height))
            scratch_.inked.resize(static_cast<std::size_t>(height));
    }
    ThinBand(const ThinBand&) = delete;
    ThinBand& operator=(const ThinBand&) = delete;
    /// Leaves the scratch clear, also after a cancellation in the middle of a stroke.
    ~ThinBand() {
        for (int y = 0; y < height_; ++y) {
            InkedColumns& inked = rowInked(y);
            if (inked.left <= inked.right)
                std::fill(rowCoverage(y) + inked.left, rowCoverage(y) + inked.right + 1, 0.0F);
            inked = {};
        }
    }

    void begin(const StrokeStyle& style) {
        halfWidth_ = style.width / 2;
        reach_ = halfWidth_ + 0.5;
        halfWidthInFloats_ = static_cast<float>(halfWidth_);
        reachSquared_ = static_cast<float>(reach_ * reach_);
        color_ = style.color;
        hasFlatEnds_ = style.cap == LineCap::butt;
    }

    /// `startsSubpath` and `endsSubpath` tell where the segment's ends take the cap rather than a round corner;
    /// `before` and `after` point along the segments on the far side of each corner, which flat-ended lines need.
    [[gnu::always_inline]] void segment(Point a, Point b, bool startsSubpath, bool endsSubpath, Point before,
                                        Point after) {
#if defined(__x86_64__)
        if (usesWideRegisters_) {
            segmentWide(a, b, startsSubpath, endsSubpath, before, after);
            return;
        }
#endif
        inkSegment(a, b, startsSubpath, endsSubpath, before, after);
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
    /// `segment` with AVX: the same numbers, with the bounds of the rows and columns rounded four at a time.
    [[gnu::target("avx")]] void segmentWide(Point a, Point b, bool startsSubpath, bool endsSubpath, Point before,
                                            Point after) {
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
            return;
        // As in `inkSegment`: the rows from `highest` to `lowest` and the columns from `leftmost` to `rightmost`
        // around the segment, and the rows whose centres lie within reach from `first` to `last`.
        const __m256d ends = _mm256_add_pd(
            _mm256_setr_pd(std::min(a.y, b.y), std::max(a.y, b.y), std::min(a.x, b.x), std::max(a.x, b.x)),
            _mm256_setr_pd(-reach_, reach_, -reach_, reach_));
        const __m256d edges = _mm256_sub_pd(ends, _mm256_set1_pd(0.5));
        alignas(32) std::array<double, 4> reached{};
        alignas(32) std::array<double, 4> down{};
        alignas(32) std::array<double, 4> up{};
        _mm256_store_pd(reached.data(), ends);
        _mm256_store_pd(down.data(), _mm256_round_pd(edges, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
        _mm256_store_pd(up.data(), _mm256_round_pd(edges, _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC));
        const double highest = down[0];
        const double lowest = up[1];
        const double top = std::max(highest, static_cast<double>(top_));
        const double bottom = std::min(lowest, top_ + height_ - 1.0);
        if (top > bottom || reached[3] < 0 || reached[2] > width_)
            return;
        const Point along = b - a;
        const double lengthSquared = dot(along, along);
        if (hasFlatEnds_ && !(lengthSquared > 0))
            return;
        const SegmentInPixels segment{
            a, along, lengthSquared, hasFlatEnds_ && startsSubpath, hasFlatEnds_ && endsSubpath, before, after};
        const double leftmost = up[2];
        const double rightmost = down[3];
        if (rightmost - leftmost < kBoxColumns && lowest - highest < kBoxRows) {
            const RowSpan corner{static_cast<int>(highest) - top_, 0, 0, static_cast<int>(leftmost)};
            const int first = static_cast<int>(std::max(up[0], top));
            const int last = static_cast<int>(std::min(down[1], bottom));
            if (hasFlatEnds_)
                inkBoxWide<true>(segment, corner, static_cast<int>(rightmost), first, last);
            else
                inkBoxWide<false>(segment, corner, static_cast<int>(rightmost), first, last);
            return;
        }
        if (hasFlatEnds_)
            inkRowsWide<true>(segment, top, bottom);
        else
            inkRowsWide<false>(segment, top, bottom);
    }
#endif

    /// `segment` one pixel at a time.
    void inkSegment(Point a, Point b, bool startsSubpath, bool endsSubpath, Point before, Point after) {
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
            return;
        const double highest = std::floor(std::min(a.y, b.y) - reach_ - 0.5);
        const double lowest = std::ceil(std::max(a.y, b.y) + reach_ - 0.5);
        const double top = std::max(highest, static_cast<double>(top_));
        const double bottom = std::min(lowest, top_ + height_ - 1.0);
        if (top > bottom || std::max(a.x, b.x) + reach_ < 0 || std::min(a.x, b.x) - reach_ > width_)
            return;
        const Point along = b - a;
        const double lengthSquared = dot(along, along);
        // A flat-ended line of no length shows nothing, and within a line its neighbours draw the corner.
        if (hasFlatEnds_ && !(lengthSquared > 0))
            return;
        const SegmentInPixels segment{
            a, along, lengthSquared, hasFlatEnds_ && startsSubpath, hasFlatEnds_ && endsSubpath, before, after};
        // Most segments of a thin line are short: the pixels of all their rows are worked out from one corner.
        const double leftmost = std::ceil(std::min(a.x, b.x) - reach_ - 0.5);
        const double rightmost = std::floor(std::max(a.x, b.x) + reach_ - 0.5);
        if (rightmost - leftmost < kBoxColumns && lowest - highest < kBoxRows) {
            const Box box{static_cast<int>(leftmost), static_cast<int>(highest), static_cast<int>(rightmost),
                          rowStart(segment, {static_cast<int>(highest) - top_, 0, 0, static_cast<int>(leftmost)})};
            // Only rows whose centres lie within reach: `highest` and `lowest` are a row beyond them or on the edge.
            const int first = static_cast<int>(std::max(std::ceil(std::min(a.y, b.y) - reach_ - 0.5), top));
            const int last = static_cast<int>(std::min(std::floor(std::max(a.y, b.y) + reach_ - 0.5), bottom));
            inkBox(segment, box, first, last);
            return;
        }
        inkRows(segment, top, bottom);
    }

#if defined(__x86_64__)
    [[gnu::target("avx")]] void endWide() {
        layInk<true>();
    }
#endif

    /// `end`, with the channels of each pixel in one register or one by one. Wide registers also pass over eight
    /// blank pixels at a time.
    template <bool wide>
    [[gnu::always_inline]] void layInk() {
        for (int y = 0; y < height_; ++y) {
            InkedColumns& inked = rowInked(y);
            if (inked.left > inked.right)
                continue;
            const double rowShare = clip_ ? share(y + top_, clip_->minY(), clip_->maxY()) : 1;
            float* coverage = rowCoverage(y);
            std::uint32_t* pixels = pixels_ + std::ptrdiff_t{y} * width_;
            int x = inked.left;
#if defined(__x86_64__)
            if constexpr (wide) {
                // The pixels past the row's inked ones hold no coverage of this stroke, or are the next row's.
                for (; x <= inked.right; x += 8) {
                    const unsigned inRow = inked.right - x >= 7 ? 0xFFU : (1U << (inked.right - x + 1)) - 1;
                    const unsigned some = inkedOfEight(coverage + x) & inRow;
                    for (int quad = 0; quad < 8 && some >> quad != 0; quad += 4) {
                        const int at = x + quad;
                        unsigned inked4 = some >> quad & 0xFU;
                        if (inked4 == 0 ||
                            (!clip_ && inked.right - at >= 3 && layBlankQuad(pixels + at, coverage + at)))
                            continue;
                        for (; inked4 != 0; inked4 &= inked4 - 1)
                            layPixel<wide>(pixels, coverage, at + std::countr_zero(inked4), rowShare);
                    }
                }
            }
#endif
            for (; x <= inked.right; ++x)
                if (coverage[x] != 0)
                    layPixel<wide>(pixels, coverage, x, rowShare);
            inked = {};
        }
    }

    /// Lays the ink of the pixel at `x` of a row over it and clears its coverage.
    template <bool wide>
    [[gnu::always_inline]] void layPixel(std::uint32_t* pixels, float* coverage, int x, double rowShare) {
        const double covered = std::exchange(coverage[x], 0.0F);
        const double alpha =
            std::min(covered, 1.0) * color_.alpha * rowShare * (clip_ ? share(x, clip_->minX(), clip_->maxX()) : 1);
        if (!(alpha > 0))
            return;
#if defined(__x86_64__)
        if constexpr (wide) {
            pixels[x] = overInOneRegister(pixels[x], alpha);
            return;
        }
#endif
        pixels[x] = over(pixels[x], alpha);
    }

#if defined(__x86_64__)
    /// Lays the ink of four pixels that are all blank over them, four lanes a channel, and clears their coverage:
    /// lane by lane the same operations on the same doubles as `over` without a clip. False, and nothing done, where
    /// any of them holds ink.
    [[gnu::target("avx")]] bool layBlankQuad(std::uint32_t* pixels, float* coverage) const {
        const __m128i was = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        if (_mm_testz_si128(was, was) == 0)
            return false;
        const __m256d covered = _mm256_cvtps_pd(_mm_loadu_ps(coverage));
        _mm_storeu_ps(coverage, _mm_setzero_ps());
        // As std::min(covered, 1.0) * color_.alpha; a pixel of no ink stays blank.
        __m256d alpha = _mm256_mul_pd(_mm256_min_pd(_mm256_set1_pd(1), covered), _mm256_set1_pd(color_.alpha));
        alpha = _mm256_and_pd(alpha, _mm256_cmp_pd(alpha, _mm256_setzero_pd(), _CMP_GT_OQ));
        const __m128i laid =
            _mm_or_si128(_mm_or_si128(_mm_slli_epi32(channelOfQuad(1, alpha), 24),
                                      _mm_slli_epi32(channelOfQuad(color_.red, alpha), 16)),
                         _mm_or_si128(_mm_slli_epi32(channelOfQuad(color_.green, alpha), 8),
                                      channelOfQuad(color_.blue, alpha)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), laid);
        return true;
    }

    /// A channel of four blank pixels with ink `component` at `alpha`, as whole numbers of a byte.
    [[gnu::target("avx"), gnu::always_inline]] static __m128i channelOfQuad(double component, __m256d alpha) {
        const __m256d full = _mm256_set1_pd(255);
        const __m256d value = _mm256_mul_pd(_mm256_mul_pd(_mm256_set1_pd(component), alpha), full);
        // As std::min(value + 0.5, 255.0), then to whole numbers.
        return _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_add_pd(value, _mm256_set1_pd(0.5)), full));
    }

    /// Which of eight pixels have some coverage, as the bits of a mask, the first pixel's lowest.
    [[gnu::target("avx")]] static unsigned inkedOfEight(const float* coverage) {
        return static_cast<unsigned>(
            _mm256_movemask_ps(_mm256_cmp_ps(_mm256_loadu_ps(coverage), _mm256_setzero_ps(), _CMP_NEQ_UQ)));
    }

    /// `inkRows` eight pixels a register, four of each of two rows, with the bounds of four rows at a time in one:
    /// lane by lane the same operations on the same numbers.
    template <bool flatEnds>
    [[gnu::target("avx")]] void inkRowsWide(const SegmentInPixels& segment, double top, double bottom) {
        const PixelOctets pixels(*this, segment);
        RowSpan waiting{};
        if (segment.along.y == 0) {
            // Every row within reach spans the same columns.
            const Point a = segment.start;
            const double left = std::ceil(std::min(a.x, a.x + segment.along.x) - reach_ - 0.5);
            const double right = std::min(std::floor(std::max(a.x, a.x + segment.along.x) + reach_ - 0.5), width_ - 1.0);
            if (std::max(left, 0.0) > right)
                return;
            for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y)
                if (!(std::abs(a.y - (y + 0.5)) > reach_))
                    addRow<flatEnds>(pixels, waiting, rowSpan(y - top_, left, right));
            addRow<flatEnds>(pixels, waiting, {});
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
        const __m256d farthest = _mm256_set1_pd(kFarthestReference);
        const int last = static_cast<int>(bottom);
        const __m256d lastRow = _mm256_set1_pd(last);
        for (int y = static_cast<int>(top); y <= last; y += 4) {
            const __m128i rows = _mm_add_epi32(_mm_set1_epi32(y), _mm_setr_epi32(0, 1, 2, 3));
            const __m256d rowIndices = _mm256_cvtepi32_pd(rows);
            const __m256d centreY = _mm256_add_pd(rowIndices, half);
            const __m256d from = _mm256_mul_pd(_mm256_sub_pd(_mm256_sub_pd(centreY, reach), startY), inverseRise);
            const __m256d to = _mm256_mul_pd(_mm256_sub_pd(_mm256_add_pd(centreY, reach), startY), inverseRise);
            // As std::max(from, 0.0) and std::min(to, 1.0) once swapped where from > to.
            const __m256d first = _mm256_max_pd(zero, _mm256_min_pd(to, from));
            const __m256d second = _mm256_min_pd(one, _mm256_max_pd(from, to));
            const __m256d x0 = _mm256_add_pd(startX, _mm256_mul_pd(first, alongX));
            const __m256d x1 = _mm256_add_pd(startX, _mm256_mul_pd(second, alongX));
            const __m256d unclamped = _mm256_round_pd(_mm256_sub_pd(_mm256_sub_pd(_mm256_min_pd(x1, x0), reach), half),
                                                      _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC);
            const __m256d left = _mm256_max_pd(zero, unclamped);
            const __m256d right = _mm256_min_pd(
                lastColumn, _mm256_round_pd(_mm256_sub_pd(_mm256_add_pd(_mm256_max_pd(x1, x0), reach), half),
                                            _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
            const __m256d pastLast = _mm256_cmp_pd(rowIndices, lastRow, _CMP_GT_OQ);
            const __m256d skipped = _mm256_or_pd(pastLast, _mm256_or_pd(_mm256_cmp_pd(first, second, _CMP_GT_OQ),
                                                                        _mm256_cmp_pd(left, right, _CMP_GT_OQ)));
            const auto inked = static_cast<unsigned>(~_mm256_movemask_pd(skipped)) & 0xF;
            alignas(16) std::array<int, 4> references{};
            alignas(16) std::array<int, 4> lefts{};
            alignas(16) std::array<int, 4> rights{};
            // As std::max(unclamped, kFarthestReference).
            _mm_store_si128(reinterpret_cast<__m128i*>(references.data()),
                            _mm256_cvttpd_epi32(_mm256_max_pd(farthest, unclamped)));
            _mm_store_si128(reinterpret_cast<__m128i*>(lefts.data()), _mm256_cvttpd_epi32(left));
            _mm_store_si128(reinterpret_cast<__m128i*>(rights.data()), _mm256_cvttpd_epi32(right));
            for (int lane = 0; lane < 4; ++lane)
                if ((inked >> lane & 1) != 0)
                    addRow<flatEnds>(pixels, waiting, {y + lane - top_, lefts[lane], rights[lane], references[lane]});
        }
        addRow<flatEnds>(pixels, waiting, {});
    }

    /// Inks the row, or waits for a second one to ink them together: `waiting` holds a row once one waits, and an
    /// empty row inks the one that waits alone.
    template <bool flatEnds>
    [[gnu::target("avx"), gnu::always_inline]] void addRow(const PixelOctets& pixels, RowSpan& waiting,
                                                          const RowSpan& row) {
        if (row.row >= 0 && waiting.row < 0) {
            waiting = row;
            return;
        }
        if (waiting.row < 0)
            return;
        inkRowPair<flatEnds>(pixels, waiting, row);
        waiting = {};
    }
#endif

    /// Columns of one of the band's rows, and the column from which its pixels are worked out.
    struct RowSpan {
        int row = -1;  ///< In the band; none while negative.
        int left = 0;
        int right = -1;
        int reference = 0;
    };

    /// The row's columns from `left` to `right`, where `unclamped` is where the left one would be in a bitmap without
    /// a left edge.
    static RowSpan rowSpan(int row, double unclamped, double right) {
        return {row, static_cast<int>(std::max(unclamped, 0.0)), static_cast<int>(right),
                static_cast<int>(std::max(unclamped, kFarthestReference))};
    }

    /// Inks the rows from `top` to `bottom` that the segment reaches, one pixel at a time, each row's pixels worked
    /// out from the row's own reference column.
    void inkRows(const SegmentInPixels& segment, double top, double bottom) {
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
            const double unclamped = std::ceil(std::min(x0, x1) - reach_ - 0.5);
            const double right = std::min(std::floor(std::max(x0, x1) + reach_ - 0.5), width_ - 1.0);
            if (std::max(unclamped, 0.0) > right)
                continue;
            const RowSpan span = rowSpan(y - top_, unclamped, right);
            if (hasFlatEnds_)
                inkOneByOne<true>(segment, rowStart(segment, span), span);
            else
                inkOneByOne<false>(segment, rowStart(segment, span), span);
        }
    }

    /// A segment as its pixels need it, in the bitmap's pixels.
    struct SegmentInPixels {
        SegmentInPixels(Point start, Point along, double lengthSquared, bool flatStart, bool flatEnd, Point before,
                        Point after)
            : start(start), along(along), length(std::sqrt(lengthSquared)),
              // A dot is a line of no length in any direction.
              direction(length > 0 ? along * (1 / length) : Point{1, 0}), flatStart(flatStart), flatEnd(flatEnd),
              before(before), after(after), acrossStep(static_cast<float>(direction.y)),
              aheadStep(static_cast<float>(direction.x)), beforeStep(static_cast<float>(before.x)),
              afterStep(static_cast<float>(after.x)), acrossDown(static_cast<float>(-direction.x)),
              aheadDown(static_cast<float>(direction.y)), beforeDown(static_cast<float>(before.y)),
              afterDown(static_cast<float>(after.y)) {}

        Point start, along;
        double length;
        Point direction;  ///< Of unit length.
        bool flatStart, flatEnd;
        Point before, after;
        /// How much the measures of `RowStart` grow from one pixel to the next along a row.
        float acrossStep, aheadStep, beforeStep, afterStep;
        /// How much they grow from one row to the next.
        float acrossDown, aheadDown, beforeDown, afterDown;
    };

    /// Where a pixel lies from a segment, at the reference column of a row: across the line, ahead of its start
    /// along it, short of its end, and towards the segments before and after the corners at its ends. `rowStart`
    /// works them out in doubles, so that the floats of the row's pixels, which step on from these, lose little to
    /// the distance from the segment's start; a short segment's rows step on from its box's in floats.
    struct RowStart {
        float across, ahead, remaining, towardsBefore, towardsAfter;
    };

    [[nodiscard]] RowStart rowStart(const SegmentInPixels& segment, const RowSpan& span) const {
        const double offsetX = span.reference + 0.5 - segment.start.x;
        const double offsetY = span.row + top_ + 0.5 - segment.start.y;
        const Point direction = segment.direction;
        // In the order of the lanes of `PixelOctets::rowStarts`.
        const double across = offsetX * direction.y + offsetY * -direction.x;
        const double ahead = offsetX * direction.x + offsetY * direction.y;
        const double towardsBefore = offsetX * segment.before.x + offsetY * segment.before.y;
        const double towardsAfter =
            (offsetX - segment.along.x) * segment.after.x + (offsetY - segment.along.y) * segment.after.y;
        return {static_cast<float>(across), static_cast<float>(ahead), static_cast<float>(segment.length - ahead),
                static_cast<float>(towardsBefore), static_cast<float>(towardsAfter)};
    }

    /// The columns and rows around a short segment, in the bitmap: its pixels are worked out from the one at `left`
    /// in row `top`, whose measures are `start`, in floats.
    struct Box {
        int left, top, right;
        RowStart start;
    };

    /// A box row's start, `down` rows below the top one.
    [[nodiscard]] static RowStart boxRowStart(const SegmentInPixels& segment, const Box& box, float down) {
        return {box.start.across + down * segment.acrossDown, box.start.ahead + down * segment.aheadDown,
                box.start.remaining - down * segment.aheadDown, box.start.towardsBefore + down * segment.beforeDown,
                box.start.towardsAfter + down * segment.afterDown};
    }

    /// Inks the rows from `top` to `bottom` of the box, one pixel at a time.
    void inkBox(const SegmentInPixels& segment, const Box& box, int top, int bottom) {
        const RowSpan columns{0, std::max(box.left, 0), std::min(box.right, width_ - 1), box.left};
        if (columns.left > columns.right)
            return;
        for (int y = top; y <= bottom; ++y) {
            const RowSpan span{y - top_, columns.left, columns.right, columns.reference};
            const RowStart start = boxRowStart(segment, box, static_cast<float>(y - box.top));
            if (hasFlatEnds_)
                inkOneByOne<true>(segment, start, span);
            else
                inkOneByOne<false>(segment, start, span);
        }
    }

    /// `std::min` and `std::max` as the processor's registers have them, to the last bit: the second value where
    /// either is not a number.
    static float lower(float a, float b) {
        return a < b ? a : b;
    }
    static float higher(float a, float b) {
        return a > b ? a : b;
    }

    /// Gives the row's pixels the segment's coverage where it is more than theirs, one at a time. Which of them the
    /// line covers, and how, is as good as random to the processor, so every pixel is worked out the same way, with
    /// no branches.
    template <bool flatEnds>
    void inkOneByOne(const SegmentInPixels& segment, const RowStart& start, const RowSpan& span) {
        float* coverage = rowCoverage(span.row);
        for (int x = span.left; x <= span.right; ++x) {
            const float share = pixelCoverage<flatEnds>(segment, start, static_cast<float>(x - span.reference));
            coverage[x] = std::max(coverage[x], share);
        }
        addInked(span.row, span.left, span.right);
    }

    /// Counts the columns from `left` to `right` among the row's inked ones.
    void addInked(int row, int left, int right) {
        InkedColumns& inked = rowInked(row);
        inked.left = std::min(inked.left, left);
        inked.right = std::max(inked.right, right);
    }

    /// The coverage that the segment gives the pixel `steps` columns after the reference one of the row that
    /// `start` describes. A round line's pixel takes the distance from the segment; a flat-ended one's also how
    /// much of it lies past a flat end, and past an end its corner lies only between this segment's normal and the
    /// neighbour's.
    template <bool flatEnds>
    [[nodiscard]] float pixelCoverage(const SegmentInPixels& segment, const RowStart& start, float steps) const {
        const float across = start.across + steps * segment.acrossStep;
        const float ahead = start.ahead + steps * segment.aheadStep;
        const float remaining = start.remaining - steps * segment.aheadStep;
        // How far the pixel lies past an end that is not cut there.
        float beyond = 0;
        float lengthwise = 1;
        if constexpr (flatEnds) {
            const float towardsBefore = start.towardsBefore + steps * segment.beforeStep;
            const float towardsAfter = start.towardsAfter + steps * segment.afterStep;
            const bool cutStart = segment.flatStart || (ahead < 0 && towardsBefore < 0);
            const bool cutEnd = segment.flatEnd || (remaining < 0 && towardsAfter > 0);
            beyond = higher(higher(cutStart ? 0 : -ahead, cutEnd ? 0 : -remaining), 0);
            // The share of the pixel's length along the line that lies between its ends where they are cut.
            const float upTo = lower(0.5F, remaining + (cutEnd ? 0 : kNoEnd));
            const float downTo = lower(0.5F, ahead + (cutStart ? 0 : kNoEnd));
            lengthwise = higher(0, upTo + downTo);
        } else {
            beyond = higher(higher(-ahead, -remaining), 0);
        }
        const float distanceSquared = across * across + beyond * beyond;
        if (!(distanceSquared < reachSquared_))
            return 0;
        const float d = std::sqrt(distanceSquared);
        // The share of the pixel that the line covers across it, and along it at a flat end.
        const float acrossShare = lower(d + 0.5F, halfWidthInFloats_) - higher(d - 0.5F, 0.0F - halfWidthInFloats_);
        return flatEnds ? acrossShare * lengthwise : acrossShare;
    }

#if defined(__x86_64__)
    /// `pixelCoverage` of eight pixels at once, four neighbouring ones of each of two rows, with AVX: lane by lane the
    /// same operations on the same floats.
    class PixelOctets {
    public:
        [[gnu::target("avx")]] PixelOctets(const ThinBand& band, const SegmentInPixels& segment)
            : segment_(segment),
              byX_(_mm256_setr_pd(segment.direction.y, segment.direction.x, segment.before.x, segment.after.x)),
              byY_(_mm256_setr_pd(-segment.direction.x, segment.direction.y, segment.before.y, segment.after.y)),
              alongX_(_mm256_setr_pd(0, 0, 0, segment.along.x)), alongY_(_mm256_setr_pd(0, 0, 0, segment.along.y)),
              length_(_mm_set1_pd(segment.length)), acrossStep_(_mm256_set1_ps(segment.acrossStep)),
              aheadStep_(_mm256_set1_ps(segment.aheadStep)), beforeStep_(_mm256_set1_ps(segment.beforeStep)),
              afterStep_(_mm256_set1_ps(segment.afterStep)), flatStart_(mask(segment.flatStart)),
              flatEnd_(mask(segment.flatEnd)), halfWidth_(_mm256_set1_ps(band.halfWidthInFloats_)),
              reachSquared_(_mm256_set1_ps(band.reachSquared_)), top_(band.top_) {}

        /// The `RowStart`s of two rows, `first` in the low lanes and `second` in the high ones, each measure in
        /// a register of its own: across, ahead, remaining, towards before and towards after.
        struct Starts {
            __m256 across, ahead, remaining, towardsBefore, towardsAfter;
        };

        [[nodiscard, gnu::target("avx")]] Starts rowStarts(const RowSpan& first, const RowSpan& second) const {
            const __m256d low = measures(first);
            const __m256d high = measures(second);
            // As segment.length - ahead, of both rows.
            const __m128d aheads = _mm_unpackhi_pd(_mm256_castpd256_pd128(low), _mm256_castpd256_pd128(high));
            const __m128 remaining = _mm_cvtpd_ps(_mm_sub_pd(length_, aheads));
            const __m256 both = _mm256_set_m128(_mm256_cvtpd_ps(high), _mm256_cvtpd_ps(low));
            return {_mm256_permute_ps(both, 0x00), _mm256_permute_ps(both, 0x55),
                    _mm256_set_m128(_mm_permute_ps(remaining, 0x55), _mm_permute_ps(remaining, 0x00)),
                    _mm256_permute_ps(both, 0xAA), _mm256_permute_ps(both, 0xFF)};
        }

        /// `ThinBand::rowStart`, the four products at once.
        [[nodiscard, gnu::target("avx")]] RowStart rowStart(const RowSpan& span) const {
            alignas(32) std::array<double, 4> measured{};
            _mm256_store_pd(measured.data(), measures(span));
            return {static_cast<float>(measured[0]), static_cast<float>(measured[1]),
                    static_cast<float>(segment_.length - measured[1]), static_cast<float>(measured[2]),
                    static_cast<float>(measured[3])};
        }

        /// The pixels `steps` columns after the reference ones of the rows.
        template <bool flatEnds>
        [[nodiscard, gnu::always_inline, gnu::target("avx")]] __m256 coverage(const Starts& starts,
                                                                             __m256 steps) const {
            const __m256 zero = _mm256_setzero_ps();
            const __m256 half = _mm256_set1_ps(0.5F);
            const __m256 across = _mm256_add_ps(starts.across, _mm256_mul_ps(steps, acrossStep_));
            const __m256 aheadSteps = _mm256_mul_ps(steps, aheadStep_);
            const __m256 ahead = _mm256_add_ps(starts.ahead, aheadSteps);
            const __m256 remaining = _mm256_sub_ps(starts.remaining, aheadSteps);
            // The negation of each lane, as its sign flipped.
            const __m256 sign = _mm256_set1_ps(-0.0F);
            __m256 beyond;
            __m256 lengthwise;
            if constexpr (flatEnds) {
                const __m256 towardsBefore =
                    _mm256_add_ps(starts.towardsBefore, _mm256_mul_ps(steps, beforeStep_));
                const __m256 towardsAfter = _mm256_add_ps(starts.towardsAfter, _mm256_mul_ps(steps, afterStep_));
                const __m256 cutStart = _mm256_or_ps(
                    flatStart_, _mm256_and_ps(_mm256_cmp_ps(ahead, zero, _CMP_LT_OS),
                                              _mm256_cmp_ps(towardsBefore, zero, _CMP_LT_OS)));
                const __m256 cutEnd = _mm256_or_ps(
                    flatEnd_, _mm256_and_ps(_mm256_cmp_ps(remaining, zero, _CMP_LT_OS),
                                            _mm256_cmp_ps(towardsAfter, zero, _CMP_GT_OS)));
                beyond = _mm256_max_ps(_mm256_max_ps(_mm256_andnot_ps(cutStart, _mm256_xor_ps(ahead, sign)),
                                                     _mm256_andnot_ps(cutEnd, _mm256_xor_ps(remaining, sign))),
                                       zero);
                const __m256 noEnd = _mm256_set1_ps(kNoEnd);
                const __m256 upTo = _mm256_min_ps(half, _mm256_add_ps(remaining, _mm256_andnot_ps(cutEnd, noEnd)));
                const __m256 downTo = _mm256_min_ps(half, _mm256_add_ps(ahead, _mm256_andnot_ps(cutStart, noEnd)));
                lengthwise = _mm256_max_ps(zero, _mm256_add_ps(upTo, downTo));
            } else {
                beyond = _mm256_max_ps(_mm256_max_ps(_mm256_xor_ps(ahead, sign), _mm256_xor_ps(remaining, sign)), zero);
            }
            const __m256 distanceSquared =
                _mm256_add_ps(_mm256_mul_ps(across, across), _mm256_mul_ps(beyond, beyond));
            const __m256 d = _mm256_sqrt_ps(distanceSquared);
            __m256 share = _mm256_sub_ps(_mm256_min_ps(_mm256_add_ps(d, half), halfWidth_),
                                         _mm256_max_ps(_mm256_sub_ps(d, half), _mm256_sub_ps(zero, halfWidth_)));
            if constexpr (flatEnds)
                share = _mm256_mul_ps(share, lengthwise);
            return _mm256_and_ps(_mm256_cmp_ps(distanceSquared, reachSquared_, _CMP_LT_OS), share);
        }

    private:
        /// Across, ahead, towards before and towards after, as `rowStart` has them in doubles.
        [[nodiscard, gnu::target("avx"), gnu::always_inline]] __m256d measures(const RowSpan& span) const {
            const __m256d offsetX =
                _mm256_sub_pd(_mm256_set1_pd(span.reference + 0.5 - segment_.start.x), alongX_);
            const __m256d offsetY = _mm256_sub_pd(_mm256_set1_pd(span.row + top_ + 0.5 - segment_.start.y), alongY_);
            return _mm256_add_pd(_mm256_mul_pd(offsetX, byX_), _mm256_mul_pd(offsetY, byY_));
        }
        [[gnu::target("avx")]] static __m256 mask(bool set) {
            return _mm256_castsi256_ps(_mm256_set1_epi32(set ? -1 : 0));
        }

        const SegmentInPixels& segment_;
        __m256d byX_, byY_, alongX_, alongY_;
        __m128d length_;
        __m256 acrossStep_, aheadStep_, beforeStep_, afterStep_, flatStart_, flatEnd_, halfWidth_, reachSquared_;
        int top_;
    };

    /// `inkBox` eight pixels a register, a row of the box in each.
    template <bool flatEnds>
    [[gnu::target("avx")]] void inkBoxWide(const SegmentInPixels& segment, const RowSpan& corner, int boxRight,
                                           int top, int bottom) {
        const int left = std::max(corner.reference, 0);
        const int right = std::min(boxRight, width_ - 1);
        if (left > right)
            return;
        const PixelOctets pixels(*this, segment);
        const Box box{corner.reference, corner.row + top_, boxRight, pixels.rowStart(corner)};
        const RowStart& start = box.start;
        const __m256 acrossDown = _mm256_set1_ps(segment.acrossDown);
        const __m256 aheadDown = _mm256_set1_ps(segment.aheadDown);
        const __m256 beforeDown = _mm256_set1_ps(segment.beforeDown);
        const __m256 afterDown = _mm256_set1_ps(segment.afterDown);
        if (right - left < 4) {
            // Most boxes of a thin line are a few pixels wide: two rows a register, four pixels of each.
            const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 0, 1, 2, 3);
            const __m256 inRow =
                _mm256_cmp_ps(lanes, _mm256_set1_ps(static_cast<float>(right + 1 - left)), _CMP_LT_OS);
            const __m256 steps = _mm256_add_ps(lanes, _mm256_set1_ps(static_cast<float>(left - box.left)));
            const __m256 nextRow = _mm256_setr_ps(0, 0, 0, 0, 1, 1, 1, 1);
            // The stores of coverage leave the scratch's own pointers as they are.
            float* const columns = scratch_.coverage.data() + left;
            InkedColumns* const inked = scratch_.inked.data();
            const auto addInkedOnce = [&](int row) {
                inked[row].left = std::min(inked[row].left, left);
                inked[row].right = std::max(inked[row].right, right);
            };
            for (int y = top; y <= bottom; y += 2) {
                // As boxRowStart, of row y in the low lanes and of the next one in the high ones.
                const __m256 down = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(y - box.top)), nextRow);
                const PixelOctets::Starts starts{
                    _mm256_add_ps(_mm256_set1_ps(start.across), _mm256_mul_ps(down, acrossDown)),
                    _mm256_add_ps(_mm256_set1_ps(start.ahead), _mm256_mul_ps(down, aheadDown)),
                    _mm256_sub_ps(_mm256_set1_ps(start.remaining), _mm256_mul_ps(down, aheadDown)),
                    _mm256_add_ps(_mm256_set1_ps(start.towardsBefore), _mm256_mul_ps(down, beforeDown)),
                    _mm256_add_ps(_mm256_set1_ps(start.towardsAfter), _mm256_mul_ps(down, afterDown))};
                const __m256 shares = _mm256_and_ps(inRow, pixels.template coverage<flatEnds>(starts, steps));
                const int row = y - top_;
                keepQuad(columns + std::ptrdiff_t{row} * width_, _mm256_castps256_ps128(shares));
                addInkedOnce(row);
                if (y < bottom) {
                    keepQuad(columns + std::ptrdiff_t{row + 1} * width_, _mm256_extractf128_ps(shares, 1));
                    addInkedOnce(row + 1);
                }
            }
            return;
        }
        const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256 inRow = _mm256_cmp_ps(lanes, _mm256_set1_ps(static_cast<float>(right + 1 - left)), _CMP_LT_OS);
        const __m256 steps = _mm256_add_ps(lanes, _mm256_set1_ps(static_cast<float>(left - box.left)));
        for (int y = top; y <= bottom; ++y) {
            // As boxRowStart.
            const __m256 down = _mm256_set1_ps(static_cast<float>(y - box.top));
            const PixelOctets::Starts starts{
                _mm256_add_ps(_mm256_set1_ps(start.across), _mm256_mul_ps(down, acrossDown)),
                _mm256_add_ps(_mm256_set1_ps(start.ahead), _mm256_mul_ps(down, aheadDown)),
                _mm256_sub_ps(_mm256_set1_ps(start.remaining), _mm256_mul_ps(down, aheadDown)),
                _mm256_add_ps(_mm256_set1_ps(start.towardsBefore), _mm256_mul_ps(down, beforeDown)),
                _mm256_add_ps(_mm256_set1_ps(start.towardsAfter), _mm256_mul_ps(down, afterDown))};
            const __m256 shares = _mm256_and_ps(inRow, pixels.template coverage<flatEnds>(starts, steps));
            const int row = y - top_;
            float* const coverage = rowCoverage(row) + left;
            // As std::max(was, share), lane by lane.
            _mm256_storeu_ps(coverage, _mm256_max_ps(shares, _mm256_loadu_ps(coverage)));
            addInked(row, left, right);
        }
    }

    /// Inks two rows, or one where `second` is empty, four pixels of each at a time. Most rows of a thin line are a
    /// few pixels long, so the last four pixels of a row are worked out whole, and those past the row's end keep
    /// what they hold; a row that is done waits for the other.
    template <bool flatEnds>
    [[gnu::target("avx")]] void inkRowPair(const PixelOctets& pixels, const RowSpan& first, const RowSpan& second) {
        const bool isPair = second.row >= 0;
        const RowSpan& high = isPair ? second : first;
        const PixelOctets::Starts starts = pixels.rowStarts(first, high);
        const int firstLast = first.right - first.left;
        const int secondLast = isPair ? second.right - second.left : -1;
        const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 0, 1, 2, 3);
        // The columns of the first four pixels of each row from the reference ones, and each row's count of pixels,
        // all of them whole numbers that floats hold exactly.
        const __m256 firstSteps =
            _mm256_add_ps(lanes, _mm256_set_m128(_mm_set1_ps(static_cast<float>(high.left - high.reference)),
                                                 _mm_set1_ps(static_cast<float>(first.left - first.reference))));
        const __m256 sizes = _mm256_set_m128(_mm_set1_ps(static_cast<float>(secondLast + 1)),
                                             _mm_set1_ps(static_cast<float>(firstLast + 1)));
        float* const firstCoverage = rowCoverage(first.row) + first.left;
        float* const secondCoverage = rowCoverage(high.row) + high.left;
        for (int x = 0; x <= std::max(firstLast, secondLast); x += 4) {
            const __m256 offset = _mm256_set1_ps(static_cast<float>(x));
            const __m256 inRow = _mm256_cmp_ps(_mm256_add_ps(lanes, offset), sizes, _CMP_LT_OS);
            const __m256 shares =
                _mm256_and_ps(inRow, pixels.template coverage<flatEnds>(starts, _mm256_add_ps(firstSteps, offset)));
            if (x <= firstLast)
                keepQuad(firstCoverage + x, _mm256_castps256_ps128(shares));
            if (x <= secondLast)
                keepQuad(secondCoverage + x, _mm256_extractf128_ps(shares, 1));
        }
        addInked(first.row, first.left, first.right);
        if (isPair)
            addInked(second.row, second.left, second.right);
    }

    /// Gives four pixels the larger of their coverage and `shares`.
    [[gnu::target("avx"), gnu::always_inline]] static void keepQuad(float* coverage, __m128 shares) {
        // As std::max(was, share), lane by lane.
        _mm_storeu_ps(coverage, _mm_max_ps(shares, _mm_loadu_ps(coverage)));
    }
#endif

    [[nodiscard]] float* rowCoverage(int row) {
        return scratch_.coverage.data() + std::ptrdiff_t{row} * width_;
    }
    [[nodiscard]] InkedColumns& rowInked(int row) {
        return scratch_.inked[static_cast<std::size_t>(row)];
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
    float halfWidthInFloats_ = 0;
    float reachSquared_ = 0;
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
    // Square roots rather than the overflow-safe distance: a curve this far out is cut down to the largest count.
    const auto chord = [](Point from, Point to) { return std::sqrt(dot(to - from, to - from)); };
    // A chord is no shorter than the larger of its run and rise or than their sum over the square root of two, and no
    // longer than the larger and 0.4143 of the smaller. Most curves of a drawing are so short that these bounds of the
    // hull, with room for rounding to spare, leave one count, which they give without the chords' square roots: `steps`
    // steps where steps² ≤ 2.25 size < (steps + 1)².
    double shortest = 0;
    double longest = 0;
    const auto bound = [&](Point from, Point to) {
        const double run = std::abs(to.x - from.x);
        const double rise = std::abs(to.y - from.y);
        shortest += std::max(std::max(run, rise), (run + rise) * 0.7071);
        longest += std::max(run, rise) + 0.4143 * std::min(run, rise);
    };
    bound(start, curve.points.front());
    for (std::size_t at = 1; at < curve.points.size(); ++at)
        bound(curve.points[at - 1], curve.points[at]);
    constexpr int kMostBounded = 32;
    const double low = shortest * scale * 2.25 * (1 - 1e-9);
    const double high = longest * scale * 2.25 * (1 + 1e-9);
    if (high < kMostBounded * kMostBounded) {
        // Whole square roots, exact for numbers this small, and neither waits for the other.
        const int most = static_cast<int>(std::sqrt(high));
        if (most <= 2 || most == static_cast<int>(std::sqrt(low)))
            return std::max(most, 2);
    }
    double hull = 0;
    for (std::size_t at = 1; at < curve.points.size(); ++at)
        hull += chord(curve.points[at - 1], curve.points[at]);
    const double size = (chord(start, curve.points.front()) + hull) * scale;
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
[[gnu::always_inline]] inline void shareOut(ThinPiece& piece, const StrokeStyle& style, double scale, Point origin,
                                            int width, int height, int bandHeight,
                                            const CancellationToken& cancellation) {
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

#if defined(__x86_64__)
/// `shareOut` with AVX, which rounds in one instruction.
[[gnu::target("avx")]] void shareOutWide(ThinPiece& piece, const StrokeStyle& style, double scale, Point origin,
                                         int width, int height, int bandHeight, const CancellationToken& cancellation) {
    shareOut(piece, style, scale, origin, width, height, bandHeight, cancellation);
}
#endif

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

/// The calling thread's scratch, which grows to the largest band that it has inked.
ThinScratch& threadScratch() {
    thread_local ThinScratch scratch;
    return scratch;
}

/// Inks the segment at `at` of a run of whole subpaths.
[[gnu::always_inline]] inline void inkThinSegment(std::span<const ThinSegment> segments, std::size_t at,
                                                  bool flatEnds, ThinBand& band) {
    const ThinSegment& segment = segments[at];
    if (!flatEnds) {
        band.segment(segment.start, segment.end, segment.startsSubpath, segment.endsSubpath, {}, {});
        return;
    }
    // Segments of no length draw nothing, so the cap goes on the last one of some length.
    const std::optional<Point> before = neighbourStep(segments, at, -1);
    const std::optional<Point> after = neighbourStep(segments, at, 1);
    band.segment(segment.start, segment.end, !before, !after, before.value_or(Point{}), after.value_or(Point{}));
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
            inkThinSegment(piece.segments, at, flatEnds, band);
        }
    }
    if (stroke != kNoStroke)
        band.end();
}

/// Gathers a thin stroke's segments as `ThinSegmentCollector` does and inks each subpath's as soon as it ends.
class ThinSubpathInk {
public:
    /// `segments` is empty, and left so.
    ThinSubpathInk(ThinBand& band, std::vector<ThinSegment>& segments, std::uint32_t stroke, bool flatEnds)
        : band_(band), segments_(segments), collector_(segments, stroke), flatEnds_(flatEnds) {}

    [[nodiscard]] static bool closesWithCorner() { return ThinSegmentCollector::closesWithCorner(); }

    void segment(Point from, Point to, bool startsSubpath) { collector_.segment(from, to, startsSubpath); }

    void endSubpath() {
        collector_.endSubpath();
        for (std::size_t at = 0; at < segments_.size(); ++at)
            inkThinSegment(segments_, at, flatEnds_, band_);
        segments_.clear();
    }

private:
    ThinBand& band_;
    std::vector<ThinSegment>& segments_;
    ThinSegmentCollector collector_;
    bool flatEnds_;
};

/// As `inkThinBand` over all the rows of the bitmap, tracing the pieces as it goes: where one thread does all the
/// work, sharing the segments out among bands first would only add to it.
void inkThinPieces(std::span<const ThinPiece> pieces, std::span<const StrokeStyle> styles, double scale, Point origin,
                   ThinBand& band, const CancellationToken& cancellation) {
    thread_local std::vector<ThinSegment> segments;
    constexpr std::size_t kNoStroke = std::numeric_limits<std::size_t>::max();
    std::size_t stroke = kNoStroke;
    for (const ThinPiece& piece : pieces) {
        if (cancellation.isCancelled())
            break;
        if (piece.stroke != stroke) {
            if (stroke != kNoStroke)
                band.end();
            stroke = piece.stroke;
            band.begin(styles[stroke]);
        }
        ThinSubpathInk ink(band, segments, piece.stroke, styles[stroke].cap == LineCap::butt);
        trace(piece.first, piece.last, scale, origin, ink, cancellation);
    }
    segments.clear();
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
        const bool wide = options.usesWideRegisters && hasAvx();
        std::uint32_t* const pixels = bitmap.height() > 0 ? bitmap.rowPixels(0) : nullptr;
        if (thinBandCount == 1) {
            std::fill_n(pixels, std::ptrdiff_t{bitmap.height()} * bitmap.width(), 0);
            ThinBand band(pixels, 0, bitmap.width(), bitmap.height(), clip, threadScratch(), wide);
            inkThinPieces(pieces, styles, scale, origin, band, cancellation);
            bitmap.didWritePixels();
            return;
        }
        TaskPool::shared().forEachIndex(TaskPriority::userInitiated, pieces.size(), [&](std::size_t index) {
            if (cancellation.isCancelled())
                return;
            ThinPiece& piece = pieces[index];
#if defined(__x86_64__)
            if (wide) {
                shareOutWide(piece, styles[piece.stroke], scale, origin, bitmap.width(), bitmap.height(),
                             thinBandHeight, cancellation);
                return;
            }
#endif
            shareOut(piece, styles[piece.stroke], scale, origin, bitmap.width(), bitmap.height(), thinBandHeight,
                     cancellation);
        });
        // The bands ink their own rows of the bitmap, which has no padding between rows.
        TaskPool::shared().forEachIndex(TaskPriority::userInitiated, thinBandCount, [&](std::size_t index) {
            const int top = static_cast<int>(index) * thinBandHeight;
            if (top >= bitmap.height())
                return;
            const int height = std::min(thinBandHeight, bitmap.height() - top);
            std::uint32_t* const rows = pixels + std::ptrdiff_t{top} * bitmap.width();
            std::fill_n(rows, std::ptrdiff_t{height} * bitmap.width(), 0);
            if (cancellation.isCancelled())
                return;
            ThinBand band(rows, top, bitmap.width(), height, clip, threadScratch(), wide);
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
