#pragma once

#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/document/page/DocumentProperties.h"

class QColor;
class QPainter;
class QPalette;

namespace penloom {

/// The neutral ground on which the page lies.
[[nodiscard]] QColor backdropColor(const QPalette& palette);

/// Draws the empty page: its shadow, the paper, its outline and the dashed outline of the drawable area.
void drawPage(QPainter& painter, const DocumentProperties& page, const CanvasGeometry& geometry);

}  // namespace penloom
