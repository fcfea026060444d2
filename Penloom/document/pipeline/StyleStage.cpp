#include "Penloom/document/pipeline/StyleStage.h"

#include "Penloom/document/split/SplitSelection.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/styles/StrokeInk.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace penloom {
using platform::CancellationToken;
using platform::Path;

namespace {

/// What `LayerBakedShape::apply` does, about another centre.
platform::AffineTransform bakeAbout(const LayerBakedShape& shape, platform::Point centre) {
    const auto turn = platform::AffineTransform::rotation(platform::toRadians(shape.rotationDegrees));
    return turn.scaled(shape.scale, shape.scale).about(centre);
}

/// How the outline takes what `body` draws for `style`: each segment once where a fill's closed regions repeat the
/// edges between them.
OutlineSegments outlineSegments(const LayerBody& body, const RenderStyle& style) {
    const PatternBody* pattern = body.pattern();
    const bool repeatsEdges = style.fill.kind() != FillKind::none && pattern && pattern->config &&
                              pattern->config->closedRegionsRepeatEdges();
    return repeatsEdges ? OutlineSegments::once : OutlineSegments::asGiven;
}

/// Whether the render style places anything by the path it is given: a repeat, a line style or a fill.
bool stylesByFrame(const LayerStyling& styling) {
    return !(styling.renderStyle == RenderStyle{});
}

/// `styling` applied to `path`, the outline's strokes first, the fill measured at its paper scale; `fillStart` and
/// `fillSink` as in `RenderStyle::apply`. The render part draws the fill alone or all of it.
Path applyStyling(const LayerStyling& styling, Path path, const LayerBody& body, const CancellationToken& cancellation,
                  std::size_t* fillStart, const StrokeSink* fillSink = nullptr) {
    const bool decorationOnly = styling.renderPart == LayerRenderPart::decoration;
    const bool wholePath = body.type() == LayerType::text;
    return styling.renderStyle.apply(styling.bakedShape.apply(std::move(path)), decorationOnly, wholePath, cancellation,
                                     outlineSegments(body, styling.renderStyle), fillStart, fillSink,
                                     styling.paperScale);
}

/// The elements of `drawing` before `fillStart` and those from there on.
StyledParts partsOf(const Path& drawing, std::size_t fillStart) {
    StyledParts parts;
    std::size_t index = 0;
    for (const auto [verb, points] : drawing) {
        Path& part = index++ < fillStart ? parts.outline : parts.fill;
        switch (verb) {
        case platform::PathVerb::move:
            part.moveTo(points[0]);
            break;
        case platform::PathVerb::line:
            part.lineTo(points[0]);
            break;
        case platform::PathVerb::quad:
            part.quadTo(points[0], points[1]);
            break;
        case platform::PathVerb::cubic:
            part.cubicTo(points[0], points[1], points[2]);
            break;
        case platform::PathVerb::close:
            part.close();
            break;
        }
    }
    return parts;
}

/// The outline and the fill joined, without the strokes of the fill that `toPaper` leaves shorter than the pen's dot.
Path withFillOnPaper(StyledParts parts, double toPaper) {
    parts.outline.addPath(withoutDots(std::move(parts.fill), toPaper));
    return std::move(parts.outline);
}

/// A share styled as the whole figure is, keeping its own strokes; none when the share is not made of the figure's
/// subpaths. The figure is baked about its own centre first. `dealt`, when given, is what the share holds of the
/// figure, known from its selection.
std::optional<Path> styledAsShare(const Path& part, const Path& figure, const LayerBody& body,
                                  const LayerStyling& styling, const CancellationToken& cancellation,
                                  std::size_t* fillStart, const StrokeSink* fillSink, const HeldSubpaths* dealt) {
    if (!stylesByFrame(styling))
        return std::nullopt;
    std::optional<HeldSubpaths> kept = dealt ? std::optional(*dealt) : heldOfFigure(body, figure);
    if (!kept)
        kept = subpathsOfPart(part, figure);
    if (!kept)
        kept = segmentsOfPart(part, figure);
    if (!kept)
        return std::nullopt;
    const bool decorationOnly = styling.renderPart == LayerRenderPart::decoration;
    const bool wholePath = body.type() == LayerType::text;
    return styling.renderStyle.applyToShare(styling.bakedShape.apply(figure), *kept, decorationOnly, wholePath,
                                            cancellation, outlineSegments(body, styling.renderStyle), fillStart,
                                            fillSink, styling.paperScale);
}

/// The share without the segments that the figure does not draw, and drawing none more often than the figure does,
/// so that a share that outlines its pieces or cells on its own draws no edge that the figure leaves out (the border
/// of its area, say) and the edges between two of its pieces once. Unchanged when it has nothing in common with the
/// figure.
Path withinFigure(Path part, const Path& figure) {
    if (subpathsOfPart(part, figure))
        return part;
    if (const std::optional<HeldSubpaths> drawn = segmentsOfPart(figure, part))
        return keepingHeldJoined(part, *drawn);
    return part;
}

}  // namespace

LayerStyling LayerStyling::of(const LayerAttributes& layer) {
    if (layer.body.type() == LayerType::calibration)
        return {.bakedShape = layer.bakedShape};
    const double paperScale = layer.renderStyle.fill.drawsLines() ? std::abs(layer.transform.scale) : 1;
    return {layer.bakedShape, layer.renderStyle, layer.renderPart, paperScale};
}

Path LayerStyling::apply(Path path, const LayerBody& body, const CancellationToken& cancellation,
                         const StrokeSink* fillSink) const {
    if (!drawsPartOfFullDrawing(renderPart))
        return applyStyling(*this, std::move(path), body, cancellation, nullptr, fillSink);
    std::size_t fillStart = 0;
    const Path drawing = applyStyling(inFull(), std::move(path), body, cancellation, &fillStart);
    return partsOf(drawing, fillStart).keep(renderPart);
}

LayerStyling LayerStyling::inFull() const {
    LayerStyling full = *this;
    full.renderPart = LayerRenderPart::full;
    return full;
}

Path StyledParts::keep(LayerRenderPart part) const& {
    return StyledParts(*this).keep(part);
}

Path StyledParts::keep(LayerRenderPart part) && {
    if (part == LayerRenderPart::outline)
        return std::move(outline);
    if (part == LayerRenderPart::fill || part == LayerRenderPart::decoration)
        return std::move(fill);
    outline.addPath(fill);
    return std::move(outline);
}

bool changesEnginePath(const EngineKey& source, const LayerStyling& styling) {
    // A share that the configuration selects is drawn by the engine on its own, and may outline its pieces.
    return !styling.isIdentity() || withoutSplitSelection(source.body).has_value();
}

namespace {

/// As `styleWithinFigure` for a render part that draws the fill alone or all of it; what is fitted is left where it is
/// styled unless `place`. `fillStart` and `fillSink` as in `RenderStyle::apply`.
Path styledWithin(Path part, const Path* figure, const LayerBody& body, const platform::Rect& rect,
                  const LayerStyling& styling, const CancellationToken& cancellation, bool place,
                  std::size_t* fillStart, const StrokeSink* fillSink = nullptr, const HeldSubpaths* dealt = nullptr);

/// As `computeStyledPath` for a render part that draws the fill alone or all of it; what is fitted is left where it is
/// styled unless `place`. `fillStart` as in `RenderStyle::apply`, the element count when nothing is styled; `fillSink`
/// as there.
Path styledFrom(Path enginePath, const EngineKey& source, const LayerStyling& styling,
                const CancellationToken& cancellation, bool place, std::size_t* fillStart,
                const StrokeSink* fillSink = nullptr) {
    if (!changesEnginePath(source, styling)) {
        if (fillStart)
            *fillStart = enginePath.elementCount();
        return enginePath;
    }
    const bool sharedByEngine = withoutSplitSelection(source.body).has_value();
    const bool placesByFigure =
        sharedByEngine || source.body.scalesToFit() || !styling.bakedShape.isIdentity() || stylesByFrame(styling);
    if (!source.selectsPartOfFigure() || !placesByFigure)
        return styledWithin(std::move(enginePath), nullptr, source.body, source.rect, styling, cancellation, place,
                            fillStart, fillSink);
    const Path figure = computeEnginePath(source.wholeFigure(), cancellation);
    // A share dealt from the figure's subpaths holds those of its class, also where the figure draws two alike.
    std::optional<HeldSubpaths> dealt;
    if (const auto& selection = source.interleaveSelection; selection && !sharedByEngine)
        dealt = selectedSubpaths(figure, selection->residue, selection->cycleLength, selection->randomSeed);
    return styledWithin(std::move(enginePath), &figure, source.body, source.rect, styling, cancellation, place,
                        fillStart, fillSink, dealt ? &*dealt : nullptr);
}

/// What `compute` gives for `styling`, or for a render part that draws a part of the drawing styled in full, that part
/// of what it gives for the styling in full.
template <typename Compute>
Path keptPart(const LayerStyling& styling, const Compute& compute) {
    if (!drawsPartOfFullDrawing(styling.renderPart))
        return compute(styling, nullptr);
    std::size_t fillStart = 0;
    const Path drawing = compute(styling.inFull(), &fillStart);
    return partsOf(drawing, fillStart).keep(styling.renderPart);
}

}  // namespace

Path computeStyledPath(Path enginePath, const EngineKey& source, const LayerStyling& styling,
                       const CancellationToken& cancellation) {
    return keptPart(styling, [&](const LayerStyling& computed, std::size_t* fillStart) {
        return styledFrom(std::move(enginePath), source, computed, cancellation, true, fillStart);
    });
}

StyledParts computeStyledParts(Path enginePath, const EngineKey& source, const LayerStyling& styling,
                               const CancellationToken& cancellation) {
    std::size_t fillStart = 0;
    const Path drawing = styledFrom(std::move(enginePath), source, styling.inFull(), cancellation, true, &fillStart);
    return partsOf(drawing, fillStart);
}

Path styledPathUnfitted(Path enginePath, const EngineKey& source, const LayerStyling& styling,
                        const CancellationToken& cancellation, const StrokeSink* fillSink) {
    return styledFrom(std::move(enginePath), source, styling, cancellation, false, nullptr, fillSink);
}

std::optional<std::pair<double, double>> decorationFitScales(const Path& figure, const EngineKey& source,
                                                             const LayerStyling& styling,
                                                             const CancellationToken& cancellation) {
    if (!source.body.scalesToFit())
        return std::nullopt;
    // The refit takes the bounds of the whole figure styled in full: its outline and its fill, which lies within the
    // shapes it fills but for how far its strokes reach past their lines.
    const RenderStyle whole = styling.renderStyle.withWholeNest();
    RenderStyle outlineAlone = whole;
    outlineAlone.fill = FillStyle::none();
    const bool wholePath = source.body.type() == LayerType::text;
    const platform::Rect outline =
        outlineAlone.apply(figure, false, wholePath, cancellation, outlineSegments(source.body, whole)).boundingBox();
    double reach = 0;
    if (const auto* lines = whole.fill.parameters<FillParameters>();
        lines && whole.fill.kind() == FillKind::wobbleLines)
        reach = pointsFromMillimeters(std::abs(lines->wobbleAmount));
    if (const auto* dots = whole.fill.parameters<StippleParameters>())
        reach = pointsFromMillimeters(std::abs(dots->dotSize)) / 2;
    platform::Rect shapes = whole.repeats.apply(figure, cancellation).boundingBox();
    if (!shapes.isNull())
        shapes = {shapes.x - reach, shapes.y - reach, shapes.width + 2 * reach, shapes.height + 2 * reach};
    const platform::Rect widest = outline.isNull() ? shapes : shapes.isNull() ? outline : outline.united(shapes);
    // As `fitPath` scales: the larger the bounds, the smaller the scale.
    const auto scaleFor = [&source](const platform::Rect& bounds) {
        if (bounds.isEmpty())
            return 1.0;
        const auto limit = [](double available, double extent) {
            return extent > 0 ? std::abs(available) / extent : std::numeric_limits<double>::infinity();
        };
        return std::min(limit(source.rect.width, bounds.width), limit(source.rect.height, bounds.height));
    };
    const double least = scaleFor(widest);
    const double most =
        outline.isNull() || outline.isEmpty() ? std::numeric_limits<double>::infinity() : scaleFor(outline);
    return std::pair(least, most);
}

Path styleWithinFigure(Path part, const Path* figure, const LayerBody& body, const platform::Rect& rect,
                       const LayerStyling& styling, const CancellationToken& cancellation) {
    return keptPart(styling, [&](const LayerStyling& computed, std::size_t* fillStart) {
        return styledWithin(std::move(part), figure, body, rect, computed, cancellation, true, fillStart);
    });
}

namespace {

Path styledWithin(Path part, const Path* figure, const LayerBody& body, const platform::Rect& rect,
                  const LayerStyling& styling, const CancellationToken& cancellation, bool place,
                  std::size_t* fillStart, const StrokeSink* fillSink, const HeldSubpaths* dealt) {
    if (figure)
        part = withinFigure(std::move(part), *figure);
    if (styling.isIdentity()) {
        if (fillStart)
            *fillStart = part.elementCount();
        return part;
    }
    const LayerBakedShape& shape = styling.bakedShape;
    LayerStyling unbaked{
        .renderStyle = styling.renderStyle, .renderPart = styling.renderPart, .paperScale = styling.paperScale};
    if (!body.scalesToFit()) {
        if (figure)
            if (std::optional<Path> share =
                    styledAsShare(part, *figure, body, styling, cancellation, fillStart, fillSink, dealt))
                return std::move(*share);
        if (shape.isIdentity() || !figure)
            return applyStyling(styling, std::move(part), body, cancellation, fillStart, fillSink);
        // A share turns and scales about the whole figure's centre, as the figure does.
        if (const platform::Rect bounds = figure->boundingBox(); !bounds.isEmpty())
            part.transform(bakeAbout(shape, bounds.center()));
        return applyStyling(unbaked, std::move(part), body, cancellation, fillStart, fillSink);
    }

    // Fitted as the whole is: all of the figure, all of its strokes, every copy of its nest.
    const LayerStyling full{.renderStyle = styling.renderStyle.withWholeNest(), .paperScale = kScaleKeepingEveryStroke};
    const bool drawsPart = styling.renderPart == LayerRenderPart::decoration || styling.renderStyle.drawsPartOfNest();
    platform::Rect bounds;
    if (place && figure)
        bounds = full.apply(*figure, body, cancellation).boundingBox();
    else if (place && drawsPart)
        bounds = full.apply(part, body, cancellation).boundingBox();
    // What lands on paper is measured at the scale of the fit: known before the drawing where the bounds are, and
    // given by the drawing otherwise, drawn first keeping every stroke.
    const bool fitsOwnDrawing = place && !figure && !drawsPart;
    const double bakedToPaper = std::abs(shape.scale) * styling.paperScale;
    unbaked.paperScale = place && !fitsOwnDrawing ? fitScale(bounds, rect) * bakedToPaper : kScaleKeepingEveryStroke;
    std::size_t ownFillStart = 0;
    if (fitsOwnDrawing && !fillStart)
        fillStart = &ownFillStart;
    // An outline that draws each segment once judges the pieces that it cuts as they land: where it draws strokes as
    // short as the pen's dot, it is drawn again at the scale that its first drawing gives.
    std::optional<Path> drawnAgain;
    if (fitsOwnDrawing && outlineSegments(body, styling.renderStyle) == OutlineSegments::once)
        drawnAgain = part;
    std::optional<Path> share;
    if (figure)
        share = styledAsShare(part, *figure, body, unbaked, cancellation, fillStart, fillSink, dealt);
    Path drawing =
        share ? std::move(*share) : applyStyling(unbaked, std::move(part), body, cancellation, fillStart, fillSink);
    if (!place)
        return drawing;
    if (fitsOwnDrawing)
        bounds = drawing.boundingBox();
    if (fitsOwnDrawing && (drawnAgain || styling.renderStyle.fill.drawsLines())) {
        const double toPaper = fitScale(bounds, rect) * bakedToPaper;
        StyledParts parts = partsOf(drawing, *fillStart);
        if (drawnAgain && withoutDots(parts.outline, toPaper).elementCount() != parts.outline.elementCount()) {
            unbaked.paperScale = toPaper;
            drawing = applyStyling(unbaked, std::move(*drawnAgain), body, cancellation, fillStart, fillSink);
        } else {
            drawing = withFillOnPaper(std::move(parts), toPaper);
        }
    }
    Path fitted = fitPath(std::move(drawing), bounds, rect);
    if (shape.isIdentity() || bounds.isEmpty())
        return shape.apply(std::move(fitted));
    fitted.transform(bakeAbout(shape, rect.center()));
    return fitted;
}

}  // namespace
}  // namespace penloom
