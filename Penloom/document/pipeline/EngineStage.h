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
    bool operator==(const EngineKey&) const = default;
};

/// The engine's path, fitted if its pattern asks for that and thinned to the interleave selection. Empty for an
/// imported drawing, and when the stroke is wider than the drawable area. Any thread.
[[nodiscard]] platform::Path computeEnginePath(const EngineKey& key, const platform::CancellationToken& cancellation);

}  // namespace penloom
