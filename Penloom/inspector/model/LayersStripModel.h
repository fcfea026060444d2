#pragma once

#include "Penloom/document/edit/DocumentEditor.h"

#include <set>

namespace penloom {

/// What the layers strip does to a document: delete, duplicate and reorder layers, each one undo step, remove the
/// selected mask, and keep a layer selected. The strip's buttons and shortcuts call it; every action checks its own
/// preconditions and does nothing when they fail. Main thread only.
class LayersStripModel {
public:
    static constexpr double kRowHeight = 28;         ///< Points.
    static constexpr double kVerticalPadding = 16;   ///< Points.
    static constexpr double kMinimumHeight = 52;     ///< Points.
    static constexpr int kMaximumVisibleRows = 5;

    /// Both must outlive the model.
    LayersStripModel(DocumentEditor& editor, DocumentSelection& selection) : editor_(editor), selection_(selection) {}

    [[nodiscard]] DocumentEditor& editor() const noexcept { return editor_; }
    [[nodiscard]] DocumentSelection& selection() const noexcept { return selection_; }
    [[nodiscard]] const std::vector<LayerPtr>& layers() const noexcept { return editor_.document()->model().layers; }

    /// The height of the list of `rowCount` rows, in points: one row more each time, from the minimum up to five rows.
    [[nodiscard]] static double listHeight(std::size_t rowCount);

    /// Whether the delete button is enabled: a layer is selected and another is not, so that one remains.
    [[nodiscard]] bool canDeleteLayers() const;
    /// Whether the duplicate button is enabled: a layer is selected.
    [[nodiscard]] bool canDuplicateLayer() const;

    /// Removes the selected layers as one step "Undo.deleteLayer", unless that would leave none, then selects the
    /// first. Undo brings them back selected; redo selects the first again.
    void deleteSelectedLayers();
    /// Removes the selected mask of the one selected layer ("Undo.removeMask").
    void removeSelectedMask();
    /// Copies the one selected layer as one step "Undo.duplicateLayer" and selects the copy alone; undo selects the
    /// source again, redo the copy. The copy draws as its source does: everything but the identity and the name is
    /// taken over. Its masks get identities of their own, and an imported drawing a fresh asset identity, so that a
    /// save keeps a file for each.
    void duplicateSelectedLayer();
    /// Moves the layers at `offsets` before the layer at `destination` (the end when it is the number of layers),
    /// keeping their order, as one step "Undo.reorderLayers". Offsets are of the list before the move.
    void moveLayers(const std::set<std::size_t>& offsets, std::size_t destination);
    /// Selects the first layer when no layer is selected.
    void keepSelection();

    /// Where a new layer goes: at the end, or for a calibration figure after the calibration layers at the top.
    [[nodiscard]] static std::size_t insertionIndex(const std::vector<LayerPtr>& layers, LayerType type);
    /// The copy that `duplicateSelectedLayer` adds, with a new identity and the given name.
    [[nodiscard]] static LayerAttributes duplicate(const Layer& source, std::string name);

private:
    DocumentEditor& editor_;
    DocumentSelection& selection_;
};

}  // namespace penloom
