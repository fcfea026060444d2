/*
 * Smooths a polyline by replacing its corners with pairs of points, each pass reading the previous
 * pass's result. `cutCorners` rules out short input and chooses the open or closed helper once for
 * all passes; the helpers rely on that and do not check for empty input.
 */
#include "Penloom/geometry/CornerCutting.h"

namespace penloom {
namespace {

void addCutSegment(platform::Point from, platform::Point to, Polyline& out) {
    out.push_back(from * 0.75 + to * 0.25);
    out.push_back(from * 0.25 + to * 0.75);
}

Polyline cutOpen(const Polyline& points) {
    Polyline out;
    // The two ends plus two points for each of the n - 1 segments make 2n, so every pass doubles
    // the count: 3, 6, 12.
    out.reserve(2 * points.size());
    out.push_back(points.front());
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        addCutSegment(points[i], points[i + 1], out);
    out.push_back(points.back());
    return out;
}

/// `points` repeats its first point at the end; so does the result.
Polyline cutClosed(const Polyline& points) {
    const std::size_t count = points.size() - 1;
    Polyline out;
    out.reserve(2 * count + 1);
    for (std::size_t i = 0; i < count; ++i)
        addCutSegment(points[i], points[(i + 1) % count], out);
    // The old first corner has been cut away, so the result must close on its own first point.
    out.push_back(out.front());
    return out;
}

}  // namespace

Polyline cutCorners(Polyline polyline, int passes) {
    if (polyline.size() < 3)
        return polyline;
    const bool closed = polyline.front() == polyline.back();
    for (int pass = 0; pass < passes; ++pass)
        polyline = closed ? cutClosed(polyline) : cutOpen(polyline);
    return polyline;
}

}  // namespace penloom
