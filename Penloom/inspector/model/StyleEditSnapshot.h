#pragma once

#include "Penloom/document/edit/DocumentEditor.h"

#include <set>
#include <string>

namespace penloom {

/// One group of the style tab (stroke, transform, render style, plotter speed): its writes since the last commit
/// become one undo step, whatever layers they touched.
///
/// The first write opens an edit of the document and notes which layers it is for; `commit` closes it with one step
/// named by the key that the write gave (the group's own key when it gave none), none when nothing changed. A write
/// named otherwise than the open edit commits that edit first, so that each step is named by what it changed. When the
/// selection changes while an edit is open, `follow` commits it first, so that the open step holds only the old layers'
/// changes and the next write opens a fresh one for the newly selected layers: an undo then brings back exactly the
/// layers that the step edited. An edit that another control opened is left alone. Main thread only.
class StyleEditSnapshot {
public:
    /// `editor` must outlive the snapshot.
    StyleEditSnapshot(DocumentEditor& editor, std::string actionKey)
        : editor_(editor), actionKey_(std::move(actionKey)) {}

    [[nodiscard]] const std::string& actionKey() const noexcept { return actionKey_; }
    /// Whether this group's edit is open.
    [[nodiscard]] bool isOpen() const noexcept;
    /// The layers that the open edit was opened for; empty when none is open.
    [[nodiscard]] const std::set<platform::Uuid>& layerIDs() const noexcept { return layerIDs_; }

    /// Opens the group's edit for `layers` unless it is open under the same name; call before every write.
    /// `actionKey` names the step; empty names it by the group's key.
    void capture(const std::vector<LayerPtr>& layers, std::string_view actionKey = {});
    /// Closes the open edit into one step; nothing when none is open.
    void commit();
    /// Commits the open edit when the layers now selected are not the ones it was opened for.
    void follow(const std::vector<LayerPtr>& layers);

private:
    DocumentEditor& editor_;
    std::string actionKey_;
    std::string openKey_;          ///< The name of the open edit's step.
    std::uint64_t editCount_ = 0;  ///< The editor's count when this group opened its edit; 0 when none is open.
    std::set<platform::Uuid> layerIDs_;
};

}  // namespace penloom
