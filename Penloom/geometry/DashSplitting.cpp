/*
 * Cuts a polyline into separate dashes by measuring off dash and gap lengths along it.
 * `splitPolylineIntoDashes` first deals with input that cannot or need not be cut, then feeds the
 * segments in order to a single `DashWalker`. The walker's phase and remaining length carry over
 * from one segment to the next, which is what takes the pattern round corners.
 */
#include "Penloom/geometry/DashSplitting.h"

#include "Penloom/geometry/PolylineCollector.h"

#include <algorithm>

namespace penloom {

using platform::Point;

namespace {

/// A dash or gap with no more than this left has ended.
constexpr double kEndTolerance = 1e-9;

/// Walks along segments, lifting and lowering the pen as the pattern says.
class DashWalker {
public:
    explicit DashWalker(DashPattern pattern) : pattern_(pattern), remaining_(pattern.dash) {}

    // With dash 3 and gap 2, a segment of length 9 draws 0 to 3 and 5 to 8, then uses up 1 of the
    // gap; the next segment starts with the other 1 still to skip.
    void walk(Point start, Point end) {
        double left = distance(start, end);
        // A repeated point has no direction, and dividing by its zero length would give NaN
        // coordinates.
        if (left == 0)
            return;
        const Point direction = (end - start) / left;
        for (Point position = start; left > 0;) {
            const double step = std::min(left, remaining_);
            const Point next = position + direction * step;
            if (inDash_)
                dashes_.addSegment(position, next);
            position = next;
            left -= step;
            remaining_ -= step;
            // Subtraction may leave a tiny rounding remainder instead of 0, which would otherwise
            // become a step of its own.
            if (remaining_ <= kEndTolerance)
                switchPhase();
        }
    }

    std::vector<Polyline> take() && { return std::move(dashes_).take(); }

private:
    void switchPhase() {
        dashes_.finish();
        inDash_ = !inDash_;
        remaining_ = inDash_ ? pattern_.dash : pattern_.gap;
    }

    DashPattern pattern_;
    double remaining_;  ///< Length left of the current dash or gap.
    bool inDash_ = true;
    PolylineCollector dashes_;
};

}  // namespace

std::vector<Polyline> splitPolylineIntoDashes(std::span<const Point> polyline, DashPattern pattern) {
    const double length = polylineLength(polyline);
    // An infinite length must not reach the walker: taking steps off it never brings `left` down
    // to 0.
    if (polyline.size() < 2 || !std::isfinite(length))
        return {};
    const bool isDashed = pattern.dash > 0 && pattern.gap > 0;
    if (!isDashed || length / (pattern.dash + pattern.gap) > kMaxDashesPerPolyline)
        return {Polyline(polyline.begin(), polyline.end())};

    DashWalker walker(pattern);
    for (std::size_t i = 1; i < polyline.size(); ++i)
        walker.walk(polyline[i - 1], polyline[i]);
    return std::move(walker).take();
}

}  // namespace penloom
