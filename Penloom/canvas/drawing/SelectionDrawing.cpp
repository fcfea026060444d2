/*
 * Paints the box and handles of a selected layer or mask, and the dashed outlines of the other
 * masks. Layouts come from BoundingBoxOverlay in canvas points; the two public functions pass them
 * with the canvas-to-view transform to drawBox, or to drawOutline where no handles are wanted.
 * Points are mapped to the view before widths and sizes are applied, so lines and handles keep
 * their size at any zoom.
 */
#include "Penloom/canvas/drawing/SelectionDrawing.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/canvas/model/BoundingBoxOverlay.h"
#include "Penloom/foundation/DesignColors.h"

#include <QPainter>

namespace penloom {
using namespace platform;
using BoundingBoxOverlay::HandleLayout;
using orvane::toQt;
namespace {

// Lengths are in view points.
constexpr double kLineWidth = 1;
constexpr double kHandleLineWidth = 0.5;
constexpr Size kHandleSize{8, 8};
constexpr double kDashLength = 4;
constexpr double kUnselectedMaskOpacity = 0.7;

// Leaves antialiasing switched on, so callers save and restore the painter around it.
void drawOutline(QPainter& painter, const HandleLayout& box, bool isEllipse, const AffineTransform& toView,
                 const QPen& pen) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(toQt(BoundingBoxOverlay::outlinePath(box.corners, isEllipse).transformed(toView)), pen);
}

void drawBox(QPainter& painter, const HandleLayout& box, bool isEllipse, const AffineTransform& toView,
             const QColor& color) {
    // The square is built around the mapped point, so it stays 8 view points wide and upright
    // however the box is scaled or rotated.
    const auto handleAt = [&](Point point) { return toQt(Rect::centeredAt(toView.apply(point), kHandleSize)); };
    painter.save();
    painter.setPen(QPen(color, kLineWidth));
    drawOutline(painter, box, isEllipse, toView, painter.pen());
    // The stem from the top midpoint to the knob comes before the handles, so that the knob's fill
    // covers its end.
    painter.drawLine(toQt(toView.apply(box.midpoints.front())), toQt(toView.apply(box.rotationHandle)));

    painter.setPen(QPen(color, kHandleLineWidth));
    painter.setBrush(toQt(BoundingBoxOverlay::handleFillColor));
    for (const Point corner : box.corners)
        painter.drawRect(handleAt(corner));
    if (box.showsMidpointHandles)
        for (const Point midpoint : box.midpoints)
            painter.drawRect(handleAt(midpoint));
    painter.drawEllipse(handleAt(box.rotationHandle));
    painter.restore();
}

}  // namespace

void drawSelectionHandles(QPainter& painter, const Layer& layer, const DocumentProperties& page,
                          const CanvasGeometry& geometry, const QColor& accent) {
    if (const auto box =
            BoundingBoxOverlay::handleLayout(layer, page.drawableRect(), geometry.pageOrigin(), geometry.scale()))
        drawBox(painter, *box, false, geometry.canvasToView(), accent);
}

void drawMaskOverlay(QPainter& painter, const Layer& layer, const std::optional<Uuid>& selectedMaskID,
                     const CanvasGeometry& geometry) {
    const QPen dashed = toQt(StrokeStyle{.width = kLineWidth,
                                         .color = colors::maskOutline.withAlpha(kUnselectedMaskOpacity),
                                         .cap = LineCap::butt,
                                         .dash = {kDashLength, kDashLength}});
    const auto layoutOf = [&](const LayerMask& mask) {
        return BoundingBoxOverlay::maskHandleLayout(mask, geometry.scale());
    };
    // Held back until the loop is done, so that its box lies over the dashed outlines. The first
    // mask with the selected ID is taken, as in CanvasInteraction::selectedMask.
    const LayerMask* selected = nullptr;
    painter.save();
    for (const LayerMask& mask : layer.negativeMasks()) {
        // With no mask selected, the empty optional differs from every ID and all masks are
        // dashed.
        if (mask.id != selectedMaskID)
            drawOutline(painter, layoutOf(mask), mask.shape == MaskShape::ellipse, geometry.canvasToView(), dashed);
        else if (!selected)
            selected = &mask;
    }
    painter.restore();
    if (selected)
        drawBox(painter, layoutOf(*selected), selected->shape == MaskShape::ellipse, geometry.canvasToView(),
                toQt(colors::maskOutline));
}

}  // namespace penloom
