#pragma once

#include "Penloom/document/layer/Layer.h"

#include <vector>

namespace penloom {

/// The other layers of the drawing group that `layer` belongs to, in the order of `layers`; none when it belongs to
/// none.
[[nodiscard]] std::vector<LayerPtr> drawingPartners(const std::vector<LayerPtr>& layers, const Layer& layer);

/// `partner` with what `after` changed of `before` carried over: the layers of a drawing group share the drawing (its
/// pattern or text, render style, placement, masks and baked shape) and each keeps its own share of it (path range,
/// render part, interleave selection, the selection of its configuration, the copies of its nest) and its own name,
/// visibility, pen and speed. Each value that the edit changed is carried as far down as it changed, so a share's own
/// values beside it stay.
[[nodiscard]] LayerAttributes carriedEdit(const LayerAttributes& before, const LayerAttributes& after,
                                          const LayerAttributes& partner);

}  // namespace penloom
