/*
 * Applies line, fill and repeat styles to the selected layers and supplies the text keys for kinds
 * and undo steps. A kind change commits pending writes, replaces that part's style where the kind
 * differs, and commits again. Parameter edits instead reach only layers whose kind matches the
 * first selected layer's, and stay open in the snapshot so that later writes can join them. The
 * styles are edited as copies and stored through the document editor.
 */
#include "Penloom/inspector/model/RenderStyleBinding.h"

#include <algorithm>

#include "Penloom/inspector/model/RenderStyleRows.h"

namespace penloom {
namespace {

/// Gives `current` the default style of `kind` unless it has that kind; whether it changed.
template <typename Style>
bool chooseKind(Style& current, typename Style::Kind kind) {
    // Choosing the kind a style already has keeps its parameters, which the default style would
    // replace. The false result also tells `changeKind` to leave that layer unwritten.
    if (current.kind() == kind)
        return false;
    current = Style::defaultStyle(kind);
    return true;
}

}  // namespace

// Turns the three different kind enums into one index type, so that callers can compare kinds
// without a switch of their own. Indices are comparable only within the same part: index 1 of a
// line and index 1 of a fill are unrelated.
std::size_t kindIndex(const RenderStyle& style, RenderStylePart part) {
    switch (part) {
    case RenderStylePart::line:
        return static_cast<std::size_t>(style.line.kind());
    case RenderStylePart::fill:
        return static_cast<std::size_t>(style.fill.kind());
    case RenderStylePart::repeats:
        return static_cast<std::size_t>(style.repeats.kind());
    }
    return 0;
}

RenderStyleBinding::RenderStyleBinding(DocumentEditor& editor, DocumentSelection& selection)
    : editor_(editor), selection_(selection), snapshot_(editor, "Undo.changeStyle") {}

std::vector<LayerPtr> RenderStyleBinding::selectedLayers() const {
    return selection_.selectedLayers(editor_.document()->model().layers);
}

RenderStyle RenderStyleBinding::style() const {
    const std::vector<LayerPtr> layers = selectedLayers();
    // The first selected layer stands for the selection; with none selected, a default-constructed
    // style is returned.
    return layers.empty() ? RenderStyle{} : layers.front()->renderStyle();
}

bool RenderStyleBinding::isKindMixed(RenderStylePart part) const {
    const std::vector<LayerPtr> layers = selectedLayers();
    // With no layers the loop body never runs, so `front()` is not called on an empty list and the
    // answer is false.
    for (const LayerPtr& layer : layers)
        if (kindIndex(layer->renderStyle(), part) != kindIndex(layers.front()->renderStyle(), part))
            return true;
    return false;
}

void RenderStyleBinding::setLineKind(LineKind kind) {
    changeKind(RenderStylePart::line, [kind](RenderStyle& style) { return chooseKind(style.line, kind); });
}

void RenderStyleBinding::setFillKind(FillKind kind) {
    // A layer that draws the fill alone keeps a fill; deleting the layer takes it away.
    if (kind == FillKind::none && std::ranges::any_of(selectedLayers(), [](const LayerPtr& layer) {
            return layer->renderPart() == LayerRenderPart::fill;
        }))
        return;
    changeKind(RenderStylePart::fill, [kind](RenderStyle& style) { return chooseKind(style.fill, kind); });
}

void RenderStyleBinding::setRepeatKind(RepeatKind kind) {
    changeKind(RenderStylePart::repeats, [kind](RenderStyle& style) { return chooseKind(style.repeats, kind); });
}

// The common path of the three kind setters. `change` edits a copy of a layer's style and returns
// whether it differs now, which decides whether the copy is stored.
void RenderStyleBinding::changeKind(RenderStylePart part, const std::function<bool(RenderStyle&)>& change) {
    const std::vector<LayerPtr> layers = selectedLayers();
    // Pending parameter writes stay a step of their own.
    snapshot_.commit();
    // The step is named by the part alone, because the selected layers may come from different
    // kinds.
    snapshot_.capture(layers, actionKey(part));
    for (const LayerPtr& layer : layers) {
        RenderStyle style = layer->renderStyle();
        // Of three layers of which two already have the chosen kind, only the third is written.
        if (change(style))
            editor_.setRenderStyle(layer, std::move(style));
    }
    snapshot_.commit();
}

// Runs `edit` on a copy of the style of each selected layer whose kind in `part` equals the first
// layer's, and stores the copy when `edit` returns true. The snapshot is not committed here, so it
// stays open for further writes.
void RenderStyleBinding::editEach(RenderStylePart part, const std::function<bool(RenderStyle&)>& edit) {
    const std::vector<LayerPtr> layers = selectedLayers();
    if (layers.empty())
        return;
    const RenderStyle& first = layers.front()->renderStyle();
    snapshot_.capture(layers, actionKey(first, part));
    // Taken once before the loop, so that the comparison does not depend on `first` after the
    // first layer's style has been replaced.
    const std::size_t kind = kindIndex(first, part);
    for (const LayerPtr& layer : layers) {
        RenderStyle style = layer->renderStyle();
        // The kind test comes first, so `edit` never sees another kind's parameters: with spiral,
        // stipple and spiral fills selected, the stipple layer is passed over.
        if (kindIndex(style, part) == kind && edit(style))
            editor_.setRenderStyle(layer, std::move(style));
    }
}

// Builds on `editEach` for edits that work on a part's parameter record. `edit` returns nothing,
// so a layer counts as changed whenever its style has a record; where there is none, the layer is
// not written.
void RenderStyleBinding::editRecord(RenderStylePart part, const std::function<void(RecordRef)>& edit) {
    editEach(part, [&](RenderStyle& style) {
        // The record is taken from the copy that `editEach` passes in, so the edit must finish
        // before that copy is moved into the document.
        if (const std::optional<RecordRef> record = RenderStyleRows::record(style, part)) {
            edit(*record);
            return true;
        }
        return false;
    });
}

std::string_view RenderStyleBinding::nameKey(LineKind kind) {
    switch (kind) {
    case LineKind::plain:
        return "Inspector.RenderStyle.linePlain";
    case LineKind::wobble:
        return "Inspector.RenderStyle.wobble";
    case LineKind::dotted:
        return "Inspector.RenderStyle.dotted";
    case LineKind::tick:
        return "Inspector.RenderStyle.tick";
    }
    // Reached only by a value outside the enum, which gets an empty key. The other keys are views
    // of string literals and stay valid for the whole run.
    return {};
}

std::string_view RenderStyleBinding::nameKey(FillKind kind) {
    switch (kind) {
    case FillKind::none:
        return "Inspector.RenderStyle.none";
    case FillKind::concentric:
        return "Inspector.RenderStyle.fillStyleConcentric";
    case FillKind::spiral:
        return "Inspector.RenderStyle.fillStyleSpiral";
    case FillKind::parallelLines:
        return "Inspector.RenderStyle.fillStyleParallel";
    case FillKind::wobbleLines:
        return "Inspector.RenderStyle.fillStyleWobbleLines";
    case FillKind::crosshatch:
        return "Inspector.RenderStyle.crosshatch";
    case FillKind::stipple:
        return "Inspector.RenderStyle.stipple";
    }
    return {};
}

std::string_view RenderStyleBinding::nameKey(RepeatKind kind) {
    switch (kind) {
    case RepeatKind::none:
        return "Inspector.RenderStyle.none";
    case RepeatKind::nested:
        return "Inspector.RenderStyle.repeatNested";
    case RepeatKind::radial:
        return "Inspector.RenderStyle.repeatRadial";
    case RepeatKind::grid:
        return "Inspector.RenderStyle.repeatGrid";
    case RepeatKind::mirror:
        return "Inspector.RenderStyle.repeatMirror";
    }
    return {};
}

// The general name of a part's step, used for kind changes and as the fallback of the overload
// that looks at the style.
std::string_view RenderStyleBinding::actionKey(RenderStylePart part) {
    switch (part) {
    case RenderStylePart::line:
        return "Undo.changeLine";
    case RenderStylePart::fill:
        return "Undo.changeFill";
    case RenderStylePart::repeats:
        return "Undo.changeRepeat";
    }
    return {};
}

// Names a parameter edit after the kind being edited: a wobble line gives "Undo.changeWobble".
// Kinds without parameters of their own name here, plain and none, fall through to the part's
// name, so a plain line gives "Undo.changeLine".
std::string_view RenderStyleBinding::actionKey(const RenderStyle& style, RenderStylePart part) {
    switch (part) {
    case RenderStylePart::line:
        switch (style.line.kind()) {
        case LineKind::plain:
            // Leaves only the inner switch; the `break` after it leaves the outer one and leads to
            // the fallback at the end.
            break;
        case LineKind::wobble:
            return "Undo.changeWobble";
        case LineKind::dotted:
            return "Undo.changeDottedLine";
        case LineKind::tick:
            return "Undo.changeTicks";
        }
        break;
    case RenderStylePart::fill:
        switch (style.fill.kind()) {
        case FillKind::none:
            break;
        case FillKind::concentric:
            return "Undo.changeConcentricFill";
        case FillKind::spiral:
            return "Undo.changeSpiralFill";
        case FillKind::parallelLines:
            return "Undo.changeParallelLines";
        case FillKind::wobbleLines:
            return "Undo.changeWobblyLines";
        case FillKind::crosshatch:
            return "Undo.changeCrosshatch";
        case FillKind::stipple:
            return "Undo.changeStipple";
        }
        break;
    case RenderStylePart::repeats:
        switch (style.repeats.kind()) {
        case RepeatKind::none:
            break;
        case RepeatKind::nested:
            return "Undo.changeNestedOutlines";
        case RepeatKind::radial:
            return "Undo.changeRadialRepeat";
        case RepeatKind::grid:
            return "Undo.changeGrid";
        case RepeatKind::mirror:
            return "Undo.changeMirror";
        }
        break;
    }
    return actionKey(part);
}

}  // namespace penloom
