/*
 * Works out the stroke and starting offset of a new layer, rendering its path when the offset
 * depends on the drawn ink.
 */
#include "Penloom/document/model/NewLayers.h"

#include "Penloom/document/layer/PositionAnchor.h"
#include "Penloom/document/pipeline/ContentBounds.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/foundation/AppSettings.h"

namespace penloom {
namespace {

constexpr double kHalfCalibrationFigureMM = 30;

}  // namespace

LayerStrokeStyle defaultLayerStroke() {
    return {.width = AppSettings::defaultStrokeWidthMM(), .color = AppSettings::defaultStrokeColor()};
}

LayerOffset initialOffset(const DocumentProperties& page, const LayerBody& body) {
    if (body.type() != LayerType::calibration)
        return {};
    const double drawableWidth = page.pageWidthMM() - page.margins.left - page.margins.right;
    const double drawableHeight = page.pageHeightMM() - page.margins.top - page.margins.bottom;
    // Puts the figure's centre 30 mm from the left and bottom edges. A drawable area of 190 by 277
    // mm gives x = 30 - 95 = -65 and y = 138.5 - 30 = 108.5, which is below the centre.
    return {kHalfCalibrationFigureMM - drawableWidth / 2, drawableHeight / 2 - kHalfCalibrationFigureMM};
}

LayerOffset initialOffset(const DocumentProperties& page, const LayerAttributes& layer) {
    if (!layer.body.pattern() || layer.body.scalesToFit())
        return initialOffset(page, layer.body);
    const platform::Rect drawable = page.drawableRect();
    LayerAttributes unplaced = layer;
    // The ink is measured without the layer's transform, which `anchorOffset` receives separately;
    // leaving it in would count the scale and rotation twice.
    unplaced.transform = {};
    const platform::Rect ink =
        inkBounds(computeRenderedPath(unplaced, drawable), layer.pathRange, layer.stroke.widthPt());
    return anchorOffset(PositionAnchor::center, ink, layer.transform, drawable);
}

}  // namespace penloom
