/*
 * Tests parsePathData, mostly by writing the parsed path back as text and comparing it with the
 * expected absolute segments. Arcs are judged by bounds and segment count instead, since they
 * become cubics. The tests separate two outcomes for bad input: a malformed command voids the
 * whole path, while stray text ends the reading and keeps what came before.
 */
#include "Penloom/svg/syntax/PathData.h"

#include "tests/support/CommaLocale.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/svg/PathText.h"

namespace penloom::svg {
namespace {

/// Pairs of path data and the path it stands for.
void expectPaths(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [data, expected] : cases)
        EXPECT_EQ(test::pathText(parsePathData(data)), expected) << data;
}

TEST(PathDataTest, ReadsEveryCommandAbsoluteAndRelative) {
    // H and V come back as L, and S and T as C and Q with the control worked out: (8, 9) mirrored
    // in (10, 11) gives (12, 13). After Z the current point is the start, (1, 2), so the relative
    // l1 1 ends at (2, 3).
    const char* expected = "M1,2 L3,4 L5,4 L5,6 C6,7 8,9 10,11 C12,13 13,12 14,11 Q15,9 16,11 Q17,13 18,11 Z L2,3";
    expectPaths({{"M1 2 L3 4 H5 V6 C6 7 8 9 10 11 S13 12 14 11 Q15 9 16 11 T18 11 Z L2 3", expected},
                 {"m1 2 l2 2 h2 v2 c1 1 3 3 5 5 s3 1 4 0 q1 -2 2 0 t2 0 z l1 1", expected}});
}

TEST(PathDataTest, RepeatsCommandsImplicitly) {
    // Extra pairs after a move are lines, relative ones after `m`. A chained T mirrors the control
    // that the previous T derived: (1, 1), then (3, −1), then (5, 1).
    expectPaths({{"M0 0 L10 0 20 10", "M0,0 L10,0 L20,10"},
                 {"M1 1 10 0 0 10", "M1,1 L10,0 L0,10"},
                 {"m1 1 10 0 0 10 m1 1", "M1,1 L11,1 L11,11 M12,12"},
                 {"M0 0 h1+2-4.5.5", "M0,0 L1,0 L3,0 L-1.5,0 L-1,0"},
                 {"M0 0 q1 1 2 0 t2 0 2 0", "M0,0 Q1,1 2,0 Q3,-1 4,0 Q5,1 6,0"}});
}

TEST(PathDataTest, ReflectsOnlyAControlOfTheSameKindJustBefore) {
    // Without a matching curve just before, the control is the current point. After Z that is the
    // start of the subpath, hence Q0,0.
    expectPaths({{"M0 0 Q5 5 10 0 S15 5 20 0", "M0,0 Q5,5 10,0 C10,0 15,5 20,0"},
                 {"M0 0 C1 1 5 5 10 0 T20 0", "M0,0 C1,1 5,5 10,0 Q10,0 20,0"},
                 {"M0 0 C1 1 5 5 10 0 h1 S15 5 20 0", "M0,0 C1,1 5,5 10,0 L11,0 C11,0 15,5 20,0"},
                 {"M0 0 Q5 5 10 0 Z T20 0", "M0,0 Q5,5 10,0 Z Q0,0 20,0"}});
}

TEST(PathDataTest, SplitsPackedNumbersInAnyLocale) {
    const test::CommaLocale locale;
    expectPaths(
        {{"M1-2L0.5.5", "M1,-2 L0.5,0.5"}, {"M1e-2-3L+1E+1.5", "M0.01,-3 L10,0.5"}, {" ,M\t5.,,-.5\r\n", "M5,-0.5"}});
    // Arc flags are single digits, so "1020" reads as the flags 1 and 0 followed by the coordinate
    // 20.
    EXPECT_EQ(parsePathData("M0 0A5 5 0 1020 0"), parsePathData("M0 0 A5 5 0 1 0 20 0"));
}

TEST(PathDataTest, OneMalformedCommandDiscardsThePath) {
    // "L1 1 Z" has no move, so it leaves nothing to return.
    for (const char* data :
         {"", " , ", "10 10", "M0 0 L10", "M0 0 R10 10", "M1e 2", "M0 0 L- 1", "M0 0 L. 1", "M0 0 L1 1 2",
          "M0 0 L1e1e1 1", "M0 0 A5 5 0 2 0 9 9", "M0 0 L1e999 0", "M0 0 Lnan inf", "L1 1 Z"})
        EXPECT_EQ(parsePathData(data), std::nullopt) << data;
}

TEST(PathDataTest, KeepsWhatWasReadBeforeStrayText) {
    // An odd number after the pairs that follow a move is dropped and reading goes on, though
    // after an explicit L it voids the path. A line before the first move draws nothing yet still
    // shifts the current point, so m1 1 lands on (6, 6).
    expectPaths({{"M0,0 L10,10 Z 5 5 L1 1", "M0,0 L10,10 Z"},
                 {"M0 0 L1 1 # L2 2", "M0,0 L1,1"},
                 {"M0 0 1 1 2 L3 3", "M0,0 L1,1 L3,3"},
                 {"M0 0 1e 4 4", "M0,0 M4,4"},
                 {"L5 5 m1 1 h1", "M6,6 L7,6"}});
}

TEST(PathDataTest, ArcsTakeTheWayTheirFlagsChoose) {
    struct Case {
        const char* data;
        platform::Rect bounds;
        std::size_t cubics;
    };
    // A cubic covers up to a quarter turn: a half circle takes 2 and a nearly full one 4. Radii
    // too small for the chord grow until they fit, so 0.1 becomes 0.5 for a chord of 1, and
    // negative radii lose their sign.
    const Case cases[] = {
        {"M0 0 A10 10 0 1 1 20 0", {0, -10, 20, 10}, 2},  {"M0 0 A10 10 0 0 0 10 10", {0, 0, 10, 10}, 1},
        {"M0 0 A10 10 0 1 0 10 10", {-10, 0, 20, 20}, 3}, {"M0 0 A10 10 0 1 1 10 10", {0, -10, 20, 20}, 3},
        {"M5 5 a-10 -10 0 0 0 20 0", {5, 5, 20, 10}, 2},  {"M0 0 A0.1 0.1 0 0 1 1 0", {0, -0.5, 1, 0.5}, 2},
        {"M0 0 A20 10 90 0 1 20 0", {0, -20, 20, 20}, 2}, {"M0 0 A10 10 0 1 1 1e-9 0", {-10, -20, 20, 20}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const platform::Path path = parsePathData(c.data).value();
        EXPECT_THAT(path.boundingBox(), test::rectNear(c.bounds, 1e-6));
        // The extra element is the opening move.
        EXPECT_EQ(path.elementCount(), c.cubics + 1);
    }
    expectPaths({{"M10 0 A10 10 0 0 1 0 10 l1 0", "M10,0 C10,5.486 5.486,10 0,10 L1,10"}});
}

TEST(PathDataTest, DegenerateArcsAreLinesOrNothing) {
    // Equal end points draw nothing, and a zero radius gives a line. The squares of 1e300 and
    // 1e−300 overflow and vanish in a double, so these radii must end as lines too, not as NaN
    // coordinates.
    expectPaths({{"M1 1 A5 5 0 1 1 1 1", "M1,1"},
                 {"M0 0 A0 5 0 0 1 10 0", "M0,0 L10,0"},
                 {"M0 0 A1e12 1e12 0 0 1 10 0", "M0,0 L10,0"},
                 {"M0 0 A1e300 1e300 0 0 1 10 0", "M0,0 L10,0"},
                 {"M0 0 A1e-300 1e-300 0 0 1 10 0", "M0,0 L10,0"}});
}

}  // namespace
}  // namespace penloom::svg
