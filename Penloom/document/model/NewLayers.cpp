#include "Penloom/document/model/NewLayers.h"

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
    return {kHalfCalibrationFigureMM - drawableWidth / 2, drawableHeight / 2 - kHalfCalibrationFigureMM};
}

}  // namespace penloom
