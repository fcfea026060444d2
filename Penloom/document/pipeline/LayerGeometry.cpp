/*
 * Takes a layer from its attributes to what is drawn on the page, along one of two routes that
 * `computeVisiblePath` chooses between. A layer that draws a part of a styled pattern or text has
 * outline and fill computed, placed and cut together before its part is kept; any other layer has
 * a single path rendered and then cut. On both routes the masks cut before the path range is
 * measured, and the cutting comes after the layer's transform, in page coordinates.
 */
#include "Penloom/document/pipeline/LayerGeometry.h"

#include "Penloom/document/pipeline/StyleStage.h"
#include "Penloom/engines/PathInRuns.h"
#include "Penloom/geometry/PathTrimming.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/clipping/MaskClipping.h"

#include <array>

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
    // A drawing brings its own strokes, so engine and styling are passed by, and cancellation is
    // not looked at.
    if (const SVGAsset* drawing = layer.body.svg())
        return svgPath(*drawing, layer.transform, drawableRect);
    const auto key = EngineKey::of(layer, drawableRect);
    Path path = computeStyledPath(computeEnginePath(key, cancellation), key, LayerStyling::of(layer), cancellation);
    transformInRuns(path, layer.transform.matrix(drawableRect));
    return path;
}

Path cutToVisible(Path renderedPath, const LayerAttributes& layer, Point pageCenter) {
    if (drawsNoFill(layer))
        return {};
    Path masked = clipToMasks(std::move(renderedPath), layer.negativeMasks, pageCenter);
    // The range counts only what the masks left: of a 100 pt path with 40 pt masked away, a range
    // of 0 to 0.5 keeps the first 30 pt.
    if (layer.pathRange.isWhole() || layer.body.type() == LayerType::svg)
        return masked;
    return trimPath(masked, layer.pathRange.lower, layer.pathRange.upper);
}

bool drawsNoFill(const LayerAttributes& layer) {
    return layer.renderPart == LayerRenderPart::fill &&
           (layer.body.svg() || layer.body.type() == LayerType::calibration);
}

bool drawsPartOfStyledDrawing(const LayerAttributes& layer) {
    return drawsPartOfFullDrawing(layer.renderPart) && !layer.body.svg() && layer.body.type() != LayerType::calibration;
}

StyledParts computeRenderedParts(const LayerAttributes& layer, const Rect& drawableRect,
                                 const platform::CancellationToken& cancellation) {
    const auto key = EngineKey::of(layer, drawableRect);
    StyledParts parts =
        computeStyledParts(computeEnginePath(key, cancellation), key, LayerStyling::of(layer), cancellation);
    const AffineTransform placement = layer.transform.matrix(drawableRect);
    parts.outline.transform(placement);
    parts.fill.transform(placement);
    return parts;
}

StyledParts cutParts(const StyledParts& placed, const LayerAttributes& layer, Point pageCenter) {
    // The masks cut each subpath on its own, so the outline and the fill cut apart are the drawing cut whole.
    std::array<Path, 2> masked{clipToMasks(placed.outline, layer.negativeMasks, pageCenter),
                               clipToMasks(placed.fill, layer.negativeMasks, pageCenter)};
    if (layer.pathRange.isWhole())
        return {std::move(masked[0]), std::move(masked[1])};
    // Both parts share one measure, outline first: with 30 pt of outline and 70 pt of fill, 0.2 to
    // 0.5 keeps the outline's last 10 pt and the fill's first 20 pt.
    std::vector<Path> kept = trimPaths(masked, layer.pathRange.lower, layer.pathRange.upper);
    return {std::move(kept[0]), std::move(kept[1])};
}

Path cutPart(const StyledParts& placed, const LayerAttributes& layer, Point pageCenter) {
    // The other part can't be skipped, since its length shifts where the range falls.
    return cutParts(placed, layer, pageCenter).keep(layer.renderPart);
}

platform::ClosedRange<double> partStretch(const StyledParts& placed, const LayerAttributes& layer, Point pageCenter) {
    const double outline = measuredLength(clipToMasks(placed.outline, layer.negativeMasks, pageCenter));
    const double fill = measuredLength(clipToMasks(placed.fill, layer.negativeMasks, pageCenter));
    const double total = outline + fill;
    // Written so that a total that is not a number also takes this way out, before the division.
    if (!(total > 0))
        return {0, 1};
    // An outline of 30 pt and a fill of 90 pt meet at 0.25. The layer's own path range plays no
    // part here.
    const double boundary = outline / total;
    return layer.renderPart == LayerRenderPart::outline ? platform::ClosedRange<double>{0, boundary}
                                                        : platform::ClosedRange<double>{boundary, 1};
}

Path computeVisiblePath(const LayerAttributes& layer, const Rect& drawableRect, Point pageCenter,
                        const platform::CancellationToken& cancellation) {
    if (drawsPartOfStyledDrawing(layer))
        return cutPart(computeRenderedParts(layer, drawableRect, cancellation), layer, pageCenter);
    return cutToVisible(computeRenderedPath(layer, drawableRect, cancellation), layer, pageCenter);
}

Path clipToMasks(Path path, std::span<const LayerMask> masks, Point pageCenter) {
    // Without masks the path goes back untouched, curves and all.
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
    // A point is scaled from millimetres first, then shifted by the box's corner, which is already
    // in points, then moved by the layer's transform.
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
