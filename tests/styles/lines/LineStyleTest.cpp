/*
 * Checks the line styles that replace a path by dots, ticks or wobbling strokes. Marks are placed
 * by the distance travelled along each subpath, so the expected points come from walking the path
 * by hand. A wobble instead carries its wave on from stroke to stroke, and the tests of it follow
 * that phase. The rest covers parameters too small to draw, the caps on output and the resampling
 * of polylines.
 */
#include "Penloom/styles/lines/LineStyle.h"

#include "Penloom/styles/Marks.h"
#include "Penloom/styles/lines/Wobble.h"
#include "tests/styles/StyleFixtures.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using platform::Path;
using test::asMillimeters;
using test::pathThrough;
using test::Points;
using test::subpathVertices;

/// An amplitude of 2 pt and a wavelength of 16 pt.
LineStyle wobble(WobbleStyle style, std::int64_t passes = 1) {
    // The frequency counts waves per 10 mm, so 10 is divided by the wavelength in millimetres.
    return LineStyle::wobble({style, asMillimeters(2), 10 / asMillimeters(16), passes});
}

// The first subpath is 15 + 19 = 34 long, so dots fall at 0, 10, 20 and 30; the one at 20 is 5
// down the second leg. The repeated corner adds no length, the lone point at (70, 70) gets no dot,
// and the last subpath counts from 0 again.
TEST(LineStyleTest, DotsRunRoundCornersAndRestartOnEachSubpath) {
    const Path path = pathThrough({{{0, 0}, {15, 0}, {15, 0}, {15, 19}}, {{70, 70}}, {{50, 0}, {50, 12}}});
    Points centers;
    for (const Points& dot : subpathVertices(LineStyle::dotted({asMillimeters(10), asMillimeters(3)}).apply(path))) {
        EXPECT_NEAR(distance(dot[0], dot[2]), 3, 1e-9);
        centers.push_back(lerp(dot[0], dot[2], 0.5));
    }
    EXPECT_THAT(centers, test::polylineNear({{0, 0}, {10, 0}, {15, 5}, {15, 15}, {50, 0}, {50, 10}}));
}

// The spacing of 25.4 mm is 72 points, so the second of the three dots falls exactly on the
// corner, where one leg ends and the next begins. Drawn by both legs it would make four.
TEST(LineStyleTest, AMarkOnAVertexIsDrawnOnce) {
    const Path inchLongLegs = pathThrough({{{0, 0}, {72, 0}, {72, 72}}});
    EXPECT_EQ(LineStyle::dotted({.spacing = 25.4}).apply(inchLongLegs).subpathCount(), 3u);
}

// The second tick comes 10 along the path, at (6, 4) on the leg that runs towards +y. Left turns a
// direction (x, y) into (-y, x), so there it points towards -x. Ticks on both sides keep their
// full length of 4 and are centred on the line.
TEST(LineStyleTest, TicksStandOnTheChosenSideOfTheirSegment) {
    const std::pair<TickSide, std::vector<Points>> cases[] = {
        {TickSide::left, {{{0, 0}, {0, 4}}, {{6, 4}, {2, 4}}}},
        {TickSide::right, {{{0, 0}, {0, -4}}, {{6, 4}, {10, 4}}}},
        {TickSide::both, {{{0, -2}, {0, 2}}, {{8, 4}, {4, 4}}}},
    };
    for (const auto& [side, ticks] : cases) {
        const LineStyle style = LineStyle::tick({asMillimeters(10), asMillimeters(4), side});
        EXPECT_THAT(subpathVertices(style.apply(pathThrough({{{0, 0}, {6, 0}, {6, 9}}}))), test::polylinesNear(ticks));
    }
}

// The first segment has no length and so no direction to stand a tick across. The tick at 0 is
// skipped, while the one at 10 stays in its place.
TEST(LineStyleTest, AStartWithoutDirectionGetsNoTick) {
    const Path ticks =
        LineStyle::tick({asMillimeters(10), asMillimeters(4)}).apply(pathThrough({{{0, 0}, {0, 0}, {15, 0}}}));
    EXPECT_THAT(subpathVertices(ticks), test::polylinesNear({{{10, -2}, {10, 2}}}));
}

// Unlike a fill, which then returns an empty path, a line style hands back the path it was given,
// so the line stays visible.
TEST(LineStyleTest, ParametersTooSmallToDrawLeaveThePathUnchanged) {
    const Path page = test::samplePage();
    for (const LineStyle& style : {LineStyle::dotted({.dotSize = 0.01}), LineStyle::dotted({.spacing = 0.17}),
                                   LineStyle::dotted({.spacing = test::kNaN}), LineStyle::tick({.length = 0.01}),
                                   LineStyle::tick({.spacing = -1}), LineStyle::wobble({.amount = 0}),
                                   LineStyle::wobble({.amount = test::kNaN})})
        EXPECT_EQ(style.apply(page), page);
}

TEST(LineStyleTest, MarksOnAnEndlessLineAreCapped) {
    EXPECT_EQ(LineStyle::tick().apply(pathThrough({{{0, 0}, {1e30, 0}}})).subpathCount(), kMaxMarks);
}

// The path is one wavelength long and comes out with a vertex per point, so wave[i] lies at x = i.
// The sine at 2 is 2 sin 45° = 1.41421 and peaks at 4; the triangle rises evenly to the same peak.
// The random offsets are fixed numbers, so that wave must repeat from run to run.
TEST(LineStyleTest, WobbleFollowsItsWave) {
    struct Case {
        WobbleStyle style;
        std::array<double, 4> offsets;  ///< After 2, 4, 10 and 14 of the wave's 16 points.
    };
    const Case cases[] = {
        {WobbleStyle::sine, {1.41421, 2, -1.41421, -1.41421}},
        {WobbleStyle::triangle, {1, 2, -1, -1}},
        {WobbleStyle::random, {1.59106, 1.03067, -0.68769, -0.89050}},
    };
    for (const Case& c : cases) {
        const Points wave = subpathVertices(wobble(c.style).apply(pathThrough({{{0, 0}, {16, 0}}}))).at(0);
        ASSERT_EQ(wave.size(), 17u);
        EXPECT_THAT(
            (Points{wave[2], wave[4], wave[10], wave[14]}),
            test::polylineNear({{2, c.offsets[0]}, {4, c.offsets[1]}, {10, c.offsets[2]}, {14, c.offsets[3]}}, 1e-4));
    }
}

TEST(LineStyleTest, TheWaveRunsOnAcrossStrokesAndShiftsWithEachPass) {
    const Path path = pathThrough({{{0, 0}, {4, 0}}, {{50, 0}, {50, 9}}});
    Points starts;
    for (const Points& stroke : subpathVertices(wobble(WobbleStyle::sine, 2).apply(path)))
        starts.push_back(stroke.front());
    // The first stroke uses 4 points, a quarter wave, so the second starts at the peak: 2 to the
    // left of a line running towards +y, at x = 48. The second pass starts 1.3 radians further on,
    // which turns that peak into cos 1.3. Passes follow one another, each over both strokes.
    EXPECT_THAT(starts, test::polylineNear({{0, 0}, {48, 0}, {0, 2 * std::sin(1.3)}, {50 - 2 * std::cos(1.3), 0}}));

    // The number of passes is held between 1 and 4: with two strokes, 0 gives 2 subpaths and 9
    // gives 8.
    EXPECT_EQ(wobble(WobbleStyle::sine, 0).apply(path).subpathCount(), 2u);
    EXPECT_EQ(wobble(WobbleStyle::sine, 9).apply(path).subpathCount(), 8u);
}

// At a cap of a hundred thousand points rather than the style's ten million: the budget is shared out alike.
TEST(LineStyleTest, AnEndlessWobbleIsDrawnCoarselyButWhole) {
    constexpr double kMaxPoints = 100'000;
    // Two strokes in four passes must all be there, the short ones too, though one line of 1e12
    // points could use up the whole budget. The total may miss the budget by a few elements only.
    const Path strokes =
        applyWobble(pathThrough({{{0, 0}, {1e12, 0}}, {{0, 9}, {99, 9}}}),
                    *wobble(WobbleStyle::triangle, 4).parameters<WobbleParameters>(),
                    platform::CancellationToken::never(), kMaxPoints);
    EXPECT_EQ(strokes.subpathCount(), 8u);
    EXPECT_NEAR(static_cast<double>(strokes.elementCount()), kMaxPoints, 20);
}

TEST(LineStyleTest, ResamplingDividesLongSegmentsEvenly) {
    const Polyline fine{{0, 0}, {0, 0}, {1, 0}};
    // No segment is longer than 1, so the polyline comes back as it was, doubled start included.
    EXPECT_EQ(resamplePolyline(fine, 1), fine);
    // 2.4 needs three parts to keep each within 1, hence steps of 0.8. The last leg of 0.5 is
    // short enough to stay whole.
    EXPECT_THAT(resamplePolyline({{0, 0}, {0, 0}, {2.4, 0}, {2.4, 0.5}}, 1),
                test::polylineNear({{0, 0}, {0.8, 0}, {1.6, 0}, {2.4, 0}, {2.4, 0.5}}));
}

}  // namespace
}  // namespace penloom
