/*
 * Keeps one image of the backdrop and page together with the values it was drawn from. `image`
 * redraws it when one of them differs; `draw` copies it, or paints directly when `image` gives
 * null.
 */
#include "Penloom/canvas/drawing/PageBackdrop.h"

#include "Penloom/canvas/drawing/PageDrawing.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace penloom {

void PageBackdrop::draw(QPainter& painter, QSize size, const QColor& backdrop, const DocumentProperties& page,
                        const CanvasGeometry& geometry) {
    if (const QImage* copy = image(painter, size, backdrop, page, geometry)) {
        painter.drawImage(QPoint(), *copy);
        return;
    }
    painter.fillRect(QRect(QPoint(), size), backdrop);
    drawPage(painter, page, geometry);
}

const QImage* PageBackdrop::image(const QPainter& painter, QSize size, const QColor& backdrop,
                                  const DocumentProperties& page, const CanvasGeometry& geometry) {
    const double ratio = painter.device()->devicePixelRatio();
    // The copy must land pixel for pixel on a device of the same format, or it would not be what drawing there gives.
    const auto* device = dynamic_cast<const QImage*>(painter.paintEngine()->paintDevice());
    // A ratio of 2 passes, while 1.5 rounds to 2 and is refused.
    if (!device || ratio != std::round(ratio) || !painter.transform().isIdentity())
        return nullptr;
    const Key key{
        size, ratio, device->format(), backdrop.rgba(), page, geometry.viewSize, geometry.pageSize, geometry.viewport};
    if (key_ != key) {
        // A view of 800 by 600 at ratio 2 needs 1600 by 1200 pixels; setting the ratio lets the
        // drawing below stay in view points.
        image_ = QImage(size * static_cast<int>(ratio), device->format());
        image_.setDevicePixelRatio(ratio);
        QPainter imagePainter(&image_);
        imagePainter.fillRect(QRect(QPoint(), size), backdrop);
        drawPage(imagePainter, page, geometry);
        key_ = key;
    }
    // Points into this object: a later call with another key redraws or replaces what it shows.
    return &image_;
}

}  // namespace penloom
