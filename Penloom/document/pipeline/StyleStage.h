#pragma once

#include "Penloom/document/pipeline/EngineStage.h"

namespace penloom {

/// What a layer does to its engine path before placing it.
struct LayerStyling {
    LayerBakedShape bakedShape;
    RenderStyle renderStyle;
    LayerRenderPart renderPart = LayerRenderPart::full;

    /// The calibration figure takes the baked shape alone.
    [[nodiscard]] static LayerStyling of(const LayerAttributes& layer);

    /// Whether it leaves a path as it is.
    [[nodiscard]] bool isIdentity() const { return *this == LayerStyling{}; }
    /// A path of `body` baked, repeated, filled and drawn in the line style, wherever that takes it.
    [[nodiscard]] platform::Path apply(platform::Path path, const LayerBody& body,
                                       const platform::CancellationToken& cancellation) const;

    bool operator==(const LayerStyling&) const = default;
};

/// Whether the style stage changes what `source` gave: it styles it, or it holds a share of the figure that the
/// pattern's engine drew on its own and that keeps to what the figure draws.
[[nodiscard]] bool changesEnginePath(const EngineKey& source, const LayerStyling& styling);

/// The path that `source` gave, styled, fitted again if its pattern asks for that, and then baked. The refit moves the
/// path as it moves the whole figure styled in full, so a decoration or a share of the figure lands where it lies in
/// the full result, and the baked shape turns and scales about the figure's centre. Any thread.
[[nodiscard]] platform::Path computeStyledPath(platform::Path enginePath, const EngineKey& source,
                                               const LayerStyling& styling,
                                               const platform::CancellationToken& cancellation);

/// The path that `computeStyledPath` gives, styled as there but not fitted again: the fit only moves it and scales it
/// by as little as a style reaches past the figure, and leaves out nothing. For asking what it draws. Any thread.
[[nodiscard]] platform::Path styledPathUnfitted(platform::Path enginePath, const EngineKey& source,
                                                const LayerStyling& styling,
                                                const platform::CancellationToken& cancellation);

/// As `computeStyledPath` for a share of `figure`, the engine path of the whole figure; `part` is the whole figure
/// itself when `figure` is null. `rect` is the rectangle that the engine draws in.
[[nodiscard]] platform::Path styleWithinFigure(platform::Path part, const platform::Path* figure, const LayerBody& body,
                                               const platform::Rect& rect, const LayerStyling& styling,
                                               const platform::CancellationToken& cancellation);

}  // namespace penloom
