#include "Penloom/canvas/drawing/StrokeDrawing.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"

#include <QPainter>

namespace penloom {
using namespace platform;
using orvane::toQt;
namespace {

constexpr double kGhostOpacity = 0.2;

/// The pixels of the view that a rectangle covers. Both are measured from the paper's top left corner.
QRect pixelsOf(const Rect& rect, const StrokeView& view) {
    const Rect covered = rect.intersection(view.area);
    return covered.isNull() ? QRect() : toQt(covered.offset(-view.area.x, -view.area.y)).toRect();
}

Rect scaled(const Rect& rect, double factor) {
    return AffineTransform::scaling(factor, factor).applyToRect(rect);
}

/// Draws the part of a picture that lies in `region` and gives the rest of the region.
QRegion drawPicture(QPainter& painter, const StrokePicture& picture, const StrokeView& view, const QRegion& region) {
    if (!picture.bitmap)
        return region;
    const double stretch = view.scale / picture.view.scale;
    const Rect place = scaled(picture.view.area, stretch);
    const QRect covered = pixelsOf(place, view);
    if (!region.intersects(covered))
        return region;

    const QImage image(picture.bitmap->pixels(), picture.bitmap->width(), picture.bitmap->height(),
                       QImage::Format_ARGB32_Premultiplied);
    const Rect source = orvane::fromQt(QRectF(covered)).offset(view.area.x - place.x, view.area.y - place.y);
    painter.save();
    painter.setClipRegion(region, Qt::IntersectClip);
    painter.drawImage(covered, image, toQt(scaled(source, 1 / stretch)));
    painter.restore();
    return region - covered;
}

void drawPictures(QPainter& painter, const StrokePictureCache& pictures, const StrokeView& view,
                  const QRegion& region) {
    drawPicture(painter, pictures.overview(), view, drawPicture(painter, pictures.latest(), view, region));
}

}  // namespace

StrokeView strokeView(const SharedStrokes& strokes, const CanvasGeometry& geometry, double pixelRatio) {
    // The paper's corner is put on a whole device pixel, so that a picture of the right scale is copied unblurred.
    const Point corner = geometry.pageToView().apply({}) * pixelRatio;
    return {.strokes = strokes,
            .scale = geometry.scale() * pixelRatio,
            .area = {-std::round(corner.x), -std::round(corner.y), std::ceil(geometry.viewSize.width * pixelRatio),
                     std::ceil(geometry.viewSize.height * pixelRatio)}};
}

void drawStrokes(QPainter& painter, const SharedStrokes& strokes, StrokePictureCache& pictures,
                 const DocumentProperties& page, const CanvasGeometry& geometry, const AffineTransform& placement) {
    const double ratio = painter.device()->devicePixelRatio();
    const StrokeView view = strokeView(strokes, geometry, ratio);
    pictures.prepare(view, geometry.pageSize);

    const Rect paper = scaled(page.pageRect(), view.scale);
    // The regions stay where the page is; the pictures move by the placement, in pixels.
    const QTransform moved = toQt(AffineTransform::scaling(1 / ratio, 1 / ratio)
                                      .then(placement)
                                      .then(AffineTransform::scaling(ratio, ratio)));
    const auto drawIn = [&](const QRegion& region) {
        painter.save();
        painter.setClipRegion(region);
        painter.setTransform(moved, true);
        drawPictures(painter, pictures, view, moved.inverted().mapRect(region.boundingRect()));
        painter.restore();
    };
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawIn(pixelsOf(scaled(page.drawableRect(), view.scale), view));
    painter.setOpacity(kGhostOpacity);
    drawIn(QRegion(pixelsOf(paper.inset(-paper.width, -paper.height), view)) - pixelsOf(paper, view));
    painter.restore();
}

}  // namespace penloom
