/*
 * Cuts polylines into dashes and compares the pieces with ones worked out by hand. Dash and gap
 * lengths run on along the whole line and round its corners instead of starting anew at each
 * segment. An unusable pattern gives the line back in one piece, while a line without a usable
 * length gives no pieces.
 */
#include "Penloom/geometry/DashSplitting.h"

#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

// With a dash of 2 and a gap of 1, dashes start every 3 units: at 0, 3, 6 and 9 on the straight
// line, whose end cuts the last to 1. In "dash all but ends" the dash has 1e-10 left at the
// corner, which must not add a third point.
TEST(DashSplittingTest, PatternRunsOnAlongThePolyline) {
    const struct {
        const char* name;
        Polyline line;
        std::vector<Polyline> dashes;
    } cases[] = {
        {"straight", {{0, 0}, {10, 0}}, {{{0, 0}, {2, 0}}, {{3, 0}, {5, 0}}, {{6, 0}, {8, 0}}, {{9, 0}, {10, 0}}}},
        {"shorter than a dash", {{0, 0}, {0.6, 0.8}}, {{{0, 0}, {0.6, 0.8}}}},
        {"dash round a corner", {{0, 0}, {1, 0}, {1, 3}}, {{{0, 0}, {1, 0}, {1, 1}}, {{1, 2}, {1, 3}}}},
        {"gap round a corner", {{0, 0}, {2.5, 0}, {2.5, 2}}, {{{0, 0}, {2, 0}}, {{2.5, 0.5}, {2.5, 2}}}},
        {"dash ends at a corner", {{0, 0}, {2, 0}, {2, 2}}, {{{0, 0}, {2, 0}}, {{2, 1}, {2, 2}}}},
        {"gap ends at a corner", {{0, 0}, {3, 0}, {3, 1}}, {{{0, 0}, {2, 0}}, {{3, 0}, {3, 1}}}},
        {"gap ends with the line", {{0, 0}, {3, 0}}, {{{0, 0}, {2, 0}}}},
        {"dash all but ends", {{0, 0}, {2 - 1e-10, 0}, {2, 0.5}}, {{{0, 0}, {2, 0}}}},
        {"repeated points", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {4, 0}}, {{{0, 0}, {1, 0}, {2, 0}}, {{3, 0}, {4, 0}}}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(splitPolylineIntoDashes(c.line, {.dash = 2, .gap = 1}), polylinesNear(c.dashes)) << c.name;
}

TEST(DashSplittingTest, UnusablePatternsLeaveTheLineSolid) {
    const Polyline line{{0, 0}, {100, 0}, {100, 100}};
    // At a period of 2e-20 this line of length 200 would need 1e22 dashes.
    for (const DashPattern pattern : {DashPattern{0, 1}, {1, 0}, {2, -1}, {kNaN, 1}, {1e-20, 1e-20}})
        EXPECT_THAT(splitPolylineIntoDashes(line, pattern), polylinesNear({line}))
            << pattern.dash << ' ' << pattern.gap;
}

TEST(DashSplittingTest, DegeneratePolylinesGiveNoDashes) {
    const Polyline lines[] = {{}, {{1, 1}}, {{1, 1}, {1, 1}}, {{0, 0}, {kNaN, 0}}, {{0, 0}, {kInfinity, 0}}};
    for (const Polyline& line : lines)
        EXPECT_THAT(splitPolylineIntoDashes(line, {2, 1}), testing::IsEmpty()) << testing::PrintToString(line);
}

}  // namespace
}  // namespace penloom
