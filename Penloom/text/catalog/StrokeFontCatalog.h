#pragma once

#include "Penloom/text/catalog/CustomStrokeFont.h"
#include "Penloom/text/catalog/StrokeFontEntry.h"

#include <set>
#include <vector>

namespace penloom {

/// Every font the user can choose. Build one when it is needed: it does not follow later changes of the settings.
struct StrokeFontCatalog {
    /// The entries of one category; never empty.
    struct Group {
        StrokeFontCategory category;
        std::vector<StrokeFontEntry> entries;
    };

    std::vector<StrokeFontEntry> bundled;         ///< In the order of `BundledStrokeFont`.
    std::vector<StrokeFontEntry> customs;         ///< In the user's order.
    StrokeFontIdentifier savedDefaultIdentifier;  ///< May name a font that is disabled or gone.

    StrokeFontCatalog(const std::vector<CustomStrokeFont>& customFonts,
                      const std::set<StrokeFontIdentifier>& disabledIdentifiers, StrokeFontIdentifier savedDefault);
    /// The catalogue of the current settings.
    [[nodiscard]] static StrokeFontCatalog fromSettings();

    /// Shipped fonts first.
    [[nodiscard]] std::vector<StrokeFontEntry> enabledEntries() const;
    /// The enabled entries in groups, in the order of the categories.
    [[nodiscard]] std::vector<Group> enabledEntriesByCategory() const;
    /// All entries in groups, in the order of the categories.
    [[nodiscard]] std::vector<Group> entriesByCategory() const;
    /// The saved default if it is enabled, else the first enabled entry; none when every font is disabled.
    [[nodiscard]] std::optional<StrokeFontEntry> defaultEntry() const;
};

}  // namespace penloom
