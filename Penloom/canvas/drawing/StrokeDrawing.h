#pragma once

#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/canvas/model/StrokePictureCache.h"

class QImage;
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

/// As copying `backdrop` into the painter's device and drawing the strokes there without placement, in one pass over
/// the device's pixels that the workers share: for the frames of a drag, which show a new picture on the same
/// backdrop. Only where the painter paints straight into an image of the backdrop's format and the latest picture
/// shows the whole view at its scale; tells whether it drew.
bool drawStrokesOverBackdrop(QPainter& painter, const QImage& backdrop, const SharedStrokes& strokes,
                             StrokePictureCache& pictures, const DocumentProperties& page,
                             const CanvasGeometry& geometry);

}  // namespace penloom
