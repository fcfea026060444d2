/*
 * Checks the warped grid from two sides: the path its engine draws and the JSON document its
 * config saves. The drawing tests start from a regular grid, set the warp, weave or type under
 * test, work out the expected points, and compare them with the vertices read back from the path.
 * Rows come before columns and rings before spokes, so drawing order is checked too. Later tests
 * cover caps and extreme values, then saving, randomising and adopting, where a reopened config
 * must equal the saved one and draw the same path.
 */
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/engines/fields/Noise.h"
#include "Penloom/engines/grids/WarpedGridEngine.h"
#include "Penloom/patterns/grids/WarpedGridConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Path;
using platform::PathVerb;
using platform::Point;
using platform::Rect;
using test::draw;
using test::Points;

constexpr Rect kWarpedGridArea{0, 0, 100, 100};

/// A straight square grid of `cells` cells a side, until a test sets a warp.
WarpedGridEngine straightGrid(std::int64_t cells) {
    WarpedGridEngine engine;
    engine.cellCount = cells;
    engine.amplitude = 0;
    // Tests that rebuild the noise themselves pass this same 31 to makeNoise, so the two must
    // change together.
    engine.seed = 31;
    return engine;
}

/// The rows, then the columns, of a grid of points stored row by row.
std::vector<Points> rowsThenColumns(const Points& points, int across, int down) {
    // A row is a contiguous slice and a column takes every across-th point. With 3 across and 2
    // down, six points give two lines of three, then three lines of two.
    std::vector<Points> lines;
    for (int j = 0; j < down; ++j)
        lines.emplace_back(points.begin() + j * across, points.begin() + (j + 1) * across);
    for (int i = 0; i < across; ++i) {
        Points column;
        for (int j = 0; j < down; ++j)
            column.push_back(points[j * across + i]);
        lines.push_back(column);
    }
    return lines;
}

/// The noise of a field as the engine samples it, at a point of `area`.
float sampleAt(const NoiseField& field, double scale, Point p, const Rect& area) {
    // The rectangle spans 0 to scale on each axis whatever its size: with scale 1.7, x = 50 in an
    // area 100 wide gives u = 0.85. Rounding to float happens only at the call, since rounding
    // elsewhere could shift the sample.
    const double u = scale * (p.x - area.minX()) / area.width;
    const double v = scale * (p.y - area.minY()) / area.height;
    return static_cast<float>(field({static_cast<float>(u), static_cast<float>(v)}));
}

// The cell is the longer side divided by the cell count, and the shorter side is divided by that
// same size but never gets fewer than one cell. The counts are points, one more than cells: 200 ×
// 100 with 10 cells has cells of 20, so 10 and 5 cells make 11 and 6 points.
TEST(WarpedGridTest, TheLongerSideHasTheCellCount) {
    struct Case {
        const char* name;
        std::int64_t cells;
        Rect rect;
        WarpedGridEngine::GridCounts counts;
    };
    const Case cases[] = {
        {"landscape 2:1", 10, {0, 0, 200, 100}, {11, 6}},
        {"portrait 2:1", 10, {0, 0, 100, 200}, {6, 11}},
        {"square", 7, kWarpedGridArea, {8, 8}},
        {"none counts as one", 0, kWarpedGridArea, {2, 2}},
        {"negative counts as one", -5, kWarpedGridArea, {2, 2}},
        {"a thin strip keeps two points", 10, {0, 0, 100, 1}, {11, 2}},
        {"a flat rectangle", 10, {0, 0, 100, 0}, {11, 2}},
        {"capped", std::int64_t{1} << 40, kWarpedGridArea, {201, 201}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(straightGrid(c.cells).gridCounts(c.rect), c.counts) << c.name;
}

TEST(WarpedGridTest, NoAmplitudeDrawsTheRegularGridRowsFirst) {
    for (const WarpedGridType type : {WarpedGridType::square, WarpedGridType::contour}) {
        WarpedGridEngine engine = straightGrid(2);
        engine.type = type;
        // The area starts away from the origin, so a missing offset would show.
        const Rect area{10, 20, 40, 20};  // 2 × 1 cells of 20.
        Points points;
        for (const double y : {20, 40})
            for (const double x : {10, 30, 50})
                points.push_back({x, y});
        EXPECT_THAT(test::subpathVertices(draw(engine, area)), test::polylinesNear(rowsThenColumns(points, 3, 2)))
            << platform::caseName(type);
    }
}

// Each point moves by cell size times amplitude times noise, x from one field and y from another.
// With cells of 25 and an amplitude of 0.7, a sample of 1 moves a point by 17.5 along its axis.
TEST(WarpedGridTest, TwoFieldsDisplaceTheSquareGrid) {
    for (const NoiseStyle style : platform::allCases<NoiseStyle>()) {
        SCOPED_TRACE(platform::caseName(style));
        WarpedGridEngine engine = straightGrid(4);
        engine.noiseStyle = style;
        engine.amplitude = 0.7;
        engine.noiseScale = 1.7;
        engine.octaves = 2;
        const NoiseField first = makeNoise(style, 2, 31);
        // With equal seeds both samples would match and points could move only along a diagonal,
        // hence the fixed offset for the second field.
        const NoiseField second = makeNoise(style, 2, 31 + 104729);
        Points points;
        for (int j = 0; j <= 4; ++j)
            for (int i = 0; i <= 4; ++i) {
                // Both fields are sampled at the undisplaced point, so the shift in x has no
                // influence on the sample for y.
                const Point base{25.0 * i, 25.0 * j};
                points.push_back({base.x + 25 * 0.7 * sampleAt(first, 1.7, base, kWarpedGridArea),
                                  base.y + 25 * 0.7 * sampleAt(second, 1.7, base, kWarpedGridArea)});
            }
        EXPECT_THAT(test::subpathVertices(draw(engine, kWarpedGridArea)),
                    test::polylinesNear(rowsThenColumns(points, 5, 5)));
    }
}

// Each point walks in equal steps at right angles to the noise gradient. The step is cell size
// times amplitude over iterations, here 100 · 0.6 / 3 = 20.
TEST(WarpedGridTest, ContourPointsDriftAlongTheLevelLines) {
    WarpedGridEngine engine = straightGrid(1);
    engine.type = WarpedGridType::contour;
    engine.amplitude = 0.6;
    engine.iterations = 3;
    engine.noiseScale = 2.3;
    // Neither style nor octaves are set on the engine above, so these arguments rely on its
    // defaults.
    const NoiseField field = makeNoise(NoiseStyle::perlin, 3, 31);
    const auto at = [&](double u, double v) {
        return static_cast<float>(field({static_cast<float>(u), static_cast<float>(v)}));
    };
    Points points;
    for (const Point base : {Point{0, 0}, Point{100, 0}, Point{0, 100}, Point{100, 100}}) {
        Point p = base;
        for (int k = 0; k < 3; ++k) {
            // Sampled anew at the moved point, not at the base, so the walk bends with the field.
            const double u = 2.3 * p.x / 100;
            const double v = 2.3 * p.y / 100;
            // Central differences over ±0.01 in noise coordinates. Only the direction is used, so
            // there is no need to divide by 0.02.
            const float gx = at(u + 0.01, v) - at(u - 0.01, v);
            const float gy = at(u, v + 0.01) - at(u, v - 0.01);
            // On a flat spot the gradient has no direction and dividing by its length would give
            // NaN, so the point stays put for that step. Otherwise a gradient of (1, 0) moves it
            // by (0, 20).
            const double length = std::hypot(double{gx}, double{gy});
            if (length > 1e-9)
                p = {p.x - 20 * (gy / length), p.y + 20 * (gx / length)};
        }
        points.push_back(p);
    }
    EXPECT_THAT(test::subpathVertices(draw(engine, kWarpedGridArea)),
                test::polylinesNear(rowsThenColumns(points, 2, 2), 1e-9));
}

// A line is cut only at crossings interior to it, not at its own ends. Where column plus row is
// even the column lies on top and the row is cut, otherwise the column is cut. At column 1, row 1
// the sum is 2, so row 1 loses the stretch from 45 to 55. Six lines with three cuts leave nine
// stretches.
TEST(WarpedGridTest, APlainWeaveBreaksEachLineWhereItPassesUnder) {
    WarpedGridEngine engine = straightGrid(2);
    engine.weaveKind = WarpedGridWeaveKind::plain;
    engine.gapRatio = 0.2;  // 0.2 · 50 · 0.5 = 5 points either side of a crossing.
    const std::vector<Points> expected = {
        {{0, 0}, {50, 0}, {100, 0}}, {{0, 50}, {45, 50}},  // Row 1 passes under the middle column.
        {{55, 50}, {100, 50}},       {{0, 100}, {50, 100}, {100, 100}},
        {{0, 0}, {0, 45}},  // Column 0 passes under row 1 at its interior point.
        {{0, 55}, {0, 100}},         {{50, 0}, {50, 50}, {50, 100}},
        {{100, 0}, {100, 45}},       {{100, 55}, {100, 100}},
    };
    EXPECT_THAT(test::subpathVertices(draw(engine, kWarpedGridArea)), test::polylinesNear(expected));

    // A zero gap still splits the line: the two stretches of row 1 meet at the crossing but remain
    // separate subpaths, so the count stays at nine.
    engine.gapRatio = 0;
    const auto touching = test::subpathVertices(draw(engine, kWarpedGridArea));
    ASSERT_EQ(touching.size(), 9u);
    EXPECT_EQ(touching[1].back(), touching[2].front());
}

TEST(WarpedGridTest, EveryWeaveBreaksExactlyOneLineAtEachInteriorCrossing) {
    for (const WarpedGridWeaveKind weave :
         {WarpedGridWeaveKind::plain, WarpedGridWeaveKind::basket, WarpedGridWeaveKind::twill}) {
        WarpedGridEngine engine = straightGrid(6);
        engine.weaveKind = weave;
        // Seven lines each way: 5 × 5 interior crossings, and the 2 × 5 × 2 crossings interior to one line only.
        const auto stretches = test::subpathVertices(draw(engine, kWarpedGridArea));
        // An uncut grid has 14 subpaths, one per line, and each cut adds one.
        const std::size_t breaks = stretches.size() - 14;
        std::size_t expected = 25;
        // True where column i lies over row j. Integer halving makes the basket alternate in
        // blocks of two by two. The twill runs two over and two under, shifted by one crossing
        // from each row to the next, as 3j equals −j modulo 4.
        const auto passesOver = [&](int i, int j) {
            switch (weave) {
            case WarpedGridWeaveKind::plain:
                return (i + j) % 2 == 0;
            case WarpedGridWeaveKind::basket:
                return (i / 2 + j / 2) % 2 == 0;
            default:
                return (i + 3 * j) % 4 < 2;
            }
        };
        // On the border only one of the two lines can be cut: an edge column at row k when it lies
        // under, an edge row at column k when the column lies over it. In the plain weave column 0
        // is cut at rows 1, 3 and 5 and row 0 at columns 2 and 4, so the four edges add 10 and the
        // total is 35.
        for (int k = 1; k < 6; ++k)
            for (const int edge : {0, 6})
                expected += !passesOver(edge, k) + passesOver(k, edge);
        EXPECT_EQ(breaks, expected) << platform::caseName(weave);
    }
}

// Each control point lies a sixth of the chord between the neighbouring points away from its
// curve's end. At the ends of the line the missing neighbour is replaced by the end point itself,
// so the first tangent is (10, 0) / 6.
TEST(WarpedGridTest, SmoothLinesAreCatmullRomCurvesAndTwoPointsStayStraight) {
    WarpedGridEngine engine = straightGrid(2);
    engine.smoothLines = true;
    Path path;
    const Points three{{0, 0}, {10, 0}, {10, 10}};
    engine.appendPolyline(three, kWarpedGridArea, path);
    engine.appendPolyline(Points{{0, 0}, {5, 5}}, kWarpedGridArea, path);
    // A single point must add nothing, not even a move.
    engine.appendPolyline(Points{{1, 1}}, kWarpedGridArea, path);
    const std::vector<PathVerb> verbs(path.verbs().begin(), path.verbs().end());
    EXPECT_EQ(verbs, (std::vector{PathVerb::move, PathVerb::cubic, PathVerb::cubic, PathVerb::move, PathVerb::line}));
    const std::vector<Point> points(path.points().begin(), path.points().end());
    const Points expected{{0, 0},
                          Point{0, 0} + (Point{10, 0} - Point{0, 0}) / 6,
                          Point{10, 0} - (Point{10, 10} - Point{0, 0}) / 6,
                          {10, 0},
                          Point{10, 0} + (Point{10, 10} - Point{0, 0}) / 6,
                          Point{10, 10} - (Point{10, 10} - Point{10, 0}) / 6,
                          {10, 10},
                          {0, 0},
                          {5, 5}};
    EXPECT_THAT(points, test::polylineNear(expected));
}

TEST(WarpedGridTest, ClippingKeepsEveryLineInsideTheRectangle) {
    for (const WarpedGridType type : platform::allCases<WarpedGridType>()) {
        WarpedGridEngine engine = straightGrid(12);
        engine.type = type;
        engine.amplitude = 3;
        engine.clipToBounds = true;
        engine.rings = 6;
        const Path path = draw(engine, kWarpedGridArea);
        EXPECT_FALSE(path.isEmpty());
        // A negative inset widens the rectangle, which allows for rounding where a line is cut at
        // the edge.
        EXPECT_TRUE(kWarpedGridArea.inset(-1e-9, -1e-9).contains(path.boundingBox())) << platform::caseName(type);
        engine.clipToBounds = false;
        // Shows that the warp does leave the area when unclipped, as the check above would
        // otherwise prove little. Contour grids are not held to this.
        if (type != WarpedGridType::contour) {
            EXPECT_FALSE(kWarpedGridArea.contains(draw(engine, kWarpedGridArea).boundingBox()))
                << platform::caseName(type);
        }
    }
}

// The outermost ring has radius 50, half the side, and the rings divide it evenly. Each spoke
// starts on the innermost ring, not at the centre.
TEST(WarpedGridTest, APolarGridHasRingsThenSpokes) {
    WarpedGridEngine engine = straightGrid(1);
    engine.type = WarpedGridType::polar;
    engine.rings = 2;
    engine.spokes = 3;
    const auto ringPoint = [](double radius, int s) {
        // Reducing s modulo 3 makes point 3 exactly equal to point 0, without the rounding of an
        // angle of 2π.
        const double angle = (s % 3) * 2 * std::numbers::pi / 3;
        return Point{50 + radius * std::cos(angle), 50 + radius * std::sin(angle)};
    };
    std::vector<Points> expected;
    for (const double radius : {25, 50})
        expected.push_back({ringPoint(radius, 0), ringPoint(radius, 1), ringPoint(radius, 2), ringPoint(radius, 3)});
    for (int s = 0; s < 3; ++s)
        expected.push_back({ringPoint(25, s), ringPoint(50, s)});
    EXPECT_THAT(test::subpathVertices(draw(engine, kWarpedGridArea)), test::polylinesNear(expected));
    // A ring ends by repeating its first point as an ordinary vertex, so no close verb is
    // expected.
    EXPECT_EQ(test::verbCount(draw(engine, kWarpedGridArea), PathVerb::close), 0u);

    // Too few rings or spokes draw nothing, unlike a cell count below one, which is raised to one.
    for (const auto& [rings, spokes] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{-4, 10}}) {
        engine.rings = rings;
        engine.spokes = spokes;
        EXPECT_TRUE(draw(engine, kWarpedGridArea).isEmpty()) << rings << " rings, " << spokes << " spokes";
    }
}

TEST(WarpedGridTest, TheFalloffLimitsTheWarp) {
    WarpedGridEngine engine = straightGrid(4);
    engine.amplitude = 0.8;
    engine.falloff = FalloffType::radial;
    // With both radii at zero only the very centre is displaced.
    engine.falloffInnerRadius = engine.falloffOuterRadius = 0;
    const auto points = test::subpathVertices(draw(engine, kWarpedGridArea));
    const auto regular = test::subpathVertices(draw(straightGrid(4), kWarpedGridArea));
    ASSERT_EQ(points.size(), regular.size());
    // The first five subpaths are the rows, which between them hold every grid point; row 2, point
    // 2 is (50, 50). Equality is exact: elsewhere the falloff must leave the regular coordinate
    // untouched, not merely close.
    for (std::size_t line = 0; line < 5; ++line)
        for (std::size_t i = 0; i < 5; ++i) {
            const bool atCentre = line == 2 && i == 2;
            EXPECT_EQ(points[line][i] == regular[line][i], !atCentre) << line << ", " << i;
        }
}

TEST(WarpedGridTest, OnlyTheLowSeedBitsCountAndHugeCountsAreCapped) {
    WarpedGridEngine engine = straightGrid(6);
    engine.amplitude = 0.5;
    WarpedGridEngine high = engine;
    // Adding a multiple of 2^32 leaves the low 32 bits alone.
    high.seed += std::int64_t{3} << 32;
    EXPECT_EQ(draw(high, kWarpedGridArea), draw(engine, kWarpedGridArea));
    high.seed = -1;  // The low half of −1 is the bit pattern of 0xFFFFFFFF, the seed offset wraps.
    engine.seed = 0xFFFF'FFFF;
    EXPECT_EQ(draw(high, kWarpedGridArea), draw(engine, kWarpedGridArea));

    // Each count on its own, on a grid that is otherwise small, to keep the test quick.
    const auto capped = [](auto field, std::int64_t cap, WarpedGridType type, std::int64_t cells) {
        WarpedGridEngine huge = straightGrid(cells);
        huge.type = type;
        huge.amplitude = 0.5;
        huge.octaves = 1;
        huge.rings = 3;
        huge.spokes = 5;
        // Copied before the field is set, so the two engines differ in that field alone and equal
        // digests show that the huge count is held to the cap.
        WarpedGridEngine limit = huge;
        huge.*field = INT64_MAX;
        limit.*field = cap;
        return std::pair{test::pathDigest(draw(huge, kWarpedGridArea)), test::pathDigest(draw(limit, kWarpedGridArea))};
    };
    using E = WarpedGridEngine;
    for (const auto& [hugeDigest, cappedDigest] :
         {capped(&E::cellCount, E::kMaxCellCount, WarpedGridType::square, 1),
          capped(&E::rings, E::kMaxRings, WarpedGridType::polar, 1),
          capped(&E::spokes, E::kMaxSpokes, WarpedGridType::polar, 1),
          capped(&E::iterations, E::kMaxIterations, WarpedGridType::contour, 3),
          capped(&E::octaves, 30, WarpedGridType::contour, 3)})
        EXPECT_EQ(hugeDigest, cappedDigest);
    // A cancelled run returns an empty path, not a partly drawn one.
    EXPECT_TRUE(WarpedGridConfig{}.makeEngine()->generatePath(kWarpedGridArea, test::cancelledToken()).isEmpty());
    for (const WarpedGridType type : platform::allCases<WarpedGridType>())
        for (const double extreme : {1e300, -1e300, test::kNaN}) {
            WarpedGridEngine engine = straightGrid(3);
            engine.type = type;
            // All three take the extreme value at once, and the plain weave brings gapRatio into
            // play. The result only has to be finite.
            engine.noiseScale = engine.amplitude = engine.gapRatio = extreme;
            engine.weaveKind = WarpedGridWeaveKind::plain;
            EXPECT_TRUE(test::isFinite(draw(engine, kWarpedGridArea))) << extreme;
        }
}

TEST(WarpedGridTest, IsSavedRoundedAndWithoutAMode) {
    WarpedGridConfig config;
    config.parameterMode = ParameterMode::formula;
    config.falloffAngle = 123.45;
    config.falloffBand = 0.125;
    // Scales and fractions keep two decimals, 2.345 becoming 2.35 and 0.125 becoming 0.13, while
    // the angle keeps one, 123.45 becoming 123.5.
    config.noiseScale = 2.345;
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "type": "square", "falloff": "uniform", "noiseStyle": "perlin", "noiseScale": 2.35, "amplitude": 0.5,
        "octaves": 3, "seed": 0, "clipToBounds": false, "smoothLines": false, "falloffCenterX": 0.5,
        "falloffCenterY": 0.5, "falloffInnerRadius": 0.2, "falloffOuterRadius": 0.8, "falloffAngle": 123.5,
        "falloffBand": 0.13, "cellCount": 30, "rings": 12, "spokes": 24, "weaveKind": "solid", "gapRatio": 0.15,
        "iterations": 3})"));
    WarpedGridConfig exact;
    exact.type = WarpedGridType::polar;
    exact.weaveKind = WarpedGridWeaveKind::twill;
    exact.seed = INT64_MIN;
    EXPECT_EQ(test::reloaded(exact), exact);
    // A mode found in a document is ignored, so the result still equals a config with the default
    // mode.
    EXPECT_EQ(test::decoded<WarpedGridConfig>(test::jsonWith(exact, {{"parameterMode", "formula"}})), exact);
    // These members have no fallback value: a document lacking one is refused, as is an unknown
    // type name.
    for (const char* key : {"iterations", "falloff", "falloffAngle", "weaveKind"}) {
        platform::JsonValue json = exact.toJson();
        json.remove(key);
        EXPECT_THROW(test::decoded<WarpedGridConfig>(json), platform::JsonError) << key;
    }
    EXPECT_THROW(test::decoded<WarpedGridConfig>(test::jsonWith(exact, {{"type", "hex"}})), platform::JsonError);
}

TEST(WarpedGridTest, RandomisingAndAdoptingKeepTheVariant) {
    WarpedGridConfig config;
    config.type = WarpedGridType::contour;
    config.falloff = FalloffType::linear;
    config.noiseStyle = NoiseStyle::ridged;
    config.weaveKind = WarpedGridWeaveKind::basket;
    config.clipToBounds = config.smoothLines = true;
    // Alternating 0 and 1 push the fifteen numeric members to the ends of their ranges, in saved
    // order: 0 gives noiseScale 1, then 1 gives amplitude 0.8. The enums and the two switches take
    // no draw and keep their values.
    auto random = test::ScriptedRandomSource::at({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0});
    config.randomize(random);
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "type": "contour", "falloff": "linear", "noiseStyle": "ridged", "noiseScale": 1, "amplitude": 0.8,
        "octaves": 2, "seed": 999999, "clipToBounds": true, "smoothLines": true, "falloffCenterX": 0.3,
        "falloffCenterY": 0.7, "falloffInnerRadius": 0.1, "falloffOuterRadius": 0.95, "falloffAngle": 0,
        "falloffBand": 0.6, "cellCount": 12, "rings": 20, "spokes": 12, "weaveKind": "basket", "gapRatio": 0.25,
        "iterations": 1})"));

    // Adopting copies the four enums only: both switches are true in the source, yet the adopter
    // keeps its defaults there.
    WarpedGridConfig adopter;
    adopter.adoptVariant(config);
    EXPECT_EQ(adopter.toJson(),
              test::jsonWith(
                  WarpedGridConfig{},
                  {{"type", "contour"}, {"falloff", "linear"}, {"noiseStyle", "ridged"}, {"weaveKind", "basket"}}));
}

TEST(WarpedGridTest, RandomisedValuesDrawWhatTheirDocumentDraws) {
    WarpedGridConfig config = WarpedGridConfig{};
    // Fractions inside the ranges tend to give more decimals than a document holds, so a config
    // left unrounded would differ from its reopened copy.
    auto random = test::ScriptedRandomSource::at(
        {0.137, 0.274, 0.411, 0.548, 0.685, 0.822, 0.959, 0.096, 0.233, 0.37, 0.507, 0.644, 0.781, 0.918, 0.055});
    // Through the one randomising edit, which keeps what the document keeps.
    config = dynamic_cast<const WarpedGridConfig&>(*randomized(config, random));
    const WarpedGridConfig reopened = test::reloaded(config);
    EXPECT_EQ(reopened, config);
    EXPECT_EQ(draw(reopened), draw(config));
}

}  // namespace
}  // namespace penloom
