/*
 * Checks the catalogue's lookups by kind: its texts, its encyclopedia links and the search that
 * runs over those texts. The texts are compared across kinds, while links and search are pinned by
 * tables of sample cases. Changing a kind's wording, aliases or tags can therefore break a search
 * case as well as the text check.
 */
#include "Penloom/patterns/catalog/PatternLinks.h"
#include "Penloom/patterns/catalog/PatternSearch.h"

#include <gmock/gmock.h>

#include <set>

namespace penloom {
namespace {

using platform::allCases;
using namespace testing;

TEST(PatternKindTest, EveryKindFamilyAndTagHasItsOwnEnglishTexts) {
    const auto isText = Not(AnyOf(IsEmpty(), StartsWith("Pattern.")));
    // One set serves the three texts of each kind, so a name that equals another kind's
    // description fails just as two equal names do.
    std::set<std::string> seen;
    for (const PatternKind kind : allCases<PatternKind>()) {
        for (const std::string& text : {localizedName(kind), visualDescription(kind), mechanicDescription(kind)}) {
            EXPECT_THAT(text, isText);
            EXPECT_TRUE(seen.insert(text).second) << text;
        }
        // Aliases stay out of the set, so two kinds may share one, but a kind with none fails.
        EXPECT_THAT(aliases(kind), AllOf(Not(IsEmpty()), Each(isText)));
    }
    for (const MathFamily group : allCases<MathFamily>())
        EXPECT_THAT(localizedName(group), isText);
    for (const VisualTag tag : allCases<VisualTag>())
        EXPECT_THAT(localizedName(tag), isText);
}

TEST(PatternKindTest, AliasesAreSplitAtCommasAndTrimmed) {
    // Commas cut this into seven pieces, four of them blank and dropped. The semicolon does not
    // split, inner spaces stay, and the repeated alias is kept in its place.
    EXPECT_THAT(parseAliases(",string art,, \tweb ; net ,string art, ,"),
                ElementsAre("string art", "web ; net", "string art"));
    EXPECT_THAT(parseAliases(""), IsEmpty());
    EXPECT_THAT(parseAliases(" , ,"), IsEmpty());
}

TEST(PatternLinksTest, EncyclopediaLinksFollowTheLanguageOrFallBackToEnglish) {
    // A region is ignored, so "de-CH" gives the German page. An empty or unknown language gives
    // the English one and never becomes part of the host name, and so does "fr" for knots.
    const std::tuple<PatternKind, const char*, const char*> cases[] = {
        {PatternKind::trochoid, "de", "https://de.wikipedia.org/wiki/Hypotrochoide"},
        {PatternKind::trochoid, "de-CH", "https://de.wikipedia.org/wiki/Hypotrochoide"},
        {PatternKind::trochoid, "en-GB", "https://en.wikipedia.org/wiki/Hypotrochoid"},
        {PatternKind::trochoid, "", "https://en.wikipedia.org/wiki/Hypotrochoid"},
        {PatternKind::trochoid, "evil.example/", "https://en.wikipedia.org/wiki/Hypotrochoid"},
        {PatternKind::knots, "fr", "https://en.wikipedia.org/wiki/Torus_knot"},
        {PatternKind::spiral, "zh-Hans", "https://zh.wikipedia.org/wiki/%E8%9E%BA%E7%BA%BF"},
        {PatternKind::recaman, "en", "https://en.wikipedia.org/wiki/Recam%C3%A1n%27s_sequence"},
        {PatternKind::roseCurve, "en", "https://en.wikipedia.org/wiki/Rose_(mathematics)"},
    };
    for (const auto& [kind, language, url] : cases)
        EXPECT_EQ(encyclopediaURL(kind, language), url) << language;
}

TEST(PatternLinksTest, FifteenKindsHaveNoMathematicsPage) {
    EXPECT_EQ(mathEncyclopediaURL(PatternKind::halton), "https://mathworld.wolfram.com/HaltonSequence.html");
    EXPECT_EQ(mathEncyclopediaURL(PatternKind::sona), std::nullopt);
    // Counts by projecting each kind to its link and comparing that with an empty optional; a new
    // kind without a page raises the count and fails here.
    EXPECT_EQ(std::ranges::count(allCases<PatternKind>(), std::optional<std::string>(), mathEncyclopediaURL), 15);
}

TEST(PatternSearchTest, SearchLooksThroughEveryTextWhateverTheCaseAndAccents) {
    // A blank query matches. The words of a query may be found in different texts, as in the
    // cycloid row, and the last row shows that a tag of another kind does not match.
    const std::tuple<PatternKind, const char*, bool> cases[] = {
        {PatternKind::maze, " \n\t", true},
        {PatternKind::guilloche, " GUILLOCHE\n", true},                 // name
        {PatternKind::maze, "läbyrinth", true},                         // alias
        {PatternKind::cycloid, "hypocycloid epicycloid radial", true},  // options, then tags
        {PatternKind::maze, "tangle", true},                            // second tag
        {PatternKind::maze, "dead ends", true},                         // visual description
        {PatternKind::maze, "exactly one route", true},                 // mechanic description
        {PatternKind::maze, "radial", false},
    };
    for (const auto& [kind, query, matches] : cases)
        EXPECT_EQ(matchesSearch(kind, query), matches) << query;
}

}  // namespace
}  // namespace penloom
