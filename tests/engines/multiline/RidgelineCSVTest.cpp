#include "Penloom/engines/multiline/RidgelineCSV.h"
#include "Penloom/engines/multiline/RidgelineHorizon.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace penloom {
namespace {

using Kind = RidgelineCSVParseError::Kind;
using platform::Point;

std::optional<Kind> failureOf(std::string_view bytes) {
    try {
        std::ignore = parseRidgelineCSV(bytes);
    } catch (const RidgelineCSVParseError& error) {
        return error.kind();
    }
    return std::nullopt;
}

TEST(RidgelineCSVTest, ReadsRowsOfNumbersScaledToTheUnitRange) {
    struct Case {
        const char* name;
        std::string bytes;
        HeightGrid grid;
    };
    const Case cases[] = {
        {"two rows", "1,2,3\n4,5,6\n", {{0, 0.2, 0.4}, {0.6, 0.8, 1}}},
        {"column titles", "a,b,c\n1,2,3\n4,5,6", {{0, 0.2, 0.4}, {0.6, 0.8, 1}}},
        {"a numeric first line is data", "1e3,2,3\n4,5,6", {{1, 0, 1.0 / 998}, {2.0 / 998, 3.0 / 998, 4.0 / 998}}},
        {"Windows line ends", "1,2,3\r\n4,5,6\r\n", {{0, 0.2, 0.4}, {0.6, 0.8, 1}}},
        {"old Mac line ends", "1,2,3\r4,5,6\r", {{0, 0.2, 0.4}, {0.6, 0.8, 1}}},
        {"tabs", "1\t2\t3\n4\t5\t6", {{0, 0.2, 0.4}, {0.6, 0.8, 1}}},
        {"more tabs than commas", "t\n1,5\t2\t3", {{0, 1}}},
        {"spaces and empty fields", "  1, ,2 ,3\n\n4,5,,6  ", {{0, 0.2, 0.4}, {0.6, 0.8, 1}}},
        {"non-numbers and non-finite fields skipped", "1,2,3\n4,inf,5,x,nan,6", {{0, 0.2, 0.4}, {0.6, 0.8, 1}}},
        {"lines without numbers skipped", "1,2\n--\n3,4", {{0, 1.0 / 3}, {2.0 / 3, 1}}},
        {"equal values unscaled", "7,7\n7,7", {{7, 7}, {7, 7}}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "1,2\n3,4",
         {{0, 1.0 / 3}, {2.0 / 3, 1}}},
        {"a span beyond the largest double", "1e308,-1e308\n0,1.7e308", {{1 / 1.35, 0}, {0.5 / 1.35, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeightGrid grid = parseRidgelineCSV(c.bytes);
        ASSERT_EQ(grid.size(), c.grid.size());
        for (std::size_t r = 0; r < grid.size(); ++r) {
            ASSERT_EQ(grid[r].size(), c.grid[r].size());
            for (std::size_t s = 0; s < grid[r].size(); ++s)
                EXPECT_NEAR(grid[r][s], c.grid[r][s], 1e-12) << r << ", " << s;
        }
    }
}

// Values only a subnormal step or two apart still have a span: each table scales to 0 … 1, every height finite.
TEST(RidgelineCSVTest, ScalesValuesThatDifferByTheLeastAmounts) {
    const auto text = [](double value) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    };
    const double least = std::numeric_limits<double>::denorm_min();
    const double normal = std::numeric_limits<double>::min();
    const std::string nextNormal = text(std::nextafter(normal, 1.0));
    struct Case {
        const char* name;
        std::string bytes;
        HeightGrid grid;
    };
    const Case cases[] = {
        {"0 and the least subnormal", "0,5e-324\n5e-324,0", {{0, 1}, {1, 0}}},
        {"the least subnormals of both signs", "-5e-324,0\n5e-324,-5e-324", {{0, 0.5}, {1, 0}}},
        {"the least normal and the next double",
         text(normal) + "," + nextNormal + "\n" + nextNormal + "," + text(normal),
         {{0, 1}, {1, 0}}},
        {"three subnormal steps",
         "0," + text(3 * least) + "\n" + text(least) + "," + text(2 * least),
         {{0, 1}, {1.0 / 3, 2.0 / 3}}},
        {"long format", "0,0,0\n1,0,5e-324\n0,1,5e-324\n1,1,0", {{0, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeightGrid grid = parseRidgelineCSV(c.bytes);
        ASSERT_EQ(grid.size(), c.grid.size());
        for (std::size_t r = 0; r < grid.size(); ++r) {
            ASSERT_EQ(grid[r].size(), c.grid[r].size());
            for (std::size_t s = 0; s < grid[r].size(); ++s) {
                EXPECT_TRUE(std::isfinite(grid[r][s])) << r << ", " << s;
                EXPECT_NEAR(grid[r][s], c.grid[r][s], 1e-12) << r << ", " << s;
            }
        }
    }
}

TEST(RidgelineCSVTest, ReadsLongFormatGridsAlongTheCoordinateWithFewerValues) {
    // x takes 3 values, y 2: rows follow y; the later line for a cell wins.
    const HeightGrid grid = parseRidgelineCSV("x,y,z\n0,0,0\n1,0,1\n2,0,2\n0,5,3\n1,5,9\n2,5,5\n1,5,4\n");
    EXPECT_EQ(grid, (HeightGrid{{0, 0.2, 0.4}, {0.6, 0.8, 1}}));
    // With one cell missing the same lines are a table of three columns.
    const HeightGrid table = parseRidgelineCSV("0,0,0\n1,0,1\n2,0,2\n0,5,3\n1,5,4\n");
    EXPECT_EQ(table.size(), 5U);
    EXPECT_EQ(table.front().size(), 3U);
}

TEST(RidgelineCSVTest, RefusesWhatHoldsNoGrid) {
    std::string column;
    for (int i = 0; i < 50'000; ++i)
        column += std::to_string(i % 11) + "\n";
    const std::pair<std::string, Kind> cases[] = {
        {"", Kind::emptyFile},
        {"\n\r\n\r", Kind::emptyFile},
        {"height,width", Kind::emptyFile},
        {"a,b\nc,d", Kind::noNumericData},
        {"1,2,3\n4,5", Kind::inconsistentShape},
        {"1,2\n\xFF\xFE", Kind::notUTF8},
        {"\xC0\xAF", Kind::notUTF8},        // an overlong form
        {"\xED\xA0\x80", Kind::notUTF8},    // a surrogate
        {std::string(kMaxRidgelineCSVBytes + 1, '1'), Kind::tooLarge},
        {"5\n6\n7", Kind::singleValueRows},
        {"height\n5\n6\n", Kind::singleValueRows},
        {"5", Kind::singleValueRows},
        {"1,x\n2,y", Kind::singleValueRows},  // one number a line among words
        {column, Kind::singleValueRows},
    };
    for (const auto& [bytes, kind] : cases)
        EXPECT_EQ(failureOf(bytes), kind) << bytes.substr(0, 20);
}

TEST(RidgelineCSVTest, BoundsTheGridBeforeAllocatingIt) {
    // 2000 triplets over 2000 distinct values of each coordinate would ask for 4,000,000 cells: no long-format grid,
    // so the lines are read as a table of 2000 rows of 3.
    std::string bytes;
    for (int i = 0; i < 2000; ++i)
        bytes += std::to_string(i) + "," + std::to_string(i) + "," + std::to_string(i % 7) + "\n";
    const HeightGrid grid = parseRidgelineCSV(bytes);
    EXPECT_EQ(grid.size(), 2000U);
    EXPECT_EQ(grid.front().size(), 3U);

    // A table beyond the cell limit (1000 rows of 1002 values) is refused.
    std::string row;
    for (int i = 0; i < 1001; ++i)
        row += "1,";
    row += "2\n";
    std::string rows;
    for (int i = 0; i < 1000; ++i)
        rows += row;
    EXPECT_EQ(failureOf(rows), Kind::tooLarge);

    // One number to a line past the cell limit, and more long-format lines than there may be cells.
    std::string singles;
    for (std::size_t i = 0; i <= kMaxRidgelineCells; ++i)
        singles += "7\n";
    EXPECT_EQ(failureOf(singles), Kind::tooLarge);
    std::string triplets;
    for (std::size_t i = 0; i <= kMaxRidgelineCells; ++i)
        triplets += "1,2,3\n";
    EXPECT_EQ(failureOf(triplets), Kind::tooLarge);
}

TEST(RidgelineCSVTest, ClipsRowsAgainstTheHorizon) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Point> row{{0, 10}, {1, 10}, {2, 10}};
    std::vector<double> horizon(3, inf);
    EXPECT_EQ(clipAgainstHorizon(row, horizon), (std::vector<std::vector<Point>>{row}));
    EXPECT_EQ(horizon, (std::vector<double>{10, 10, 10}));
    // On the horizon counts as visible; lower on the page is hidden.
    EXPECT_EQ(clipAgainstHorizon(row, horizon).size(), 1U);
    EXPECT_TRUE(clipAgainstHorizon(std::vector<Point>{{0, 11}, {1, 12}, {2, 11}}, horizon).empty());

    // A row that rises above the middle only: from the crossing at x 0.5 to the one at x 1.5.
    std::vector<double> flat(3, 10);
    const auto runs = clipAgainstHorizon(std::vector<Point>{{0, 12}, {1, 8}, {2, 12}}, flat);
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0], (std::vector<Point>{{0.5, 10}, {1, 8}, {1.5, 10}}));
    EXPECT_EQ(flat, (std::vector<double>{10, 8, 10}));

    // Too short a row or a horizon of another length: nothing, and the horizon stays.
    std::vector<double> two(2, 0);
    EXPECT_TRUE(clipAgainstHorizon(row, two).empty());
    EXPECT_EQ(two, (std::vector<double>{0, 0}));
}

}  // namespace
}  // namespace penloom
