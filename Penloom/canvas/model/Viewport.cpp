/*
 * Computes new viewports from old ones without changing any in place. Zoom steps and pans write
 * the live and the committed value together, so neither lags behind the other.
 */
#include "Penloom/canvas/model/Viewport.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr double kZoomFactor = 1.25;
constexpr double kPercent = 0.01;

Viewport withZoom(Viewport viewport, double zoom) {
    viewport.zoom = viewport.lastZoom = zoom;
    return viewport;
}

}  // namespace

// A fit scale of 0.5 gives a zoom of 2; a scale of zero or less falls back to 1.
Viewport Viewport::actualSize(double fitScale) noexcept {
    return withZoom({}, fitScale > 0 ? 1 / fitScale : 1);
}

Viewport Viewport::between(const Viewport& from, const Viewport& to, double progress) noexcept {
    // The committed values are the target's from the first frame on; only the shown ones travel.
    return {std::lerp(from.zoom, to.zoom, progress), lerp(from.pan, to.pan, progress), to.lastZoom, to.lastPan};
}

Viewport Viewport::zoomedIn() const noexcept {
    return withZoom(*this, std::min(zoom * kZoomFactor, kMaxZoom));
}

Viewport Viewport::zoomedOut() const noexcept {
    return withZoom(*this, std::max(zoom / kZoomFactor, kMinZoom));
}

Viewport Viewport::zoomedByPercent(double step) const noexcept {
    return withZoom(*this, std::clamp(zoom * (1 + step * kPercent), kMinZoom, kMaxZoom));
}

Viewport Viewport::pannedBy(platform::Point delta) const noexcept {
    return {zoom, pan + delta, lastZoom, pan + delta};
}

}  // namespace penloom
