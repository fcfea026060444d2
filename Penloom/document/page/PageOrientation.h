#pragma once

#include "platform/base/EnumNames.h"
#include "platform/graphics/Size.h"

#include <string>

namespace penloom {

/// How the paper lies.
enum class PageOrientation { portrait, landscape };
constexpr auto caseNames(PageOrientation) {
    return platform::nameTable("portrait", "landscape");
}

/// The name shown to the user.
[[nodiscard]] std::string localizedName(PageOrientation orientation);

/// The size of an upright sheet once it lies in `orientation`.
[[nodiscard]] constexpr platform::Size oriented(platform::Size upright, PageOrientation orientation) noexcept {
    return orientation == PageOrientation::portrait ? upright : platform::Size{upright.height, upright.width};
}

}  // namespace penloom
