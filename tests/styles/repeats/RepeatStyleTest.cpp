/*
 * Checks the copies that each repeat style makes of one short diagonal line, in the order in which
 * they are drawn. The styles measure their distances in sizes of the path's bounding box, here 40
 * by 20 about (100, 50), and the expected points follow from that. Further tests cover input with
 * nothing to repeat, index ranges, and the limits on copies and points.
 */
#include "Penloom/styles/repeats/RepeatStyle.h"

#include "Penloom/styles/repeats/Repeats.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using platform::Path;
using test::Points;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

/// Spans a box of 40 by 20 around (100, 50).
Path diagonal() {
    return test::pathThrough({{{80, 40}, {120, 60}}});
}

TEST(RepeatStyleTest, CopiesLandInOrder) {
    struct Case {
        const char* name;
        RepeatStyle style;
        std::vector<Points> copies;
    };
    const Points original{{80, 40}, {120, 60}};
    const Points leftRight{{120, 40}, {80, 60}};
    const Points topBottom{{80, 60}, {120, 40}};
    // A radius of 0.5 in the radial case is 20 points, half the box's 40. The brick grid steps 40
    // across and twice 20 down, is centred before the shift, and then moves its second row by half
    // a column, 20 points.
    const Case cases[] = {
        {"nested, turning",
         RepeatStyle::nested({3, 0.5, 90}),
         {original, {{105, 40}, {95, 60}}, {{105, 52.5}, {95, 47.5}}}},
        {"nested about a corner",
         RepeatStyle::nested({.count = 2, .scale = 0.5, .originX = 0.5, .originY = -0.5}),
         {original, {{100, 40}, {120, 50}}}},
        {"nested, scale too large", RepeatStyle::nested({5, 3, 0, CopyIndexRange{2, 2}}), {{{55, 27.5}, {145, 72.5}}}},
        {"nested, scale too small", RepeatStyle::nested({2, 0}), {original, {{99, 49.5}, {101, 50.5}}}},
        {"nested, scale NaN", RepeatStyle::nested({2, test::kNaN}), {original, {{70, 35}, {130, 65}}}},
        {"nested, range past the count", RepeatStyle::nested({.indexRange = CopyIndexRange{5, 9}}), {}},
        {"radial",
         RepeatStyle::radial({4, 0.5, 0, false}),
         {{{100, 40}, {140, 60}}, {{80, 60}, {120, 80}}, {{60, 40}, {100, 60}}, {{80, 20}, {120, 40}}}},
        {"radial, facing outward",
         RepeatStyle::radial({2, 1, 90, true}),
         {{{110, 70}, {90, 110}}, {{90, 30}, {110, -10}}}},
        {"brick grid",
         RepeatStyle::grid({2, 2, 1, 2, 0.5}),
         {{{60, 20}, {100, 40}}, {{100, 20}, {140, 40}}, {{80, 60}, {120, 80}}, {{120, 60}, {160, 80}}}},
        {"vertical mirror", RepeatStyle::mirror({MirrorAxis::vertical}), {original, leftRight}},
        {"horizontal mirror", RepeatStyle::mirror({MirrorAxis::horizontal}), {original, topBottom}},
        {"both mirrors",
         RepeatStyle::mirror({MirrorAxis::both}),
         {original, leftRight, topBottom, {{120, 60}, {80, 40}}}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(test::subpathVertices(c.style.apply(diagonal())), test::polylinesNear(c.copies)) << c.name;
}

TEST(RepeatStyleTest, NothingToRepeatLeavesThePathUnchanged) {
    // A single copy leaves the path as it is even with a range that misses it, whereas a range
    // past a larger count gives no copies. Grid counts of 0 and -4 are raised to 1.
    for (const RepeatStyle& style : {RepeatStyle::nested({.count = 1, .indexRange = CopyIndexRange{3, 4}}),
                                     RepeatStyle::radial({.count = 1}), RepeatStyle::grid({0, -4})})
        EXPECT_EQ(style.apply(diagonal()), diagonal());

    // The box of a level line has no height, and then each kind returns the path as it came.
    const Path flat = test::pathThrough({{{0, 5}, {90, 5}}});
    for (const RepeatKind kind : platform::allCases<RepeatKind>())
        EXPECT_EQ(RepeatStyle::defaultStyle(kind).apply(flat), flat) << platform::caseName(kind);
}

// Both ends of a range are included. It is cut to the indices from 0 to count - 1, so -3 to kHuge
// becomes 0 to 3. The last count, -kHuge - 1, is the least 64-bit value, and gives no indices.
TEST(RepeatStyleTest, AnIndexRangeIsHeldToTheCopiesThatExist) {
    EXPECT_THAT(nestedCopyIndices(CopyIndexRange{-3, kHuge}, 4), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(nestedCopyIndices(CopyIndexRange{1, 2}, 4), ElementsAre(1, 2));
    EXPECT_THAT(nestedCopyIndices(std::nullopt, -kHuge - 1), IsEmpty());
}

TEST(RepeatStyleTest, ExtremeCountsAreCapped) {
    EXPECT_EQ(RepeatStyle::nested({.count = kHuge}).apply(diagonal()).subpathCount(), kMaxRepeatCount);
    // The width of 480 is 12 columns of 40, centred on x = 100, so the row starts at 100 - 240 =
    // -140.
    EXPECT_THAT(RepeatStyle::grid({kHuge, 1}).apply(diagonal()).boundingBox(), test::rectNear({-140, 40, 480, 20}));

    const Path ring = RepeatStyle::radial({kHuge, 1, 0, false}).apply(diagonal());
    EXPECT_EQ(ring.subpathCount(), kMaxRepeatCount);
    // A radius of 1 is 40 points. The centres span x 60 to 140 and y 10 to 90, and half the box on
    // each side gives 40 to 160 and 0 to 100.
    EXPECT_THAT(ring.boundingBox(), test::rectNear({40, 0, 120, 100}));
}

TEST(RepeatStyleTest, CopiesOfALargePathStopAtThePointBudget) {
    Points points(kMaxRepeatPoints / 10);
    // The other points are all at the origin. Moving the last one gives the box a width and a
    // height, without which the path would be returned unrepeated.
    points.back() = {10, 10};
    // 144 copies of a tenth of the budget would hold more than 14 budgets, so copying ends after
    // the tenth.
    EXPECT_EQ(RepeatStyle::grid({12, 12}).apply(test::pathThrough({points})).points().size(), kMaxRepeatPoints);
}

}  // namespace
}  // namespace penloom
