#include "Penloom/inspector/model/StyleEditSnapshot.h"

namespace penloom {
namespace {

std::set<platform::Uuid> idsOf(const std::vector<LayerPtr>& layers) {
    std::set<platform::Uuid> ids;
    for (const LayerPtr& layer : layers)
        ids.insert(layer->id());
    return ids;
}

}  // namespace

bool StyleEditSnapshot::isOpen() const noexcept {
    return editCount_ != 0 && editor_.isEditing() && editor_.editCount() == editCount_;
}

void StyleEditSnapshot::capture(const std::vector<LayerPtr>& layers) {
    if (isOpen())
        return;
    // Another group's or control's open edit is closed first, so that each step holds one group's change.
    editor_.closeOpenEdit();
    editor_.beginEdit(actionKey_);
    editCount_ = editor_.editCount();
    layerIDs_ = idsOf(layers);
}

void StyleEditSnapshot::commit() {
    if (isOpen())
        editor_.commit(actionKey_);
    editCount_ = 0;
    layerIDs_.clear();
}

void StyleEditSnapshot::follow(const std::vector<LayerPtr>& layers) {
    if (isOpen() && idsOf(layers) != layerIDs_)
        commit();
}

}  // namespace penloom
