/*
 * Reduces a layer to the key of its engine path and computes the path from that key alone:
 * generate, fit, then thin to the interleave selection. Cancellation is looked at after each run
 * of an engine, so that a figure left partial is not fitted.
 */
#include "Penloom/document/pipeline/EngineStage.h"

#include "Penloom/document/split/SplitSelection.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/PathInRuns.h"
#include "Penloom/geometry/SubpathSelection.h"

#include <algorithm>

namespace penloom {
namespace {

/// The tight bounds of `path`. Those of a path of lines alone are the bounds of its points, which a plain pass over
/// them finds.
platform::Rect tightBounds(const platform::Path& path) {
    // Control points of a curve can lie outside it, so their bounds could be too large for a path
    // with curves.
    const bool curves = std::ranges::any_of(path.verbs(), [](platform::PathVerb verb) {
        return verb == platform::PathVerb::quad || verb == platform::PathVerb::cubic;
    });
    return curves ? boundingBoxInRuns(path) : path.controlPointBounds();
}

}  // namespace

EngineKey EngineKey::of(const LayerAttributes& layer, const platform::Rect& drawableRect) {
    const double halfWidth = layer.stroke.widthPt() * 0.5;
    return {.rect = drawableRect.inset(halfWidth, halfWidth),
            .body = layer.body,
            .needsClosedRegions = layer.renderStyle.fill.kind() != FillKind::none,
            .interleaveSelection = layer.interleaveSelection};
}

bool EngineKey::selectsPartOfFigure() const {
    return interleaveSelection.has_value() || withoutSplitSelection(body).has_value();
}

EngineKey EngineKey::wholeFigure() const {
    EngineKey whole = *this;
    // A body with no split selection is kept as it is.
    whole.body = withoutSplitSelection(body).value_or(body);
    whole.interleaveSelection.reset();
    return whole;
}

platform::Path computeEnginePath(const EngineKey& key, const platform::CancellationToken& cancellation) {
    const auto engine = key.body.makeEngine(key.needsClosedRegions);
    if (!engine || !key.rect.isFinite())
        return {};
    platform::Path path = engine->generatePath(key.rect, cancellation);
    if (cancellation.isCancelled())
        return {};
    if (key.body.scalesToFit()) {
        platform::Rect bounds = tightBounds(path);
        // Fitted by its own bounds, a share that covers 50 pt of a 100 pt figure would come out
        // larger than the other shares, so the whole figure is generated too, just to be measured.
        if (const auto whole = withoutSplitSelection(key.body))
            if (const auto wholeEngine = whole->makeEngine(key.needsClosedRegions))
                bounds = tightBounds(wholeEngine->generatePath(key.rect, cancellation));
        if (cancellation.isCancelled())
            return {};
        path = fitPath(std::move(path), bounds, key.rect);
    }
    // Thinned last, so the bounds above still count the subpaths dropped here.
    if (const auto& selection = key.interleaveSelection)
        return selectingSubpaths(path, selection->residue, selection->cycleLength, selection->randomSeed);
    return path;
}

}  // namespace penloom
