#include "Penloom/styles/RenderStyle.h"

#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/styles/StrokeAttribution.h"
#include "Penloom/styles/StrokeInk.h"
#include "Penloom/styles/repeats/Repeats.h"

#include <algorithm>

namespace penloom {

using platform::JsonValue;
using platform::Path;

namespace {

/// The nested outlines of a style that draws only some of its copies; null otherwise.
const NestedOutlinesParameters* nestedWithRange(const RepeatStyle& repeats) {
    const auto* nested = repeats.parameters<NestedOutlinesParameters>();
    return nested && nested->indexRange && nested->count >= 2 ? nested : nullptr;
}

/// The copies that `repeats` makes of `figure`, and what of them comes of what `kept` holds: each copy holds the
/// figure's subpaths in their order. Nested outlines drawn in part are made in full, their range kept by the marks, so
/// that the copies drawn are lined and filled as they are among all of them.
std::pair<Path, HeldSubpaths> repeatedShare(const RepeatStyle& repeats, const Path& figure, const HeldSubpaths& kept,
                                            const platform::CancellationToken& cancellation) {
    const NestedOutlinesParameters* nested = nestedWithRange(repeats);
    std::vector<bool> copyIsDrawn;
    Path repeated;
    if (nested) {
        NestedOutlinesParameters all = *nested;
        all.indexRange.reset();
        repeated = applyNestedOutlines(figure, all, cancellation);
        const std::vector<std::int64_t> indices = nestedCopyIndices(std::nullopt, nested->count);
        const std::vector<std::int64_t> drawn = nestedCopyIndices(nested->indexRange, nested->count);
        for (const std::int64_t index : indices)
            copyIsDrawn.push_back(std::ranges::find(drawn, index) != drawn.end());
        // A figure too flat to repeat stays as it is.
        if (repeated.subpathCount() != indices.size() * figure.subpathCount())
            copyIsDrawn.clear();
    } else {
        repeated = repeats.apply(figure, cancellation);
    }
    const std::size_t count = std::max<std::size_t>(kept.held.size(), 1);
    HeldSubpaths keptCopies;
    // Counting the subpaths walks the path: once, not for each of them.
    const std::size_t subpaths = repeated.subpathCount();
    keptCopies.held.reserve(subpaths);
    for (std::size_t i = 0; i < subpaths; ++i) {
        const std::size_t copy = i / count;
        const bool drawn = copyIsDrawn.empty() || (copy < copyIsDrawn.size() && copyIsDrawn[copy]);
        keptCopies.held.push_back(drawn && i % count < kept.held.size() && kept.held[i % count]);
        if (const std::vector<bool>* pieces = kept.piecesOf(i % count); pieces && drawn) {
            keptCopies.pieces.resize(i + 1);
            keptCopies.pieces[i] = *pieces;
        }
    }
    return {std::move(repeated), std::move(keptCopies)};
}

/// Each subpath of `path` as a path of its own, in order.
std::vector<Path> eachSubpath(const Path& path) {
    std::vector<Path> subpaths;
    for (const platform::PathElement element : path) {
        const auto& p = element.points;
        switch (element.verb) {
        case platform::PathVerb::move:
            subpaths.emplace_back().moveTo(p[0]);
            break;
        case platform::PathVerb::line:
            subpaths.back().lineTo(p[0]);
            break;
        case platform::PathVerb::quad:
            subpaths.back().quadTo(p[0], p[1]);
            break;
        case platform::PathVerb::cubic:
            subpaths.back().cubicTo(p[0], p[1], p[2]);
            break;
        case platform::PathVerb::close:
            subpaths.back().close();
            break;
        }
    }
    return subpaths;
}

/// Every subpath of `path`, held whole.
HeldSubpaths everySubpath(const Path& path) {
    return {.held = std::vector<bool>(path.subpathCount(), true), .pieces = {}};
}

/// A path drawing each of its segments once.
struct DrawnOnce {
    Path path;
    /// Whether pieces of subpaths are left out as shorter than the pen's dot.
    bool leavesOutDots = false;
};

/// What `first` holds of `path`, its first drawings of each segment, less the pieces that this cuts from a subpath
/// and that `toPaper` leaves shorter than the pen's dot: a short side of a shape whose other sides other shapes drew
/// before, which the path as given draws within the shape's stroke.
DrawnOnce keepingFirstDrawings(const Path& path, const HeldSubpaths& first, double toPaper) {
    Path joined = keepingHeldJoined(path, first);
    if (withoutDots(joined, toPaper).elementCount() == joined.elementCount())
        return {std::move(joined)};
    DrawnOnce once;
    const std::vector<Path> subpaths = eachSubpath(path);
    for (std::size_t i = 0; i < subpaths.size(); ++i) {
        if (const std::vector<bool>* pieces = first.piecesOf(i)) {
            const Path runs = keepingHeldJoined(subpaths[i], {.held = {true}, .pieces = {*pieces}});
            const Path drawn = withoutDots(runs, toPaper);
            once.leavesOutDots = once.leavesOutDots || drawn.elementCount() != runs.elementCount();
            once.path.addPath(drawn);
        } else if (i < first.held.size() && first.held[i]) {
            once.path.addPath(subpaths[i]);
        }
    }
    return once;
}

/// `path` drawing each of its segments once, as `keepingFirstDrawings` keeps them; none when it draws none twice.
std::optional<DrawnOnce> drawnOnce(const Path& path, double toPaper) {
    const std::optional<HeldSubpaths> first = firstDrawings(path);
    return first ? std::optional(keepingFirstDrawings(path, *first, toPaper)) : std::nullopt;
}

}  // namespace

Path RenderStyle::apply(Path path, bool decorationOnly, bool wholePath, const platform::CancellationToken& cancellation,
                        OutlineSegments outline, std::size_t* fillStart, const StrokeSink* fillSink,
                        double toPaper) const {
    if (nestedWithRange(repeats) && !path.isEmpty()) {
        const HeldSubpaths all = everySubpath(path);
        return applyToShare(path, all, decorationOnly, wholePath, cancellation, outline, fillStart, fillSink,
                            toPaper);
    }
    if (fillStart)
        *fillStart = 0;
    Path repeated = repeats.apply(std::move(path), cancellation);
    Path fillStrokes =
        fill.fillPath(repeated, wholePath, cancellation, decorationOnly ? fillSink : nullptr, toPaper);
    if (decorationOnly)
        return fillStrokes;
    if (outline == OutlineSegments::once)
        if (std::optional<DrawnOnce> once = drawnOnce(repeated, toPaper))
            repeated = std::move(once->path);
    Path strokes = line.apply(std::move(repeated), cancellation);
    if (fillStart)
        *fillStart = strokes.elementCount();
    strokes.addPath(fillStrokes);
    return strokes;
}

Path RenderStyle::applyToShare(const Path& figure, const HeldSubpaths& kept, bool decorationOnly, bool wholePath,
                               const platform::CancellationToken& cancellation, OutlineSegments outline,
                               std::size_t* fillStart, const StrokeSink* fillSink, double toPaper) const {
    if (fillStart)
        *fillStart = 0;
    const auto [repeated, keptCopies] = repeatedShare(repeats, figure, kept, cancellation);
    if (decorationOnly && fillSink) {
        // The outline is looked up once, and each part of the fill gives what of it the share keeps.
        const KeptStrokes own(repeated, keptCopies);
        const StrokeSink ownParts = [&](const Path& part) {
            // Stroke by stroke, so that the first that the share keeps can answer.
            return std::ranges::any_of(eachSubpath(part), [&](const Path& stroke) {
                const Path held = own.of(stroke, cancellation);
                return !held.isEmpty() && (*fillSink)(held);
            });
        };
        if (fill.kind() != FillKind::none)
            (void)fill.fillPath(repeated, wholePath, cancellation, &ownParts, toPaper);
        return {};
    }
    Path fillStrokes;
    if (fill.kind() != FillKind::none)
        fillStrokes = strokesOfKeptOutlines(fill.fillPath(repeated, wholePath, cancellation, nullptr, toPaper),
                                            repeated, keptCopies, cancellation);
    if (decorationOnly)
        return fillStrokes;
    const std::optional<DrawnOnce> once =
        outline == OutlineSegments::once ? drawnOnce(repeated, toPaper) : std::nullopt;
    Path strokes;
    if (!once) {
        strokes = line.kind() == LineKind::plain
                      ? keepingHeld(repeated, keptCopies)
                      : strokesOfKeptOutlines(line.apply(repeated, cancellation), repeated, keptCopies, cancellation);
    } else if (line.kind() == LineKind::plain) {
        // The share's own regions, each of their segments once, less what the whole leaves out as dots.
        Path own = keepingHeld(repeated, keptCopies);
        std::optional<DrawnOnce> ownOnce = drawnOnce(own, kScaleKeepingEveryStroke);
        strokes = ownOnce ? std::move(ownOnce->path) : std::move(own);
        if (once->leavesOutDots) {
            const std::optional<HeldSubpaths> drawnByWhole = segmentsOfPart(once->path, strokes);
            strokes = drawnByWhole ? keepingHeldJoined(strokes, *drawnByWhole) : Path{};
        }
    } else {
        // The line runs along the whole outline, each segment once, and the share keeps it along its own segments.
        const Path own = keepingHeld(repeated, keptCopies);
        const HeldSubpaths ownOnce =
            segmentsOfPart(own, once->path)
                .value_or(HeldSubpaths{.held = std::vector<bool>(once->path.subpathCount(), false), .pieces = {}});
        strokes = strokesOfKeptOutlines(line.apply(once->path, cancellation), once->path, ownOnce, cancellation);
    }
    if (fillStart)
        *fillStart = strokes.elementCount();
    strokes.addPath(fillStrokes);
    return strokes;
}

bool RenderStyle::drawsPartOfNest() const {
    return nestedWithRange(repeats) != nullptr;
}

RenderStyle RenderStyle::withWholeNest() const {
    RenderStyle whole = *this;
    if (const NestedOutlinesParameters* nested = nestedWithRange(repeats)) {
        NestedOutlinesParameters all = *nested;
        all.indexRange.reset();
        whole.repeats = RepeatStyle::nested(all);
    }
    return whole;
}

void RenderStyle::code(RecordCoder& coder) {
    coder.field("line", line);
    coder.field("fill", fill);
    coder.field("repeats", repeats);
}

JsonValue RenderStyle::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

RenderStyle RenderStyle::fromJson(const platform::JsonReader& json) {
    return decodeRecord<RenderStyle>(json);
}

}  // namespace penloom
