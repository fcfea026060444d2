/*
 * Converts a layer's path to polylines in millimetres in a fixed order: flatten, clip, simplify,
 * cut into dashes. The tolerance and the clip rectangle are taken once from the snapshot and serve
 * every layer.
 */
#include "Penloom/export/writers/PlotterGeometry.h"

#include "Penloom/export/writers/StrokeSimplification.h"
#include "Penloom/geometry/DashSplitting.h"
#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr double kFinestToleranceMM = 1e-6;

platform::Rect inMillimeters(const platform::Rect& rect) {
    return {rect.x * kMillimetersPerPoint, rect.y * kMillimetersPerPoint, std::abs(rect.width) * kMillimetersPerPoint,
            std::abs(rect.height) * kMillimetersPerPoint};
}

std::vector<Polyline> cutIntoDashes(const std::vector<Polyline>& strokes, DashPattern pattern) {
    std::vector<Polyline> dashes;
    for (const Polyline& stroke : strokes)
        std::ranges::move(splitPolylineIntoDashes(stroke, pattern), std::back_inserter(dashes));
    return dashes;
}

}  // namespace

// The finest tolerance is the first argument of std::max, so a NaN resolution yields it too, as
// zero or a negative one does.
PlotterGeometry::PlotterGeometry(const ExportSnapshot& snapshot)
    : toleranceMM_(std::max(kFinestToleranceMM, snapshot.resolutionMM)), clipRectMM_(inMillimeters(snapshot.clipRect)) {
}

std::vector<Polyline> PlotterGeometry::strokes(const LayerExportSnapshot& layer) const {
    std::vector<Polyline> pieces = clipPolylines(flattenPath(layer.path, toleranceMM_), clipRectMM_);
    if (layer.preservesGeometry)
        return pieces;
    for (Polyline& piece : pieces)
        piece = simplifyStroke(std::move(piece), toleranceMM_);
    // Dashes are cut last, so that simplification sees the whole strokes and the ends of the
    // dashes stay where the pattern puts them.
    if (layer.isDashed())
        return cutIntoDashes(pieces, {layer.dashPatternMM[0], layer.dashPatternMM[1]});
    return pieces;
}

}  // namespace penloom
