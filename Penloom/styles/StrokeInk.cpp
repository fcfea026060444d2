/*
 * Adds up the lengths of subpaths in straight chords and judges from them which ones leave more
 * than a dot. One walker reports lengths through two callbacks, and the public functions differ in
 * which callback they use and when it stops the walk. `withoutDots` goes over the path twice,
 * first judging and then copying, since a subpath's whole length is known only at its end.
 */
#include "Penloom/styles/StrokeInk.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/styles/Marks.h"

#include <algorithm>
#include <functional>

namespace penloom {

using platform::PathVerb;
using platform::Point;

namespace {

/// Calls `measured(length)` at every element of `path` with the length so far of its subpath, placed by `place`,
/// curves measured along a few steps, and `subpathEnds(length)` with the whole length of each subpath, until either
/// answers true.
template <typename Place, typename Measured, typename SubpathEnds>
void measureSubpaths(const platform::Path& path, const Place& place, const Measured& measured,
                     const SubpathEnds& subpathEnds) {
    constexpr int kInkCurveSteps = 8;
    double length = 0;  // Of the current subpath, placed.
    bool inSubpath = false;
    Point start;
    Point current;  // Where the pen is, before placing.
    const auto reach = [&](Point next) {
        // Both ends are placed before measuring, because a placement that scales unevenly changes
        // a length according to its direction.
        length += distance(place(current), place(next));
        current = next;
    };
    for (const platform::PathElement element : path) {
        switch (element.verb) {
        case PathVerb::move:
            if (inSubpath && subpathEnds(length))
                return;
            inSubpath = true;
            length = 0;
            start = current = element.end();
            continue;
        case PathVerb::line:
            reach(element.end());
            break;
        case PathVerb::quad:
        case PathVerb::cubic: {
            // `reach` moves `current`, so the start is held for all the evaluations, at 1/8, 2/8
            // and so on up to 1.
            const Point curveStart = current;
            for (int step = 1; step <= kInkCurveSteps; ++step)
                reach(pointOnCurve(curveStart, element, static_cast<double>(step) / kInkCurveSteps));
            break;
        }
        case PathVerb::close:
            reach(start);
            break;
        }
        if (measured(length))
            return;
    }
    if (inSubpath)
        (void)subpathEnds(length);
}

}  // namespace

bool drawsInk(const platform::Path& path, const platform::AffineTransform& placement) {
    bool draws = false;
    measureSubpaths(
        path, [&placement](Point p) { return placement.apply(p); },
        [&draws](double length) { return draws = length >= kMinStrokeLength; }, [](double) { return false; });
    return draws;
}

double inkedLength(const platform::Path& path, const platform::AffineTransform& placement, double enough) {
    double inked = 0;
    measureSubpaths(
        path, [&placement](Point p) { return placement.apply(p); }, [](double) { return false; },
        [&](double length) {
            // Short subpaths add nothing. With `enough` at 10 and inked subpaths of 6, 7 and 8,
            // the walk stops after the second and the result is 13, so it can exceed `enough`.
            inked += length >= kMinStrokeLength ? length : 0;
            return inked >= enough;
        });
    return inked;
}

platform::Path withoutDots(platform::Path strokes, double toPaper) {
    std::vector<bool> kept;
    measureSubpaths(
        strokes, [](Point p) { return p; }, [](double) { return false; },
        [&](double length) {
            // An infinite `toPaper` makes any positive length infinite, which passes; zero times
            // infinity is NaN, which fails the comparison, so subpaths without length still go.
            kept.push_back(length * toPaper >= kMinStrokeLength);
            return false;
        });
    if (std::ranges::all_of(kept, std::identity()))
        return strokes;
    platform::Path drawn;
    std::size_t subpath = 0;
    bool keeps = false;
    for (const auto [verb, p] : strokes) {
        // `kept` has one entry per move, in path order, so counting moves here finds the entry of
        // the subpath that begins.
        if (verb == PathVerb::move)
            keeps = kept[subpath++];
        if (!keeps)
            continue;
        switch (verb) {
        case PathVerb::move:
            drawn.moveTo(p[0]);
            break;
        case PathVerb::line:
            drawn.lineTo(p[0]);
            break;
        case PathVerb::quad:
            drawn.quadTo(p[0], p[1]);
            break;
        case PathVerb::cubic:
            drawn.cubicTo(p[0], p[1], p[2]);
            break;
        case PathVerb::close:
            drawn.close();
            break;
        }
    }
    return drawn;
}

}  // namespace penloom
