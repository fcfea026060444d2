/*
 * Turns a document into finished strokes in two steps. `capture` copies the page and the visible
 * layers' attributes, and `makeSnapshot` later computes the paths from these copies, without going
 * back to the model. A layer whose body is an SVG drawing contributes its parsed strokes with
 * their own pens, any other layer a single generated path with the layer's pen.
 */
#include "Penloom/document/snapshot/ExportInputs.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/foundation/ColorText.h"

#include <algorithm>

namespace penloom {
using namespace platform;
namespace {

// A stroke colour that cannot be parsed falls back to black, so that the path is still drawn.
LayerExportSnapshot generatedEntry(const LayerAttributes& layer, const DocumentProperties& page,
                                   const CancellationToken& cancellation) {
    return {.name = layer.name,
            .groupID = layer.id,
            .path = computeVisiblePath(layer, page.drawableRect(), page.pageRect().center(), cancellation),
            .lineWidthMM = layer.stroke.width,
            .lineColor = colorFromHex(layer.stroke.color).value_or(Color::black()),
            .dashPatternMM = layer.stroke.dash.patternMM()};
}

void appendImportedEntries(const LayerAttributes& layer, const SVGAsset& drawing, const DocumentProperties& page,
                           std::vector<LayerExportSnapshot>& entries) {
    // One placement serves all strokes, which keeps them in register with each other.
    const AffineTransform placement = svgStrokeTransform(drawing, layer.transform, page.drawableRect());
    // A drawing without strokes adds no entry.
    for (const ParsedStroke& stroke : drawing.strokes())
        entries.push_back({.name = layer.name,
                           .groupID = layer.id,
                           .path = cutToVisible(stroke.path.transformed(placement), layer, page.pageRect().center()),
                           .lineWidthMM = stroke.widthMM,
                           .lineColor = stroke.color,
                           .dashPatternMM = stroke.dashPatternMM,
                           .lineCap = stroke.lineCap,
                           .preservesGeometry = true});
}

}  // namespace

ExportInputs ExportInputs::capture(const PenloomDocumentModel& model) {
    ExportInputs inputs{.page = model.page};
    for (const LayerPtr& layer : model.layers)
        if (layer->isVisible())
            inputs.layers.push_back(layer->attributes());
    return inputs;
}

ExportSnapshot ExportInputs::makeSnapshot(double resolutionMM, const CancellationToken& cancellation) const {
    ExportSnapshot snapshot{.paperWidthMM = page.pageWidthMM(),
                            .paperHeightMM = page.pageHeightMM(),
                            .clipRect = page.drawableRect(),
                            .resolutionMM = resolutionMM,
                            .backgroundColor = colorFromHex(page.color).value_or(Color::white())};
    for (const LayerAttributes& layer : layers) {
        // The entries made so far stay in the result, so a caller that cancels must check the
        // token before using it. An imported drawing is not given the token and is finished once
        // begun.
        if (cancellation.isCancelled())
            break;
        if (const SVGAsset* drawing = layer.body.svg())
            appendImportedEntries(layer, *drawing, page, snapshot.layers);
        else
            snapshot.layers.push_back(generatedEntry(layer, page, cancellation));
    }
    return snapshot;
}

// Layers are compared pairwise in order by `isIdentical`, so one layer more or less makes the
// inputs unequal.
bool ExportInputs::operator==(const ExportInputs& other) const {
    return page == other.page && std::ranges::equal(layers, other.layers, &LayerAttributes::isIdentical);
}

}  // namespace penloom
