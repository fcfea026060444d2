#include "Penloom/canvas/drawing/StrokeDrawing.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"

#include "platform/system/TaskPool.h"

#include <QPaintEngine>
#include <QPainter>

#include <cstdint>
#include <cstring>

namespace penloom {
using namespace platform;
using orvane::toQt;
namespace {

constexpr double kGhostOpacity = 0.2;
/// The same, in 255ths, as the toolkit blends with it.
constexpr auto kGhostAlpha = static_cast<std::uint32_t>(kGhostOpacity * 255 + 0.5);
/// Rows of a frame composed at a time by one thread.
constexpr int kComposedRows = 32;

/// The pixels of the view that a rectangle covers. Both are measured from the paper's top left corner.
QRect pixelsOf(const Rect& rect, const StrokeView& view) {
    const Rect covered = rect.intersection(view.area);
    return covered.isNull() ? QRect() : toQt(covered.offset(-view.area.x, -view.area.y)).toRect();
}

Rect scaled(const Rect& rect, double factor) {
    return AffineTransform::scaling(factor, factor).applyToRect(rect);
}

/// Where the view shows the strokes, in its pixels: in full inside the drawable area, faintly in `faint` outside the
/// paper (`paper`), not at all in the margins.
struct InkedPixels {
    QRect full;
    QRect faint;
    QRect paper;
};

InkedPixels inkedPixels(const DocumentProperties& page, const StrokeView& view) {
    const Rect paper = scaled(page.pageRect(), view.scale);
    return {.full = pixelsOf(scaled(page.drawableRect(), view.scale), view),
            .faint = pixelsOf(paper.inset(-paper.width, -paper.height), view),
            .paper = pixelsOf(paper, view)};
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

/// Each channel of a pixel times `alpha` / 255, rounded as the toolkit's raster engine rounds it.
std::uint32_t times(std::uint32_t pixel, std::uint32_t alpha) {
    std::uint32_t redBlue = (pixel & 0xFF00FF) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0xFF00FF) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

/// Lays the premultiplied `ink` over the pixels from `from` to `to`, at `alpha` / 255 of its strength.
template <std::uint32_t alpha>
void layOver(std::uint32_t* pixels, const std::uint32_t* ink, int from, int to) {
    for (int x = from; x <= to; ++x) {
        const std::uint32_t source = alpha == 255 ? ink[x] : times(ink[x], alpha);
        pixels[x] = source + times(pixels[x], 255 - (source >> 24));
    }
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

    const InkedPixels inked = inkedPixels(page, view);
    // The regions stay where the page is; the pictures move by the placement, in pixels.
    const QTransform moved = toQt(
        AffineTransform::scaling(1 / ratio, 1 / ratio).then(placement).then(AffineTransform::scaling(ratio, ratio)));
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
    drawIn(inked.full);
    painter.setOpacity(kGhostOpacity);
    drawIn(QRegion(inked.faint) - inked.paper);
    painter.restore();
}

bool drawStrokesOverBackdrop(QPainter& painter, const QImage& backdrop, const SharedStrokes& strokes,
                             StrokePictureCache& pictures, const DocumentProperties& page,
                             const CanvasGeometry& geometry) {
    const double ratio = painter.device()->devicePixelRatio();
    const StrokeView view = strokeView(strokes, geometry, ratio);
    pictures.prepare(view, geometry.pageSize);

    const StrokePicture& picture = pictures.latest();
    const auto* device = dynamic_cast<const QImage*>(painter.paintEngine()->paintDevice());
    const QTransform toDevice = painter.deviceTransform();
    const QRect target(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()), backdrop.width(),
                       backdrop.height());
    const QRegion& systemClip = painter.paintEngine()->systemClip();
    // The pixels are blended as the words 0xAARRGGBB of premultiplied colours, which the picture's are.
    const bool takesPictureWords =
        device && (device->format() == QImage::Format_RGB32 || device->format() == QImage::Format_ARGB32_Premultiplied);
    if (!takesPictureWords || device->format() != backdrop.format() || !picture.bitmap ||
        picture.view.scale != view.scale || !picture.view.area.contains(view.area) ||
        view.area.width != backdrop.width() || view.area.height != backdrop.height() ||
        toDevice.type() > QTransform::TxScale || toDevice.m11() != ratio || toDevice.m22() != ratio ||
        toDevice.dx() != target.x() || toDevice.dy() != target.y() || !device->rect().contains(target) ||
        painter.hasClipping() || !(systemClip.isEmpty() || (QRegion(target) - systemClip).isEmpty()))
        return false;

    // Where the picture's pixels lie under the view's, and where it shows in full and faintly, in the view's pixels.
    const int pictureX = static_cast<int>(view.area.x - picture.view.area.x);
    const int pictureY = static_cast<int>(view.area.y - picture.view.area.y);
    const auto [full, faint, hole] = inkedPixels(page, view);
    const auto holdsRow = [](const QRect& rect, int y) {
        return !rect.isEmpty() && rect.top() <= y && y <= rect.bottom();
    };

    // The painter paints into these very bytes, unbuffered.
    uchar* const bits = const_cast<uchar*>(device->constBits());
    const auto* pictureRows = reinterpret_cast<const std::uint32_t*>(picture.bitmap->pixels());
    const auto composeRows = [&](std::size_t share) {
        const int first = static_cast<int>(share) * kComposedRows;
        const int last = std::min(first + kComposedRows, target.height());
        for (int y = first; y < last; ++y) {
            auto* pixels =
                reinterpret_cast<std::uint32_t*>(bits + std::ptrdiff_t{target.y() + y} * device->bytesPerLine()) +
                target.x();
            std::memcpy(pixels, backdrop.constScanLine(y),
                        sizeof(std::uint32_t) * static_cast<std::size_t>(target.width()));
            const std::uint32_t* ink = pictureRows + std::ptrdiff_t{y + pictureY} * picture.bitmap->width() + pictureX;
            if (holdsRow(full, y))
                layOver<255>(pixels, ink, full.left(), full.right());
            if (!holdsRow(faint, y))
                continue;
            if (holdsRow(hole, y)) {
                layOver<kGhostAlpha>(pixels, ink, faint.left(), std::min(faint.right(), hole.left() - 1));
                layOver<kGhostAlpha>(pixels, ink, std::max(faint.left(), hole.right() + 1), faint.right());
            } else {
                layOver<kGhostAlpha>(pixels, ink, faint.left(), faint.right());
            }
        }
    };
    const auto shares = static_cast<std::size_t>((target.height() + kComposedRows - 1) / kComposedRows);
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, shares, composeRows);
    return true;
}

}  // namespace penloom
