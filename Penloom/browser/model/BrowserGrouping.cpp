/*
 * Filters the available pattern kinds by a search text and divides those left into headed
 * sections. browserSections collects the matches in the registry's order and hands them to
 * sections, which either tests them against the cases of a tag type through byCase or puts them in
 * one sorted list. Empty sections are left out, so a search without matches gives an empty list.
 */
#include "Penloom/browser/model/BrowserGrouping.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/catalog/PatternSearch.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/text/Unicode.h"

#include <algorithm>

namespace penloom {
namespace {

// Plain comparison of the composed texts: by code point, capitals before small letters, no locale.
void sortByLocalizedName(std::vector<PatternKind>& kinds) {
    // Each name is looked up and composed once here rather than at every comparison; afterwards
    // the kinds are written back over the same vector, whose length stays the same.
    std::vector<std::pair<std::string, PatternKind>> named;
    named.reserve(kinds.size());
    for (const PatternKind kind : kinds)
        named.emplace_back(platform::composed(localizedName(kind)), kind);
    std::ranges::stable_sort(named, [](const auto& a, const auto& b) {
        // UTF-8 byte order is code point order once the bytes are compared unsigned.
        return std::ranges::lexicographical_compare(a.first, b.first, [](char x, char y) {
            // Where char is signed, the first byte of "é", 0xC3, would count as -61 and sort
            // before "z" without the casts.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    std::ranges::transform(named, kinds.begin(), [](const auto& each) { return each.second; });
}

template <typename Tag, typename KeyOf>
std::vector<BrowserSection> byCase(const std::vector<PatternKind>& kinds, std::string_view prefix, KeyOf keyOf,
                                   bool sorted) {
    std::vector<BrowserSection> result;
    // The sections follow the case order of Tag, whatever the order of the kinds; keyOf gives a
    // single tag per kind, so no kind lands under two headings.
    for (const Tag tag : platform::allCases<Tag>()) {
        std::vector<PatternKind> members;
        std::ranges::copy_if(kinds, std::back_inserter(members), [&](PatternKind kind) { return keyOf(kind) == tag; });
        if (members.empty())
            continue;
        if (sorted)
            sortByLocalizedName(members);
        // The id takes the case name, not the localised one, so it stays the same in every
        // language.
        result.push_back(
            {std::string(prefix) + std::string(platform::caseName(tag)), localizedName(tag), std::move(members)});
    }
    return result;
}

}  // namespace

std::string title(BrowserGrouping grouping) {
    switch (grouping) {
    case BrowserGrouping::mathFamily:
        return localizedString("Pattern.Browser.groupingMathFamily");
    case BrowserGrouping::visualStyle:
        return localizedString("Pattern.Browser.groupingVisualStyle");
    case BrowserGrouping::alphabetical:
        break;
    }
    return localizedString("Pattern.Browser.groupingAlphabetical");
}

std::vector<BrowserSection> sections(BrowserGrouping grouping, const std::vector<PatternKind>& kinds) {
    switch (grouping) {
    case BrowserGrouping::mathFamily:
        return byCase<MathFamily>(
            kinds, "math-", [](PatternKind kind) { return family(kind); }, false);
    case BrowserGrouping::visualStyle:
        // front() requires every kind to have at least one visual tag.
        return byCase<VisualTag>(
            kinds, "visual-", [](PatternKind kind) { return visualTags(kind).front(); }, true);
    case BrowserGrouping::alphabetical:
        break;
    }
    // byCase drops empty sections itself, but this branch does not pass through it; without the
    // check a search with no match would leave a bare heading.
    if (kinds.empty())
        return {};
    std::vector<PatternKind> all = kinds;
    sortByLocalizedName(all);
    return {{"all", localizedString("Pattern.Browser.allPatternsSection"), std::move(all)}};
}

bool browserMatches(PatternKind kind, std::string_view query) {
    return matchesSearch(kind, query);
}

std::vector<BrowserSection> browserSections(BrowserGrouping grouping, std::string_view query) {
    std::vector<PatternKind> kept;
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds())
        if (browserMatches(kind, query))
            kept.push_back(kind);
    return sections(grouping, kept);
}

}  // namespace penloom
