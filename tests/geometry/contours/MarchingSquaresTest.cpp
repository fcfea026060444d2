/*
 * Checks the lines that MarchingSquares::isolines traces through a grid of samples at a given
 * level. Samples are listed row by row, with one more in a row than there are cells. Small grids
 * pin down the direction of each line, the way saddles connect and the place where an edge is
 * crossed. Noise on larger grids then checks that the pieces from neighbouring cells join up
 * without loss or repetition.
 */
#include "Penloom/geometry/contours/MarchingSquares.h"

#include "Penloom/engines/SeededGenerator.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;
using testing::IsEmpty;

/// Traces samples one unit apart.
std::vector<Polyline> trace(const std::vector<double>& samples, std::size_t columns, double level) {
    // Four samples and one column give 4 / 2 - 1 = 1 row. The list must hold at least one full row
    // of samples, or the unsigned result wraps around.
    const std::size_t rows = samples.size() / (columns + 1) - 1;
    const Rect rect{0, 0, static_cast<double>(columns), static_cast<double>(rows)};
    return MarchingSquares::isolines({samples, columns, rows, rect}, level, CancellationToken::never());
}

TEST(MarchingSquaresTest, EveryCellCaseJoinsItsEdgesInAFixedDirection) {
    constexpr Point top{0.5, 0}, right{1, 0.5}, bottom{0.5, 1}, left{0, 0.5};
    const struct {
        std::vector<double> samples;
        std::vector<Polyline> lines;
    } cases[] = {
        {{-1, -1, -1, -1}, {}},
        {{-1, -1, 1, -1}, {{left, bottom}}},
        {{-1, -1, -1, 1}, {{bottom, right}}},
        {{-1, -1, 1, 1}, {{left, right}}},
        {{-1, 1, -1, -1}, {{top, right}}},
        {{-1, 1, -1, 1}, {{top, bottom}}},
        {{-1, 1, 1, 1}, {{left, top}}},
    };
    for (auto [samples, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(samples));
        EXPECT_EQ(trace(samples, 1, 0), lines);
        // Negating the samples swaps above and below, yet the same lines are expected, so their
        // direction does not depend on which side is higher.
        for (double& sample : samples)
            sample = -sample;
        EXPECT_EQ(trace(samples, 1, 0), lines) << "inverted";
    }
}

// The corners average 2. At level 2 the average counts as above, so the high corners connect and
// the lines cut off the low ones. At level 3 it is below, so the lines cut off the high corners
// instead, three quarters of the way from 0 to 4.
TEST(MarchingSquaresTest, SaddlesFollowTheAverageOfTheCorners) {
    const std::vector<double> highAntidiagonal{0, 4, 4, 0};
    const std::vector<double> highDiagonal{4, 0, 0, 4};
    EXPECT_THAT(trace(highAntidiagonal, 1, 2), polylinesNear({{{0, 0.5}, {0.5, 0}}, {{1, 0.5}, {0.5, 1}}}));
    EXPECT_THAT(trace(highAntidiagonal, 1, 3), polylinesNear({{{0, 0.75}, {0.25, 1}}, {{0.75, 0}, {1, 0.25}}}));
    EXPECT_THAT(trace(highDiagonal, 1, 2), polylinesNear({{{0, 0.5}, {0.5, 1}}, {{0.5, 0}, {1, 0.5}}}));
    EXPECT_THAT(trace(highDiagonal, 1, 3), polylinesNear({{{0, 0.25}, {0.25, 0}}, {{1, 0.75}, {0.75, 1}}}));
}

TEST(MarchingSquaresTest, APeakGivesAClosedLinePlacedInTheRectangle) {
    const std::vector<double> samples{0, 0, 0, 0, 4, 0, 0, 0, 0};
    // Each cell is 4 wide and 8 high, with the peak at (104, 208). The samples fall from 4 to 0,
    // so level 1 lies three quarters of the way out: 3 to either side and 6 up or down. The first
    // point is repeated at the end to close the line.
    EXPECT_THAT(MarchingSquares::isolines({samples, 2, 2, {100, 200, 8, 16}}, 1, CancellationToken::never()),
                polylinesNear({{{104, 214}, {101, 208}, {104, 202}, {107, 208}, {104, 214}}}));
}

TEST(MarchingSquaresTest, SamplesAtTheLevelCountAsAboveIt) {
    EXPECT_THAT(trace({1, 1, 1, 2}, 1, 1), IsEmpty());
    EXPECT_THAT(trace({0, 1, 0, 1}, 1, 1), polylinesNear({{{1, 0}, {1, 1}}}));
}

TEST(MarchingSquaresTest, CrossesHalfWayWhenTheSamplesCannotTellWhere) {
    // The right samples, exactly at the level, count as above it. Interpolating would put the line
    // at x = 1, but the difference of 1e-13 is too small to go by, so the middle is used.
    EXPECT_THAT(trace({-1e-13, 0, -1e-13, 0}, 1, 0), polylinesNear({{{0.5, 0}, {0.5, 1}}}));
    EXPECT_THAT(trace({kNaN, 1, -kInfinity, 1}, 1, 0), polylinesNear({{{0.5, 0}, {0.5, 1}}}));
}

TEST(MarchingSquaresTest, NoiseGivesEveryCrossingOnceOnLinesThatCloseOrReachTheBorder) {
    // Rows of fewer, exactly and more than 64 cells, which a row's cells are looked at in words of.
    const struct { std::size_t columns, rows; } sizes[] = {{37, 23}, {64, 4}, {65, 3}, {130, 5}};
    for (const auto [columns, rows] : sizes) {
        SCOPED_TRACE(columns);
        const std::size_t stride = columns + 1;
        SeededGenerator generator(7);
        std::vector<double> samples(stride * (rows + 1));
        for (double& sample : samples)
            sample = generator.nextDouble(-1, 1);
        std::size_t crossedEdges = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // An edge is crossed when the samples at its ends have opposite signs. Each sample is
            // compared with its left and upper neighbours only, so each edge is counted once.
            crossedEdges += i % stride > 0 && samples[i] * samples[i - 1] < 0;
            crossedEdges += i >= stride && samples[i] * samples[i - stride] < 0;
        }

        const auto isOnBorder = [&](Point p) {
            return p.x == 0 || p.y == 0 || p.x == double(columns) || p.y == double(rows);
        };
        std::size_t crossings = 0;
        for (const Polyline& line : trace(samples, columns, 0)) {
            const bool isClosed = line.front() == line.back();
            EXPECT_TRUE(isClosed || (isOnBorder(line.front()) && isOnBorder(line.back())));
            // Both points lie on edges of one unit cell, so they can be no farther apart than its
            // diagonal.
            for (std::size_t i = 1; i < line.size(); ++i)
                ASSERT_LE(distance(line[i - 1], line[i]), std::sqrt(2.0));
            // A closed line repeats its first point, which must not count as a second crossing.
            crossings += line.size() - isClosed;
        }
        EXPECT_EQ(crossings, crossedEdges);
    }
}

TEST(MarchingSquaresTest, CancellationAndMalformedGridsGiveNothing) {
    const std::vector<double> samples{0, 1, 0, 1};
    constexpr Rect kRect{0, 0, 1, 1};
    EXPECT_THAT(MarchingSquares::isolines({samples, 1, 1, kRect}, 0.5, cancelledToken()), IsEmpty());
    // Two columns and one row would need 6 samples, not 4. With no columns and 3 rows the count of
    // 4 does fit, so that grid has to be turned down for having no cells.
    for (const SampleGrid& grid :
         {SampleGrid{samples, 2, 1, kRect}, {samples, 0, 3, kRect}, {{}, 1, 1, kRect}, {samples, 1, 1, Rect::null()}})
        EXPECT_THAT(MarchingSquares::isolines(grid, 0.5, CancellationToken::never()), IsEmpty());
}

}  // namespace
}  // namespace penloom
