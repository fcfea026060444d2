#pragma once

#include "Penloom/document/layer/Layer.h"

#include <optional>
#include <vector>

namespace penloom {

/// What the render-style section is told about the selected layers: which fills it offers and whether it shows its
/// fill part and its busy state.
struct RenderStyleSectionInputs {
    /// The kind of every selected layer when all are patterns of one kind.
    std::optional<PatternKind> patternKind;
    /// Whether a fill can apply: nothing selected, or some layer that is a pattern of a kind with regions, that has
    /// no geometry yet or whose geometry has a closed subpath.
    bool fillSupported = true;
    /// False when a text layer is selected: the ring fills do not suit glyph outlines.
    bool allowsRingFill = true;
    /// Whether some selected layer is computing its geometry.
    bool isRenderingAsync = false;
    /// Every selected layer draws the outline of a drawing whose fill another layer draws: the fill is edited there.
    bool drawsOutlineAlone = false;
    /// Every selected layer draws the fill of a drawing alone, which the line does not style.
    bool drawsFillAlone = false;

    /// Reads the layers, asking for the geometry that is not there yet; `drawableRect` in page points.
    [[nodiscard]] static RenderStyleSectionInputs of(const std::vector<LayerPtr>& layers,
                                                     const platform::Rect& drawableRect);

    /// The fill kinds that the picker offers, in their order: the ring fills only when they are allowed for the
    /// pattern kind, and `current` in any case; no `none` for layers that draw the fill alone.
    [[nodiscard]] std::vector<FillKind> availableFillKinds(FillKind current) const;
    /// An existing fill is shown, so that it can be changed or removed, but on layers that draw the outline alone.
    [[nodiscard]] bool showsFill(FillKind current) const {
        return !drawsOutlineAlone && (fillSupported || current != FillKind::none);
    }
    /// The line is shown but on layers that draw the fill alone.
    [[nodiscard]] bool showsLine() const { return !drawsFillAlone; }

    bool operator==(const RenderStyleSectionInputs&) const = default;
};

}  // namespace penloom
