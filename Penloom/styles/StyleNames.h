#pragma once

#include "Penloom/styles/RenderStyle.h"

#include <string>

namespace penloom {

/// The localised name of a style kind or option, as pickers show it.
[[nodiscard]] std::string displayName(LineKind value);
[[nodiscard]] std::string displayName(FillKind value);
[[nodiscard]] std::string displayName(RepeatKind value);
[[nodiscard]] std::string displayName(WobbleStyle value);
[[nodiscard]] std::string displayName(StippleDistribution value);
[[nodiscard]] std::string displayName(TickSide value);
[[nodiscard]] std::string displayName(MirrorAxis value);

}  // namespace penloom
