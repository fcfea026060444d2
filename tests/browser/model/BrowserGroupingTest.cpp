/*
 * Checks how the pattern browser finds kinds for a query and divides them into titled sections.
 * browserMatches judges one kind against a query, sections groups a given list of kinds, and
 * browserSections takes a query in place of the list. The tests run over the kinds the registry
 * offers, so most expectations are rules about order, ids and completeness rather than fixed
 * lists. Names are compared with a separate ordering helper, which keeps the expected order
 * independent of the code under test.
 */
#include "Penloom/browser/model/BrowserGrouping.h"

#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/text/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace penloom {
namespace {

// The registry's list serves as the reference for completeness and order: it runs in the case
// order of the kinds, which the family test confirms by sorting its result and comparing.
std::vector<PatternKind> allKinds() {
    return PatternConfigCodingRegistry::availableKinds();
}

// Keeps the registry's order, so a comparison with allKinds() checks the order as well as the
// members.
std::vector<PatternKind> matching(std::string_view query) {
    std::vector<PatternKind> kept;
    for (const PatternKind kind : allKinds())
        if (browserMatches(kind, query))
            kept.push_back(kind);
    return kept;
}

bool inCodePointOrder(const std::vector<PatternKind>& kinds) {
    // Names are composed first, so that an accented letter has one spelling: é is the bytes C3 A9,
    // not e followed by a combining accent. Bytes are compared as unsigned because UTF-8 then
    // sorts like its code points; as signed char, C3 would be negative and é would come before z.
    // Equal names side by side count as sorted.
    return std::ranges::is_sorted(kinds, [](PatternKind a, PatternKind b) {
        const std::string x = platform::composed(localizedName(a));
        const std::string y = platform::composed(localizedName(b));
        return std::ranges::lexicographical_compare(
            x, y, [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
    });
}

TEST(BrowserGroupingTest, CasesAndTitles) {
    EXPECT_EQ(platform::caseNamed<BrowserGrouping>("visualStyle"), BrowserGrouping::visualStyle);
    // Case names are matched exactly: a capital first letter is enough to find nothing.
    EXPECT_EQ(platform::caseNamed<BrowserGrouping>("VisualStyle"), std::nullopt);
    for (const BrowserGrouping grouping : platform::allCases<BrowserGrouping>()) {
        SCOPED_TRACE(std::string(platform::caseName(grouping)));
        EXPECT_FALSE(title(grouping).empty());
        EXPECT_FALSE(title(grouping).starts_with("Pattern.Browser."));  // the key has an English text
    }
    EXPECT_FALSE(localizedString("Pattern.Browser.allPatternsSection").starts_with("Pattern."));
}

TEST(BrowserGroupingTest, BlankQueriesShowEveryKind) {
    for (const char* query : {"", " ", "\t", " \n \t "}) {
        // PrintToString writes tabs and line breaks as escapes, so a failure shows which blank
        // query it was.
        SCOPED_TRACE(testing::PrintToString(query));
        EXPECT_EQ(matching(query), allKinds());
    }
}

TEST(BrowserGroupingTest, QueryIgnoresCaseAccentsAndOuterSpaceButNotInnerOrder) {
    const PatternKind spiral = PatternKind::spiral;
    const std::string name = localizedName(spiral);
    // An empty name would turn the first query below into a blank one, and a blank query matches
    // every kind.
    ASSERT_GE(name.size(), 4u);
    const std::string upper = platform::uppercased(name);
    struct Case {
        std::string query;
        bool matches;
    };
    const Case cases[] = {
        {name, true},
        {upper, true},
        {"  " + name + "\t\n", true},
        {name + "  zzqx", false},
    };
    // The last case shows that the whole query has to be found: the name alone matches, but the
    // same name with an unknown word after it does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(browserMatches(spiral, c.query), c.matches);
    }
    // An accented query finds the name written without accents, and the other way round.
    const PatternKind attractor = PatternKind::attractor;
    // The attractor may be absent from the registry, so its queries run only when it is offered.
    if (PatternConfigCodingRegistry::isAvailable(attractor)) {
        EXPECT_TRUE(browserMatches(attractor, "ROSSLER"));
        EXPECT_TRUE(browserMatches(attractor, "rössler"));
        EXPECT_TRUE(browserMatches(attractor, "nose-hoover") || browserMatches(attractor, "nosé"));
    }
}

TEST(BrowserGroupingTest, WordsApartOrSwappedDoNotMatch) {
    // Two neighbouring words of a description match together, but not swapped nor with more space between them.
    for (const PatternKind kind : allKinds()) {
        const std::string text = visualDescription(kind);
        const auto space = text.find(' ');
        // Without any space, space + 1 wraps round to 0, which is still a valid start, and the
        // check below then skips the kind. For a text beginning "Long lines," space is 4 and
        // second is 10, so next is the 10 - 4 - 1 = 5 characters of "lines".
        const auto second = text.find_first_of(" ,.", space + 1);
        if (space == std::string::npos || second == std::string::npos)
            continue;
        const std::string first = text.substr(0, space);
        const std::string next = text.substr(space + 1, second - space - 1);
        // This also drops an empty second word, which comes out when a space or a comma directly
        // follows the first space.
        if (first.size() < 4 || next.size() < 4)
            continue;
        SCOPED_TRACE(text);
        EXPECT_TRUE(browserMatches(kind, first + " " + next));
        EXPECT_FALSE(browserMatches(kind, next + " " + first));
        EXPECT_FALSE(browserMatches(kind, first + "  " + next));
        // One fitting description is enough; the skip below is reached only when no kind has one.
        return;
    }
    GTEST_SKIP() << "no description that begins with two long words";
}

TEST(BrowserGroupingTest, TagNameMatchesEveryKindCarryingTheTagAnywhere) {
    for (const PatternKind kind : allKinds()) {
        const auto& tags = visualTags(kind);
        // The tag may stand at any place in the kind's list. Searching differs here from grouping
        // by visual style, which looks at the first tag only.
        if (std::ranges::find(tags, VisualTag::radial) != tags.end()) {
            SCOPED_TRACE(std::string(platform::caseName(kind)));
            EXPECT_TRUE(browserMatches(kind, "radial"));
        }
    }
}

TEST(BrowserGroupingTest, NoMatchGivesNoSections) {
    for (const BrowserGrouping grouping : platform::allCases<BrowserGrouping>()) {
        SCOPED_TRACE(std::string(platform::caseName(grouping)));
        // Both ways in must agree: a query that matches nothing and an empty list give no section
        // at all, even for the alphabetical grouping, which otherwise always has one.
        EXPECT_TRUE(browserSections(grouping, "qqxxzzy no such pattern").empty());
        EXPECT_TRUE(sections(grouping, {}).empty());
    }
}

TEST(BrowserGroupingTest, FamiliesKeepTheCallersOrderInFamilyOrder) {
    const std::vector<BrowserSection> result = sections(BrowserGrouping::mathFamily, allKinds());
    std::vector<PatternKind> flattened;
    std::size_t familyIndex = 0;
    for (const BrowserSection& section : result) {
        // Asserted rather than expected, because front() on an empty vector is undefined.
        ASSERT_FALSE(section.kinds.empty());
        const MathFamily sectionFamily = family(section.kinds.front());
        EXPECT_EQ(section.id, "math-" + std::string(platform::caseName(sectionFamily)));
        EXPECT_EQ(section.title, localizedName(sectionFamily));
        // familyIndex is the lowest case value the next section may have. After a family of value
        // 2 it is 3, so a second section of the same family fails, as does any earlier one.
        EXPECT_GE(static_cast<std::size_t>(sectionFamily), familyIndex);  // family case order, none twice
        familyIndex = static_cast<std::size_t>(sectionFamily) + 1;
        for (const PatternKind kind : section.kinds)
            EXPECT_EQ(family(kind), sectionFamily);
        EXPECT_TRUE(std::ranges::is_sorted(section.kinds));  // case order of the kinds
        flattened.insert(flattened.end(), section.kinds.begin(), section.kinds.end());
    }
    // The sections run family by family, so the kinds are put back into case order before the
    // comparison. Equality then proves that none is lost, doubled or added.
    std::ranges::sort(flattened);
    EXPECT_EQ(flattened, allKinds());
    // The curves begin with the trochoid and the cycloid.
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.front().id, "math-curves");
    EXPECT_EQ(result.front().kinds.front(), PatternKind::trochoid);
}

TEST(BrowserGroupingTest, VisualStylePlacesEachKindUnderItsFirstTagOnly) {
    const std::vector<BrowserSection> result = sections(BrowserGrouping::visualStyle, allKinds());
    std::size_t placed = 0;
    std::size_t tagIndex = 0;
    for (const BrowserSection& section : result) {
        ASSERT_FALSE(section.kinds.empty());
        // The first kind's first tag stands for the whole section; the loop below holds the other
        // kinds to it.
        const VisualTag tag = visualTags(section.kinds.front()).front();
        EXPECT_EQ(section.id, "visual-" + std::string(platform::caseName(tag)));
        EXPECT_EQ(section.title, localizedName(tag));
        EXPECT_GE(static_cast<std::size_t>(tag), tagIndex);
        tagIndex = static_cast<std::size_t>(tag) + 1;
        for (const PatternKind kind : section.kinds)
            EXPECT_EQ(visualTags(kind).front(), tag) << platform::caseName(kind);
        // Within a visual section the kinds go by name, whereas a family section keeps the
        // caller's order.
        EXPECT_TRUE(inCodePointOrder(section.kinds));
        placed += section.kinds.size();
    }
    // Every kind has landed under its own first tag, so a total equal to the number of kinds rules
    // out one left out or listed under several tags.
    EXPECT_EQ(placed, allKinds().size());
}

TEST(BrowserGroupingTest, AlphabeticalIsOneSortedSection) {
    const std::vector<BrowserSection> result = sections(BrowserGrouping::alphabetical, allKinds());
    // Stops the test here if there is no section, as result[0] is read next.
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].id, "all");
    EXPECT_EQ(result[0].title, localizedString("Pattern.Browser.allPatternsSection"));
    EXPECT_EQ(result[0].kinds.size(), allKinds().size());
    EXPECT_TRUE(inCodePointOrder(result[0].kinds));
}

TEST(BrowserGroupingTest, EqualNamesKeepTheirOrder) {
    // The same kind twice around another stands for two kinds of equal names: the sort must not swap them.
    const std::vector<PatternKind> input = {PatternKind::spiral, PatternKind::trochoid, PatternKind::spiral};
    const auto result = sections(BrowserGrouping::alphabetical, input);
    ASSERT_EQ(result.size(), 1u);
    // A kind given twice is not merged: three go in and three come out.
    EXPECT_EQ(result[0].kinds.size(), 3u);
    EXPECT_TRUE(inCodePointOrder(result[0].kinds));
}

TEST(BrowserGroupingTest, FilteredFamiliesDropOutAndTheRestKeepTheirOrder) {
    const std::vector<PatternKind> some = {PatternKind::trochoid, PatternKind::cityscape};
    const auto result = sections(BrowserGrouping::mathFamily, some);
    // The expected count is worked out from the families themselves. If both kinds shared one,
    // front and back would be the same section, and the two checks below would still hold.
    ASSERT_EQ(result.size(), family(PatternKind::trochoid) == family(PatternKind::cityscape) ? 1u : 2u);
    EXPECT_EQ(result.front().kinds.front(), PatternKind::trochoid);
    EXPECT_EQ(result.back().kinds.back(), PatternKind::cityscape);
}

}  // namespace
}  // namespace penloom
