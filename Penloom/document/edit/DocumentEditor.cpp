/*
 * Changes the document's model and records how to undo it. A single edit goes through `perform`
 * or, when already made, through `applied`, which announces it and records a step from an apply
 * and a revert closure. While an edit is open, no such steps are recorded; `State` is captured at
 * its start and its commit, and the group becomes one step. `linked` lets layers that share a
 * drawing follow an edit within the same group. `beginEdit` needs that no edit is open, a commit
 * or `cancelEdit` that one is.
 */
#include "Penloom/document/edit/DocumentEditor.h"

#include "Penloom/document/edit/DrawingGroup.h"
#include "Penloom/document/model/LayerRepositioning.h"

#include <algorithm>
#include <cassert>

namespace penloom {
using platform::UndoManager;
namespace {

template <typename Value>
bool differs(const Value& a, const Value& b) {
    return !(a == b);
}

bool differs(const LayerBody& a, const LayerBody& b) {
    return !a.isIdentical(b);
}

/// Records one step that runs `revert` and announces it on undo, and records the opposite step as it goes.
void recordStep(const std::shared_ptr<PenloomDocument>& document, UndoManager* undoManager, std::string actionKey,
                PenloomDocument::Change apply, PenloomDocument::Change revert) {
    // The manager owns the action, so it is there whenever the action runs.
    undoManager->beginGroup();
    undoManager->registerUndo(
        [weak = std::weak_ptr(document), undoManager, actionKey, apply = std::move(apply), revert = std::move(revert)] {
            // A strong pointer here would keep a closed document alive through its undo steps.
            // Once the document is gone, the step does nothing.
            if (const auto document = weak.lock()) {
                revert(*document);
                document->notifyChanged();
                // Swapping the closures makes the new step the opposite of the one just run, so
                // undo and redo can alternate without end.
                recordStep(document, undoManager, actionKey, revert, apply);
            }
        });
    undoManager->setActionName(std::move(actionKey));
    undoManager->endGroup();
}

/// The Output tab's section whose part of the style changed; "Undo.changeStyle" when more than one did.
std::string renderStyleActionKey(const RenderStyle& before, const RenderStyle& after) {
    const bool line = differs(before.line, after.line);
    const bool fill = differs(before.fill, after.fill);
    const bool repeats = differs(before.repeats, after.repeats);
    // A change of the line alone counts 1 and gets its own key; line and fill together count 2 and
    // get the general one, as does a style in which none of the three changed.
    if (static_cast<int>(line) + static_cast<int>(fill) + static_cast<int>(repeats) != 1)
        return "Undo.changeStyle";
    return line ? "Undo.changeLine" : fill ? "Undo.changeFill" : "Undo.changeRepeat";
}

// An index past the end becomes the size, which as an insert position means the end: 9 in a list
// of 3 gives 3.
std::size_t clamped(std::size_t index, std::size_t size) {
    return std::min(index, size);
}

}  // namespace

/// All that an undo of a group brings back.
struct DocumentEditor::State {
    DocumentProperties page;
    // These are the live layers, not copies, so their values are kept apart in `attributes`.
    // Without those, a restore would bring back the list but leave the edits made inside the
    // layers.
    std::vector<LayerPtr> layers;
    std::vector<LayerAttributes> attributes;  ///< Of `layers`, in their order.

    [[nodiscard]] static State capture(const PenloomDocumentModel& model) {
        State state{.page = model.page, .layers = model.layers};
        state.attributes.reserve(model.layers.size());
        for (const LayerPtr& layer : model.layers)
            state.attributes.push_back(layer->attributes());
        return state;
    }

    void restore(PenloomDocumentModel& model) const {
        model.page = page;
        model.layers = layers;
        for (std::size_t i = 0; i < layers.size(); ++i)
            layers[i]->restore(attributes[i]);
    }

    // Layers are compared by pointer, so another layer in the same place counts as a change even
    // if its values are equal.
    [[nodiscard]] bool isIdentical(const State& other) const {
        return page == other.page && layers == other.layers &&
               std::ranges::equal(attributes, other.attributes, &LayerAttributes::isIdentical);
    }
};

DocumentEditor::DocumentEditor(std::shared_ptr<PenloomDocument> document, UndoManager* undoManager)
    : document_(std::move(document)), undoManager_(undoManager) {}

void DocumentEditor::perform(std::string actionKey, Change apply, Change revert) {
    // The same closure runs now and again on each redo, so it must not use up what it captures.
    apply(*document_);
    applied(std::move(actionKey), std::move(apply), std::move(revert));
}

void DocumentEditor::applied(std::string actionKey, Change apply, Change revert) {
    document_->notifyChanged();
    // Within an open edit only the notice goes out; the commit records the whole group.
    if (undoManager_ && !isEditing())
        recordStep(document_, undoManager_, std::move(actionKey), std::move(apply), std::move(revert));
}

template <auto getter, auto setter, typename Value>
void DocumentEditor::change(std::string actionKey, const LayerPtr& layer, Value value) {
    Value before = std::invoke(getter, *layer);
    if (!differs(before, value))
        return;
    // Compared as the layer keeps it: a value that rounds to the stored one changes nothing.
    std::invoke(setter, *layer, std::move(value));
    Value after = std::invoke(getter, *layer);
    if (!differs(before, after))
        return;
    // Redo sets the value read back from the layer, not the one asked for. The closures share
    // ownership of the layer, so it outlives its removal from the list for as long as a step needs
    // it.
    applied(
        std::move(actionKey),
        [layer, after = std::move(after)](PenloomDocument&) { std::invoke(setter, *layer, after); },
        [layer, before = std::move(before)](PenloomDocument&) { std::invoke(setter, *layer, before); });
}

void DocumentEditor::changeBody(std::string actionKey, const LayerPtr& layer, const std::function<void(Layer&)>& edit) {
    LayerBody before = layer->body();
    // Runs on the live layer and is judged by its outcome: an edit that leaves the body identical
    // sends no notice and records no step.
    edit(*layer);
    if (!differs(before, layer->body()))
        return;
    applied(
        std::move(actionKey), [layer, after = layer->body()](PenloomDocument&) { layer->setBody(after); },
        [layer, before = std::move(before)](PenloomDocument&) { layer->setBody(before); });
}

void DocumentEditor::setName(const LayerPtr& layer, std::string name) {
    change<&Layer::name, &Layer::setName>("Undo.renameLayer", layer, std::move(name));
}

void DocumentEditor::setVisible(const LayerPtr& layer, bool isVisible) {
    change<&Layer::isVisible, &Layer::setVisible>(isVisible ? "Undo.showLayer" : "Undo.hideLayer", layer, isVisible);
}

void DocumentEditor::setBody(const LayerPtr& layer, LayerBody body) {
    linked("Undo.changeContent", layer,
           [&] { change<&Layer::body, &Layer::setBody>("Undo.changeContent", layer, std::move(body)); });
}

void DocumentEditor::setPatternConfig(const LayerPtr& layer, PatternConfigPtr config) {
    linked("Undo.changePattern", layer, [&] {
        changeBody("Undo.changePattern", layer, [&](Layer& edited) { edited.setPatternConfig(std::move(config)); });
    });
}

void DocumentEditor::setTextConfig(const LayerPtr& layer, TextConfig text) {
    linked("Undo.changeText", layer, [&] {
        changeBody("Undo.changeText", layer, [&](Layer& edited) { edited.setTextConfig(std::move(text)); });
    });
}

void DocumentEditor::setSVGAsset(const LayerPtr& layer, SVGAsset drawing) {
    changeBody("Undo.replaceDrawing", layer, [&](Layer& edited) { edited.setSVGAsset(std::move(drawing)); });
}

void DocumentEditor::selectPattern(const LayerPtr& layer, PatternKind kind, std::int64_t presetIndex) {
    linked("Undo.choosePattern", layer, [&] {
        const std::int64_t indexBefore = layer->presetIndex();
        LayerBody bodyBefore = layer->body();
        // Made without comparing first, so choosing the current pattern again still sends a
        // notice. Redo repeats the choice; undo puts back the index and the body read before it.
        layer->selectPattern(kind, presetIndex);
        applied(
            "Undo.choosePattern",
            [layer, kind, presetIndex](PenloomDocument&) { layer->selectPattern(kind, presetIndex); },
            [layer, indexBefore, bodyBefore = std::move(bodyBefore)](PenloomDocument&) {
                layer->setPresetIndex(indexBefore);
                layer->setBody(bodyBefore);
            });
    });
}

void DocumentEditor::setStroke(const LayerPtr& layer, LayerStrokeStyle stroke) {
    change<&Layer::stroke, &Layer::setStroke>("Undo.changeStroke", layer, std::move(stroke));
}

void DocumentEditor::setTransform(const LayerPtr& layer, LayerTransform transform) {
    linked("Undo.changeTransform", layer,
           [&] { change<&Layer::transform, &Layer::setTransform>("Undo.changeTransform", layer, transform); });
}

void DocumentEditor::setRenderStyle(const LayerPtr& layer, RenderStyle style) {
    // Worked out before the edit, while the layer still holds the old style to compare with.
    const std::string actionKey = renderStyleActionKey(layer->renderStyle(), style);
    linked(actionKey, layer,
           [&] { change<&Layer::renderStyle, &Layer::setRenderStyle>(actionKey, layer, std::move(style)); });
}

void DocumentEditor::setPlotterSpeed(const LayerPtr& layer, std::optional<LayerPlotterSpeed> speed) {
    change<&Layer::plotterSpeed, &Layer::setPlotterSpeed>("Undo.changePlotterSpeed", layer, speed);
}

void DocumentEditor::setNegativeMasks(const LayerPtr& layer, std::vector<LayerMask> masks) {
    linked("Undo.changeMasks", layer, [&] {
        change<&Layer::negativeMasks, &Layer::setNegativeMasks>("Undo.changeMasks", layer, std::move(masks));
    });
}

void DocumentEditor::removeMask(const LayerPtr& layer, platform::Uuid maskID, DocumentSelection& selection) {
    const std::vector<LayerMask> before = layer->negativeMasks();
    if (std::ranges::find(before, maskID, &LayerMask::id) == before.end())
        return;
    // By identity, never by position: the list may have changed by the time a redo runs.
    linked("Undo.removeMask", layer, [&] {
        // Undo sets the whole earlier list and so restores the mask's place, along with dropping
        // mask changes that no step has recorded since.
        perform(
            "Undo.removeMask",
            [layer, maskID](PenloomDocument&) {
                std::vector<LayerMask> masks = layer->negativeMasks();
                std::erase_if(masks, [&](const LayerMask& mask) { return mask.id == maskID; });
                layer->setNegativeMasks(std::move(masks));
            },
            [layer, before](PenloomDocument&) { layer->setNegativeMasks(before); });
    });
    // Outside the step: an undo brings the mask back but does not select it again.
    if (selection.selectedMaskID() == maskID)
        selection.setSelectedMaskID(std::nullopt);
}

void DocumentEditor::setPathRange(const LayerPtr& layer, LayerPathRange range) {
    change<&Layer::pathRange, &Layer::setPathRange>("Undo.changePathRange", layer, range);
}

void DocumentEditor::setRenderPart(const LayerPtr& layer, LayerRenderPart part) {
    change<&Layer::renderPart, &Layer::setRenderPart>("Undo.changeSplit", layer, part);
}

void DocumentEditor::setBakedShape(const LayerPtr& layer, LayerBakedShape shape) {
    linked("Undo.changeSplit", layer,
           [&] { change<&Layer::bakedShape, &Layer::setBakedShape>("Undo.changeSplit", layer, shape); });
}

void DocumentEditor::setInterleaveSelection(const LayerPtr& layer, std::optional<LayerInterleaveSelection> selection) {
    change<&Layer::interleaveSelection, &Layer::setInterleaveSelection>("Undo.changeSplit", layer, selection);
}

// Goes straight to the layer, with no notice and no undo step from here.
void DocumentEditor::setPreviewSplit(const LayerPtr& layer, std::optional<LayerSplitPreview> preview) {
    layer->setPreviewSplit(std::move(preview));
}

void DocumentEditor::setDrawingGroup(const LayerPtr& layer, std::optional<platform::Uuid> group) {
    change<&Layer::drawingGroup, &Layer::setDrawingGroup>("Undo.changeSplit", layer, group);
}

void DocumentEditor::editShare(const std::function<void()>& edit) {
    // A count lets calls nest: when the inner of two ends, 1 is left and `linked` still passes
    // over the partners. It must fall on an exception too, or linking would stay off.
    ++shareEdits_;
    try {
        edit();
    } catch (...) {
        --shareEdits_;
        throw;
    }
    --shareEdits_;
}

void DocumentEditor::linked(const std::string& actionKey, const LayerPtr& layer, const std::function<void()>& edit) {
    // Collected before the edit runs, so an edit that changes the list or the group does not
    // change who follows it.
    const std::vector<LayerPtr> partners =
        shareEdits_ > 0 ? std::vector<LayerPtr>() : drawingPartners(model().layers, *layer);
    if (partners.empty()) {
        edit();
        return;
    }
    // Only the call that opens the group closes it; inside an outer edit, the partners' changes
    // join that edit's step.
    const bool opens = !isEditing();
    if (opens)
        beginEdit(actionKey);
    const LayerAttributes before = layer->attributes();
    try {
        edit();
    } catch (...) {
        // Takes back what the edit did before it failed, but only for a group opened here; an
        // outer one is left to whoever opened it.
        if (opens)
            cancelEdit();
        throw;
    }
    const LayerAttributes& after = layer->attributes();
    if (!before.isIdentical(after)) {
        for (const LayerPtr& partner : partners)
            partner->restore(carriedEdit(before, after, partner->attributes()));
        // The partners are restored directly, past `applied`, so their change needs a notice of
        // its own.
        document_->notifyChanged();
    }
    if (opens)
        commit(actionKey);
}

void DocumentEditor::dropUndrawnFill(const Layer& removed) {
    if (removed.renderPart() != LayerRenderPart::fill)
        return;
    // `removed` has already left the list, so these are the layers that stay. If one of them is a
    // fill part, the fill is still drawn and nothing changes.
    const std::vector<LayerPtr> rest = drawingPartners(model().layers, removed);
    if (rest.empty() ||
        std::ranges::any_of(rest, [](const LayerPtr& each) { return each->renderPart() == LayerRenderPart::fill; }))
        return;
    for (const LayerPtr& each : rest) {
        RenderStyle style = each->renderStyle();
        // The fill leaves the style before the part becomes full; a full part with the old style
        // would draw the removed fill again.
        style.fill = FillStyle::none();
        each->setRenderStyle(std::move(style));
        each->setRenderPart(LayerRenderPart::full);
        // A single layer has no partner left to share with; two or more stay grouped.
        if (rest.size() == 1)
            each->setDrawingGroup(std::nullopt);
    }
    document_->notifyChanged();
}

void DocumentEditor::insertLayer(LayerPtr layer, std::size_t index, std::string actionKey) {
    index = clamped(index, model().layers.size());
    // A new layer, an import or a split's part holds its values as the document keeps them, as every setter does.
    layer->restore(LayerAttributes(layer->attributes()));
    perform(
        std::move(actionKey),
        [layer, index](PenloomDocument& document) {
            // A list that an unrecorded change has made shorter since gets no layer at a place it no longer has.
            std::vector<LayerPtr>& layers = document.model_.layers;
            if (index <= layers.size())
                layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(index), layer);
        },
        [layer](PenloomDocument& document) { std::erase(document.model_.layers, layer); });
}

void DocumentEditor::removeLayer(const LayerPtr& layer) {
    const std::vector<LayerPtr>& layers = model().layers;
    const auto found = std::ranges::find(layers, layer);
    if (found == layers.end())
        return;
    const auto index = static_cast<std::size_t>(found - layers.begin());
    // The fill that its group no longer draws goes in the same step.
    const bool dropsFill = layer->renderPart() == LayerRenderPart::fill && !drawingPartners(layers, *layer).empty();
    // Removing the layer and dropping the fill are two changes, which need a group to become one
    // step. A plain removal records its own step through `perform`.
    const bool opens = dropsFill && !isEditing();
    if (opens)
        beginEdit("Undo.deleteLayer");
    perform(
        "Undo.deleteLayer", [layer](PenloomDocument& document) { std::erase(document.model_.layers, layer); },
        [layer, index](PenloomDocument& document) {
            // The list may be shorter by the time of the undo: index 4 in a list of 2 puts the
            // layer at the end.
            std::vector<LayerPtr>& layers = document.model_.layers;
            layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(clamped(index, layers.size())), layer);
        });
    if (dropsFill)
        dropUndrawnFill(*layer);
    if (opens)
        commit("Undo.deleteLayer");
}

void DocumentEditor::moveLayer(const LayerPtr& layer, std::size_t index) {
    const std::vector<LayerPtr>& layers = model().layers;
    const auto found = std::ranges::find(layers, layer);
    if (found == layers.end())
        return;
    const auto from = static_cast<std::size_t>(found - layers.begin());
    // The last place is the size less one, as the layer leaves its old place first. The layer was
    // found, so the list is not empty and the subtraction cannot wrap.
    const std::size_t to = clamped(index, layers.size() - 1);
    if (from == to)
        return;
    const auto moveTo = [layer](std::size_t position) {
        return [layer, position](PenloomDocument& document) {
            std::vector<LayerPtr>& layers = document.model_.layers;
            // Positions count without the layer: moving A to 2 in A, B, C first leaves B, C and
            // then gives B, C, A.
            std::erase(layers, layer);
            layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(clamped(position, layers.size())), layer);
        };
    };
    perform("Undo.moveLayer", moveTo(to), moveTo(from));
}

void DocumentEditor::setPage(DocumentProperties page, std::string actionKey) {
    if (page == model().page)
        return;
    // A new drawable area moves layers as well as changing the page, so both go into one group.
    // Within an edit that is already open, `actionKey` goes unused and the outer commit names the
    // step.
    const bool isGrouped = isEditing();
    if (!isGrouped)
        beginEdit();
    // Read before the page is replaced, since the layers are moved from the old area to the new;
    // an equal area leaves them where they are.
    const platform::Rect oldDrawableRect = model().page.drawableRect();
    model().page = std::move(page);
    if (const platform::Rect newDrawableRect = model().page.drawableRect(); newDrawableRect != oldDrawableRect)
        repositionLayers(model().layers, oldDrawableRect, newDrawableRect);
    document_->notifyChanged();
    if (!isGrouped)
        commit(std::move(actionKey));
}

// This setter and the three after it change one field of a copy and leave the comparison to
// `setPage`, so an equal value records nothing.
void DocumentEditor::setPaperSize(PaperSize size) {
    DocumentProperties page = model().page;
    page.pageSize = std::move(size);
    setPage(std::move(page), "Undo.changePaperSize");
}

void DocumentEditor::setOrientation(PageOrientation orientation) {
    DocumentProperties page = model().page;
    page.orientation = orientation;
    setPage(std::move(page), "Undo.changeOrientation");
}

void DocumentEditor::setMargins(DocumentMargins margins) {
    DocumentProperties page = model().page;
    page.margins = margins;
    setPage(std::move(page), "Undo.changeMargins");
}

void DocumentEditor::setBackground(std::string color) {
    DocumentProperties page = model().page;
    page.color = std::move(color);
    setPage(std::move(page), "Undo.changeBackground");
}

void DocumentEditor::beginEdit(std::string actionKey) {
    assert(!isEditing());
    before_ = std::make_shared<const State>(State::capture(model()));
    // Kept for `closeOpenEdit`, whose caller does not say what the edit was.
    openEditKey_ = std::move(actionKey);
    ++editCount_;
}

void DocumentEditor::closeOpenEdit() {
    if (isEditing())
        commit(openEditKey_);
}

void DocumentEditor::commit(std::string actionKey) {
    commitSelecting(std::move(actionKey), nullptr, {});
}

void DocumentEditor::commit(std::string actionKey, DocumentSelection& selection,
                            std::set<platform::Uuid> selectedBefore) {
    commitSelecting(std::move(actionKey), &selection, std::move(selectedBefore));
}

void DocumentEditor::commitSelecting(std::string actionKey, DocumentSelection* selection,
                                     std::set<platform::Uuid> selectedBefore) {
    assert(isEditing());
    // Taken out ahead of the early return, so the edit ends even when no step is recorded.
    const std::shared_ptr<const State> before = std::exchange(before_, nullptr);
    auto after = std::make_shared<const State>(State::capture(model()));
    if (!undoManager_ || before->isIdentical(*after))
        return;
    // The closure keeps a plain pointer to the selection, which must therefore live as long as the
    // undo steps. The state is shared, so the copies that undo and redo record do not duplicate
    // it.
    const auto restoring = [selection](std::shared_ptr<const State> state, std::set<platform::Uuid> selected) {
        // The layers are selected once they are in the list again and before the change is announced, so that what
        // follows the document finds them selected.
        return [selection, state = std::move(state), selected = std::move(selected)](PenloomDocument& document) {
            state->restore(document.model_);
            if (selection)
                selection->setSelectedLayerIDs(selected);
        };
    };
    // Read now, after the edit. The selection from before it has to come from the caller, as
    // `beginEdit` does not capture it.
    std::set<platform::Uuid> selectedAfter = selection ? selection->selectedLayerIDs() : std::set<platform::Uuid>();
    recordStep(document_, undoManager_, std::move(actionKey), restoring(std::move(after), std::move(selectedAfter)),
               restoring(before, std::move(selectedBefore)));
}

void DocumentEditor::cancelEdit() {
    assert(isEditing());
    const std::shared_ptr<const State> before = std::exchange(before_, nullptr);
    // An edit that changed nothing ends without a notice; otherwise the start state returns and is
    // announced, with no undo step.
    if (before->isIdentical(State::capture(model())))
        return;
    before->restore(model());
    document_->notifyChanged();
}

}  // namespace penloom
