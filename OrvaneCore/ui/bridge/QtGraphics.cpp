/*
 * Translates colours, rectangles, transforms, paths and strokes from the core's types into Qt's,
 * and colours back. The functions keep no state, and the larger conversions build on the smaller
 * ones: a pen converts its colour and dashes, a path its points.
 */
#include "OrvaneCore/ui/bridge/QtGraphics.h"

#include "platform/base/Conversion.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr double kLargestByte = 255;

int byteOf(double component) noexcept {
    // Saturating holds the result within the 0 to 255 that `QColor` accepts: 1.2 gives 306 and
    // then 255, while 0.5 gives 127.5 and then 128.
    return platform::saturatingCast<std::uint8_t>(std::round(component * kLargestByte));
}

/// Qt measures dashes in pen widths and needs an even number of them.
QList<qreal> dashPattern(const platform::StrokeStyle& style) {
    QList<qreal> pattern;
    // At width 2 the list {6} becomes {3} and is then doubled to {3, 3}. Qt draws a pen of width 0
    // one pixel wide, so its lengths stay as they are and nothing is divided by zero.
    for (const double length : style.dash)
        pattern.append(style.width > 0 ? length / style.width : length);
    return pattern.size() % 2 == 0 ? pattern : pattern + pattern;
}

}  // namespace

QRectF toQt(const platform::Rect& rect) noexcept {
    return rect.isNull() ? QRectF() : QRectF(rect.x, rect.y, rect.width, rect.height).normalized();
}

QColor toQt(const platform::Color& color) noexcept {
    return {byteOf(color.red), byteOf(color.green), byteOf(color.blue), byteOf(color.alpha)};
}

QTransform toQt(const platform::AffineTransform& transform) noexcept {
    return {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
}

QPainterPath toQt(const platform::Path& path) {
    using platform::PathVerb;
    QPainterPath result;
    // Qt's default is the odd-even rule, which can leave holes where subpaths overlap.
    result.setFillRule(Qt::WindingFill);
    result.reserve(static_cast<int>(path.points().size()));
    for (const auto& [verb, points] : path) {
        switch (verb) {
        case PathVerb::move:
            result.moveTo(toQt(points[0]));
            break;
        case PathVerb::line:
            result.lineTo(toQt(points[0]));
            break;
        case PathVerb::quad:
            result.quadTo(toQt(points[0]), toQt(points[1]));
            break;
        case PathVerb::cubic:
            result.cubicTo(toQt(points[0]), toQt(points[1]), toQt(points[2]));
            break;
        case PathVerb::close:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

QPen toQt(const platform::StrokeStyle& style) {
    // Both tables are indexed by enum value, so their order must match the declarations of the cap
    // and join enums.
    static constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    static constexpr Qt::PenJoinStyle kJoins[] = {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin};
    QPen pen(toQt(style.color), style.width, Qt::SolidLine, kCaps[static_cast<std::size_t>(style.cap)],
             kJoins[static_cast<std::size_t>(style.join)]);
    // An empty or all-zero list leaves the pen solid.
    if (std::ranges::any_of(style.dash, [](double length) { return length > 0; }))
        pen.setDashPattern(dashPattern(style));
    return pen;
}

platform::Color fromQt(const QColor& color) noexcept {
    // `rgb()` reports every colour as opaque, so the alpha goes separately: 51 gives 0.2.
    return platform::Color::fromRGB(color.rgb(), color.alpha() / kLargestByte);
}

}  // namespace orvane
