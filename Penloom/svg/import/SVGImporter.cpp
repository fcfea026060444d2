/*
 * Turns SVG text into strokes in millimetres: it parses the XML, works out the page and walks the
 * element tree from the root. Each element combines its own transform and style with those handed
 * down to it, and a shape with a colour goes through `makeStroke` to `addStroke`, which filters
 * and counts it. One importer object holds the strokes and counters of a single read, so separate
 * reads share no state.
 */
#include "Penloom/svg/import/SVGImporter.h"

#include "Penloom/svg/SVGLimits.h"
#include "Penloom/svg/SVGParseError.h"
#include "Penloom/svg/import/SVGDocumentSize.h"
#include "Penloom/svg/import/SVGShapes.h"
#include "Penloom/svg/syntax/TransformList.h"
#include "platform/xml/XMLDocument.h"

#include <algorithm>

namespace penloom::svg {

using platform::AffineTransform;
using platform::XMLElement;

namespace {

constexpr double kDefaultStrokeWidth = 1;

/// Nothing inside these elements is drawn.
constexpr std::string_view kSkippedElements[] = {
    "defs", "text",   "tspan",   "image",  "style", "title",  "desc",           "metadata",      "clipPath",
    "mask", "filter", "pattern", "symbol", "use",   "marker", "linearGradient", "radialGradient"};

bool isSkippedElement(const XMLElement& element) {
    return std::ranges::find(kSkippedElements, element.localName()) != std::end(kSkippedElements);
}

XMLElement readRoot(std::string_view data) {
    XMLElement root;
    try {
        root = platform::XMLDocument::parse(data, {.maxBytes = kMaxFileBytes}).root;
    } catch (const platform::XMLError& error) {
        // The XML error is translated because callers such as `SVGAsset::restored` catch
        // `SVGParseError` alone.
        throw SVGParseError(SVGParseError::Kind::invalidXML, error.what());
    }
    if (root.localName() != "svg")
        throw SVGParseError(SVGParseError::Kind::invalidXML, "The file is not an SVG drawing.");
    return root;
}

/// How much a transform widens a line: the geometric mean of its scale along the two axes.
double strokeScale(const AffineTransform& transform) {
    const double product = std::hypot(transform.a, transform.b) * std::hypot(transform.c, transform.d);
    return product > 0 ? std::sqrt(product) : 1;
}

// `style.color` must be set, since it is dereferenced without a test; `walkElement` checks it
// first.
ParsedStroke makeStroke(platform::Path outline, const AffineTransform& transform, const SVGElementStyle& style) {
    const double scale = strokeScale(transform);
    ParsedStroke stroke{.path = std::move(outline),
                        .color = *style.color,
                        .widthMM = style.width.value_or(kDefaultStrokeWidth) * scale,
                        .dashPatternMM = style.dash.value_or(std::vector<double>{}),
                        .lineCap = style.lineCap.value_or(platform::LineCap::butt)};
    stroke.path.transform(transform);
    // Dashes grow by the same factor as the width, so the pattern keeps its proportions: a dash of
    // 8 at a scale of 0.25 becomes 2 mm.
    for (double& length : stroke.dashPatternMM)
        length *= scale;
    return stroke;
}

/// Keeps overflowed and absurd numbers away from flattening, drawing and the plotter.
bool isPlottable(const ParsedStroke& stroke) {
    // The points are already transformed here, so the limit applies to millimetres. A single point
    // out of reach, or NaN, rules out the whole stroke.
    const auto isReachable = [](platform::Point point) { return isWithinReach(point.x) && isWithinReach(point.y); };
    return !stroke.path.isEmpty() && std::ranges::all_of(stroke.path.points(), isReachable) &&
           isWithinReach(stroke.widthMM) && std::ranges::all_of(stroke.dashPatternMM, isWithinReach);
}

}  // namespace

SVGDrawing SVGImporter::read(std::string_view data) {
    const XMLElement root = readRoot(data);
    const SVGDocumentSize size = parseDocumentSize(root);
    SVGImporter importer;
    // The page's transform takes the place of a parent's, so each stroke ends up in millimetres
    // without a later pass.
    importer.walkElement(root, size.rootTransform(), {});
    // This looks at what was kept, so a file whose coloured shapes were all dropped by
    // `isPlottable` fails here too.
    if (importer.strokes_.empty())
        throw SVGParseError(SVGParseError::Kind::noStrokableContent, "The drawing has no stroked shapes.");
    return {std::move(importer.strokes_), size.widthMM, size.heightMM, importer.unstrokedShapeCount_};
}

// The XML reader's depth limit bounds this recursion.
void SVGImporter::walkElement(const XMLElement& element, const AffineTransform& parentTransform,
                              const SVGElementStyle& parentStyle) {
    // The element's own transform acts first and the ancestors' follow. Moving by 10 inside a
    // group scaled by 2 takes x = 0 to 20; the reverse order would give 10.
    const AffineTransform transform = parseTransform(element.attribute("transform").value_or("")).then(parentTransform);
    const SVGElementStyle style = resolveStyle(element).inheriting(parentStyle);
    if (auto outline = shapePath(element)) {
        if (style.color)
            addStroke(makeStroke(std::move(*outline), transform, style));
        else
            ++unstrokedShapeCount_;
    }
    // Skipping a child prunes its whole subtree, so shapes inside "defs" are neither drawn nor
    // counted as unstroked.
    for (const XMLElement& child : element.children)
        if (!isSkippedElement(child))
            walkElement(child, transform, style);
}

void SVGImporter::addStroke(ParsedStroke stroke) {
    // Such a stroke is dropped silently and does not enter either count.
    if (!isPlottable(stroke))
        return;
    // The total runs over the whole file and is checked before the stroke is stored, so the walk
    // stops at the first stroke that passes the limit.
    pointCount_ += stroke.path.points().size() + stroke.dashPatternMM.size();
    checkPointCount(pointCount_);
    strokes_.push_back(std::move(stroke));
}

}  // namespace penloom::svg
