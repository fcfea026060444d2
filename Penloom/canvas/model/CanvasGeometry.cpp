/*
 * Derives the fit scale and the transforms from canvas and page points to view points out of the
 * view size, page size and viewport.
 */
#include "Penloom/canvas/model/CanvasGeometry.h"

#include <algorithm>

namespace penloom {
using namespace platform;

double CanvasGeometry::fitScale() const noexcept {
    if (!(pageSize.width > 0 && pageSize.height > 0))
        return 1;
    // The tighter side decides: a page of 400 by 600 in a view of 880 by 680 gives the smaller of
    // 2 and 1.
    return std::min((viewSize.width - 2 * kFitBorder) / pageSize.width,
                    (viewSize.height - 2 * kFitBorder) / pageSize.height);
}

AffineTransform CanvasGeometry::canvasToView() const noexcept {
    // The pan is applied outside the scale, so it counts view points and does not grow with the
    // zoom.
    return AffineTransform::translation(viewSize.width / 2 + viewport.pan.x, viewSize.height / 2 + viewport.pan.y)
        .scaled(scale(), scale());
}

AffineTransform CanvasGeometry::pageToView() const noexcept {
    return canvasToView().translated(pageOrigin().x, pageOrigin().y);
}

}  // namespace penloom
