#pragma once

#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/page/DocumentProperties.h"

class QColor;
class QPainter;

namespace penloom {

/// Draws a layer's box with its handles and rotation knob, when it has one.
void drawSelectionHandles(QPainter& painter, const Layer& layer, const DocumentProperties& page,
                          const CanvasGeometry& geometry, const QColor& accent);

/// Draws a layer's masks dashed, and the selected one solid with its handles.
void drawMaskOverlay(QPainter& painter, const Layer& layer, const std::optional<platform::Uuid>& selectedMaskID,
                     const CanvasGeometry& geometry);

}  // namespace penloom
