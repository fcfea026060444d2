#pragma once

#include "Penloom/foundation/Localization.h"
#include "platform/base/EnumNames.h"

namespace penloom {

/// The text whose key is `keyPrefix` followed by the case's name: `localizedCaseName("Pattern.MazeType.", type)`.
template <platform::NamedEnum Enum>
[[nodiscard]] std::string localizedCaseName(std::string_view keyPrefix, Enum value) {
    return localizedString(std::string(keyPrefix).append(platform::caseName(value)));
}

}  // namespace penloom
