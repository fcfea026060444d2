#include "Penloom/geometry/Polyline.h"

#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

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
