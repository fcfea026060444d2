#pragma once

#include "OrvaneCore/utilities/design/NamedColors.h"

#include <QPalette>

#include <functional>

class QWidget;

namespace orvane {

/// Dark when the palette's text is light. Contrast counts as increased when the application's palette is pure black
/// and white, as that of a high-contrast theme is.
[[nodiscard]] Appearance appearanceOf(const QPalette& palette);

/// The colour to draw among those of `palette`: `resolved(colors::Result::error, palette())`.
[[nodiscard]] QColor resolved(const DynamicColor& color, const QPalette& palette);

/// The contrast ratio of two opaque colours after the accessibility guidelines: 1 for equal luminance, 21 for black on
/// white.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

/// The colour with its alpha multiplied by `opacity`.
[[nodiscard]] QColor withOpacity(QColor color, double opacity);

/// Sets the widget's `role` to what `color` makes of its palette, now and whenever the palette changes. `color` must
/// not read `role`, and `role` must not be `WindowText`. A later call for the same role replaces the rule.
void followPalette(QWidget& widget, QPalette::ColorRole role, std::function<QColor(const QPalette&)> color);

/// Gives a label a text colour that follows the appearance.
void setForeground(QWidget& widget, const DynamicColor& color);
/// Gives a label the dimmed text colour.
void setSecondaryForeground(QWidget& widget);
/// Gives a text field's placeholder the dimmed text colour.
void setSecondaryPlaceholder(QWidget& field);
/// Paints a colour that follows the appearance behind the widget and its children.
void setBackground(QWidget& widget, const DynamicColor& color);

/// The desktop's own colours.
namespace colors::System {
[[nodiscard]] QColor background(const QPalette& palette);           ///< Of windows.
[[nodiscard]] QColor secondaryBackground(const QPalette& palette);  ///< Of lists and fields.
[[nodiscard]] QColor groupedBackground(const QPalette& palette);    ///< Around grouped content.
[[nodiscard]] QColor accent(const QPalette& palette);               ///< The same in an inactive window.
/// Dimmed text: opaque, between the text and window colours, and at least 4.5:1 against both the window and the
/// field background.
[[nodiscard]] QColor secondaryText(const QPalette& palette);
[[nodiscard]] QColor separator(const QPalette& palette);            ///< Hairlines.
}  // namespace colors::System

}  // namespace orvane
