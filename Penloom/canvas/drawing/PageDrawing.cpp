#include "Penloom/canvas/drawing/PageDrawing.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/foundation/ColorText.h"

#include <QPainter>
#include <QPalette>

#include <array>
#include <numbers>

namespace penloom {
using namespace platform;
using orvane::toQt;
namespace {

// Lengths are in view points.
constexpr int kBackdropDarkness = 112;
constexpr double kShadowOpacity = 0.25;
constexpr double kShadowRadius = 8;
constexpr double kShadowOffset = 2;
constexpr int kShadowReach = 12;  ///< From the edge to where the blur has died away.
constexpr int kShadowCorner = 2 * kShadowReach;
constexpr double kPageOutlineWidth = 0.5;
constexpr double kPageDashLength = 4;
constexpr Color kPageOutline{0.5, 0.5, 0.5, 0.3};
constexpr Color kDrawableOutline{0.5, 0.5, 0.5, 0.15};
/// Rectangles are cut off this far outside the view, since a zoomed page can exceed what the painter can address.
constexpr double kOverhang = 64;

/// The blurred shadow of a square just large enough for its middle row and column to be at full strength.
QImage makeShadowImage() {
    constexpr int kSide = 2 * kShadowCorner + 1;
    const auto strength = [](int pixel) {
        const double inside = std::min(pixel, kSide - 1 - pixel) + 0.5 - kShadowReach;
        return std::erfc(-inside / kShadowRadius * std::numbers::sqrt2) / 2;
    };
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image.setPixelColor(x, y, toQt(Color::black().withAlpha(kShadowOpacity * strength(x) * strength(y))));
    return image;
}

/// Puts the image's corners at the paper's and stretches its middle row and column between them.
void drawShadow(QPainter& painter, const Rect& paper) {
    static const QImage image = makeShadowImage();
    const auto cuts = [](double from, double to) {
        const double corner = std::min<double>(kShadowCorner, (to - from) / 2);
        return std::array{qRound(from), qRound(from + corner), qRound(to - corner), qRound(to)};
    };
    const auto cell = [](const auto& xs, const auto& ys, std::size_t column, std::size_t row) {
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    const Rect shadow = paper.offset(kShadowOffset, kShadowOffset).inset(-kShadowReach, -kShadowReach);
    const auto xs = cuts(shadow.minX(), shadow.maxX());
    const auto ys = cuts(shadow.minY(), shadow.maxY());
    const auto source = cuts(0, image.width());
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            if (row != 1 || column != 1)  // the paper covers the middle
                painter.drawImage(cell(xs, ys, column, row), image, cell(source, source, column, row));
}

void drawOutline(QPainter& painter, const Rect& rect, const Color& color, std::vector<double> dash) {
    if (rect.isNull())
        return;
    painter.setPen(toQt(StrokeStyle{kPageOutlineWidth, color, LineCap::butt, LineJoin::miter, std::move(dash)}));
    painter.drawRect(toQt(rect));
}

}  // namespace

QColor backdropColor(const QPalette& palette) {
    return palette.color(QPalette::Window).darker(kBackdropDarkness);
}

void drawPage(QPainter& painter, const DocumentProperties& page, const CanvasGeometry& geometry) {
    const Rect surround = Rect{0, 0, geometry.viewSize.width, geometry.viewSize.height}.inset(-kOverhang, -kOverhang);
    const auto inView = [&](const Rect& rect) {
        return geometry.pageToView().applyToRect(rect).intersection(surround);
    };
    const Rect paper = inView(page.pageRect());
    if (paper.isNull())
        return;

    painter.save();
    drawShadow(painter, paper);
    painter.fillRect(toQt(paper), toQt(colorFromHex(page.color).value_or(Color::white())));
    painter.setRenderHint(QPainter::Antialiasing);
    drawOutline(painter, paper, kPageOutline, {});
    drawOutline(painter, inView(page.drawableRect()), kDrawableOutline, {kPageDashLength, kPageDashLength});
    painter.restore();
}

}  // namespace penloom
