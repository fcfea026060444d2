#include "Penloom/styles/StrokeInk.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/styles/Marks.h"

namespace penloom {

using platform::PathVerb;
using platform::Point;

bool drawsInk(const platform::Path& path, const platform::AffineTransform& placement) {
    constexpr int kInkCurveSteps = 8;
    double length = 0;  // Of the current subpath, placed.
    Point start;
    Point current;  // Where the pen is, before placing.
    const auto reach = [&](Point next) {
        length += distance(placement.apply(current), placement.apply(next));
        current = next;
    };
    for (const platform::PathElement element : path) {
        switch (element.verb) {
        case PathVerb::move:
            length = 0;
            start = current = element.end();
            continue;
        case PathVerb::line:
            reach(element.end());
            break;
        case PathVerb::quad:
        case PathVerb::cubic: {
            const Point curveStart = current;
            for (int step = 1; step <= kInkCurveSteps; ++step)
                reach(pointOnCurve(curveStart, element, static_cast<double>(step) / kInkCurveSteps));
            break;
        }
        case PathVerb::close:
            reach(start);
            break;
        }
        if (length >= kMinStrokeLength)
            return true;
    }
    return false;
}

}  // namespace penloom
