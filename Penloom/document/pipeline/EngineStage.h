#pragma once

#include "Penloom/document/layer/LayerAttributes.h"

namespace penloom {

/// Everything that a layer's engine path depends on.
struct EngineKey {
    platform::Rect rect;  ///< The drawable rectangle less half the stroke width, so that the ink stays inside.
    LayerBody body;
    bool needsClosedRegions = false;
    std::optional<LayerInterleaveSelection> interleaveSelection;

    [[nodiscard]] static EngineKey of(const LayerAttributes& layer, const platform::Rect& drawableRect);
    /// Whether it draws only a share of its figure: by an interleave selection, or by what a split recorded in the
    /// pattern's configuration.
    [[nodiscard]] bool selectsPartOfFigure() const;
    /// The same key drawing the whole figure.
    [[nodiscard]] EngineKey wholeFigure() const;
    bool operator==(const EngineKey&) const = default;
};

/// The engine's path, fitted if its pattern asks for that and thinned to the interleave selection. A share of the
/// figure is fitted as the whole figure is, so that the layers of a split line up. Empty for an imported drawing, and
/// when the stroke is wider than the drawable area. Any thread.
[[nodiscard]] platform::Path computeEnginePath(const EngineKey& key, const platform::CancellationToken& cancellation);

}  // namespace penloom
