/*
 * Edits the masks of one layer through the shared editor and keeps the shared selection on the
 * mask in use; deleting hands that selection to the editor along with the mask.
 */
#include "Penloom/inspector/model/MasksSectionModel.h"

namespace penloom {

platform::Uuid MasksSectionModel::addMask(LayerMask::Shape shape) {
    const LayerMask mask{.id = platform::Uuid::random(),
                         .shape = shape,
                         .offsetMM = {0, 0},
                         .sizeMM = {kNewMaskSideMM, kNewMaskSideMM},
                         .rotationDegrees = 0};
    // A copy is extended and handed over whole, so that the layer's list changes through the
    // editor, inside the open step.
    std::vector<LayerMask> masks = layer_->negativeMasks();
    masks.push_back(mask);
    editor_.closeOpenEdit();
    editor_.beginEdit("Undo.addMask");
    editor_.setNegativeMasks(layer_, std::move(masks));
    editor_.commit("Undo.addMask");
    // Follows the commit, which is given no selection, so selecting the new mask is not part of
    // the step.
    selectMask(mask.id);
    return mask.id;
}

void MasksSectionModel::selectMask(const platform::Uuid& id) {
    selection_.setSelectedLayerIDs({layer_->id()});
    selection_.setSelectedMaskID(id);
}

void MasksSectionModel::deleteMask(const platform::Uuid& id) {
    editor_.closeOpenEdit();
    editor_.removeMask(layer_, id, selection_);
}

std::string_view MasksSectionModel::shapeNameKey(LayerMask::Shape shape) {
    return shape == LayerMask::Shape::ellipse ? "Inspector.Masks.ellipseShape" : "Inspector.Masks.rectShape";
}

}  // namespace penloom
