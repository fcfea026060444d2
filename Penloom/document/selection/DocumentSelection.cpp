/*
 * Holds the selection as identities alone, announces a setter call only when it changes the value,
 * and resolves the identities against whatever layer list the caller passes.
 */
#include "Penloom/document/selection/DocumentSelection.h"

#include <algorithm>

namespace penloom {
using platform::Uuid;

void DocumentSelection::setSelectedLayerIDs(std::set<Uuid> ids) {
    // A listener that sets the same value again from within the signal stops here instead of
    // emitting without end.
    if (ids == selectedLayerIDs_)
        return;
    selectedLayerIDs_ = std::move(ids);
    selectedLayerIDsChanged.emit();
}

void DocumentSelection::setSelectedMaskID(std::optional<Uuid> id) {
    if (id == selectedMaskID_)
        return;
    selectedMaskID_ = id;
    selectedMaskIDChanged.emit();
}

void DocumentSelection::selectFirstLayer(const std::vector<LayerPtr>& layers) {
    setSelectedLayerIDs(layers.empty() ? std::set<Uuid>{} : std::set{layers.front()->id()});
    // Cleared second, so listeners of the layer signal can still see the former mask.
    setSelectedMaskID(std::nullopt);
}

std::optional<Uuid> DocumentSelection::singleSelectedLayerID() const {
    return selectedLayerIDs_.size() == 1 ? std::optional(*selectedLayerIDs_.begin()) : std::nullopt;
}

LayerPtr DocumentSelection::singleSelectedLayer(const std::vector<LayerPtr>& layers) const {
    const auto id = singleSelectedLayerID();
    const auto layer = id ? std::ranges::find(layers, *id, &Layer::id) : layers.end();
    return layer != layers.end() ? *layer : nullptr;
}

std::vector<LayerPtr> DocumentSelection::selectedLayers(const std::vector<LayerPtr>& layers) const {
    std::vector<LayerPtr> selected;
    // Walking `layers` rather than the set keeps their order and drops identities that are gone.
    std::ranges::copy_if(layers, std::back_inserter(selected),
                         [this](const LayerPtr& layer) { return selectedLayerIDs_.contains(layer->id()); });
    return selected;
}

}  // namespace penloom
