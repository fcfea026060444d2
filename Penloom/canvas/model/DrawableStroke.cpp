/*
 * Turns a layer into the strokes drawn for it, in drawing order. An imported drawing keeps its own
 * pens and shows no split preview. Any other layer starts as one stroke in its ink, which a
 * pending split either replaces with a stroke per class or covers with a highlight.
 */
#include "Penloom/canvas/model/DrawableStroke.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/foundation/ColorText.h"
#include "Penloom/foundation/DesignColors.h"
#include "Penloom/geometry/Units.h"

#include <algorithm>

namespace penloom {
using namespace platform;
namespace {

/// Stepping the hue by the golden ratio keeps any number of classes apart.
Color classColor(std::size_t index) {
    constexpr double kHueStep = 0.61803398875;
    constexpr double kSaturations[] = {0.88, 0.63};
    constexpr double kBrightnesses[] = {0.82, 0.58, 0.71};
    // The hue as a position from 0 up to 6 around the colour circle. Index 1 gives 3.71 with
    // saturation 0.63 and brightness 0.58, so the channels come to about 0.21, 0.32 and 0.58, a
    // blue.
    const double sixths = std::fmod(static_cast<double>(index) * kHueStep, 1) * 6;
    // Two saturations and three brightnesses cycle at different lengths, so their pairs repeat
    // only after six classes.
    const double saturation = kSaturations[index % std::size(kSaturations)];
    const double brightness = kBrightnesses[index % std::size(kBrightnesses)];
    const auto channel = [&](double offset) {
        const double position = std::fmod(offset + sixths, 6);
        return brightness * (1 - saturation * std::clamp(std::min(position, 4 - position), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

StrokeStyle penOf(const Layer& layer, const Color& color) {
    return {.width = layer.stroke().widthPt(), .color = color, .cap = LineCap::butt, .dash = layer.dashPatternPt()};
}

Path visiblePart(Path path, const Layer& layer, const DocumentProperties& page) {
    return cutToVisible(std::move(path), layer.attributes(), page.pageRect().center());
}

std::vector<DrawableStroke> importedStrokes(const Layer& layer, const SVGAsset& drawing,
                                            const DocumentProperties& page) {
    // The placement moves the paths only: pen widths and dashes come straight from their
    // millimetres, whatever scale it holds.
    const AffineTransform placement = layer.svgStrokeTransform(drawing, page.drawableRect());
    std::vector<DrawableStroke> strokes;
    strokes.reserve(drawing.strokes().size());
    for (const ParsedStroke& stroke : drawing.strokes()) {
        StrokeStyle pen{.width = pointsFromMillimeters(stroke.widthMM), .color = stroke.color, .cap = stroke.lineCap};
        std::ranges::transform(stroke.dashPatternMM, std::back_inserter(pen.dash), pointsFromMillimeters);
        strokes.push_back({sharePath(visiblePart(stroke.path.transformed(placement), layer, page)), std::move(pen)});
    }
    return strokes;
}

std::vector<DrawableStroke> classStrokes(const Layer& layer, const split::Interleave& classes,
                                         const DocumentProperties& page) {
    const auto paths = layer.splitPreviewPaths(classes, page.drawableRect());
    std::vector<DrawableStroke> strokes;
    // The index counts classes that are skipped as empty too, so a class keeps its colour when
    // another is cut away entirely.
    for (std::size_t index = 0; index < paths->size(); ++index)
        if (Path path = visiblePart((*paths)[index], layer, page); !path.isEmpty())
            strokes.push_back({sharePath(std::move(path)), penOf(layer, classColor(index))});
    return strokes;
}

Path splitHighlight(const Layer& layer, const LayerSplitPreview& preview, const DocumentProperties& page) {
    const auto* position = std::get_if<split::ByPosition>(&preview);
    if (!position)
        return visiblePart(layer.computeSplitPreviewPaths(preview, page.drawableRect()), layer, page);
    // A split at either end leaves nothing to set apart. Written as a negation, the test also
    // turns NaN away.
    if (!(position->fraction > 0 && position->fraction < 1))
        return {};
    // This call takes the page's centre itself, so the result doesn't go through `visiblePart`.
    return layer.visiblePathFrom(position->fraction, page.drawableRect(), page.pageRect().center());
}

}  // namespace

std::vector<DrawableStroke> drawableStrokes(const Layer& layer, const DocumentProperties& page) {
    if (const SVGAsset* drawing = layer.body().svg())
        return importedStrokes(layer, *drawing, page);

    const Color ink = colorFromHex(layer.stroke().color).value_or(Color::black());
    std::vector<DrawableStroke> strokes{
        {layer.visiblePath(page.drawableRect(), page.pageRect().center()), penOf(layer, ink)}};
    const auto& preview = layer.previewSplit();
    if (!preview)
        return strokes;

    // When no class leaves a visible path, control falls through to the highlight, and the stroke
    // in the layer's ink stays.
    if (const auto* classes = std::get_if<split::Interleave>(&*preview))
        if (auto dealt = classStrokes(layer, *classes, page); !dealt.empty())
            return dealt;
    // Added last, so that it lies over the ink.
    if (Path highlight = splitHighlight(layer, *preview, page); !highlight.isEmpty())
        strokes.push_back({sharePath(std::move(highlight)), penOf(layer, colors::splitHighlight)});
    return strokes;
}

}  // namespace penloom
