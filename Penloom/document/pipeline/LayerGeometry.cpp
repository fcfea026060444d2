#include "Penloom/document/pipeline/LayerGeometry.h"

#include "Penloom/document/pipeline/StyleStage.h"
#include "Penloom/engines/PathInRuns.h"
#include "Penloom/geometry/PathTrimming.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/clipping/MaskClipping.h"

namespace penloom {
using platform::AffineTransform;
using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kMaskToleranceMM = 0.1;

}  // namespace

Path computeRenderedPath(const LayerAttributes& layer, const Rect& drawableRect,
                         const platform::CancellationToken& cancellation) {
    if (const SVGAsset* drawing = layer.body.svg())
        return svgPath(*drawing, layer.transform, drawableRect);
    const auto key = EngineKey::of(layer, drawableRect);
    Path path = computeStyledPath(computeEnginePath(key, cancellation), key, LayerStyling::of(layer), cancellation);
    transformInRuns(path, layer.transform.matrix(drawableRect));
    return path;
}

Path cutToVisible(Path renderedPath, const LayerAttributes& layer, Point pageCenter) {
    Path masked = clipToMasks(std::move(renderedPath), layer.negativeMasks, pageCenter);
    if (layer.pathRange.isWhole() || layer.body.type() == LayerType::svg)
        return masked;
    return trimPath(masked, layer.pathRange.lower, layer.pathRange.upper);
}

Path clipToMasks(Path path, std::span<const LayerMask> masks, Point pageCenter) {
    if (masks.empty())
        return path;
    std::vector<MaskRegion> regions;
    for (const LayerMask& mask : masks)
        regions.push_back(mask.region());
    return clipPolylinesByMasks(path, regions, pageCenter, kMaskToleranceMM);
}

AffineTransform svgStrokeTransform(const SVGAsset& drawing, const LayerTransform& transform, const Rect& drawableRect) {
    const Rect box = Rect::centeredAt(
        drawableRect.center(), {pointsFromMillimeters(drawing.widthMM()), pointsFromMillimeters(drawing.heightMM())});
    return AffineTransform::translation(box.x, box.y)
        .scaled(kPointsPerMillimeter, kPointsPerMillimeter)
        .then(transform.matrix(drawableRect));
}

Path svgPath(const SVGAsset& drawing, const LayerTransform& transform, const Rect& drawableRect) {
    const AffineTransform placement = svgStrokeTransform(drawing, transform, drawableRect);
    Path path;
    for (const ParsedStroke& stroke : drawing.strokes())
        path.addPath(stroke.path, placement);
    return path;
}

}  // namespace penloom
