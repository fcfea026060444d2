/*
 * Replaces a path by marks set at even distances along it, either dots or ticks. Both styles
 * convert millimetres to points, refuse sizes too small to draw, and share one walk along the
 * flattened path that calls back for each mark. They differ only in what they do with a mark's
 * position and segment.
 */
#include "Penloom/styles/lines/MarkedLines.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/styles/Marks.h"

namespace penloom {

using platform::CancellationToken;
using platform::Path;
using platform::Point;

namespace {

/// Calls `mark(position, segment)` for each place along the path, `segment` being the vector of the segment it lies
/// on; at the start of a subpath that can be zero.
void forEachMark(const Path& path, double spacing, const CancellationToken& cancellation, auto mark) {
    // Counts over all subpaths, so the limit holds for the whole call.
    std::size_t count = 0;
    for (const Polyline& line : polylines(path, kStyleCurveSteps)) {
        if (line.size() < 2)
            continue;
        if (count++ >= kMaxMarks)
            return;
        mark(line[0], line[1] - line[0]);
        double walked = 0;
        // Distances run from the start of the subpath, so the spacing carries over corners. With a
        // spacing of 3 and two segments of 4, marks fall at 0, 3 and 6, the last one halfway along
        // the second segment.
        double nextMark = spacing;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Point segment = line[i] - line[i - 1];
            const double segmentLength = length(segment);
            // After each segment `nextMark` lies beyond `walked`, so a segment of length zero
            // never enters the loop and never divides by its length.
            for (; nextMark <= walked + segmentLength; nextMark += spacing) {
                if (count++ >= kMaxMarks || cancellation.isCancelled())
                    return;
                mark(line[i - 1] + (nextMark - walked) / segmentLength * segment, segment);
            }
            walked += segmentLength;
        }
    }
}

// `normal` must have length 1. A tick of length 4 on both sides reaches 2 to each, so the total
// length is the same for every side.
void addTick(Path& ticks, Point position, Point normal, double tickLength, TickSide side) {
    switch (side) {
    case TickSide::left:
        return addStroke(ticks, position, position + tickLength * normal);
    case TickSide::right:
        return addStroke(ticks, position, position - tickLength * normal);
    case TickSide::both:
        return addStroke(ticks, position - tickLength / 2 * normal, position + tickLength / 2 * normal);
    }
}

}  // namespace

Path applyDottedLine(const Path& path, const DottedParameters& parameters, const CancellationToken& cancellation) {
    const double spacing = pointsFromMillimeters(parameters.spacing);
    const double diameter = pointsFromMillimeters(parameters.dotSize);
    if (!(spacing > kMinMarkSpacing && diameter > kMinMarkSize))
        return path;
    std::vector<Point> centers;
    forEachMark(path, spacing, cancellation, [&](Point position, Point) { centers.push_back(position); });
    // The walk stops early when cancelled, so its partial marks are discarded.
    if (cancellation.isCancelled())
        return path;
    return dotsAt(centers, diameter);
}

Path applyTickLine(const Path& path, const TickParameters& parameters, const CancellationToken& cancellation) {
    const double spacing = pointsFromMillimeters(parameters.spacing);
    const double tickLength = pointsFromMillimeters(parameters.length);
    if (!(spacing > kMinMarkSpacing && tickLength > kMinMarkSize))
        return path;
    Path ticks;
    forEachMark(path, spacing, cancellation, [&](Point position, Point segment) {
        // A subpath that starts with a repeated point has no direction there, so it gets no tick
        // at that place.
        if (segment != Point{})
            addTick(ticks, position, unitNormal(segment), tickLength, parameters.side);
    });
    if (cancellation.isCancelled())
        return path;
    return ticks;
}

}  // namespace penloom
