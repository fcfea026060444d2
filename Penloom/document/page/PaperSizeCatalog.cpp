/*
 * Lists the standard sheets and the user's own sizes, marks the disabled ones and picks the paper
 * for a new page. Disabled entries stay in their groups; `enabledEntries` leaves them out, and the
 * default is chosen from what remains.
 */
#include "Penloom/document/page/PaperSizeCatalog.h"

#include "Penloom/document/page/PageSettings.h"

#include <algorithm>

namespace penloom {

PaperSizeCatalog::PaperSizeCatalog(const std::vector<CustomPaperSize>& customSizes,
                                   const std::set<PaperSizeIdentifier>& disabledIdentifiers,
                                   PaperSizeIdentifier savedDefault)
    : savedDefaultIdentifier(std::move(savedDefault)) {
    for (const StandardPaper paper : platform::allCases<StandardPaper>()) {
        const PaperSize size(paper);
        const auto identifier = PaperSizeIdentifier::standard(size.name());
        auto& group = isMetric(paper) ? metric : imperial;
        group.push_back(
            {identifier, size.name(), size.widthMM(), size.heightMM(), !disabledIdentifiers.contains(identifier)});
    }
    for (const CustomPaperSize& size : customSizes) {
        // Goes by identity rather than name, so that two custom sizes with the same name can be
        // disabled separately.
        const auto identifier = PaperSizeIdentifier::custom(size.id);
        customs.push_back(
            {identifier, size.name, size.widthMM, size.heightMM, !disabledIdentifiers.contains(identifier)});
    }
}

PaperSizeCatalog PaperSizeCatalog::fromSettings() {
    return {PageSettings::customPaperSizes(), PageSettings::disabledPaperSizes(),
            PageSettings::defaultPaperSizeIdentifier()};
}

std::vector<PaperSizeEntry> PaperSizeCatalog::enabledEntries() const {
    std::vector<PaperSizeEntry> entries;
    // The order matters beyond display: `defaultEntry` falls back on the first entry of this list.
    for (const auto* group : {&metric, &imperial, &customs})
        std::ranges::copy_if(*group, std::back_inserter(entries), &PaperSizeEntry::isEnabled);
    return entries;
}

std::optional<PaperSizeEntry> PaperSizeCatalog::defaultEntry() const {
    const std::vector<PaperSizeEntry> entries = enabledEntries();
    if (entries.empty())
        return std::nullopt;
    // Searching only the enabled entries treats a disabled default like a deleted one. With A4
    // saved but A0 to A4 disabled, the result is A5.
    const auto saved = std::ranges::find(entries, savedDefaultIdentifier, &PaperSizeEntry::identifier);
    return saved != entries.end() ? *saved : entries.front();
}

}  // namespace penloom
