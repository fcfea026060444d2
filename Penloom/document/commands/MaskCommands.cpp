/*
 * Removes one mask from a layer as an undoable change, working on a copy of the mask list that is
 * then set as a whole.
 */
#include "Penloom/document/commands/MaskCommands.h"

#include "Penloom/foundation/Localization.h"

namespace penloom {
namespace {

// By identity, never by position: the list may have changed by the time a redo runs.
void removeMasks(platform::Uuid id, Layer& layer) {
    std::vector<LayerMask> masks = layer.negativeMasks();
    std::erase_if(masks, [&](const LayerMask& mask) { return mask.id == id; });
    layer.setNegativeMasks(std::move(masks));
}

}  // namespace

void removeMask(platform::Uuid id, const LayerPtr& layer, PenloomDocument& document, DocumentSelection& selection,
                platform::UndoManager* undoManager) {
    const std::vector<LayerMask> before = layer->negativeMasks();
    if (std::ranges::find(before, id, &LayerMask::id) == before.end())
        return;
    // Undo sets the complete earlier list, which puts the mask back at its old place; redo filters
    // the list it finds then.
    document.performUndoableChange(
        localizedString("Undo.removeMask"), undoManager, [id, layer](PenloomDocument&) { removeMasks(id, *layer); },
        [before, layer](PenloomDocument&) { layer->setNegativeMasks(before); });
    // Not part of the undoable change: an undo does not select the mask again.
    if (selection.selectedMaskID() == id)
        selection.setSelectedMaskID(std::nullopt);
}

}  // namespace penloom
