#pragma once

#include "Penloom/document/pipeline/EngineStage.h"

namespace penloom {

/// What a layer does to its engine path before placing it.
struct LayerStyling {
    LayerBakedShape bakedShape;
    RenderStyle renderStyle;
    LayerRenderPart renderPart = LayerRenderPart::full;
    /// How much the layer's transform scales the styled drawing on its way to paper, where the fill leaves out each
    /// stroke shorter than the pen's dot; 1 for a fill that draws no lines, which a new scale then leaves as it is.
    /// The fit that places a fitted pattern scales it further. `kScaleKeepingEveryStroke` keeps every fill stroke.
    double paperScale = 1;

    /// The calibration figure takes the baked shape alone; the paper scale is the transform's for a fill of lines.
    [[nodiscard]] static LayerStyling of(const LayerAttributes& layer);

    /// Whether it leaves a path as it is.
    [[nodiscard]] bool isIdentity() const { return *this == LayerStyling{}; }
    /// A path of `body` baked, repeated, filled and drawn in the line style, wherever that takes it: the part of it
    /// that the render part draws, its fill measured at the paper scale. A `fillSink` is as in `RenderStyle::apply`.
    [[nodiscard]] platform::Path apply(platform::Path path, const LayerBody& body,
                                       const platform::CancellationToken& cancellation,
                                       const StrokeSink* fillSink = nullptr) const;
    /// The same styling drawing the outline and the fill.
    [[nodiscard]] LayerStyling inFull() const;

    bool operator==(const LayerStyling&) const = default;
};

/// The outline and the fill of a drawing styled in full, each where the drawing has it.
struct StyledParts {
    platform::Path outline;
    platform::Path fill;

    /// The part that a layer of `part` keeps: the outline, the fill or, for the whole drawing, both joined.
    [[nodiscard]] platform::Path keep(LayerRenderPart part) const&;
    [[nodiscard]] platform::Path keep(LayerRenderPart part) &&;
    bool operator==(const StyledParts&) const = default;
};

/// Whether the style stage changes what `source` gave: it styles it, or it holds a share of the figure that the
/// pattern's engine drew on its own and that keeps to what the figure draws.
[[nodiscard]] bool changesEnginePath(const EngineKey& source, const LayerStyling& styling);

/// The path that `source` gave, styled, fitted again if its pattern asks for that, and then baked. The refit moves the
/// path as it moves the whole figure styled in full, so a decoration or a share of the figure lands where it lies in
/// the full result, and the baked shape turns and scales about the figure's centre. The fill leaves out each stroke
/// shorter than the pen's dot once the refit, the baked shape and the paper scale have scaled it, measured on the
/// whole figure's fill for a share. Any thread.
[[nodiscard]] platform::Path computeStyledPath(platform::Path enginePath, const EngineKey& source,
                                               const LayerStyling& styling,
                                               const platform::CancellationToken& cancellation);

/// What `computeStyledPath` gives for `styling` in full, its outline's strokes and its fill's apart. Any thread.
[[nodiscard]] StyledParts computeStyledParts(platform::Path enginePath, const EngineKey& source,
                                             const LayerStyling& styling,
                                             const platform::CancellationToken& cancellation);

/// The path that `computeStyledPath` gives, styled as there but not fitted again, nor baked after the fit: the fit only
/// moves it and scales it as the styled figure needs, and leaves out nothing. For asking what it draws: where the
/// pattern is fitted again, its fill keeps every stroke, as what it draws on paper waits for the fit. With a
/// `fillSink`, a decoration's strokes go to it a part at a time instead (`RenderStyle::apply`). Any thread.
[[nodiscard]] platform::Path styledPathUnfitted(platform::Path enginePath, const EngineKey& source,
                                                const LayerStyling& styling,
                                                const platform::CancellationToken& cancellation,
                                                const StrokeSink* fillSink = nullptr);

/// The least and the greatest scale at which the refit of `computeStyledPath` can place what `styledPathUnfitted`
/// gives of the decoration that `styling` draws, `figure` being the engine path of the whole figure: found from the
/// figure's outline and how far the fill reaches past its shapes, without drawing the fill. None where nothing is
/// fitted again. Any thread.
[[nodiscard]] std::optional<std::pair<double, double>>
decorationFitScales(const platform::Path& figure, const EngineKey& source, const LayerStyling& styling,
                    const platform::CancellationToken& cancellation);

/// As `computeStyledPath` for a share of `figure`, the engine path of the whole figure; `part` is the whole figure
/// itself when `figure` is null. `rect` is the rectangle that the engine draws in.
[[nodiscard]] platform::Path styleWithinFigure(platform::Path part, const platform::Path* figure, const LayerBody& body,
                                               const platform::Rect& rect, const LayerStyling& styling,
                                               const platform::CancellationToken& cancellation);

}  // namespace penloom
