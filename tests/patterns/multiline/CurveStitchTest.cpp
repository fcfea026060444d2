/*
 * Pins the line segments that a stitched figure is built from, and the config that supplies its
 * numbers. The geometry tests skip the config: they fill the parameters directly, ask the engine
 * for raw segments around the origin, and compare ends or counts; one test goes on to the path
 * fitted into a frame. The config tests follow the stored values through clamping into the engine,
 * and check rounding, randomising and the visible form rows.
 */
#include "Penloom/engines/multiline/CurveStitchEngine.h"
#include "Penloom/patterns/multiline/CurveStitchConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::Point;
using platform::kPi;

std::vector<StitchSegment> segmentsOf(const CurveStitchParameters& parameters) {
    return CurveStitchEngine(parameters).segments(platform::CancellationToken::never());
}

CurveStitchParameters figure(CurveStitchType type, std::int64_t stitches) {
    CurveStitchParameters parameters;
    parameters.type = type;
    parameters.stitches = stitches;
    return parameters;
}

void expectSegmentNear(const StitchSegment& actual, Point start, Point end) {
    EXPECT_NEAR(actual.start.x, start.x, 1e-12);
    EXPECT_NEAR(actual.start.y, start.y, 1e-12);
    EXPECT_NEAR(actual.end.x, end.x, 1e-12);
    EXPECT_NEAR(actual.end.y, end.y, 1e-12);
}

TEST(CurveStitchTest, FansRunFromOneNeighbourToTheOther) {
    const auto corners = segmentsOf(figure(CurveStitchType::cornerStitch, 10));
    // Ten intervals give eleven lines per corner, hence 4 × 11 = 44. Along a side of length 2 each
    // step is 0.2, which takes the start from −1 to −0.8 and the end from 1 to 0.8.
    ASSERT_EQ(corners.size(), 44u);
    expectSegmentNear(corners[0], {-1, -1}, {-1, 1});
    expectSegmentNear(corners[1], {-0.8, -1}, {-1, 0.8});
    expectSegmentNear(corners[10], {1, -1}, {-1, -1});
    expectSegmentNear(corners[11], {1, -1}, {-1, -1});  // the next fan starts where the last ended

    auto polygon = figure(CurveStitchType::polygonFrame, 4);
    polygon.sides = 2;  // at least a triangle
    const auto triangle = segmentsOf(polygon);
    ASSERT_EQ(triangle.size(), 3u * 5);
    const Point top{0, 1}, left{std::cos(kPi / 2 + 2 * kPi / 3), std::sin(kPi / 2 + 2 * kPi / 3)};
    const Point right{std::cos(kPi / 2 + 4 * kPi / 3), std::sin(kPi / 2 + 4 * kPi / 3)};
    // Within a fan the start leaves the corner towards one neighbour while the end comes from the
    // other neighbour to the corner, so step 1 of 4 lies at 0.25 and 0.75.
    expectSegmentNear(triangle[0], top, right);
    expectSegmentNear(triangle[1], top + (left - top) * 0.25, top + (right - top) * 0.75);

    auto rose = figure(CurveStitchType::roseLacing, 2);
    rose.petals = 4;
    rose.spread = 2;  // as 1.2
    const auto lacing = segmentsOf(rose);
    ASSERT_EQ(lacing.size(), 4u * 3);
    // Four petals stand a quarter turn apart, and three lines per petal put the second petal at
    // index 3, so its hub lies straight up from the centre. At index 4, step 1 of 2, both ends are
    // halfway from the hub to their tips.
    const Point hub{0, 0.14};
    expectSegmentNear(lacing[3], hub, {std::cos(kPi / 2 + 1.2), std::sin(kPi / 2 + 1.2)});
    expectSegmentNear(lacing[4], hub + (Point{std::cos(kPi / 2 - 1.2), std::sin(kPi / 2 - 1.2)} - hub) * 0.5,
                      hub + (Point{std::cos(kPi / 2 + 1.2), std::sin(kPi / 2 + 1.2)} - hub) * 0.5);
}

TEST(CurveStitchTest, SegmentCountsFollowEachFigure) {
    struct Case {
        const char* name;
        CurveStitchParameters parameters;
        std::size_t segments;
    };
    auto star = figure(CurveStitchType::starFrame, 6);
    star.points = 5;
    auto grid = figure(CurveStitchType::stitchGrid, 40);  // corner fans take at most 14 intervals
    grid.grid = 3;
    auto ladders = grid;
    ladders.gridLadder = true;  // 64 lines at most per cell
    auto smallGrid = figure(CurveStitchType::stitchGrid, 1);
    smallGrid.grid = 0;
    // The counts are written as products of fans or cells and their lines, where a fan of n
    // intervals has n + 1 lines. For the star, 5 points make 10 corners, and 6 stitches give 7
    // lines at each, so 70.
    const Case cases[] = {
        {"stitches 0 as 2", figure(CurveStitchType::cornerStitch, 0), 4 * 3},
        {"star", star, 10 * 7},
        {"corner fans", grid, 9 * 4 * 15},
        {"ladders", ladders, 9 * 64},
        {"grid of 2, at least 3 intervals", smallGrid, 4 * 4 * 4},
        {"bezier", figure(CurveStitchType::bezierEnvelope, 5), 2 * 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentsOf(c.parameters).size(), c.segments) << c.name;
}

TEST(CurveStitchTest, LadderChordsTouchTheDeltoidAndSpanTheCircle) {
    auto ladder = figure(CurveStitchType::slidingLadder, 30);
    ladder.showCircle = true;
    const auto chords = segmentsOf(ladder);
    ASSERT_FALSE(chords.empty());
    EXPECT_LE(chords.size(), 60u);
    for (const StitchSegment& chord : chords) {
        EXPECT_NEAR(length(chord.start), 1, 1e-9);
        EXPECT_NEAR(length(chord.end), 1, 1e-9);
    }
    // The tangent at θ = π/3 of the deltoid (2/3 cos θ + cos 2θ / 3, 2/3 sin θ − sin 2θ / 3) runs along one chord.
    const double theta = 2 * kPi * 10 / 60;
    const Point p{2.0 / 3 * std::cos(theta) + std::cos(2 * theta) / 3,
                  2.0 / 3 * std::sin(theta) - std::sin(2 * theta) / 3};
    // Sixty steps make a turn, so θ = π/3 is step 10; step 0 yields no chord, which moves it to
    // index 9.
    const StitchSegment& chord = chords[9];  // the cusp at θ = 0 has no tangent
    const Point along = chord.end - chord.start;
    const Point toPoint = p - chord.start;
    // The cross product is the chord's length times the point's distance from its line, so zero
    // means the point lies on that line.
    EXPECT_NEAR(along.x * toPoint.y - along.y * toPoint.x, 0, 1e-9);

    ladder.showCircle = false;
    for (const StitchSegment& span : segmentsOf(ladder)) {
        for (const Point end : {span.start, span.end}) {
            const double angle = std::atan2(end.y, end.x);
            // Snaps the end's direction to the closest of three spokes 120° apart; the sine times
            // the distance from the centre is then how far the end is off that spoke. An end at
            // 130° is measured against the spoke at 120°.
            const double nearestSpoke = std::round(angle / (2 * kPi / 3)) * (2 * kPi / 3);
            EXPECT_NEAR(std::sin(angle - nearestSpoke) * length(end), 0, 1e-9) << "ends on a spoke";
        }
    }
}

TEST(CurveStitchTest, TheFigureIsFittedAndEachSegmentIsItsOwnSubpath) {
    constexpr platform::Rect kArea{0, 0, 300, 100};
    const platform::Path path = test::draw(CurveStitchEngine(figure(CurveStitchType::cornerStitch, 10)), kArea);
    const auto subpaths = test::subpathVertices(path);
    ASSERT_EQ(subpaths.size(), 44u);
    // The figure spans −1 to 1 both ways, so a 300 × 100 area scales it by 50 and centres it
    // between x = 100 and 200. Its left edge, the first line, therefore lands on x = 100.
    EXPECT_THAT(subpaths[0], test::polylineNear({{100, 0}, {100, 100}}));
    EXPECT_TRUE(test::draw(CurveStitchEngine(), {0, 0, 0, 100}).isEmpty());
    EXPECT_TRUE(test::draw(CurveStitchEngine(), {0, 0, 100, -1}).isEmpty());
    EXPECT_TRUE(CurveStitchEngine().generatePath(kArea, test::cancelledToken()).isEmpty());
}

TEST(CurveStitchTest, CountsFromADocumentAreClampedWhereTheEngineIsBuilt) {
    CurveStitchConfig config;
    config.stitches = 300;
    EXPECT_EQ(test::engineOf<CurveStitchEngine>(config).stitches, 300) << "within the budget, as it stands";
    config.stitches = INT64_MAX;
    config.sides = config.points = config.petals = config.cusps = 1'000'000'000;
    config.grid = 1'000'000;
    const auto engine = test::engineOf<CurveStitchEngine>(config);
    EXPECT_EQ(engine.stitches, CurveStitchConfig::kMaxStitches);
    EXPECT_EQ((std::array{engine.sides, engine.points, engine.petals, engine.cusps}),
              (std::array<std::int64_t, 4>{100, 100, 100, 100}));
    EXPECT_EQ(engine.grid, CurveStitchConfig::kMaxGrid);
    EXPECT_EQ(test::reloaded(config), config);
    // Negating INT64_MIN or subtracting from it overflows, so the minimum has to be applied before
    // any such arithmetic on a count.
    config.stitches = INT64_MIN;
    config.sides = config.points = config.petals = config.cusps = config.grid = INT64_MIN;
    const std::pair<CurveStitchType, std::size_t> negative[] = {
        {CurveStitchType::cornerStitch, 4 * 3},
        {CurveStitchType::slidingLadder, 8 - 1},  // no tangent at the cusp at θ = 0
        {CurveStitchType::polygonFrame, 3 * 3},
        {CurveStitchType::stitchGrid, 4 * 4 * 4}};
    for (const auto& [type, segments] : negative) {
        config.type = type;
        EXPECT_EQ(segmentsOf(test::engineOf<CurveStitchEngine>(config)).size(), segments) << int(type);
    }
}

TEST(CurveStitchTest, IsSavedRoundedAndKeepsItsValuesInMemory) {
    CurveStitchConfig config;
    config.type = CurveStitchType::starFrame;
    // 0.125 is exact in binary and thus a true tie at two decimals; the expected 0.13 shows that
    // it rounds up, not to the even 0.12.
    config.spread = 0.125;
    config.innerRadius = 0.444;
    const auto json = config.toJson();
    EXPECT_EQ(json, platform::JsonValue::parse(R"({"parameterMode": "design", "type": "starFrame", "stitches": 20,
        "sides": 5, "petals": 7, "cusps": 3, "grid": 4, "spread": 0.13, "showCircle": false, "gridLadder": false,
        "points": 6, "innerRadius": 0.44})"));
    EXPECT_EQ(config.spread, 0.125);
    // Keys that the current figure does not show are required as well, so a starFrame document
    // without petals still fails to load.
    for (const char* key : {"parameterMode", "type", "stitches", "sides", "petals", "cusps", "grid", "spread",
                            "showCircle", "gridLadder", "points", "innerRadius"}) {
        auto missing = json;
        missing.remove(key);
        EXPECT_ANY_THROW(test::decoded<CurveStitchConfig>(missing)) << key;
    }
    EXPECT_ANY_THROW(test::decoded<CurveStitchConfig>(test::jsonWith(config, {{"type", "spiral"}})));
}

TEST(CurveStitchTest, RandomisingKeepsTheFigureTheTogglesAndTheMode) {
    CurveStitchConfig config;
    config.parameterMode = ParameterMode::formula;
    config.type = CurveStitchType::slidingLadder;
    config.showCircle = true;
    // Lowest and highest alternate, starting with 18 stitches and 9 sides, so two neighbouring
    // draws taken in the wrong order would change the result.
    auto random = test::ScriptedRandomSource::at({0, 1, 0, 1, 0, 1, 0, 1});
    config.randomize(random);
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({"parameterMode": "formula", "type": "slidingLadder",
        "stitches": 18, "sides": 9, "petals": 5, "cusps": 6, "grid": 3, "spread": 0.7, "showCircle": true,
        "gridLadder": false, "points": 5, "innerRadius": 0.6})"));
}

TEST(CurveStitchTest, TheFormShowsTheRowsOfTheFigureInBothModes) {
    CurveStitchConfig config;
    // Captures the config by reference, so each call sees the type set just before it; the rows
    // are compared in their order too.
    const auto shown = [&config](ParameterMode mode) {
        std::vector<std::string> ids;
        for (const ParameterDescriptor& row : config.schema().descriptors(mode))
            if (row.isVisible(config))
                ids.push_back(row.id);
        return ids;
    };
    const std::pair<CurveStitchType, std::vector<std::string>> cases[] = {
        {CurveStitchType::slidingLadder, {"type", "ladderStitches", "showCircle", "cusps"}},
        {CurveStitchType::starFrame, {"type", "stitches", "points", "innerRadius"}},
        {CurveStitchType::stitchGrid, {"type", "stitches", "grid", "gridLadder"}},
        {CurveStitchType::roseLacing, {"type", "stitches", "petals", "spread"}},
        {CurveStitchType::bezierEnvelope, {"type", "stitches"}},
    };
    for (const auto& [type, ids] : cases) {
        config.type = type;
        EXPECT_EQ(shown(ParameterMode::design), ids);
        EXPECT_EQ(shown(ParameterMode::formula), ids);
    }
}

}  // namespace
}  // namespace penloom
