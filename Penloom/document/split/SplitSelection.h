#pragma once

#include "Penloom/document/layer/LayerBody.h"

#include <optional>

namespace penloom {

/// The body with the share of a split that its configuration selects taken out (levels, cells, tiles, shapes,
/// generations, doodle, piece or character classes, cityscape groups), so that it draws the whole figure; none when the
/// configuration selects nothing.
[[nodiscard]] std::optional<LayerBody> withoutSplitSelection(const LayerBody& body);

}  // namespace penloom
