/*
 * Pins the catalogue of pattern kinds: the names under which they are stored, how they spread over
 * families and tags, and the preset names that differ from the kind.
 */
#include "Penloom/patterns/catalog/PatternKind.h"

#include "platform/json/JsonReader.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using platform::allCases;
using testing::ElementsAre;

TEST(PatternKindTest, IsStoredByItsExactCaseName) {
    ASSERT_EQ(allCases<PatternKind>().size(), 50u);
    for (const PatternKind kind : allCases<PatternKind>())
        EXPECT_EQ(platform::decodeJson<PatternKind>(platform::JsonValue(kind).dump()), kind);
    EXPECT_EQ(platform::caseName(PatternKind::modularMultiplication), "modularMultiplication");
    EXPECT_EQ(platform::caseName(PatternKind::cityscape), "cityscape");
    // A wrong letter case, an unknown name, an empty name and a bare number must all throw; in
    // particular, 0 is not accepted as the index of a case.
    for (const char* text : {R"("curvestitch")", R"("StringArtConfig")", R"("Trochoid")", R"("")", "0"})
        EXPECT_THROW((void)platform::decodeJson<PatternKind>(text), platform::JsonError) << text;
}

TEST(PatternKindTest, FamiliesAndPrimaryTagsPartitionTheCatalogue) {
    std::vector<int> byFamily(allCases<MathFamily>().size());
    std::vector<int> byPrimaryTag(allCases<VisualTag>().size());
    // The slots stand for 0 to 3 tags, so a kind with four would make at() throw.
    std::vector<int> byTagCount(4);
    for (const PatternKind kind : allCases<PatternKind>()) {
        ++byFamily.at(static_cast<std::size_t>(family(kind)));
        ++byPrimaryTag.at(static_cast<std::size_t>(visualTags(kind).at(0)));
        ++byTagCount.at(visualTags(kind).size());
    }
    // Each of the three lists adds up to the 50 kinds, so a new kind must raise one number in
    // each.
    EXPECT_THAT(byFamily, ElementsAre(12, 7, 3, 7, 7, 5, 4, 5));
    EXPECT_THAT(byPrimaryTag, ElementsAre(15, 9, 11, 6, 1, 5, 3));
    EXPECT_THAT(byTagCount, ElementsAre(0, 13, 34, 3));
}

TEST(PatternKindTest, TwoPresetFilesAreNotNamedAfterTheirKind) {
    EXPECT_EQ(presetResourceName(PatternKind::curveStitching), "curvestitch");
    EXPECT_EQ(presetResourceName(PatternKind::doodles), "doodlesPresets");
    EXPECT_EQ(presetResourceName(PatternKind::roseCurve), "roseCurve");
}

}  // namespace
}  // namespace penloom
