#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// How much of its styled result a layer draws.
enum class LayerRenderPart {
    full,       ///< The outline and the fill.
    decoration  ///< The fill alone.
};
constexpr auto caseNames(LayerRenderPart) {
    return platform::nameTable("full", "decoration");
}

}  // namespace penloom
