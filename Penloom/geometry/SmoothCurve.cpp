/*
 * Turns points into cubic Bézier spans that pass through each of them, written straight to the
 * sink. Both public functions walk the points span by span and differ in the neighbours that they
 * hand to `addSpan` at the ends: the open curve repeats its end points, the closed one wraps
 * around.
 */
#include "Penloom/geometry/SmoothCurve.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace penloom {

using platform::Point;

namespace {

// Evenly spaced points 0, 6, 12 and 18 on a line give controls at 6 + 12/6 = 8 and 12 - 12/6 = 10,
// the thirds of the middle span.
constexpr double kTangentDivisor = 6;

template <typename Sink>
void addSpan(Point before, Point from, Point to, Point after, Sink& path) {
#if defined(__SSE2__)
    // Both coordinates in one register: the same differences, quotients and sums, a division for each pair.
    const auto load = [](Point p) { return _mm_set_pd(p.y, p.x); };
    // Writes both lanes from `p.x` on, so it needs `y` to follow `x` directly in `Point`.
    const auto point = [](__m128d pair) {
        Point p;
        _mm_storeu_pd(&p.x, pair);
        return p;
    };
    const __m128d divisor = _mm_set1_pd(kTangentDivisor);
    const __m128d start = load(from), end = load(to);
    path.cubicTo(point(_mm_add_pd(start, _mm_div_pd(_mm_sub_pd(end, load(before)), divisor))),
                 point(_mm_sub_pd(end, _mm_div_pd(_mm_sub_pd(load(after), start), divisor))), to);
#else
    path.cubicTo(from + (to - before) / kTangentDivisor, to - (after - from) / kTangentDivisor, to);
#endif
}

}  // namespace

template <typename Sink>
void addSmoothCurve(std::span<const Point> points, Sink& path) {
    if (points.size() < 2)
        return;
    if (points.size() == 2)
        return path.addLines(points);
    const std::size_t last = points.size() - 1;
    path.moveTo(points.front());
    for (std::size_t i = 0; i < last; ++i)
        addSpan(points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)], path);
}

template <typename Sink>
void addClosedSmoothCurve(std::span<const Point> points, Sink& path) {
    if (points.size() < 2)
        return;
    // An index past the last point, by less than the count, wraps around to the start.
    const std::size_t count = points.size();
    // One subtraction is enough: with 2 points the largest index is 3, which becomes 1.
    const auto at = [&](std::size_t index) { return points[index < count ? index : index - count]; };
    path.moveTo(points.front());
    for (std::size_t i = 0; i < count; ++i)
        addSpan(at(i + count - 1), at(i), at(i + 1), at(i + 2), path);
    path.close();
}

// The template bodies are in this source only, so another sink type needs its own lines here.
template void addSmoothCurve(std::span<const Point>, platform::Path&);
template void addSmoothCurve(std::span<const Point>, platform::Path::PartWriter&);
template void addClosedSmoothCurve(std::span<const Point>, platform::Path&);
template void addClosedSmoothCurve(std::span<const Point>, platform::Path::PartWriter&);

}  // namespace penloom
