#pragma once

#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/canvas/model/StrokePictureCache.h"

class QPainter;

namespace penloom {

/// The view of the strokes that a frame of `geometry` shows, on a device of `pixelRatio`.
[[nodiscard]] StrokeView strokeView(const SharedStrokes& strokes, const CanvasGeometry& geometry, double pixelRatio);

/// Draws the strokes from their cached pictures, asking for a new one where needed: in full inside the drawable area,
/// faintly around the paper, and not at all in the margins. `placement` moves the pictures in view points, not the
/// areas.
void drawStrokes(QPainter& painter, const SharedStrokes& strokes, StrokePictureCache& pictures,
                 const DocumentProperties& page, const CanvasGeometry& geometry,
                 const platform::AffineTransform& placement = {});

}  // namespace penloom
