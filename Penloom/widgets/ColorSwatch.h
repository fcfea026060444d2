#pragma once

#include <QColor>

class QPushButton;

namespace penloom {

/// Shows `color` as a swatch filling `button`, outlined in the dimmed text colour so that a swatch as dark as a dark
/// window (black ink) or as light as a light one (white paper) keeps its edge; the outline follows palette changes.
void showSwatch(QPushButton& button, const QColor& color);

}  // namespace penloom
