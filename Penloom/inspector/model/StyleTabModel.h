#pragma once

#include "Penloom/document/layer/PositionAnchor.h"
#include "Penloom/inspector/model/StyleEditSnapshot.h"
#include "Penloom/inspector/model/TristateState.h"

#include <optional>

namespace penloom {

/// The numbers of a layer's stroke that the style tab's rows edit, in millimetres.
enum class StrokeField { width, dash, gap };
/// The numbers of a layer's transform that the style tab's rows edit: a factor, degrees, millimetres.
enum class TransformField { scale, rotation, offsetX, offsetY };

/// The style tab's stroke and transform rows over the selected layers, in document order.
///
/// A row shows the first selected layer's value and says whether the others differ from it; a write stores only the
/// one field into every selected layer, each keeping its other fields. The writes of a group up to its `commit` are
/// one undo step, named by what they changed (`actionKey`); a commit without change leaves none. The colour commits
/// as a step of its own. Main thread only.
class StyleTabModel {
public:
    static constexpr std::string_view kStrokeActionKey = "Undo.changeStroke";
    static constexpr std::string_view kStrokeColorActionKey = "Undo.changeStrokeColor";
    static constexpr std::string_view kResetStrokeActionKey = "Undo.resetStroke";
    static constexpr std::string_view kTransformActionKey = "Undo.changeTransform";
    static constexpr std::string_view kResetTransformActionKey = "Undo.resetTransform";
    static constexpr std::string_view kAlignActionKey = "Undo.alignLayer";
    /// The gap that a solid line turned dashed gets when it has none.
    static constexpr double kAutomaticGapMM = 2.0;

    /// Both must outlive the model.
    StyleTabModel(DocumentEditor& editor, DocumentSelection& selection);

    [[nodiscard]] std::vector<LayerPtr> selectedLayers() const;
    [[nodiscard]] const DocumentProperties& page() const noexcept { return editor_.document()->model().page; }

    /// @name Which sections show
    /// @{
    /// Some layer is selected and not every one is an imported drawing.
    [[nodiscard]] bool showsStroke() const;
    /// Some selected layer has a dash longer than 0.
    [[nodiscard]] bool showsGap() const;
    /// Some layer is selected and every one is a pattern or a text.
    [[nodiscard]] bool supportsRenderStyle() const;
    /// @}

    /// @name Stroke
    /// @{
    /// The first selected layer's value; 0 with none selected.
    [[nodiscard]] double strokeValue(StrokeField field) const;
    [[nodiscard]] bool isMixed(StrokeField field) const;
    /// Writes the field into every selected layer. A dash that becomes longer than 0 on a layer whose dash and gap
    /// were both 0 or less gives that layer a gap of `kAutomaticGapMM`.
    void setStrokeValue(StrokeField field, double value);
    /// The first selected layer's colour text; opaque black with none selected.
    [[nodiscard]] std::string color() const;
    [[nodiscard]] bool isColorMixed() const;
    /// Writes the colour into every selected layer and commits it as its own step.
    void setColor(const std::string& color);
    /// Every selected layer's stroke becomes `defaults` as a whole, one step.
    void resetStroke(const LayerStrokeStyle& defaults);
    void commitStroke();
    /// @}

    /// @name Transform
    /// @{
    [[nodiscard]] double transformValue(TransformField field) const;
    [[nodiscard]] bool isMixed(TransformField field) const;
    /// The name of the step of a write of `field`.
    [[nodiscard]] static std::string_view actionKey(TransformField field) noexcept;
    void setTransformValue(TransformField field, double value);
    /// Every selected layer gets scale 1, rotation 0 and the offset a new layer of its kind starts at, one step.
    void resetTransform();
    /// The anchor at which every selected layer sits; none when they sit at different ones, at none, or none is
    /// selected.
    [[nodiscard]] std::optional<PositionAnchor> currentAnchor() const;
    /// Moves every selected layer, as its own bounds, scale and rotation give, against the anchor; one step.
    void align(PositionAnchor anchor);
    void commitTransform();
    /// @}

    /// Commits the open groups whose layers are no longer the selected ones; the tab calls it on every change of the
    /// selection.
    void followSelection();

    [[nodiscard]] StyleEditSnapshot& strokeSnapshot() noexcept { return stroke_; }
    [[nodiscard]] StyleEditSnapshot& transformSnapshot() noexcept { return transform_; }

private:
    DocumentEditor& editor_;
    DocumentSelection& selection_;
    StyleEditSnapshot stroke_;
    StyleEditSnapshot transform_;
};

}  // namespace penloom
