#pragma once

#include "Penloom/document/layer/LayerAttributes.h"

// A layer's geometry from its attributes alone, in page points. These functions keep no state and run on any thread;
// `Layer` gives the same results without waiting for them.
namespace penloom {

/// The layer's strokes on the page, before masks and path range: engine, fit, interleave selection, baked shape, render
/// style, second fit, layer transform. An imported drawing is only placed. Incomplete once cancelled.
[[nodiscard]] platform::Path
computeRenderedPath(const LayerAttributes& layer, const platform::Rect& drawableRect,
                    const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// What is drawn of a rendered path: the masks are cut out first, and the path range is measured on what is left. An
/// imported drawing has no path range.
[[nodiscard]] platform::Path cutToVisible(platform::Path renderedPath, const LayerAttributes& layer,
                                          platform::Point pageCenter);

/// The path less what lies inside the masks. With any mask at all its curves are flattened.
[[nodiscard]] platform::Path clipToMasks(platform::Path path, std::span<const LayerMask> masks,
                                         platform::Point pageCenter);

/// Maps an imported drawing's millimetres onto the page: centred in `drawableRect`, then moved by `transform`.
[[nodiscard]] platform::AffineTransform svgStrokeTransform(const SVGAsset& drawing, const LayerTransform& transform,
                                                           const platform::Rect& drawableRect);

/// All strokes of an imported drawing as one path, placed by `svgStrokeTransform`.
[[nodiscard]] platform::Path svgPath(const SVGAsset& drawing, const LayerTransform& transform,
                                     const platform::Rect& drawableRect);

}  // namespace penloom
