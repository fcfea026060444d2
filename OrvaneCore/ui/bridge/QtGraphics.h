#pragma once

#include "platform/graphics/Path.h"
#include "platform/graphics/StrokeStyle.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

// Conversions between the core's graphics values and Qt's.
namespace orvane {

[[nodiscard]] inline QPointF toQt(platform::Point point) noexcept {
    return {point.x, point.y};
}
[[nodiscard]] inline QSizeF toQt(platform::Size size) noexcept {
    return {size.width, size.height};
}
/// With positive sides; Qt's null rectangle for the null rectangle.
[[nodiscard]] QRectF toQt(const platform::Rect& rect) noexcept;
/// Components are held between 0 and 1.
[[nodiscard]] QColor toQt(const platform::Color& color) noexcept;
[[nodiscard]] QTransform toQt(const platform::AffineTransform& transform) noexcept;
/// Fills by the non-zero winding rule.
[[nodiscard]] QPainterPath toQt(const platform::Path& path);
/// A pen whose dashes have the style's lengths.
[[nodiscard]] QPen toQt(const platform::StrokeStyle& style);

[[nodiscard]] inline platform::Point fromQt(const QPointF& point) noexcept {
    return {point.x(), point.y()};
}
[[nodiscard]] inline platform::Size fromQt(const QSizeF& size) noexcept {
    return {size.width(), size.height()};
}
[[nodiscard]] inline platform::Rect fromQt(const QRectF& rect) noexcept {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
/// In steps of 1/255, so that a colour from a picker keeps its hexadecimal text.
[[nodiscard]] platform::Color fromQt(const QColor& color) noexcept;

}  // namespace orvane
