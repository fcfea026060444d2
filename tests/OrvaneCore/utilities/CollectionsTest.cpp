/*
 * Checks small helpers for vectors, maps and optionals, mostly at their edges: indexes out of
 * range, absent values, duplicates and repeated calls.
 */
#include "OrvaneCore/utilities/Collections.h"

#include <gmock/gmock.h>

#include <map>

namespace orvane {
namespace {

TEST(CollectionsTest, AnIndexOutsideTheArrayAppends) {
    // For two elements, 0 and 1 insert before an element and 2 is the end. Beyond that, 3, -1 and
    // no index append too.
    const std::pair<std::optional<std::ptrdiff_t>, std::vector<int>> cases[] = {
        {0, {8, 9, 1, 2}}, {1, {1, 8, 9, 2}},  {2, {1, 2, 8, 9}},
        {3, {1, 2, 8, 9}}, {-1, {1, 2, 8, 9}}, {std::nullopt, {1, 2, 8, 9}},
    };
    for (const auto& [index, expected] : cases) {
        std::vector array{1, 2};
        insertOrAppend(array, std::vector{8, 9}, index);
        EXPECT_EQ(array, expected);
    }
}

TEST(CollectionsTest, OnlyAPresentElementIsAppended) {
    std::vector array{1};
    appendOptional(array, std::nullopt);
    appendOptional(array, 2);
    EXPECT_THAT(array, testing::ElementsAre(1, 2));
}

TEST(CollectionsTest, LaterEntriesWinAndFirstOccurrencesStay) {
    using Map = std::map<char, int>;
    EXPECT_EQ(merging(Map{{'a', 1}, {'b', 1}}, Map{{'a', 2}}), (Map{{'a', 2}, {'b', 1}}));
    // The first 3 and the first 1 stay where they are; the later ones go.
    EXPECT_EQ(unique(std::vector{3, 1, 3, 2, 1}), (std::vector{3, 1, 2}));
}

TEST(CollectionsTest, AssignIfNilEvaluatesOnlyWhenEmpty) {
    std::optional<int> value;
    int calls = 0;
    for (int i = 0; i < 2; ++i)
        assignIfNil(value, [&] { return ++calls; });
    // The second pass finds 1 already there and must not call the function again.
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orvane
