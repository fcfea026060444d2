#pragma once

#include "Penloom/text/catalog/StrokeFontIdentifier.h"

namespace penloom {

/// One row of a font list.
struct StrokeFontEntry {
    StrokeFontIdentifier identifier;
    std::string name;  ///< As shown to the user.
    StrokeFontCategory category = StrokeFontCategory::custom;
    bool isEnabled = true;  ///< Whether the font menus offer it.

    bool operator==(const StrokeFontEntry&) const = default;
};

}  // namespace penloom
