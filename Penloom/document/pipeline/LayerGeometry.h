#pragma once

#include "Penloom/document/pipeline/StyleStage.h"

// A layer's geometry from its attributes alone, in page points. These functions keep no state and run on any thread;
// `Layer` gives the same results without waiting for them.
namespace penloom {

/// The layer's strokes on the page, before masks and path range: engine, fit, interleave selection, baked shape, render
/// style, second fit, layer transform. An imported drawing is only placed. Incomplete once cancelled.
[[nodiscard]] platform::Path
computeRenderedPath(const LayerAttributes& layer, const platform::Rect& drawableRect,
                    const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// What is drawn of a rendered path: the masks are cut out first, and the path range is measured on what is left. An
/// imported drawing has no path range, and it and the calibration figure have no fill: a layer of their fill draws
/// nothing (`drawsNoFill`). For a layer that draws a part of its drawing styled in full, see `cutPart`.
[[nodiscard]] platform::Path cutToVisible(platform::Path renderedPath, const LayerAttributes& layer,
                                          platform::Point pageCenter);

/// Whether the layer draws the fill of an imported drawing or of the calibration figure, which no render style styles:
/// nothing, while a layer of their outline draws all of them.
[[nodiscard]] bool drawsNoFill(const LayerAttributes& layer);

/// Whether the layer draws a part of its drawing styled in full (`drawsPartOfFullDrawing`): a pattern or a text.
[[nodiscard]] bool drawsPartOfStyledDrawing(const LayerAttributes& layer);

/// The outline and the fill of the layer's drawing styled in full, placed on the page (`computeStyledParts`, then the
/// layer's transform). Incomplete once cancelled.
[[nodiscard]] StyledParts
computeRenderedParts(const LayerAttributes& layer, const platform::Rect& drawableRect,
                     const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// The outline and the fill of a placed drawing styled in full, each less the layer's masks and cut to the layer's
/// path range, measured on all of it: what a layer drawing each part draws of it, and joined, what the whole draws.
[[nodiscard]] StyledParts cutParts(const StyledParts& placed, const LayerAttributes& layer, platform::Point pageCenter);
/// What a layer that draws a part of its drawing styled in full draws of `placed`, that drawing on the page: the masks
/// cut out of the outline and the fill, the path range measured on both, what is left of the layer's part.
[[nodiscard]] platform::Path cutPart(const StyledParts& placed, const LayerAttributes& layer,
                                     platform::Point pageCenter);

/// The stretch of the path range's measure that the part of a layer that draws a part of its drawing styled in full
/// takes on `placed`, that drawing on the page, once the masks have cut it: the outline's strokes come first, then the
/// fill's, as fractions of the length of both. The whole measure, 0...1, where the drawing has no length.
[[nodiscard]] platform::ClosedRange<double> partStretch(const StyledParts& placed, const LayerAttributes& layer,
                                                        platform::Point pageCenter);

/// What the layer draws on the page: its rendered path cut to what is visible, or the part that it draws of its
/// drawing styled in full. Incomplete once cancelled.
[[nodiscard]] platform::Path
computeVisiblePath(const LayerAttributes& layer, const platform::Rect& drawableRect, platform::Point pageCenter,
                   const platform::CancellationToken& cancellation = platform::CancellationToken::never());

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
