#include "OrvaneCore/utilities/Collections.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(CollectionsTest, AnIndexOutsideTheArrayAppends) {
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

}  // namespace
}  // namespace orvane
