#include "Penloom/geometry/Polyline.h"

#include "tests/support/PathHelpers.h"

#include <cmath>
#include <random>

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

/// Whether the running sum of exact segment lengths, as `isShorterThan` adds them, reaches `length`.
bool sumReaches(const Polyline& line, double length) {
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        if ((total += distance(line[i - 1], line[i])) >= length)
            return true;
    return false;
}

TEST(PolylineTest, SurelyReachingIsNeverWrongAndTellsClearCases) {
    // Lengths a few units in the last place either side of a line's own and far from it, on lines whose squares
    // round, leave the normal range or overflow, and lines that hold no number.
    constexpr double kHuge = 1e200;
    constexpr double kTiny = 1e-170;
    const Polyline lines[] = {
        {{0, 0}, {3, 4}, {3, 0}, {0, 0}},
        {{0.1, 0.7}, {1.3, 2.9}, {-4.4, 0.01}, {7.77, 3.14159}, {0.3, 0.3}},
        {{0, 0}, {kTiny, kTiny}, {2 * kTiny, 0}, {3 * kTiny, 5 * kTiny}},
        {{0, 0}, {kHuge, kHuge}, {2 * kHuge, 0}},
        {{0, 0}, {1, 1}, {std::nan(""), 2}, {3, 3}},
        {{0, 0}, {HUGE_VAL, 1}, {2, 2}},
        {{1, 1}},
    };
    int told = 0;
    for (std::size_t n = 0; n < std::size(lines); ++n) {
        const Polyline& line = lines[n];
        const double whole = polylineLength(line);
        const double first = line.size() > 1 ? distance(line[0], line[1]) : 0;
        for (const double base : {whole, first})
            for (const double scale : {1.0, 1 - 0x1p-52, 1 + 0x1p-52, 1 - 0x1p-50, 1 + 0x1p-50, 1 + 0x1p-40, 0.5, 2.0})
                for (const double length : {base * scale, std::nextafter(base, 0.0), std::nextafter(base, HUGE_VAL)}) {
                    SCOPED_TRACE(testing::Message() << "line " << n << ", length " << length);
                    const bool surely = surelyReaches(line, length);
                    if (surely) {
                        EXPECT_TRUE(sumReaches(line, length));
                    }
                    told += surely;
                    EXPECT_EQ(isShorterThan(line, length), !sumReaches(line, length) && whole < length);
                }
        // A length well within the line's is told without the exact sums, unless its squares are too small or large.
        if (whole > 1e-100 && whole < kHuge) {
            EXPECT_TRUE(surelyReaches(line, whole * 0.5)) << "line " << n;
        }
    }
    EXPECT_GT(told, 0);
    // Segments whose rounded root exceeds their exact length, at lengths between the two: only the exact sum tells.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-10, 10);
    int rounded = 0;
    for (int draw = 0; draw < 100000 && rounded < 20; ++draw) {
        const Polyline line{{0, 0}, {coordinate(random), coordinate(random)}};
        const double root = std::sqrt(line[1].x * line[1].x + line[1].y * line[1].y);
        if (!(root > distance(line[0], line[1])))
            continue;
        ++rounded;
        EXPECT_FALSE(surelyReaches(line, root)) << line[1].x << ", " << line[1].y;
        EXPECT_TRUE(isShorterThan(line, root));
    }
    EXPECT_GT(rounded, 0);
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
