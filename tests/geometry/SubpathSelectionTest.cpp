#include "Penloom/geometry/SubpathSelection.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::Path;

/// One subpath with every kind of element at each of the given x.
Path numbered(const std::vector<double>& positions) {
    Path path;
    for (const double x : positions) {
        path.moveTo({x, 0});
        path.lineTo({x, 1});
        path.quadTo({x, 2}, {x, 3});
        path.cubicTo({x, 4}, {x, 5}, {x, 6});
        path.close();
    }
    return path;
}

const Path all = numbered({0, 1, 2, 3, 4, 5, 6, 7});

TEST(SubpathSelectionTest, DealsWholeSubpathsInTurn) {
    EXPECT_EQ(selectingSubpaths(all, 1, 3), numbered({1, 4, 7}));
    EXPECT_EQ(selectingSubpaths(all, 5, 1), all);
    EXPECT_TRUE(selectingSubpaths(all, 3, 3).isEmpty());
    EXPECT_TRUE(selectingSubpaths(all, -1, 3).isEmpty());
}

TEST(SubpathSelectionTest, ASeedAlwaysGivesTheSamePartition) {
    EXPECT_EQ(selectingSubpaths(all, 0, 3, UINT64_MAX), numbered({0, 2, 4, 5}));
    EXPECT_EQ(selectingSubpaths(all, 1, 3, UINT64_MAX), numbered({3, 6, 7}));
    EXPECT_EQ(selectingSubpaths(all, 2, 3, UINT64_MAX), numbered({1}));
}

}  // namespace
}  // namespace penloom
