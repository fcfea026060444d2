#pragma once

#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/canvas/model/StrokePictureCache.h"

class QPainter;

namespace penloom {

/// Draws the strokes from their cached pictures, asking for a new one where needed: in full inside the drawable area,
/// faintly around the paper, and not at all in the margins. `placement` moves the pictures in view points, not the
/// areas.
void drawStrokes(QPainter& painter, const SharedStrokes& strokes, StrokePictureCache& pictures,
                 const DocumentProperties& page, const CanvasGeometry& geometry,
                 const platform::AffineTransform& placement = {});

}  // namespace penloom
