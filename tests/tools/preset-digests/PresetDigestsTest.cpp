// Every preset draws, in this build, what the table of tests/fixtures/presets records: the same table holds for the
// release build, which CI checks with the tool itself. `scripts/preset-digests` refreshes it after a deliberate change
// of a drawing.

#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/base/Error.h"
#include "tests/support/Fixtures.h"
#include "tools/preset-digests/PresetDigests.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace penloom {
namespace {

using namespace testing;

// The table is read and parsed once, on first use, and the same vector is then shared by the tests
// of this process. A parse error surfaces as an exception in the test that asks for it.
const std::vector<PresetDigest>& pinnedDigests() {
    static const std::vector<PresetDigest> digests =
        parseDigestTable(test::contentsOf(test::fixturePath("presets/preset-digests.tsv")));
    return digests;
}

// Copies the rows of one kind in table order, so that a test for that kind does not report the
// rows of the others as missing.
std::vector<PresetDigest> pinnedDigests(PatternKind kind) {
    std::vector<PresetDigest> ofKind;
    std::ranges::copy_if(pinnedDigests(), std::back_inserter(ofKind),
                         [kind](const PresetDigest& digest) { return digest.kind == kind; });
    return ofKind;
}

class PresetDrawingTest : public TestWithParam<PatternKind> {};

TEST_P(PresetDrawingTest, EveryPresetDrawsWhatTheTableRecords) {
    const std::vector<PresetDigest> drawn = presetDigests(GetParam());
    // The recorded rows go first and the drawn ones second. The order decides whether a preset is
    // reported as missing from the table or as present only there.
    EXPECT_THAT(digestDifferences(pinnedDigests(GetParam()), drawn), IsEmpty());
    // Comparing with the table is not enough: a preset that drew nothing when the table was
    // written would go on matching it.
    for (const PresetDigest& digest : drawn)
        EXPECT_GT(digest.points, 0u) << "preset " << digest.preset << " draws nothing";
}

// Makes one test for each available kind, named after it, so a failure shows the kind and a single
// one can be run by a filter. The names have to differ from one another.
INSTANTIATE_TEST_SUITE_P(, PresetDrawingTest, ValuesIn(PatternConfigCodingRegistry::availableKinds()),
                         [](const auto& instance) { return std::string(platform::caseName(instance.param)); });

TEST(PresetDigestTableTest, CoversEveryAvailableKindWithDistinctDrawings) {
    std::set<PatternKind> kinds;
    std::set<std::string> digests;
    for (const PresetDigest& digest : pinnedDigests()) {
        kinds.insert(digest.kind);
        // insert reports false for a digest seen before, so two presets with the same drawing fail
        // here, even if they belong to different kinds.
        EXPECT_TRUE(digests.insert(digest.sha256).second) << platform::caseName(digest.kind) << " preset " << digest.preset;
    }
    const std::vector<PatternKind> available = PatternConfigCodingRegistry::availableKinds();
    // Works in both directions: a new kind without rows fails, and so do rows left behind by a
    // kind that is no longer available.
    EXPECT_EQ(kinds, std::set<PatternKind>(available.begin(), available.end()));
}

TEST(PresetDigestTableTest, ReadsWhatItWritesAndNamesEveryDifference) {
    const std::string a(64, 'a');
    const std::string b(64, 'b');
    // Sorted by kind and preset. The first and last rows share a digest, which the reader has to
    // accept, and the numbering may have gaps, as with preset 3 of warpedGrid.
    const std::vector<PresetDigest> table = {
        {.kind = PatternKind::maze, .preset = 0, .points = 10, .sha256 = a},
        {.kind = PatternKind::maze, .preset = 1, .points = 12, .sha256 = b},
        {.kind = PatternKind::warpedGrid, .preset = 3, .points = 7, .sha256 = a},
    };
    EXPECT_EQ(parseDigestTable(digestTable(table)), table);

    // The drawn rows are compared with the table above, and there must be one message for each
    // matcher, in this order.
    struct Case {
        const char* name;
        std::vector<PresetDigest> drawn;
        std::vector<Matcher<std::string>> differences;
    };
    // Rows are paired by kind and preset, not by position. In the last case maze 1 is gone and
    // maze 2 is new, which gives two messages, the addition first, while warpedGrid 3 still
    // matches although it has moved up. A changed row gives a single message with both the drawn
    // and the recorded value.
    const Case cases[] = {
        {"same", table, {}},
        {"other digest",
         {table[0], table[1], {.kind = PatternKind::warpedGrid, .preset = 3, .points = 7, .sha256 = b}},
         {AllOf(StartsWith("warpedGrid preset 3: "), HasSubstr(b), HasSubstr(a))}},
        {"other count",
         {table[0], {.kind = PatternKind::maze, .preset = 1, .points = 13, .sha256 = b}, table[2]},
         {AllOf(StartsWith("maze preset 1: "), HasSubstr("13 points"), HasSubstr("12 points"))}},
        {"one more and one fewer",
         {table[0], table[2], {.kind = PatternKind::maze, .preset = 2, .points = 1, .sha256 = a}},
         {StartsWith("maze preset 2: not in the table"), StartsWith("maze preset 1: in the table")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(digestDifferences(table, c.drawn), ElementsAreArray(c.differences));
    }
}

TEST(PresetDigestTableTest, RejectsALineItCannotRead) {
    const std::string header = "kind\tpreset\tpoints\tsha256\n";
    const std::string bad[] = {
        "",                                      // no header
        "kind\tpreset\n",                        // another header
        header + "noSuchKind\t0\t1\tab\n",       // unknown kind
        header + "maze\t-1\t1\tab\n",            // negative position
        header + "maze\t0\t1.5\tab\n",           // fraction of a point
        header + "maze\t0\t1\n",                 // no digest
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // A bad row makes the whole table fail. If it were skipped, its preset would merely look
        // absent from the table, and an unreadable file would pass for an empty one.
        EXPECT_THROW((void)parseDigestTable(text), platform::Error);
    }
}

}  // namespace
}  // namespace penloom
