#pragma once

#include "platform/base/EnumNames.h"

#include <string>

namespace penloom {

/// The groups of the font lists, in the order in which they are shown.
enum class StrokeFontCategory { sans, serif, script, display, hand, custom };
constexpr auto caseNames(StrokeFontCategory) {
    return platform::nameTable("sans", "serif", "script", "display", "hand", "custom");
}

/// The group's title in the current language.
[[nodiscard]] std::string displayName(StrokeFontCategory category);

}  // namespace penloom
