#pragma once

#include "Penloom/document/page/CustomPaperSize.h"
#include "Penloom/document/page/PaperSizeEntry.h"

#include <set>
#include <vector>

namespace penloom {

/// The paper sizes that the user may choose for a page. A plain value: build it again when the settings change.
struct PaperSizeCatalog {
    std::vector<PaperSizeEntry> metric;          ///< A0 to A5, then B0 to B5.
    std::vector<PaperSizeEntry> imperial;        ///< Letter to ANSI-E.
    std::vector<PaperSizeEntry> customs;         ///< The user's own, in their order.
    PaperSizeIdentifier savedDefaultIdentifier;  ///< May name a size that is disabled or gone.

    PaperSizeCatalog(const std::vector<CustomPaperSize>& customSizes,
                     const std::set<PaperSizeIdentifier>& disabledIdentifiers, PaperSizeIdentifier savedDefault);
    /// The catalogue as the user has set it up.
    [[nodiscard]] static PaperSizeCatalog fromSettings();

    /// The metric, imperial and custom entries in that order, less the disabled ones.
    [[nodiscard]] std::vector<PaperSizeEntry> enabledEntries() const;
    /// The entry for a new page: the saved default when it is enabled, else the first that is.
    [[nodiscard]] std::optional<PaperSizeEntry> defaultEntry() const;
};

}  // namespace penloom
