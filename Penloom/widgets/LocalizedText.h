/*
 * Gives widgets localized text as a `QString`: a key alone takes the plain overload, a key with at
 * least one argument the formatting template.
 */
#pragma once

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/foundation/Localization.h"

namespace penloom {

/// `localizedString` for widgets.
[[nodiscard]] QString localizedText(std::string_view key);

/// `localizedFormat` for widgets: `localizedText("Help.Search.results%lld", 3)`.
template <class First, class... Rest>
[[nodiscard]] QString localizedText(std::string_view key, const First& first, const Rest&... rest) {
    return orvane::toQt(localizedFormat(key, first, rest...));
}

}  // namespace penloom
