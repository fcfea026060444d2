#pragma once

#include "Penloom/canvas/model/CanvasGesture.h"
#include "Penloom/document/edit/DocumentEditor.h"

namespace penloom {

/// A drag on the box of a layer: the body moves it, a corner scales it about the box's centre (a text by its size and
/// box), an edge handle of a text resizes its box on that side and the knob turns it. The caller opens the editor's
/// edit before the first change and commits or cancels it at the end.
class TransformGesture final : public CanvasGesture {
public:
    enum class Handle { body, corner, edge, rotation };

    /// `edge` counts from 0 at the top clockwise; `center` is the box's centre and `scale` the view points per page
    /// point.
    TransformGesture(DocumentEditor& editor, LayerPtr layer, Handle handle, int edge, platform::Point center,
                     double scale);

    void change(const CanvasDrag& drag, bool shiftHeld) override;
    /// "Undo.dragLayer", "Undo.scaleLayer" or "Undo.rotateLayer"; for a text a corner gives "Undo.scaleText" (its
    /// size and box) and an edge "Undo.resizeTextBox".
    [[nodiscard]] std::string_view actionKey() const override;
    [[nodiscard]] LayerPtr movedLayer() const override;

    /// The least height of a text box that an edge drag leaves.
    [[nodiscard]] static double minimumBoxHeightMM(const TextConfig& text);

private:
    void move(const CanvasDrag& drag);
    void scale(const CanvasDrag& drag);
    void resizeEdge(const CanvasDrag& drag);
    void rotate(const CanvasDrag& drag, bool shiftHeld);
    [[nodiscard]] platform::Point millimetres(platform::Point viewTranslation) const noexcept;

    DocumentEditor& editor_;
    LayerPtr layer_;
    Handle handle_;
    int edge_;
    platform::Point center_;
    double scale_;
    std::optional<LayerTransform> startTransform_;
    std::optional<TextConfig> startText_;
};

}  // namespace penloom
