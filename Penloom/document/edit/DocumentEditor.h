#pragma once

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/selection/DocumentSelection.h"
#include "platform/system/UndoManager.h"

#include <cstdint>
#include <functional>

namespace penloom {

/// The one way to change a document. Each edit stores its value, lets the layer tell its observers, announces itself
/// through the document (change notice, snapshot rebuild) and records one undo step named by a localisation key
/// ("Undo.changeStroke"). An edit that changes nothing does none of that. Main thread only.
///
/// The layers of a drawing group (`LayerAttributes::drawingGroup`) draw parts of one drawing: an edit of the drawing
/// on one of them (its body, preset, transform, render style, masks, baked shape) reaches the others in the same step,
/// each keeping its own share and pen (`carriedEdit`). Deleting the last layer that draws the group's fill takes the
/// fill from the others, which draw in full again.
///
/// A drag is one step: `beginEdit` notes the document as it is, the edits up to `commit` are applied and announced
/// without steps, and `commit` records one step whose undo brings the noted document back:
///
///     editor.beginEdit();
///     editor.setTransform(layer, moved);  // as often as the pointer moves
///     editor.commit("Undo.changeTransform");
class DocumentEditor {
public:
    /// Without an undo manager edits are applied and announced, but not recorded. Undo steps do not keep the document
    /// alive; the manager must outlive this editor's steps.
    DocumentEditor(std::shared_ptr<PenloomDocument> document, platform::UndoManager* undoManager);
    DocumentEditor(const DocumentEditor&) = delete;
    DocumentEditor& operator=(const DocumentEditor&) = delete;

    [[nodiscard]] const std::shared_ptr<PenloomDocument>& document() const noexcept { return document_; }

    /// @name A layer's stored values
    /// @{
    void setName(const LayerPtr& layer, std::string name);
    /// "Undo.showLayer" or "Undo.hideLayer".
    void setVisible(const LayerPtr& layer, bool isVisible);
    void setBody(const LayerPtr& layer, LayerBody body);
    /// Does nothing but on a pattern layer, and for a configuration that is null or belongs to no kind.
    void setPatternConfig(const LayerPtr& layer, PatternConfigPtr config);
    /// Does nothing but on a text layer.
    void setTextConfig(const LayerPtr& layer, TextConfig text);
    /// Does nothing but on an imported layer.
    void setSVGAsset(const LayerPtr& layer, SVGAsset drawing);
    /// Makes the layer a preset of a pattern. Throws `PatternUnavailableError` and then changes nothing.
    void selectPattern(const LayerPtr& layer, PatternKind kind, std::int64_t presetIndex);
    void setStroke(const LayerPtr& layer, LayerStrokeStyle stroke);
    void setTransform(const LayerPtr& layer, LayerTransform transform);
    /// Named by the part that changed: "Undo.changeLine", "Undo.changeFill" or "Undo.changeRepeat", else
    /// "Undo.changeStyle".
    void setRenderStyle(const LayerPtr& layer, RenderStyle style);
    void setPlotterSpeed(const LayerPtr& layer, std::optional<LayerPlotterSpeed> speed);
    void setNegativeMasks(const LayerPtr& layer, std::vector<LayerMask> masks);
    /// Removes one mask and deselects it; does nothing when the layer has no such mask. Redo removes it by identity.
    void removeMask(const LayerPtr& layer, platform::Uuid maskID, DocumentSelection& selection);
    void setPathRange(const LayerPtr& layer, LayerPathRange range);
    /// The three values that a split leaves on a layer, each "Undo.changeSplit".
    void setRenderPart(const LayerPtr& layer, LayerRenderPart part);
    void setBakedShape(const LayerPtr& layer, LayerBakedShape shape);
    void setInterleaveSelection(const LayerPtr& layer, std::optional<LayerInterleaveSelection> selection);
    /// Shows a pending split on the canvas. It is never saved, so it is neither announced to the document nor undone.
    void setPreviewSplit(const LayerPtr& layer, std::optional<LayerSplitPreview> preview);
    /// Makes the layer one of a drawing group, or of none; "Undo.changeSplit".
    void setDrawingGroup(const LayerPtr& layer, std::optional<platform::Uuid> group);
    /// Runs `edit` with each change reaching only the layer that it names: a split changes what share of the drawing
    /// a layer draws, never the drawing that its group shares.
    void editShare(const std::function<void()>& edit);
    /// @}

    /// @name The order of the layers; indices are clamped to the list
    /// @{
    /// One step `actionKey`. A redo whose index lies past the end of the list as it is by then does nothing.
    void insertLayer(LayerPtr layer, std::size_t index, std::string actionKey = "Undo.addLayer");
    /// Does nothing for a layer that is not in the document.
    void removeLayer(const LayerPtr& layer);
    /// Puts the layer at `index` of the list as it is after the move.
    void moveLayer(const LayerPtr& layer, std::size_t index);
    /// @}

    /// @name The page. A change of the drawable area keeps the layers in place relative to it, in the same step.
    /// @{
    void setPage(DocumentProperties page, std::string actionKey = "Undo.changePage");
    void setPaperSize(PaperSize size);
    void setOrientation(PageOrientation orientation);
    void setMargins(DocumentMargins margins);
    /// The paper's colour.
    void setBackground(std::string color);
    /// @}

    /// @name Grouping
    /// @{
    /// Notes the document as it is; until `commit` or `cancelEdit`, edits record no steps. Once at a time.
    /// `actionKey` names the step when the edit is closed by `closeOpenEdit` instead.
    void beginEdit(std::string actionKey = "Undo.changeContent");
    /// Ends the edit with one step named `actionKey`, none when the document is as it was noted.
    void commit(std::string actionKey);
    /// The same, with a step that also brings back which layers `selection` holds: undo selects `selectedBefore`
    /// once the layers are back, redo what is selected now. `selection` must outlive the step, as the manager must.
    void commit(std::string actionKey, DocumentSelection& selection, std::set<platform::Uuid> selectedBefore);
    /// Ends the edit by bringing the noted document back, without a step.
    void cancelEdit();
    [[nodiscard]] bool isEditing() const noexcept { return before_ != nullptr; }
    /// How many edits have begun; tells an open edit from a later one that another control began.
    [[nodiscard]] std::uint64_t editCount() const noexcept { return editCount_; }
    /// Commits an open edit under the name given to `beginEdit`. Undo and redo call it first: a step taken while a
    /// drag is open would otherwise be overwritten by the drag's step, which restores the document noted before it.
    void closeOpenEdit();
    /// @}

private:
    using Change = PenloomDocument::Change;
    struct State;

    /// Runs `apply`, then treats it as `applied` does.
    void perform(std::string actionKey, Change apply, Change revert);
    /// `commit`, bringing back the selected layers when there is a selection.
    void commitSelecting(std::string actionKey, DocumentSelection* selection, std::set<platform::Uuid> selectedBefore);
    /// Announces a change that has been made and records a step that runs `revert` on undo and `apply` on redo.
    void applied(std::string actionKey, Change apply, Change revert);
    template <auto getter, auto setter, typename Value>
    void change(std::string actionKey, const LayerPtr& layer, Value value);
    /// Runs `edit` on the layer and records what it did to the layer's body.
    void changeBody(std::string actionKey, const LayerPtr& layer, const std::function<void(Layer&)>& edit);
    /// Runs `edit`, which changes `layer`'s drawing, and carries the change to the rest of its drawing group; one step
    /// `actionKey` for all of them.
    void linked(const std::string& actionKey, const LayerPtr& layer, const std::function<void()>& edit);
    /// After `removed` left the document: the rest of its group draws in full without the fill that no layer draws.
    void dropUndrawnFill(const Layer& removed);
    [[nodiscard]] PenloomDocumentModel& model() const noexcept { return document_->model_; }

    std::shared_ptr<PenloomDocument> document_;
    platform::UndoManager* undoManager_;
    std::shared_ptr<const State> before_;  ///< The document as `beginEdit` found it.
    std::string openEditKey_;
    std::uint64_t editCount_ = 0;
    int shareEdits_ = 0;  ///< Open `editShare` calls.
};

}  // namespace penloom
