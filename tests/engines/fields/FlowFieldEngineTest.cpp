/*
 * Draws flow fields and checks their streamlines against starts and steps worked out here. The
 * first particle's start depends on every draw taken before it, so comparing it with firstStart
 * also checks the grid, the count of sources and the order of the draws. Other tests compare whole
 * drawings: with the same and another seed, and with another count of steps after an earlier
 * drawing. The last one covers settings that must give an empty path.
 */
#include "Penloom/engines/fields/FlowFieldEngine.h"
#include "Penloom/engines/SeededGenerator.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace penloom {
namespace {

using platform::Point;
using platform::Rect;

FlowFieldEngine flowEngine(FlowFieldType type, int particles, int steps, double noiseScale = 0, std::int64_t seed = 7) {
    FlowFieldEngine value;
    value.type = type;
    value.particleCount = particles;
    value.stepCount = steps;
    value.noiseScale = noiseScale;
    value.seed = seed;
    return value;
}

/// Where the first particle starts after `sources` vortices or charges have been drawn, computed from the grid.
Point firstStart(const Rect& rect, int columns, int rows, int sources, std::int64_t seed) {
    // Repeats the engine's draws from the same seed, so the order and number of the calls below
    // must match the engine's. One call more or less moves the start.
    SeededGenerator generator(seed);
    const double margin = 0.1 * std::min(rect.width, rect.height);
    // Each source takes three draws: x and y, kept a tenth of the shorter side away from the
    // edges, and one raw step.
    for (int i = 0; i < sources; ++i) {
        (void)generator.nextDoubleInClosed(rect.minX() + margin, rect.maxX() - margin);
        (void)generator.nextDoubleInClosed(rect.minY() + margin, rect.maxY() - margin);
        (void)generator.next();
    }
    const double cellWidth = rect.width / columns;
    const double cellHeight = rect.height / rows;
    // The jitter is less than half a cell, so a particle stays in its own cell. In a 100 by 100
    // area with 4 columns and 2 rows, cells are 25 by 50 and the jitter is 10: x starts between
    // 2.5 and 22.5, y between 15 and 35.
    const double jitter = 0.4 * std::min(cellWidth, cellHeight);
    const double jx = generator.nextDoubleInClosed(-jitter, jitter);
    const double jy = generator.nextDoubleInClosed(-jitter, jitter);
    return {cellWidth * 0.5 + rect.minX() + jx, cellHeight * 0.5 + rect.minY() + jy};
}

TEST(FlowFieldEngineTest, ParticlesStartOnAJitteredGrid) {
    struct Case {
        Rect rect;
        int particles, columns, rows, drawn;
    };
    // The grid holds whole rows only, so fewer particles may be drawn than were asked for: 10
    // become 4 * 2 = 8.
    const Case cases[] = {
        {{0, 0, 100, 100}, 10, 4, 2, 8},
        {{10, 20, 200, 100}, 3, 3, 1, 3},
        {{0, 0, 300, 200}, 50, 9, 5, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.particles);
        const auto lines =
            test::subpathVertices(test::draw(flowEngine(FlowFieldType::perlin, c.particles, 5, 3), c.rect));
        // Stops here on a wrong count, as the lines below read the first streamline.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.drawn));
        const Point start = firstStart(c.rect, c.columns, c.rows, 0, 7);
        EXPECT_DOUBLE_EQ(lines[0][0].x, start.x);
        EXPECT_DOUBLE_EQ(lines[0][0].y, start.y);
    }
}

TEST(FlowFieldEngineTest, SourcesAreDrawnBeforeTheParticles) {
    constexpr Rect kArea{0, 0, 100, 100};
    // The noise scale sets the number of sources, within limits: vortices stay between 3 and 8
    // here, and multipole stops at 14 even for 1e300. Such a scale does not fit an int, so it has
    // to be limited before it is converted. Waves and curl draw no sources, so their particles
    // start with the seed's first draws.
    const std::tuple<FlowFieldType, double, int> cases[] = {
        {FlowFieldType::vortex, 0.4, 3},    {FlowFieldType::vortex, 7.6, 8},    {FlowFieldType::vortex, 2.5, 5},
        {FlowFieldType::vortex, -1e300, 3}, {FlowFieldType::multipole, 1.5, 8}, {FlowFieldType::multipole, 1e300, 14},
        {FlowFieldType::waves, 2, 0},       {FlowFieldType::curl, 2, 0},
    };
    for (const auto& [type, noiseScale, sources] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << noiseScale);
        const auto lines = test::subpathVertices(test::draw(flowEngine(type, 10, 3, noiseScale), kArea));
        ASSERT_FALSE(lines.empty());
        const Point start = firstStart(kArea, 4, 2, sources, 7);
        EXPECT_DOUBLE_EQ(lines[0][0].x, start.x);
        EXPECT_DOUBLE_EQ(lines[0][0].y, start.y);
    }
}

TEST(FlowFieldEngineTest, WavesStepAlongTheirAngleAndStopBeforeTheEdge) {
    constexpr Rect kArea{0, 0, 300, 150};
    for (const double frequency : {0.0, 0.25}) {
        SCOPED_TRACE(frequency);
        const auto lines =
            test::subpathVertices(test::draw(flowEngine(FlowFieldType::waves, 8, 400, frequency), kArea));
        ASSERT_EQ(lines.size(), 8u);
        // A step is the shorter side times 2 / 300, which is 1 here. The 400 steps asked for are
        // therefore more than the width of 300 needs, and the edge ends the line.
        const double step = 2 * 150.0 / 300;
        for (const auto& line : lines) {
            // The second point is read below, so each line needs at least one step.
            ASSERT_GE(line.size(), 2u);
            const Point from = line[0];
            const double u = from.x / 300;
            const double v = from.y / 150;
            // The angle depends on the position as a share of the area, not on the distance in
            // units. A frequency of 0 makes it 0 everywhere, which sends the lines straight to the
            // right.
            const double theta = std::sin(2 * std::numbers::pi * frequency * u + 2 * std::numbers::pi * frequency * v) *
                                 std::numbers::pi;
            EXPECT_NEAR(line[1].x, from.x + step * std::cos(theta), 1e-9);
            EXPECT_NEAR(line[1].y, from.y + step * std::sin(theta), 1e-9);
            for (const Point point : line)
                EXPECT_TRUE(point.x >= 0 && point.x <= 300 && point.y >= 0 && point.y <= 150);
        }
        // Only level lines have a known end: the last point must lie less than one step from the
        // right edge, so a line that stops too early fails as well.
        if (frequency == 0)
            for (const auto& line : lines) {
                EXPECT_EQ(line.back().y, line.front().y);
                EXPECT_GT(line.back().x + step, 300);
            }
    }
}

TEST(FlowFieldEngineTest, TheSameSeedDrawsTheSameStreamlines) {
    for (const FlowFieldType type : {FlowFieldType::perlin, FlowFieldType::curl, FlowFieldType::warpedPerlin,
                                     FlowFieldType::vortex, FlowFieldType::multipole}) {
        SCOPED_TRACE(static_cast<int>(type));
        const platform::Path first = test::draw(flowEngine(type, 60, 50, 3, 11));
        // Two empty paths would be equal too, so the drawing must hold something before the
        // comparison means anything.
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(first, test::draw(flowEngine(type, 60, 50, 3, 11)));
        EXPECT_NE(first, test::draw(flowEngine(type, 60, 50, 3, 12)));
    }
}

/// Each subpath's points.
std::vector<std::vector<Point>> streamlines(const platform::Path& path) {
    // Pairs verbs and points by index, which holds only while every verb has exactly one point:
    // moves and lines, but no curves or closes. The path must start with a move, or there is no
    // line to add the first point to.
    std::vector<std::vector<Point>> lines;
    const auto verbs = path.verbs();
    const auto points = path.points();
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        if (verbs[i] == platform::PathVerb::move)
            lines.emplace_back();
        lines.back().push_back(points[i]);
    }
    return lines;
}

TEST(FlowFieldEngineTest, AnotherCountOfStepsAfterADrawingDrawsWhatItDrawsFirst) {
    // A drawing goes on from the streamlines of the drawing before it when only the count of steps differs, as a
    // slider's steps do: whether shorter or longer, each streamline is the one that the count draws on its own.
    const Rect rect{0, 0, 300, 200};
    // One unit wider, so a drawing here differs in more than its count of steps. Drawing it in
    // between leaves nothing for the next drawing in `rect` to go on from, which makes that one
    // stand alone.
    const Rect other{0, 0, 301, 200};
    for (const FlowFieldType type : {FlowFieldType::curl, FlowFieldType::perlin, FlowFieldType::vortex}) {
        SCOPED_TRACE(static_cast<int>(type));
        const platform::Path alone40 = test::draw(flowEngine(type, 50, 40, 2.5), rect);
        (void)test::draw(flowEngine(type, 50, 40, 2.5), other);
        const platform::Path alone90 = test::draw(flowEngine(type, 50, 90, 2.5), rect);
        (void)test::draw(flowEngine(type, 50, 40, 2.5), other);
        const platform::Path alone15 = test::draw(flowEngine(type, 50, 15, 2.5), rect);
        // From here no other area comes in between: 40 steps follow 15, 90 follow 40, 15 follow
        // 90, and 90 follow 15, so both growing and shrinking are covered. Each call makes a new
        // engine, so whatever carries over is not held in the engine value.
        EXPECT_EQ(test::draw(flowEngine(type, 50, 40, 2.5), rect), alone40);
        EXPECT_EQ(test::draw(flowEngine(type, 50, 90, 2.5), rect), alone90);
        EXPECT_EQ(test::draw(flowEngine(type, 50, 15, 2.5), rect), alone15);
        EXPECT_EQ(test::draw(flowEngine(type, 50, 90, 2.5), rect), alone90);
        // The steps of a shorter drawing are the first steps of a longer one.
        const auto shorter = streamlines(alone40);
        const auto longer = streamlines(alone90);
        ASSERT_EQ(shorter.size(), longer.size());
        int grown = 0;
        for (std::size_t n = 0; n < shorter.size(); ++n) {
            // Must hold before std::equal, which reads as many points from the longer line as the
            // shorter one has.
            ASSERT_LE(shorter[n].size(), longer[n].size());
            EXPECT_TRUE(std::equal(shorter[n].begin(), shorter[n].end(), longer[n].begin()));
            // Lines that have met an edge may keep their length, but at least one has to grow.
            // Otherwise an ignored count of steps would pass.
            grown += shorter[n].size() < longer[n].size() ? 1 : 0;
        }
        EXPECT_GT(grown, 0);
        // 50 and 51 particles start on the same grid of 9 × 5 in this rectangle, so they draw the same streamlines.
        const platform::Path particles51 = test::draw(flowEngine(type, 51, 40, 2.5), rect);
        (void)test::draw(flowEngine(type, 50, 40, 2.5), other);
        // The drawing in `other` came just before, so this one cannot simply be the path of the 51
        // particles handed back.
        EXPECT_EQ(test::draw(flowEngine(type, 50, 40, 2.5), rect), particles51);
        EXPECT_EQ(streamlines(particles51).size(), 45u);
    }
}

TEST(FlowFieldEngineTest, DegenerateOversizedOrCancelledFieldsDrawNothing) {
    // One above a limit draws nothing at all; the count is not cut down to the limit.
    const FlowFieldEngine cases[] = {
        flowEngine(FlowFieldType::perlin, 0, 10),
        flowEngine(FlowFieldType::perlin, 10, 0),
        flowEngine(FlowFieldType::curl, -5, 10),
        flowEngine(FlowFieldType::curl, FlowFieldEngine::kMaxParticleCount + 1, 10),
        flowEngine(FlowFieldType::curl, 10, FlowFieldEngine::kMaxStepCount + 1),
    };
    for (const FlowFieldEngine& value : cases)
        EXPECT_TRUE(test::draw(value).isEmpty()) << value.particleCount << " " << value.stepCount;
    EXPECT_TRUE(test::draw(flowEngine(FlowFieldType::perlin, 10, 10), {0, 0, 100, 0}).isEmpty());
    // The token goes straight to generatePath, with settings that are otherwise valid, so only the
    // cancellation can empty the path.
    EXPECT_TRUE(
        flowEngine(FlowFieldType::perlin, 10, 10).generatePath(test::kA4Drawable, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
