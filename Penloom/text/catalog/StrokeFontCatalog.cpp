/*
 * Merges shipped fonts, the user's fonts and the set of disabled ones into lists for display. The
 * constructor builds both entry lists once; the queries then work on copies, so they leave the
 * catalogue unchanged. They all start from `allEntries`, whose order decides ties within a
 * category and the fallback default.
 */
#include "Penloom/text/catalog/StrokeFontCatalog.h"

#include "Penloom/text/catalog/StrokeFontSettings.h"

#include <algorithm>

namespace penloom {
namespace {

std::vector<StrokeFontEntry> allEntries(const StrokeFontCatalog& catalog) {
    std::vector<StrokeFontEntry> entries = catalog.bundled;
    entries.insert(entries.end(), catalog.customs.begin(), catalog.customs.end());
    return entries;
}

// Taken by value, so that the entries can be sorted and moved into their groups without touching
// the caller's.
std::vector<StrokeFontCatalog::Group> grouped(std::vector<StrokeFontEntry> entries) {
    // Puts each category in one run, which the loop below needs. Being stable, it keeps the
    // incoming order within a category, so shipped fonts stay ahead of the user's.
    std::ranges::stable_sort(entries, {}, &StrokeFontEntry::category);
    std::vector<StrokeFontCatalog::Group> groups;
    for (StrokeFontEntry& entry : entries) {
        // A change of category opens a group, and an entry follows at once, so no group is empty.
        // Sans A, serif B, sans C arrive here as A, C, B and give two groups; unsorted they would
        // give three.
        if (groups.empty() || groups.back().category != entry.category)
            groups.push_back({entry.category, {}});
        groups.back().entries.push_back(std::move(entry));
    }
    return groups;
}

}  // namespace

StrokeFontCatalog::StrokeFontCatalog(const std::vector<CustomStrokeFont>& customFonts,
                                     const std::set<StrokeFontIdentifier>& disabledIdentifiers,
                                     StrokeFontIdentifier savedDefault)
    : savedDefaultIdentifier(savedDefault) {
    // A font is enabled unless the set names it, so a newly added one starts enabled. Identifiers
    // in the set that match no font have no effect.
    for (const BundledStrokeFont font : platform::allCases<BundledStrokeFont>()) {
        const auto identifier = StrokeFontIdentifier::bundled(font);
        bundled.push_back({identifier, displayName(font), category(font), !disabledIdentifiers.contains(identifier)});
    }
    for (const CustomStrokeFont& font : customFonts) {
        const auto identifier = StrokeFontIdentifier::custom(font.id);
        // The user's font keeps its own category and may thus share a group with shipped fonts.
        customs.push_back({identifier, font.name, font.category, !disabledIdentifiers.contains(identifier)});
    }
}

StrokeFontCatalog StrokeFontCatalog::fromSettings() {
    return {StrokeFontSettings::customStrokeFonts(), StrokeFontSettings::disabledStrokeFonts(),
            StrokeFontSettings::defaultStrokeFontIdentifier()};
}

std::vector<StrokeFontEntry> StrokeFontCatalog::enabledEntries() const {
    std::vector<StrokeFontEntry> entries = allEntries(*this);
    std::erase_if(entries, [](const StrokeFontEntry& entry) { return !entry.isEnabled; });
    return entries;
}

std::vector<StrokeFontCatalog::Group> StrokeFontCatalog::enabledEntriesByCategory() const {
    return grouped(enabledEntries());
}

std::vector<StrokeFontCatalog::Group> StrokeFontCatalog::entriesByCategory() const {
    return grouped(allEntries(*this));
}

// The fallback follows catalogue order, not category order: if the saved font is disabled, the
// first enabled shipped font wins, and a user's font only when all shipped ones are disabled.
std::optional<StrokeFontEntry> StrokeFontCatalog::defaultEntry() const {
    const std::vector<StrokeFontEntry> enabled = enabledEntries();
    if (enabled.empty())
        return std::nullopt;
    const auto saved = std::ranges::find(enabled, savedDefaultIdentifier, &StrokeFontEntry::identifier);
    return saved != enabled.end() ? *saved : enabled.front();
}

}  // namespace penloom
