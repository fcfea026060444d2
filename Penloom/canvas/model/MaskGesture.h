#pragma once

#include "Penloom/canvas/model/CanvasGesture.h"
#include "Penloom/document/edit/DocumentEditor.h"

namespace penloom {

/// A drag on the box of a layer's mask: the body moves it, a corner scales it about its centre, an edge handle
/// changes its width or height on both sides at once and the knob turns it. The mask is found by its identity at
/// every change; one that is gone is left alone. The caller opens and closes the editor's edit.
class MaskGesture final : public CanvasGesture {
public:
    enum class Handle { body, corner, edge, rotation };

    /// `edge` counts from 0 at the top clockwise; `center` is the mask's centre in view points and `scale` the view
    /// points per page point.
    MaskGesture(DocumentEditor& editor, LayerPtr layer, platform::Uuid maskID, Handle handle, int edge,
                platform::Point center, double scale);

    void change(const CanvasDrag& drag, bool shiftHeld) override;
    [[nodiscard]] std::string_view actionKey() const override;

private:
    [[nodiscard]] const LayerMask* liveMask() const;
    void write(const LayerMask& mask);

    DocumentEditor& editor_;
    LayerPtr layer_;
    platform::Uuid maskID_;
    Handle handle_;
    int edge_;
    platform::Point center_;
    double scale_;
    std::optional<LayerMask> start_;
};

}  // namespace penloom
