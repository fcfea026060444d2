#pragma once

#include "Penloom/document/layer/Layer.h"

#include <set>

namespace penloom {

/// Which layers and which mask are selected in one document window. It names them by identity, so one that is gone is
/// simply not found. Never saved; undo and redo change it only for a step that records it, as a deletion of layers
/// does. Main thread only.
class DocumentSelection {
public:
    /// Emitted after `selectedLayerIDs` has changed.
    platform::Signal<> selectedLayerIDsChanged;
    /// Emitted after `selectedMaskID` has changed.
    platform::Signal<> selectedMaskIDChanged;

    [[nodiscard]] const std::set<platform::Uuid>& selectedLayerIDs() const noexcept { return selectedLayerIDs_; }
    void setSelectedLayerIDs(std::set<platform::Uuid> ids);
    /// The mask of a selected layer that is being edited.
    [[nodiscard]] const std::optional<platform::Uuid>& selectedMaskID() const noexcept { return selectedMaskID_; }
    void setSelectedMaskID(std::optional<platform::Uuid> id);

    /// Selects the first layer alone, or nothing when there is none, and no mask.
    void selectFirstLayer(const std::vector<LayerPtr>& layers);

    /// None unless exactly one layer is selected.
    [[nodiscard]] std::optional<platform::Uuid> singleSelectedLayerID() const;
    /// Null unless exactly one layer is selected and it is among `layers`.
    [[nodiscard]] LayerPtr singleSelectedLayer(const std::vector<LayerPtr>& layers) const;
    /// Those of `layers` that are selected, in their order.
    [[nodiscard]] std::vector<LayerPtr> selectedLayers(const std::vector<LayerPtr>& layers) const;

private:
    std::set<platform::Uuid> selectedLayerIDs_;
    std::optional<platform::Uuid> selectedMaskID_;
};

}  // namespace penloom
