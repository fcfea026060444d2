/*
 * Draws radial, linear and lattice guilloche figures and compares their vertices with the curve
 * formulas written out again here. The area is 200 by 100, so its centre is (100, 50), half its
 * shorter side is 50 and its diagonal is about 223.6, the numbers that most expectations rest on.
 * One test draws repeatedly with a single engine and changing line counts, because an earlier
 * drawing must not affect a later one. Invalid, oversized and cancelled figures must give an empty
 * path.
 */
#include "Penloom/engines/lines/GuillocheEngine.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using std::numbers::pi;

constexpr platform::Rect kGuillocheArea{0, 0, 200, 100};

// Sets just these three fields; the rest keep the engine's defaults, which several expectations
// below rely on.
GuillocheEngine guillocheEngine(GuillocheType type, int lineCount, int totalSteps) {
    GuillocheEngine value;
    value.type = type;
    value.lineCount = lineCount;
    value.totalSteps = totalSteps;
    return value;
}

TEST(GuillocheEngineTest, RosetteLinesSwingBetweenTheScaledBoundaries) {
    GuillocheEngine rosette = guillocheEngine(GuillocheType::radial, 3, 8);
    rosette.innerRadiusRatio = 0.5;
    rosette.outerModFreq = 2;
    rosette.outerModAmp = 0.25;
    rosette.oscFreq = 3;
    rosette.oscAmp = 0.8;
    rosette.phaseAdvance = 40;
    const auto lines = test::subpathVertices(test::draw(rosette, kGuillocheArea));
    ASSERT_EQ(lines.size(), 3u);
    // The outer lobes reach 125 at θ = π/4 among the 3600... samples, so the scale maps 125 to 50 points.
    const double scale = 50.0 / 125;
    // Line and step are both counted from 0. Step 8 is a full turn, so the last pair checks that
    // the loop ends where it began.
    for (const auto& [line, step] : {std::pair{1, 1}, {2, 3}, {0, 8}}) {
        const double theta = step * 2 * pi / 8;
        const double inner = 50;
        const double outer = 100 * (0.25 * std::sin(2 * theta) + 1);
        const double share = 0.8 * (0.5 * std::sin(40 * line * pi / 180 + 3 * theta) + 0.5);
        const double radius = inner + share * (outer - inner);
        SCOPED_TRACE(testing::Message() << line << " " << step);
        // Eight steps give nine vertices because the closing point is stored as well.
        ASSERT_EQ(lines[line].size(), 9u);
        EXPECT_NEAR(lines[line][step].x, 100 + scale * std::cos(theta) * radius, 1e-9);
        EXPECT_NEAR(lines[line][step].y, 50 + scale * std::sin(theta) * radius, 1e-9);
    }
}

TEST(GuillocheEngineTest, UnmodulatedRosetteLiesBetweenAQuarterAndHalfTheShorterSide) {
    GuillocheEngine rosette = guillocheEngine(GuillocheType::radial, 12, 720);
    rosette.oscFreq = 7;
    rosette.phaseAdvance = 30;
    const platform::Path path = test::draw(rosette, kGuillocheArea);
    // The loop below would pass on a path without points, so emptiness is ruled out first.
    ASSERT_FALSE(path.isEmpty());
    for (const Point point : path.points()) {
        const double distance = std::hypot(point.x - 100, point.y - 50);
        EXPECT_GE(distance, 25 - 1e-9);
        EXPECT_LE(distance, 50 + 1e-9);
    }
}

TEST(GuillocheEngineTest, ASingleLinearLineWavesThroughTheCentreAndIsClipped) {
    GuillocheEngine band = guillocheEngine(GuillocheType::linear, 1, 100);
    band.innerRadiusRatio = 0.4;
    band.oscFreq = 2;
    band.oscAmp = 0.5;
    const auto lines = test::subpathVertices(test::draw(band, kGuillocheArea));
    ASSERT_EQ(lines.size(), 1u);
    const double diagonal = std::hypot(200.0, 100.0);
    // About 22.4, half of 0.4 times the diagonal, then halved again by oscAmp.
    const double amplitude = 0.5 * (0.4 * diagonal * 0.5);
    EXPECT_DOUBLE_EQ(lines[0].front().x, 0);
    EXPECT_DOUBLE_EQ(lines[0].back().x, 200);
    // The clipped ends lie on a chord; the points between them on the wave.
    for (std::size_t k = 1; k + 1 < lines[0].size(); ++k) {
        const Point point = lines[0][k];
        // The line is as long as the diagonal and centred on x = 100, so it starts near x = -11.8
        // and is cut at 0 and 200. tau runs from 0 to 1 over the uncut length; at the centre it is
        // 0.5, where two full waves give a sine of 0.
        const double tau = (point.x - 100 + diagonal / 2) / diagonal;
        EXPECT_NEAR(point.y, 50 + amplitude * std::sin(2 * 2 * pi * tau), 1e-9);
    }
}

TEST(GuillocheEngineTest, ALatticeDrawsTheHorizontalFamilyFirst) {
    GuillocheEngine lattice = guillocheEngine(GuillocheType::lattice, 4, 50);
    lattice.innerRadiusRatio = 0.3;
    // Without oscillation the lines are straight, so checking both ends is enough.
    lattice.oscAmp = 0;
    lattice.crossAngle = 90;
    const auto lines = test::subpathVertices(test::draw(lattice, kGuillocheArea));
    ASSERT_EQ(lines.size(), 8u);
    const double spacing = 0.3 * std::hypot(200.0, 100.0) / 4;
    for (int i = 0; i < 4; ++i) {
        // Offsets lie evenly about the centre at -1.5, -0.5, 0.5 and 1.5 spacings, with a spacing
        // of about 16.8.
        const double offset = spacing * (i + 0.5) - 2 * spacing;
        EXPECT_NEAR(lines[i].front().y, 50 + offset, 1e-9) << i;
        EXPECT_NEAR(lines[i].back().y, 50 + offset, 1e-9) << i;
        // A quarter turn takes an offset (0, d) to (-d, 0), hence the minus sign for the crossing
        // family.
        EXPECT_NEAR(lines[4 + i].front().x, 100 - offset, 1e-9) << i;
        EXPECT_NEAR(lines[4 + i].back().x, 100 - offset, 1e-9) << i;
    }
}

TEST(GuillocheEngineTest, AnotherCountOfLoopsAfterADrawingDrawsWhatItDrawsFirst) {
    // A rosette takes the loops it shares with the drawing before it when only the count of loops differs, as a
    // slider's steps do: with fewer loops or more, it draws what that count draws on its own.
    const platform::Rect other{0, 0, 201, 100};
    GuillocheEngine rosette = guillocheEngine(GuillocheType::radial, 0, 90);
    rosette.outerModFreq = 3;
    rosette.outerModAmp = 0.2;
    rosette.phaseAdvance = 11;
    const auto drawn = [&](int lineCount, const platform::Rect& rect) {
        rosette.lineCount = lineCount;
        return test::draw(rosette, rect);
    };
    const platform::Path alone7 = drawn(7, kGuillocheArea);
    (void)drawn(7, other);
    const platform::Path alone12 = drawn(12, kGuillocheArea);
    (void)drawn(7, other);
    const platform::Path alone3 = drawn(3, kGuillocheArea);
    // From here the area stays the same, so the counts go 3, 7, 12, 3, 7 and cover both growing
    // and shrinking.
    EXPECT_EQ(drawn(7, kGuillocheArea), alone7);
    EXPECT_EQ(drawn(12, kGuillocheArea), alone12);
    EXPECT_EQ(drawn(3, kGuillocheArea), alone3);
    EXPECT_EQ(drawn(7, kGuillocheArea), alone7);
    // The loops of fewer lines are the first loops of more.
    ASSERT_EQ(alone7.elementCount(), 7 * 91u);
    // A loop of 90 steps is one move and 90 lines, 91 elements in all.
    ASSERT_EQ(alone12.elementCount(), 12 * 91u);
    // The phase of a loop depends on its index and not on the count, so seven loops are a prefix
    // of twelve.
    EXPECT_TRUE(std::ranges::equal(alone7.points(), alone12.points().first(alone7.points().size())));
}

TEST(GuillocheEngineTest, DegenerateOversizedOrCancelledFiguresDrawNothing) {
    GuillocheEngine flat = guillocheEngine(GuillocheType::radial, 5, 100);
    flat.outerRadius = 0;
    // Counts one above the maximum give no drawing at all; they are not lowered to the maximum.
    const GuillocheEngine cases[] = {
        guillocheEngine(GuillocheType::radial, 0, 100),
        guillocheEngine(GuillocheType::linear, 5, 0),
        guillocheEngine(GuillocheType::lattice, -3, 100),
        guillocheEngine(GuillocheType::radial, GuillocheEngine::kMaxLineCount + 1, 100),
        guillocheEngine(GuillocheType::linear, 5, GuillocheEngine::kMaxTotalSteps + 1),
        flat,
    };
    for (const GuillocheEngine& value : cases)
        EXPECT_TRUE(test::draw(value, kGuillocheArea).isEmpty()) << value.lineCount << " " << value.totalSteps;
    EXPECT_TRUE(test::draw(guillocheEngine(GuillocheType::radial, 5, 100), {}).isEmpty());
    EXPECT_TRUE(
        guillocheEngine(GuillocheType::radial, 5, 100).generatePath(kGuillocheArea, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
