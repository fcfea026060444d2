#include "Penloom/canvas/drawing/PageDrawing.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/foundation/ColorText.h"

#include <QPainter>
#include <QPalette>

namespace penloom {
using namespace platform;
using orvane::toQt;
namespace {

// Lengths are in view points.
constexpr int kBackdropDarkness = 112;
constexpr double kShadowOpacity = 0.25;
constexpr double kShadowRadius = 8;
constexpr double kShadowOffset = 2;
constexpr double kOutlineWidth = 0.5;
constexpr double kDashLength = 4;
constexpr Color kPageOutline{0.5, 0.5, 0.5, 0.3};
constexpr Color kDrawableOutline{0.5, 0.5, 0.5, 0.15};
/// Rectangles are cut off this far outside the view, since a zoomed page can exceed what the painter can address.
constexpr double kOverhang = 64;

/// The blurred edge, as rings one point wide whose opacity falls off like that of a Gaussian blur.
void drawShadow(QPainter& painter, const Rect& paper) {
    const Rect caster = paper.offset(kShadowOffset, kShadowOffset);
    for (double reach = 0.5 - kShadowOffset; reach < 1.5 * kShadowRadius; ++reach) {
        const double opacity = kShadowOpacity * std::erfc(reach / kShadowRadius * std::numbers::sqrt2) / 2;
        const double cornerRadius = reach + kShadowOffset;
        painter.setPen(QPen(toQt(Color::black().withAlpha(opacity)), 1));
        painter.drawRoundedRect(toQt(caster.inset(-reach, -reach)), cornerRadius, cornerRadius);
    }
}

void drawOutline(QPainter& painter, const Rect& rect, const Color& color, std::vector<double> dash) {
    if (rect.isNull())
        return;
    painter.setPen(toQt(StrokeStyle{kOutlineWidth, color, LineCap::butt, LineJoin::miter, std::move(dash)}));
    painter.drawRect(toQt(rect));
}

}  // namespace

QColor backdropColor(const QPalette& palette) {
    return palette.color(QPalette::Window).darker(kBackdropDarkness);
}

void drawPage(QPainter& painter, const DocumentProperties& page, const CanvasGeometry& geometry) {
    const Rect surround = Rect{0, 0, geometry.viewSize.width, geometry.viewSize.height}.inset(-kOverhang, -kOverhang);
    const auto inView = [&](const Rect& rect) { return geometry.pageToView().applyToRect(rect).intersection(surround); };
    const Rect paper = inView(page.pageRect());
    if (paper.isNull())
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadow(painter, paper);
    painter.fillRect(toQt(paper), toQt(colorFromHex(page.color).value_or(Color::white())));
    drawOutline(painter, paper, kPageOutline, {});
    drawOutline(painter, inView(page.drawableRect()), kDrawableOutline, {kDashLength, kDashLength});
    painter.restore();
}

}  // namespace penloom
