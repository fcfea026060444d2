#include "Penloom/geometry/Polyline.h"

#include "tests/support/PathHelpers.h"

#include <cmath>

namespace penloom {
namespace {

using namespace platform;
using namespace test;

TEST(PolylineTest, IsShorterThanTellsWhatTheWholeLengthTells) {
    const Polyline zigzag{{0, 0}, {3, 4}, {3, 0}, {0, 0}};  // 5 + 4 + 3
    const struct {
        const char* name;
        Polyline line;
        double length;
        bool shorter;
    } cases[] = {
        {"longer", zigzag, 11, false},
        {"reaches it on the last segment", zigzag, 12, false},
        {"shorter", zigzag, 12.5, true},
        {"reaches it on the first segment", zigzag, 5, false},
        {"one point", {{1, 1}}, 0.5, true},
        {"empty", {}, 0, false},
        {"no length", zigzag, std::nan(""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isShorterThan(c.line, c.length), c.shorter);
        EXPECT_EQ(isShorterThan(c.line, c.length), polylineLength(c.line) < c.length);
    }
}

TEST(PolylineTest, BoundingBoxAreaSpansAllPolylines) {
    const struct {
        const char* name;
        std::vector<Polyline> lines;
        double area;
    } cases[] = {
        {"no points", {{}}, 0},
        {"flat", {{{0, 2}, {5, 2}}, {{7, 2}, {9, 2}}}, 0},
        {"two lines", {{{-1, 2}, {5, 2}}, {{3, 6}}}, 24},
        {"not a number", {{{kNaN, 9}, {0, 0}, {2, 3}}}, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boundingBoxArea(c.lines), c.area) << c.name;
}

TEST(PolylineTest, PathFromPolylinesScalesAndSkipsLonePoints) {
    const std::vector<Polyline> lines{{}, {{1, 1}}, {{1, 2}, {3, 4}}};
    EXPECT_EQ(pathFromPolylines(lines, 2), pathThrough({{{2, 4}, {6, 8}}}));
}

}  // namespace
}  // namespace penloom
