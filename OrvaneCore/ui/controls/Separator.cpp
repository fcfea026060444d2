/*
 * Builds a plain widget one pixel thick, filled with the palette's separator colour.
 */
#include "OrvaneCore/ui/controls/Separator.h"

#include "OrvaneCore/ui/style/PaletteColors.h"

namespace orvane {

QWidget* makeSeparator(Qt::Orientation orientation) {
    auto* line = new QWidget;
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    // Without this, a plain child widget leaves its Window colour unpainted.
    line->setAutoFillBackground(true);
    followPalette(*line, QPalette::Window, colors::System::separator);
    return line;
}

}  // namespace orvane
