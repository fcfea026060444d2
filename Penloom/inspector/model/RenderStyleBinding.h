#pragma once

#include "Penloom/foundation/parameters/RecordRef.h"
#include "Penloom/inspector/model/StyleEditSnapshot.h"

#include <functional>
#include <string_view>

namespace penloom {

/// The three parts of a render style that the editor picks and tunes separately.
enum class RenderStylePart { line, fill, repeats };

/// The position of the part's kind among the kinds of its case.
[[nodiscard]] std::size_t kindIndex(const RenderStyle& style, RenderStylePart part);

/// How the render-style editor reads and writes the selected layers' render styles.
///
/// A row shows the first selected layer's part. A write changes only the edited part, and a parameter write only
/// the edited field, so every other layer keeps the rest of its own style; a parameter goes only into layers whose
/// part has the same kind as the first selected layer's, since a record of another kind has no such field. The
/// parameter writes up to `commit` are one undo step, named by the kind that the picker shows (`actionKey(kind)`); a
/// kind change is a step of its own, named by the part's section (`actionKey(part)`), and choosing the kind that every
/// selected layer has already changes nothing. Main thread only.
class RenderStyleBinding {
public:

    /// Both must outlive the binding.
    RenderStyleBinding(DocumentEditor& editor, DocumentSelection& selection);

    [[nodiscard]] std::vector<LayerPtr> selectedLayers() const;
    /// The page's drawable area, in points.
    [[nodiscard]] platform::Rect drawableRect() const { return editor_.document()->model().page.drawableRect(); }
    /// The first selected layer's render style; the default one with none selected.
    [[nodiscard]] RenderStyle style() const;

    /// @name Kinds
    /// @{
    [[nodiscard]] LineKind lineKind() const { return style().line.kind(); }
    [[nodiscard]] FillKind fillKind() const { return style().fill.kind(); }
    [[nodiscard]] RepeatKind repeatKind() const { return style().repeats.kind(); }
    /// Whether the selected layers' parts are not all of one kind.
    [[nodiscard]] bool isKindMixed(RenderStylePart part) const;
    /// Gives every selected layer's part that kind with its default parameters, as one step. A layer whose part
    /// has that kind already keeps its parameters.
    void setLineKind(LineKind kind);
    void setFillKind(FillKind kind);
    void setRepeatKind(RepeatKind kind);
    /// @}

    /// @name Parameters
    /// @{
    /// The first selected layer's record of `Record`, or null when its part does not hold one.
    template <typename Record>
    [[nodiscard]] std::optional<Record> parameters(RenderStylePart part) const {
        const RenderStyle first = style();
        if (const Record* record = recordOf<Record>(first, part))
            return *record;
        return std::nullopt;
    }
    /// Applies `edit` to the `Record` of the part in every selected layer whose part has the first layer's kind.
    template <typename Record>
    void edit(RenderStylePart part, const std::function<void(Record&)>& edit) {
        editEach(part, [&](RenderStyle& style) {
            if (Record* record = recordOf<Record>(style, part)) {
                edit(*record);
                return true;
            }
            return false;
        });
    }
    /// Applies `edit` to the part's record, whatever its type, in every selected layer whose part has the first
    /// layer's kind: how the editor's rows write.
    void editRecord(RenderStylePart part, const std::function<void(RecordRef)>& edit);
    /// Closes the parameter writes into one step.
    void commit() { snapshot_.commit(); }
    /// @}

    /// Commits an open edit whose layers are no longer the selected ones.
    void followSelection() { snapshot_.follow(selectedLayers()); }

    /// The localisation keys of the kinds' names in the pickers.
    [[nodiscard]] static std::string_view nameKey(LineKind kind);
    [[nodiscard]] static std::string_view nameKey(FillKind kind);
    [[nodiscard]] static std::string_view nameKey(RepeatKind kind);

    /// The name of a step that changes the part's kind, after its section: "Undo.changeLine", "Undo.changeFill",
    /// "Undo.changeRepeat".
    [[nodiscard]] static std::string_view actionKey(RenderStylePart part);
    /// The name of a step that edits the parameters of the part of `style`, after the kind that its picker shows
    /// ("Undo.changeGrid"); the section's for a kind without parameters.
    [[nodiscard]] static std::string_view actionKey(const RenderStyle& style, RenderStylePart part);

private:
    template <typename Record>
    static const Record* recordOf(const RenderStyle& style, RenderStylePart part) {
        switch (part) {
        case RenderStylePart::line:
            return style.line.parameters<Record>();
        case RenderStylePart::fill:
            return style.fill.parameters<Record>();
        case RenderStylePart::repeats:
            return style.repeats.parameters<Record>();
        }
        return nullptr;
    }
    template <typename Record>
    static Record* recordOf(RenderStyle& style, RenderStylePart part) {
        return const_cast<Record*>(recordOf<Record>(std::as_const(style), part));
    }
    /// Runs `edit` on the style of every selected layer whose part has the first layer's kind, storing each style
    /// that `edit` says it changed; inside the open parameter edit.
    void editEach(RenderStylePart part, const std::function<bool(RenderStyle&)>& edit);
    /// Sets a part's kind in every layer, as one step.
    void changeKind(RenderStylePart part, const std::function<bool(RenderStyle&)>& change);

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    StyleEditSnapshot snapshot_;
};

}  // namespace penloom
