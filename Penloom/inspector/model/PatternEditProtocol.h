#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/inspector/model/ConfigBinding.h"
#include "Penloom/patterns/config/ConfigEdits.h"

#include <optional>

namespace penloom {

class RandomSource;

/// How every editor of a pattern layer changes it: the first write of an edit notes the document as it was, every
/// write is stored and announced at once, and a commit closes the edit into one undo step named
/// "Undo.changePattern", none when nothing changed.
///
/// The open edit belongs to one layer, by identity. A write to another layer first commits that layer's edit as its
/// own step, so that a step never covers two layers, and a commit for a layer whose edit is not the open one does
/// nothing: a late commit from an editor of the layer that was selected before neither records this layer's body nor
/// closes its edit. An undo or redo closes the open edit first (`DocumentEditor::closeOpenEdit`), so the next edit
/// starts from the document that the undo left. Main thread only.
class PatternEditProtocol {
public:
    /// The undo step of an edit, a reset and a randomisation.
    static constexpr std::string_view kActionKey = "Undo.changePattern";

    explicit PatternEditProtocol(DocumentEditor& editor) : editor_(editor) {}
    PatternEditProtocol(const PatternEditProtocol&) = delete;
    PatternEditProtocol& operator=(const PatternEditProtocol&) = delete;

    [[nodiscard]] DocumentEditor& editor() const noexcept { return editor_; }
    /// Whether an edit of this layer is open.
    [[nodiscard]] bool isEditing(const Layer& layer) const;

    /// Opens an edit of the layer when none of it is open, committing another layer's open edit first.
    void captureSnapshot(const LayerPtr& layer);
    /// Closes the layer's open edit into one step; does nothing when the open edit is not the layer's.
    void commitEdit(const Layer& layer) { commitEdit(layer, kActionKey); }
    /// As `commitEdit`, naming the step by `actionKey`.
    void commitEdit(const Layer& layer, std::string_view actionKey);
    /// Stores a configuration in the layer's pattern body, opening an edit first. Dropped when the body holds a
    /// configuration of another type (a late write from an editor built before a kind change) or is no pattern.
    void setConfig(const LayerPtr& layer, PatternConfigPtr config);

    /// The built-in preset at the layer's preset index, taking over the variant of the configuration that it replaces
    /// and its formula mode (then with formula values derived from the design values). One step with any pending edit.
    void resetToPreset(const LayerPtr& layer);
    /// New random parameters, or those that `draw` draws (see `randomized`); in formula mode they are carried into
    /// the formula values. One step with any pending edit.
    void randomizeConfig(const LayerPtr& layer, RandomSource& random, const RandomDraw& draw = {});

    /// The layer's configuration when it is of `type`; null otherwise.
    [[nodiscard]] static PatternConfigPtr configOfType(const Layer& layer, const std::type_info& type);
    /// A binding of the layer's configuration of the fallback's type: reading gives the layer's configuration of that
    /// type, or the last one seen (at first `fallback`) while the layer holds none; writing goes through `setConfig`,
    /// and its commit through `commitEdit`. The binding refers to this protocol, which must outlive it.
    [[nodiscard]] ConfigBinding configBinding(const LayerPtr& layer, PatternConfigPtr fallback);

private:
    DocumentEditor& editor_;
    std::optional<platform::Uuid> editedLayer_;  ///< Whose edit this protocol began.
    std::uint64_t editNumber_ = 0;               ///< Which of the editor's edits it is.
};

}  // namespace penloom
