/*
 * Works out how much room a layer's content takes before the layer is moved: one function from
 * sizes known in millimetres, the other from a finished path and its pen.
 */
#include "Penloom/document/pipeline/ContentBounds.h"

#include "Penloom/geometry/PathTrimming.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/text/TextEngine.h"

namespace penloom {
using platform::Rect;
using platform::Size;

namespace {

constexpr double kCalibrationSideMM = 60;

}  // namespace

std::optional<Rect> contentBox(const LayerBody& body, const Rect& drawableRect) {
    if (body.type() == LayerType::pattern)
        return std::nullopt;
    // Stands for a body that is neither pattern, text nor drawing.
    Size sizeMM{kCalibrationSideMM, kCalibrationSideMM};
    if (const TextConfig* text = body.text())
        sizeMM = TextEngine(*text).blockSizeMM();
    else if (const SVGAsset* drawing = body.svg())
        sizeMM = {drawing->widthMM(), drawing->heightMM()};
    return Rect::centeredAt(drawableRect.center(),
                            {pointsFromMillimeters(sizeMM.width), pointsFromMillimeters(sizeMM.height)});
}

Rect inkBounds(const platform::Path& path, LayerPathRange range, double lineWidthPt) {
    const Rect bounds = range.isWhole() ? path.boundingBox() : trimPath(path, range.lower, range.upper).boundingBox();
    // A negative inset grows the box, by 1 pt on each side for a 2 pt line.
    return bounds.inset(-lineWidthPt / 2, -lineWidthPt / 2);
}

}  // namespace penloom
