#pragma once

#include "Penloom/document/snapshot/LayerExportSnapshot.h"

namespace penloom {

/// A document frozen into page facts and finished strokes, from which any thread can write a file. Points are page
/// coordinates from the paper's top left corner. The default value is the empty snapshot: no paper, no layers.
struct ExportSnapshot {
    double paperWidthMM = 0;   ///< As the page lies, orientation applied.
    double paperHeightMM = 0;  ///< Likewise.
    platform::Rect clipRect;   ///< The drawable area in points; nothing is drawn outside it.
    /// One entry per visible layer in document order; an imported drawing has one per stroke.
    std::vector<LayerExportSnapshot> layers;
    double resolutionMM = 1;  ///< The writers' geometric tolerance.
    platform::Color backgroundColor = platform::Color::white();

    [[nodiscard]] double paperWidthPt() const noexcept;
    [[nodiscard]] double paperHeightPt() const noexcept;
    /// The whole sheet in points.
    [[nodiscard]] platform::Rect paperRect() const noexcept { return {0, 0, paperWidthPt(), paperHeightPt()}; }
    /// Whether the page colour is so near white that exported files leave the paper bare.
    [[nodiscard]] bool hasWhiteBackground() const noexcept;

    bool operator==(const ExportSnapshot&) const = default;
};

}  // namespace penloom
