/*
 * Turns the strip's actions into edits of one document: a method reads the current layers and
 * selection, returns early when there is nothing to do, and otherwise works through the shared
 * editor. Edits close whatever another control left open before they start, so that its changes
 * stay out of their own undo step. Deleting and duplicating also change the selection, so they
 * commit it together with the identities that were selected before. Reordering leaves the
 * selection alone and commits with the key only.
 */
#include "Penloom/inspector/model/LayersStripModel.h"

#include "Penloom/inspector/model/LayerNaming.h"

#include <algorithm>

namespace penloom {
namespace {

std::vector<std::string> namesOf(const std::vector<LayerPtr>& layers) {
    std::vector<std::string> names;
    names.reserve(layers.size());
    for (const LayerPtr& layer : layers)
        names.push_back(layer->name());
    return names;
}

/// Runs `edit` as one undo step named `actionKey`; an edit that another control left open is closed first.
template <typename Edit>
void asOneStep(DocumentEditor& editor, const std::string& actionKey, Edit&& edit) {
    editor.closeOpenEdit();
    editor.beginEdit(actionKey);
    edit();
    editor.commit(actionKey);
}

}  // namespace

// The padding counts towards the minimum: one row gives 28 + 16 = 44 and is raised to 52, two rows
// give 72, and five or more give 156.
double LayersStripModel::listHeight(std::size_t rowCount) {
    const double rows = static_cast<double>(std::min<std::size_t>(rowCount, kMaximumVisibleRows));
    return std::max(kMinimumHeight, rows * kRowHeight + kVerticalPadding);
}

bool LayersStripModel::canDeleteLayers() const {
    // At least one layer always remains.
    const std::size_t doomed = selection_.selectedLayers(layers()).size();
    return doomed > 0 && doomed < layers().size();
}

bool LayersStripModel::canDuplicateLayer() const {
    return !selection_.selectedLayerIDs().empty();
}

void LayersStripModel::deleteSelectedLayers() {
    const std::vector<LayerPtr> doomed = selection_.selectedLayers(layers());
    // At least one layer always remains, counted by the selection as the user made it.
    if (selection_.selectedLayerIDs().empty() || selection_.selectedLayerIDs().size() >= layers().size() ||
        doomed.size() >= layers().size() || doomed.empty())
        return;
    // Copied before the edit, because selecting the first layer below replaces the selection while
    // the commit still needs the earlier one for undo.
    std::set<platform::Uuid> selected = selection_.selectedLayerIDs();
    editor_.closeOpenEdit();
    editor_.beginEdit("Undo.deleteLayer");
    // The loop walks its own list of pointers, so shrinking the document's list does not disturb
    // it.
    for (const LayerPtr& layer : doomed)
        editor_.removeLayer(layer);
    // Comes after the removals, so that the first layer is one that remains, and before the
    // commit, which takes the new selection.
    selection_.selectFirstLayer(layers());
    editor_.commit("Undo.deleteLayer", selection_, std::move(selected));
}

void LayersStripModel::removeSelectedMask() {
    const std::optional<platform::Uuid> mask = selection_.selectedMaskID();
    const LayerPtr layer = selection_.singleSelectedLayer(layers());
    if (!mask || !layer)
        return;
    editor_.closeOpenEdit();
    editor_.removeMask(layer, *mask, selection_);
}

LayerAttributes LayersStripModel::duplicate(const Layer& source, std::string name) {
    LayerAttributes copy = source.attributes();
    copy.id = platform::Uuid::random();
    copy.name = std::move(name);
    // A mask is recognised as selected by its identity alone, so a shared one would show as
    // selected in both layers.
    for (LayerMask& mask : copy.negativeMasks)
        mask.id = platform::Uuid::random();
    // Two layers with one asset identity would share one file in the package; a drawing whose file was missing has
    // nothing to copy and keeps its identity, so that both find the file if it comes back.
    if (const SVGAsset* drawing = copy.body.svg(); drawing && !drawing->isMissing()) {
        // The drawing was obtained from the body that is being replaced, so its pointer must not
        // be used after the assignment. When the bytes do not parse, the assignment does not
        // happen and the copy keeps the body it took over.
        try {
            copy.body = SVGAsset::imported(drawing->originalFilename, std::string(drawing->packageBytes()));
        } catch (const SVGParseError&) {
        }
    }
    return copy;
}

void LayersStripModel::duplicateSelectedLayer() {
    const LayerPtr source = selection_.singleSelectedLayer(layers());
    if (!source)
        return;
    auto copy = std::make_shared<Layer>(duplicate(*source, uniqueLayerName(duplicateBaseName(source->name()), namesOf(layers()))));
    // The copy does not go next to its source: a calibration figure joins the block at the top,
    // any other layer goes to the end.
    const std::size_t index = insertionIndex(layers(), copy->body().type());
    std::set<platform::Uuid> selected = selection_.selectedLayerIDs();
    editor_.closeOpenEdit();
    editor_.beginEdit("Undo.duplicateLayer");
    editor_.insertLayer(copy, index);
    selection_.setSelectedLayerIDs({copy->id()});
    // The mask selected until now belongs to the source, which is no longer selected.
    selection_.setSelectedMaskID(std::nullopt);
    editor_.commit("Undo.duplicateLayer", selection_, std::move(selected));
}

// Splits the list into moved and remaining layers and notes how many remaining ones come before
// the destination. With A B C D, offset 0 and destination 3, the rest is B C D, the insertion
// point is 2 and the result is B C A D.
void LayersStripModel::moveLayers(const std::set<std::size_t>& offsets, std::size_t destination) {
    const std::vector<LayerPtr> before = layers();
    destination = std::min(destination, before.size());
    std::vector<LayerPtr> moved;
    std::vector<LayerPtr> order;
    std::size_t insertAt = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == destination)
            insertAt = order.size();
        if (offsets.contains(i))
            moved.push_back(before[i]);
        else
            order.push_back(before[i]);
    }
    // The loop stops before this index, so a move to the end is settled here.
    if (destination == before.size())
        insertAt = order.size();
    if (moved.empty())
        return;
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(insertAt), moved.begin(), moved.end());
    // Dropping a layer where it already is, such as offset 1 at destination 1 or 2, leaves no undo
    // step.
    if (order == before)
        return;
    asOneStep(editor_, "Undo.reorderLayers", [&] {
        // Goes from front to back, so that each layer is put behind those already in their final
        // places.
        for (std::size_t i = 0; i < order.size(); ++i)
            editor_.moveLayer(order[i], i);
    });
}

void LayersStripModel::keepSelection() {
    if (selection_.selectedLayerIDs().empty() && !layers().empty())
        selection_.selectFirstLayer(layers());
}

std::size_t LayersStripModel::insertionIndex(const std::vector<LayerPtr>& layers, LayerType type) {
    if (type != LayerType::calibration)
        return layers.size();
    // With two calibration layers at the top the result is 2; when all layers are calibration
    // layers, or there are none, the search ends at the list's end and that is the index.
    const auto firstOther =
        std::ranges::find_if(layers, [](const LayerPtr& layer) { return layer->body().type() != LayerType::calibration; });
    return static_cast<std::size_t>(firstOther - layers.begin());
}

}  // namespace penloom
