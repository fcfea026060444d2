/*
 * Checks how a path is scaled and centred in a target rectangle, by the strict fit and by the one
 * that allows flat paths, and when each hands the path back as it was.
 */
#include "Penloom/engines/PathFitting.h"

#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

constexpr Rect kTarget{100, 200, 40, 20};

TEST(PathFittingTest, ScalesUniformlyByTheTighterSideAndCentres) {
    for (const auto fit : {fitPath, fitPathAllowingFlat}) {
        // The line is 8 by 1, so the scale is min(40 / 8, 20 / 1) = 5; its height of 5 is centred
        // on y = 210.
        EXPECT_EQ(fit(pathThrough({{{1, 1}, {9, 2}}}), kTarget), pathThrough({{{100, 207.5}, {140, 212.5}}}));
        EXPECT_EQ(fit(pathThrough({{{1, 5}, {2, 1}}}), kTarget), pathThrough({{{117.5, 220}, {122.5, 200}}}));
    }
}

TEST(PathFittingTest, AFractionShrinksTheFitAboutTheTargetsCentre) {
    const Path line = pathThrough({{{1, 1}, {9, 2}}});
    // Half of the scale 5 gives 20 by 2.5 about the centre (120, 210).
    EXPECT_EQ(fitPath(line, kTarget, 0.5), pathThrough({{{110, 208.75}, {130, 211.25}}}));
    EXPECT_EQ(fitPath(line, kTarget, 1), fitPath(line, kTarget));
    // Nothing to fit, or nowhere to fit it: the path as it was.
    EXPECT_EQ(fitPath(line, {0, 0, 0, 20}, 0.5), line);
    EXPECT_EQ(fitPath(line, {0, 0, 40, -1}, 0.5), line);
    const Path horizontal = pathThrough({{{0, 3}, {5, 3}}});
    EXPECT_EQ(fitPath(horizontal, kTarget, 0.5), horizontal);
}

TEST(PathFittingTest, FitsTheCurveRatherThanItsControlPoints) {
    Path arch;
    arch.moveTo({0, 0});
    arch.quadTo({1, 4}, {2, 0});
    // The curve rises to 2, not to its control point's 4: a 2 by 2 box scaled by 10.
    EXPECT_THAT(fitPath(arch, kTarget).boundingBox(), rectNear({110, 200, 20, 20}));
}

TEST(PathFittingTest, FlatPathsAreFittedOnlyWhenAllowed) {
    const Path horizontal = pathThrough({{{0, 3}, {5, 3}}});
    EXPECT_EQ(fitPath(horizontal, kTarget), horizontal);
    EXPECT_EQ(fitPathAllowingFlat(horizontal, kTarget), pathThrough({{{100, 210}, {140, 210}}}));
    EXPECT_EQ(fitPathAllowingFlat(pathThrough({{{3, 0}, {3, 5}}}), kTarget), pathThrough({{{120, 200}, {120, 220}}}));
}

TEST(PathFittingTest, AnEmptyTargetCollapsesThePathUnlessFlatIsAllowed) {
    const Path diagonal = pathThrough({{{0, 0}, {5, 5}}});
    constexpr Rect kNoWidth{100, 200, 0, 20};
    // The scale is 0 / 5 = 0, so both ends land on the target's centre.
    EXPECT_EQ(fitPath(diagonal, kNoWidth), pathThrough({{{100, 210}, {100, 210}}}));
    EXPECT_EQ(fitPathAllowingFlat(diagonal, kNoWidth), diagonal);
}

TEST(PathFittingTest, PathsWithoutAUsableExtentComeBackUnchanged) {
    // The last extent is so small that 20 / 1e-320 overflows to infinity.
    for (const Path& path : {Path{}, pathThrough({{{3, 3}, {3, 3}}}), pathThrough({{{0, 0}, {1e-320, 1e-320}}})}) {
        EXPECT_EQ(fitPath(path, kTarget), path);
        EXPECT_EQ(fitPathAllowingFlat(path, kTarget), path);
    }
}

}  // namespace
}  // namespace penloom
