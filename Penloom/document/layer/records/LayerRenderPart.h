#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// How much of its styled result a layer draws.
enum class LayerRenderPart {
    full,        ///< The outline and the fill.
    decoration,  ///< The fill alone, as a drawing of its own: the masks and the path range cut the fill alone.
    /// The outline of the drawing styled in full: placed as that drawing is, the path range measured on all of it
    /// once the masks have cut it, so that a layer drawing the `fill` beside it draws the rest of the same strokes.
    outline,
    fill,  ///< The fill of the drawing styled in full, cut as with `outline`.
};
constexpr auto caseNames(LayerRenderPart) {
    return platform::nameTable("full", "decoration", "outline", "fill");
}

/// Whether a layer of `part` draws a part of the drawing styled in full, cut as that drawing is.
[[nodiscard]] constexpr bool drawsPartOfFullDrawing(LayerRenderPart part) {
    return part == LayerRenderPart::outline || part == LayerRenderPart::fill;
}

}  // namespace penloom
