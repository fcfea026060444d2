/*
 * Fits paths into a target rectangle by one uniform scale and a shift that brings the centres
 * together. Most of the work goes through shared helpers that choose the scale, check that the
 * result is finite and transform the path in runs. The overload with a fraction does its own
 * arithmetic and leaves more cases untouched.
 */
#include "Penloom/engines/PathFitting.h"

#include "Penloom/engines/PathInRuns.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace penloom {

using platform::Path;
using platform::Rect;

namespace {

/// The largest scale at which `extent` fits `available`; a flat axis sets no limit.
double scaleLimit(double available, double extent) {
    // Infinity lets the other axis decide in the minimum; if both are flat the scale stays
    // infinite and movesBy turns it down.
    return extent > 0 ? std::abs(available) / extent : std::numeric_limits<double>::infinity();
}

double scaleToFit(const Rect& bounds, const Rect& target) {
    return std::min(scaleLimit(target.width, bounds.width), scaleLimit(target.height, bounds.height));
}

/// Whether `scaleAndCentre` moves a path of the given bounds by `scale`.
bool movesBy(double scale, const Rect& bounds, const Rect& target) {
    return std::isfinite(scale) && (target.center() - bounds.center() * scale).isFinite();
}

void scaleAndCentre(Path& path, const Rect& bounds, const Rect& target) {
    // The transform scales about the origin, so the shift is measured from the scaled centre.
    // Bounds of 10 by 20 from the origin, in a 100 by 100 target there, give scale 5 and shift
    // (25, 0).
    const double scale = scaleToFit(bounds, target);
    const platform::Point shift = target.center() - bounds.center() * scale;
    if (movesBy(scale, bounds, target))
        transformInRuns(path, {scale, 0, 0, scale, shift.x, shift.y});
}

}  // namespace

double fitScale(const Rect& bounds, const Rect& target) {
    if (bounds.isEmpty())
        return 1;
    const double scale = scaleToFit(bounds, target);
    // Shares its test with scaleAndCentre, so that the reported scale matches what is done to the
    // path.
    return movesBy(scale, bounds, target) ? scale : 1;
}

Path fitPath(Path path, const Rect& target) {
    // Measured in a statement of its own, before the path is moved from.
    const Rect bounds = boundingBoxInRuns(path);
    return fitPath(std::move(path), bounds, target);
}

Path fitPath(Path path, const Rect& bounds, const Rect& target) {
    if (!bounds.isEmpty())
        scaleAndCentre(path, bounds, target);
    return path;
}

Path fitPath(Path path, const Rect& target, double fraction) {
    const Rect bounds = path.boundingBox();
    // Written as negated comparisons so that NaN sizes also return the path unchanged.
    if (!(bounds.width > 0 && bounds.height > 0) || !(target.width > 0 && target.height > 0))
        return path;
    const double scale = std::min(target.width / bounds.width, target.height / bounds.height) * fraction;
    const platform::Point shift{target.midX() - scale * bounds.midX(), target.midY() - scale * bounds.midY()};
    if (std::isfinite(scale) && shift.isFinite())
        path.transform({scale, 0, 0, scale, shift.x, shift.y});
    return path;
}

Path fitPathAllowingFlat(Path path, const Rect& target) {
    if (const Rect bounds = path.boundingBox(); (bounds.width > 0 || bounds.height > 0) && !target.isEmpty())
        scaleAndCentre(path, bounds, target);
    return path;
}

}  // namespace penloom
