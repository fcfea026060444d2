/*
 * Tells this group's edit from another control's by comparing the editor's edit count with the one
 * noted at opening, so `commit` leaves an edit opened elsewhere alone.
 */
#include "Penloom/inspector/model/StyleEditSnapshot.h"

namespace penloom {
namespace {

// A set, so the same layers in another order do not count as a new selection.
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

void StyleEditSnapshot::capture(const std::vector<LayerPtr>& layers, std::string_view actionKey) {
    const std::string_view key = actionKey.empty() ? std::string_view(actionKey_) : actionKey;
    if (isOpen() && key == openKey_)
        return;
    // Must come before `openKey_` changes, because the old edit is closed under its old name.
    commit();
    // Another group's or control's open edit is closed first, so that each step holds one group's change.
    editor_.closeOpenEdit();
    openKey_ = key;
    editor_.beginEdit(openKey_);
    editCount_ = editor_.editCount();
    layerIDs_ = idsOf(layers);
}

void StyleEditSnapshot::commit() {
    if (isOpen())
        editor_.commit(openKey_);
    editCount_ = 0;
    layerIDs_.clear();
}

void StyleEditSnapshot::follow(const std::vector<LayerPtr>& layers) {
    if (isOpen() && idsOf(layers) != layerIDs_)
        commit();
}

}  // namespace penloom
