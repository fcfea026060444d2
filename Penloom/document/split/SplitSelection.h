#pragma once

#include "Penloom/document/layer/LayerBody.h"
#include "Penloom/geometry/SubpathSelection.h"

#include <optional>

namespace penloom {

/// The body with the share of a split that its configuration selects taken out (levels, cells, tiles, shapes,
/// generations, doodle, piece or character classes, cityscape groups), so that it draws the whole figure; none when the
/// configuration selects nothing.
[[nodiscard]] std::optional<LayerBody> withoutSplitSelection(const LayerBody& body);

/// What the share of a split that `body` selects holds of `figure`, the path that its whole figure draws, where the
/// configuration tells it step by step: the generations of an L-system. None for another body, or where `figure` is
/// not the drawing of all of its steps; the share is then found by its strokes.
[[nodiscard]] std::optional<HeldSubpaths> heldOfFigure(const LayerBody& body, const platform::Path& figure);

}  // namespace penloom
