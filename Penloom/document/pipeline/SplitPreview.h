#pragma once

#include "Penloom/document/layer/records/LayerSplitPreview.h"
#include "Penloom/document/pipeline/StyleStage.h"

// What a pending split would produce, in page points, before masks and path range.
namespace penloom {

class LayerRenderCache;

/// Everything that the classes of an interleave split depend on.
struct SplitPreviewKey {
    EngineKey source;  ///< Without the layer's own interleave selection.
    split::Interleave classes;
    LayerStyling styling;
    platform::AffineTransform placement;

    [[nodiscard]] static SplitPreviewKey of(const LayerAttributes& layer, const split::Interleave& classes,
                                            const platform::Rect& drawableRect);
    bool operator==(const SplitPreviewKey&) const = default;
};

/// One path for each class, in class order, placed as the split layers would draw them. A text is dealt out glyph by
/// glyph, anything else by subpath. Any thread.
[[nodiscard]] std::vector<platform::Path> computeSplitClassPaths(const SplitPreviewKey& key,
                                                                 const platform::CancellationToken& cancellation);

/// The part that a two-way split would move, made from the geometry that `cache` has at hand. Empty when the split does
/// not suit the layer.
[[nodiscard]] platform::Path computeSplitHighlight(const LayerSplitPreview& preview, const LayerAttributes& layer,
                                                   LayerRenderCache& cache, const platform::Rect& drawableRect);

}  // namespace penloom
