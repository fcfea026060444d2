#pragma once

#include "Penloom/document/edit/DocumentEditor.h"

namespace penloom {

/// The masks of one layer as the masks section lists them: add a 40 × 40 mm mask at the page's centre as one step
/// "Undo.addMask", select one, delete one ("Undo.removeMask"). Main thread only.
class MasksSectionModel {
public:
    static constexpr double kNewMaskSideMM = 40;

    /// All must outlive the model.
    MasksSectionModel(LayerPtr layer, DocumentEditor& editor, DocumentSelection& selection)
        : layer_(std::move(layer)), editor_(editor), selection_(selection) {}

    [[nodiscard]] const LayerPtr& layer() const noexcept { return layer_; }
    [[nodiscard]] const std::vector<LayerMask>& masks() const noexcept { return layer_->negativeMasks(); }
    [[nodiscard]] bool isSelected(const LayerMask& mask) const { return selection_.selectedMaskID() == mask.id; }

    /// Appends a new mask of that shape, then selects the layer alone and the mask. Returns the mask's identity.
    platform::Uuid addMask(LayerMask::Shape shape);
    /// Selects the layer alone and the mask; no undo step.
    void selectMask(const platform::Uuid& id);
    /// Removes the mask, deselecting it when it was selected; nothing for a mask the layer no longer has.
    void deleteMask(const platform::Uuid& id);

    /// The localisation key of a shape's name in a row.
    [[nodiscard]] static std::string_view shapeNameKey(LayerMask::Shape shape);

private:
    LayerPtr layer_;
    DocumentEditor& editor_;
    DocumentSelection& selection_;
};

}  // namespace penloom
