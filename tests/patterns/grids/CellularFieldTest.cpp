/*
 * Exercises the cellular pattern from its geometric building blocks up to its saved configuration.
 * Some tests call the free functions directly: points are triangulated, optionally relaxed, turned
 * into edges or cells, then filtered, inset or rounded. Others fill in the engine's parameters,
 * draw into one shared rectangle and compare either whole paths or collections of edges that
 * ignore drawing order. The remaining tests cover the configuration: rounding on save, decoding,
 * randomising and adopting a variant. Several expected numbers follow from the shared rectangle
 * and the values set in the parameter helper, so a change there must be carried into those tests.
 */
#include "Penloom/engines/SeedPoints.h"
#include "Penloom/engines/grids/CellularFieldCells.h"
#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace penloom {
namespace {

using platform::ClosedRange;
using platform::JsonValue;
using platform::Point;
using CellularType = CellularFieldType;

constexpr platform::Rect kCellularArea{0, 0, 300, 200};
const auto kNever = platform::CancellationToken::never();

// The 40 points and seed 9 are repeated as literals by tests that rebuild the engine's result or
// count its cells, so they must change together.
CellularFieldParameters field(CellularType type) {
    CellularFieldParameters parameters;
    parameters.type = type;
    parameters.density = 40;
    parameters.lloydIterations = 1;
    parameters.seed = 9;
    return parameters;
}

/// The segments of a path as sorted endpoint pairs, rounded to thousandths, whatever their order and direction.
std::multiset<std::array<std::int64_t, 4>> segments(const platform::Path& path) {
    // A multiset keeps repeats, so its size counts an edge once for each time it is drawn; copying
    // it into a set then reveals duplicates.
    std::multiset<std::array<std::int64_t, 4>> result;
    for (const test::Points& subpath : test::subpathVertices(path))
        for (std::size_t i = 0; i + 1 < subpath.size(); ++i) {
            // The key puts the two endpoints in a fixed order, so an edge walked from either end
            // by two neighbouring cells yields the same entry.
            const DedupedEdgeKey key(subpath[i], subpath[i + 1]);
            result.insert({key.lowX, key.lowY, key.highX, key.highY});
        }
    return result;
}

TEST(CellularFieldTest, EdgesAreKeptByAHashOfTheSeedAndTheirIndices) {
    // h = (s + lo · φ + hi · m) · a + c, its top 53 bits as the fraction; computed here without the engine.
    const auto fraction = [](std::uint64_t seed, std::uint64_t lo, std::uint64_t hi) {
        // Unsigned arithmetic wraps modulo 2^64, so overflow is well defined here and part of the
        // expected hash.
        const std::uint64_t h =
            (seed + lo * 0x9E3779B97F4A7C15 + hi * 0xBF58476D1CE4E5B9) * 0x5851F42D4C957F2D + 0x14057B7EF767814F;
        // Dropping 11 of the 64 bits leaves 53, which a double holds exactly; dividing by 2^53
        // gives a fraction from 0 up to but not including 1.
        return double(h >> 11) / 9007199254740992.0;
    };
    for (const auto& [lo, hi, seed] : {std::tuple{0, 1, 0}, {3, 17, 42}, {5, 9, -1}}) {
        // The seed is widened through a signed 64-bit type first, so -1 becomes the pattern with
        // all 64 bits set and not merely the low 32.
        const double v = fraction(std::uint64_t(std::int64_t(seed)), std::uint64_t(lo), std::uint64_t(hi));
        // The two checks pin a strict comparison: an edge is kept only if its fraction is below
        // the probability, so a probability equal to the fraction drops it.
        EXPECT_EQ(edgeIsKept(lo, hi, seed, v + 1e-12), true);
        EXPECT_EQ(edgeIsKept(lo, hi, seed, v), false);
    }
    // Fractions stay below 1, so a probability of 1 keeps this edge, while 0 can't exceed any
    // fraction. Comparisons with NaN are false, so NaN drops it too.
    EXPECT_TRUE(edgeIsKept(1, 2, 3, 1));
    EXPECT_FALSE(edgeIsKept(1, 2, 3, 0));
    EXPECT_FALSE(edgeIsKept(1, 2, 3, std::nan("")));
}

TEST(CellularFieldTest, ThreePointsOfDelaunayEdgesAreOneTriangle) {
    auto parameters = field(CellularType::delaunay);
    parameters.density = 3;
    // Without relaxation the three random points are triangulated where they fell.
    parameters.lloydIterations = 0;
    const platform::Path path = test::draw(CellularFieldEngine(parameters), kCellularArea);
    EXPECT_EQ(segments(path).size(), 3u);
    // Two points span no triangle, and the edges are taken from triangles, so not even the line
    // between them is drawn.
    parameters.density = 2;
    EXPECT_TRUE(test::draw(CellularFieldEngine(parameters), kCellularArea).isEmpty());
}

TEST(CellularFieldTest, ThinningDropsTheSameEdgesWhateverTheTriangleOrder) {
    const std::vector<Point> points = randomPoints(30, 4, kCellularArea);
    std::vector<DelaunayTriangle> triangles = DelaunayTriangulation::triangulate(points, kCellularArea, kNever);
    // The arguments after the points are the seed and the keep probability; 1 gives the full set
    // of edges to measure the thinned one against.
    const auto all = segments(delaunayEdgesPath(triangles, points, 4, 1));
    const auto half = segments(delaunayEdgesPath(triangles, points, 4, 0.5));
    // Reversal changes which of two adjacent triangles presents a shared edge first. The choice
    // must rest on the point indices and the seed, never on the position in this list.
    std::ranges::reverse(triangles);
    EXPECT_EQ(segments(delaunayEdgesPath(triangles, points, 4, 0.5)), half);
    EXPECT_LT(half.size(), all.size());
    EXPECT_GT(half.size(), 0u);
    EXPECT_TRUE(delaunayEdgesPath(triangles, points, 4, 0).isEmpty());
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size());  // every edge once
}

TEST(CellularFieldTest, VoronoiEdgesStayInsideOrAreCutAtTheBorder) {
    for (const bool clip : {false, true}) {
        auto parameters = field(CellularType::voronoi);
        parameters.clipToBounds = clip;
        const platform::Path path = test::draw(CellularFieldEngine(parameters), kCellularArea);
        for (const Point p : path.points()) {
            // The small tolerance allows for rounding where an edge is cut at the border.
            EXPECT_GE(p.x, -1e-9);
            EXPECT_LE(p.x, 300 + 1e-9);
            EXPECT_GE(p.y, -1e-9);
            EXPECT_LE(p.y, 200 + 1e-9);
        }
    }
    auto clipped = field(CellularType::voronoi);
    auto dropped = clipped;
    dropped.clipToBounds = false;
    // Clipping shortens the edges that cross the border and keeps the inner part, while the other
    // mode leaves them out, so it must yield fewer segments for the same points.
    EXPECT_GT(segments(test::draw(CellularFieldEngine(clipped), kCellularArea)).size(),
              segments(test::draw(CellularFieldEngine(dropped), kCellularArea)).size());
}

TEST(CellularFieldTest, VoronoiCellsTileTheRectangleAfterRelaxation) {
    // Relaxation clamps points onto the border and into its corners, where they line up and repeat.
    for (const auto& [count, seed, passes] : {std::tuple{90, 7, 3}, {60, 303, 1}, {200, 1, 6}}) {
        std::vector<Point> points = randomPoints(count, std::uint64_t(seed), kCellularArea);
        auto triangles = DelaunayTriangulation::triangulate(points, kCellularArea, kNever);
        for (int pass = 0; pass < passes; ++pass) {
            // The triangles passed in must belong to the points before the move. Afterwards they
            // describe old positions, so the next line triangulates again before another pass or
            // the cells use them.
            points = relaxPoints(std::move(points), triangles, kCellularArea);
            triangles = DelaunayTriangulation::triangulate(points, kCellularArea, kNever);
        }
        const auto cells = buildCells(CellularType::voronoi, triangles, points, kCellularArea, kNever);
        // Cells correspond to points by index, and a point without a cell still holds an empty
        // place.
        ASSERT_EQ(cells.size(), points.size());
        double area = 0;
        for (const Polygon& cell : cells)
            area += std::abs(signedPolygonArea(cell));
        // The absolute areas must add up to 300 × 200 = 60000: a gap between cells would lower the
        // sum and an overlap would raise it. Taking absolute values makes the winding direction
        // irrelevant.
        EXPECT_NEAR(area, 300 * 200, 1e-6) << count;
    }
}

TEST(CellularFieldTest, APointOfNoTriangleHasNoCell) {
    // The last point repeats the second, so the triangulation uses only one of the two; index 1
    // gets the cell and index 3 stays empty.
    const std::vector<Point> points{{50, 50}, {250, 60}, {150, 180}, {250, 60}};
    const auto triangles = DelaunayTriangulation::triangulate(points, kCellularArea, kNever);
    const auto cells = buildCells(CellularType::voronoi, triangles, points, kCellularArea, kNever);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_TRUE(cells[3].empty());
    EXPECT_EQ(cells[1].size() >= 3, true);
    // Ranked by area, the empty cell takes no place.
    EXPECT_EQ(filterCellsByAreaRank(cells, {0, 1}).size(), 3u);
}

TEST(CellularFieldTest, HalfPlaneClipsKeepTheSiteSide) {
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The dividing line is the perpendicular bisector of the two points, here x = 5, and the half
    // holding the first point, x = 2, remains.
    EXPECT_THAT(clipToHalfPlane(square, {2, 5}, {8, 5}), test::polylineNear({{0, 0}, {5, 0}, {5, 10}, {0, 10}}));
    // Two equal points have no bisector, so the polygon must come back unchanged. Repeated seed
    // points would otherwise lose their cells.
    EXPECT_EQ(clipToHalfPlane(square, {2, 5}, {2, 5}), square);
    EXPECT_TRUE(clipToHalfPlane({}, {2, 5}, {8, 5}).empty());
}

TEST(CellularFieldTest, AreaRanksKeepAFractionOfTheCellsByAscendingArea) {
    // The three triangles have areas 0.5, 2 and 4.5, while the two-point polygon in the input
    // encloses nothing and must not count as a rank.
    const Polygon small{{0, 0}, {1, 0}, {0, 1}};
    const Polygon middle{{0, 0}, {2, 0}, {0, 2}};
    const Polygon large{{0, 0}, {3, 0}, {0, 3}};
    const std::vector<Polygon> cells{large, small, Polygon{{0, 0}, {1, 1}}, middle};
    // The expected lists are compared element by element, so they fix the ascending order as well
    // as the selection. A range shrunk to one value still picks a cell: 0 gives the smallest and
    // 0.5 the middle one.
    const struct {
        ClosedRange<double> range;
        std::vector<Polygon> kept;
    } cases[] = {{{0, 1}, {small, middle, large}}, {{0, 0}, {small}},   {{0.5, 0.5}, {middle}},
                 {{0.6, 1}, {large}},               {{0, 0.5}, {small, middle}},
                 // The cell ranked at a cut goes with the smaller cells: the two shares of a split hold it once.
                 {{0.5, 1}, {large}}};
    for (const auto& [range, kept] : cases)
        EXPECT_EQ(filterCellsByAreaRank(cells, range), kept);
    // A lone cell ranks as the smallest, so a range that begins above 0 leaves it out and one that
    // begins at 0 holds it.
    EXPECT_EQ(filterCellsByAreaRank({small}, {0.1, 1}).size(), 0u);
    EXPECT_EQ(filterCellsByAreaRank({small}, {0, 1}).size(), 1u);
}

TEST(CellularFieldTest, SharedEdgesAreDrawnOnceUnlessEveryCellIsClosed) {
    auto parameters = field(CellularType::voronoi);
    // The full range removes no cell, so this drawing still holds the edges of the whole diagram.
    parameters.cellAreaRange = ClosedRange<double>{0, 1};
    const auto deduped = segments(test::draw(CellularFieldEngine(parameters), kCellularArea));
    EXPECT_EQ(std::set(deduped.begin(), deduped.end()).size(), deduped.size());
    parameters.cellAreaRange.reset();
    parameters.emitClosedCells = true;
    const platform::Path closed = test::draw(CellularFieldEngine(parameters), kCellularArea);
    // With closed cells each of the 40 points contributes one subpath of its own.
    EXPECT_EQ(closed.subpathCount(), 40u);
    // An edge between two neighbours now belongs to both outlines and is counted twice, which
    // raises the total above the deduplicated one.
    EXPECT_GT(segments(closed).size(), deduped.size());
}

TEST(CellularFieldTest, RoundedCornersUseAtMostHalfOfEachEdge) {
    platform::Path path;
    // A radius of 100 is far beyond what edges of length 10 allow, so each corner may use only 5
    // units of each adjoining edge. Two corners then meet at the midpoint without overlapping, and
    // the outline still reaches all four sides.
    appendRoundedPolygon(Polygon{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, path, 100);
    const platform::Rect box = path.boundingBox();
    EXPECT_NEAR(box.width, 10, 1e-9);
    EXPECT_FALSE(path.isEmpty());
    platform::Path repeated;
    // The doubled first vertex makes an edge of length zero, which has no direction; normalising
    // it would put NaN into the path.
    appendRoundedPolygon(Polygon{{0, 0}, {0, 0}, {10, 0}, {0, 10}}, repeated, 2);
    EXPECT_TRUE(test::isFinite(repeated));
    platform::Path none;
    // Two vertices enclose no area, so nothing is appended.
    appendRoundedPolygon(Polygon{{0, 0}, {1, 1}}, none, 2);
    EXPECT_TRUE(none.isEmpty());
}

TEST(CellularFieldTest, TheInsetIsAFractionOfTheSpacingUnit) {
    auto parameters = field(CellularType::delaunay);
    parameters.lloydIterations = 0;
    parameters.cellInset = 0.1;
    // The unit is the side of a square holding one point's share of the area: 60000 / 40 = 1500,
    // whose root is about 38.73. An inset of 0.1 therefore moves the edges in by about 3.87.
    const double unit = std::sqrt(300.0 * 200 / 40);
    // Count and seed must equal those of the parameter helper, and relaxation is off, so these are
    // the very points the engine uses.
    const std::vector<Point> points = randomPoints(40, 9, kCellularArea);
    const auto cells =
        buildCells(CellularType::delaunay, DelaunayTriangulation::triangulate(points, kCellularArea, kNever), points,
                   kCellularArea, kNever);
    // The path is built in cell order and compared exactly, so both the order and the arithmetic
    // must match the engine. Cells too small for the inset yield no polygon and are skipped.
    platform::Path expected;
    for (const Polygon& cell : cells)
        if (const auto inset = insetPolygon(cell, 0.1 * unit))
            expected.addLines(*inset, true);
    EXPECT_TRUE(test::draw(CellularFieldEngine(parameters), kCellularArea) == expected);
}

TEST(CellularFieldTest, DegenerateInputsGiveAnEmptyPathAndCountsAreCapped) {
    for (const CellularType type : platform::allCases<CellularType>()) {
        auto parameters = field(type);
        EXPECT_TRUE(CellularFieldEngine(parameters).generatePath(kCellularArea, test::cancelledToken()).isEmpty());
        EXPECT_TRUE(test::draw(CellularFieldEngine(parameters), {0, 0, 0, 0}).isEmpty());
        parameters.density = INT_MIN;
        EXPECT_TRUE(test::draw(CellularFieldEngine(parameters), kCellularArea).isEmpty());
        // Equal parameters must reproduce the same path exactly, and a different seed must change
        // it.
        const platform::Path once = test::draw(CellularFieldEngine(field(type)), kCellularArea);
        EXPECT_TRUE(once == test::draw(CellularFieldEngine(field(type)), kCellularArea));
        auto reseeded = field(type);
        reseeded.seed = 10;
        EXPECT_FALSE(once == test::draw(CellularFieldEngine(reseeded), kCellularArea));
    }
    auto many = field(CellularType::delaunay);
    many.lloydIterations = INT_MAX;
    auto capped = many;
    // Requests above the limit are lowered to it and not refused, so both engines draw the same
    // picture.
    capped.lloydIterations = CellularFieldEngine::kMaxLloydIterations;
    EXPECT_TRUE(test::draw(CellularFieldEngine(many), kCellularArea) ==
                test::draw(CellularFieldEngine(capped), kCellularArea));
    many.density = INT_MAX;
    capped.density = CellularFieldEngine::kMaxDensity;
    // Relaxation is switched off for both, so this comparison concerns the point limit alone.
    many.lloydIterations = capped.lloydIterations = 0;
    EXPECT_TRUE(test::draw(CellularFieldEngine(many), kCellularArea) ==
                test::draw(CellularFieldEngine(capped), kCellularArea));
}

TEST(CellularFieldTest, TheRangeIsCodedRoundedAndClosedCellsAreNeverStored) {
    CellularFieldConfig config;
    config.cellAreaRange = ClosedRange<double>{0.25, 0.5};
    EXPECT_EQ(test::reloaded(config), config);
    // Values are stored with two decimals. 0.125 is an exact tie and goes up to 0.13. The other
    // two only look like ties: in doubles 0.995 * 100 comes out as 99.5, but 0.145 * 100 lands
    // just below 14.5, hence 1 and 0.14.
    config.cellInset = 0.125;
    config.edgeKeepProbability = 0.995;
    config.cornerRadius = 0.145;
    const std::string json = config.toJson().dump();
    EXPECT_THAT(json, testing::AllOf(testing::HasSubstr("\"cellInset\":0.13"),
                                     testing::HasSubstr("\"edgeKeepProbability\":1"),
                                     testing::HasSubstr("\"cornerRadius\":0.14"),
                                     testing::HasSubstr("\"cellAreaRangeLower\":0.25"),
                                     testing::Not(testing::HasSubstr("parameterMode"))));
    config.cellAreaRange.reset();
    // The flag belongs to the engine's use for filled regions and not to the document, so it is
    // lost on reopening while equality still takes it into account.
    config.emitClosedCells = true;
    const auto reopened = test::reloaded(config);
    EXPECT_FALSE(reopened.emitClosedCells);
    EXPECT_FALSE(reopened == config);
    EXPECT_THAT(config.toJson().dump(), testing::Not(testing::HasSubstr("cellAreaRange")));

    // Bounds in the wrong order, or an upper bound without its lower one, are read as no range
    // instead of raising an error. A stored mode is ignored as well.
    for (const auto& members : {std::initializer_list<std::pair<std::string_view, JsonValue>>{
                                    {"cellAreaRangeLower", 0.6}, {"cellAreaRangeUpper", 0.4}},
                                {{"cellAreaRangeUpper", 0.4}, {"parameterMode", "formula"}}}) {
        const auto decoded = test::decoded<CellularFieldConfig>(test::jsonWith(CellularFieldConfig{}, members));
        EXPECT_FALSE(decoded.cellAreaRange);
        EXPECT_FALSE(decoded.isFormulaMode());
    }
    JsonValue missing = CellularFieldConfig{}.toJson();
    // Unlike the optional range, the seed is required, and decoding fails without it.
    missing.remove("seed");
    EXPECT_THROW(test::decoded<CellularFieldConfig>(missing), platform::JsonError);
}

TEST(CellularFieldTest, AFilledLayerGetsClosedCells) {
    const CellularFieldConfig config;
    EXPECT_FALSE(test::engineOf<CellularFieldEngine>(config).emitClosedCells);
    const auto engine = config.makeClosedRegionEngine();
    // The cast to a reference throws if the engine has another type, so the test can't pass on the
    // wrong engine.
    EXPECT_TRUE(dynamic_cast<const CellularFieldEngine&>(*engine).emitClosedCells);
}

// Feeds randomisation from a standard generator whose sequence for a given seed is fixed by the
// C++ standard, which makes the counts below repeatable.
class WordSource final : public RandomSource {
public:
    explicit WordSource(std::uint64_t seed) : words_(seed) {}
    std::uint64_t nextWord() override { return words_(); }

private:
    std::mt19937_64 words_;
};

TEST(CellularFieldTest, RandomisingStaysInRangeAndSnapsToTheStoredStep) {
    // One source serves all 200 rounds, so each continues the sequence; creating it inside the
    // loop would repeat the same configuration.
    WordSource random(3);
    int plainInsets = 0;
    for (int draw = 0; draw < 200; ++draw) {
        CellularFieldConfig config;
        config.randomize(random);
        EXPECT_THAT(config.density, testing::AllOf(testing::Ge(30), testing::Le(200)));
        EXPECT_THAT(config.lloydIterations, testing::AllOf(testing::Ge(0), testing::Le(3)));
        EXPECT_TRUE(config.cellInset == 0 || (config.cellInset >= 0.05 && config.cellInset <= 0.25));
        EXPECT_TRUE(config.edgeKeepProbability == 1 || config.edgeKeepProbability >= 0.4);
        plainInsets += config.cellInset == 0;
        // A randomised drawing reopens unchanged.
        EXPECT_EQ(test::reloaded(config), config);
    }
    // Between 61 and 139 of the 200 drawings must have no inset, which allows a wide margin around
    // an even chance.
    EXPECT_THAT(plainInsets, testing::AllOf(testing::Gt(60), testing::Lt(140)));
}

TEST(CellularFieldTest, AdoptingAVariantTakesTheTypeAndDistributionOnly) {
    CellularFieldConfig config;
    CellularFieldConfig other;
    other.type = CellularType::delaunay;
    other.distribution = SeedDistribution::halton;
    other.density = 7;
    config.adoptVariant(other);
    EXPECT_EQ(config.type, CellularType::delaunay);
    EXPECT_EQ(config.distribution, SeedDistribution::halton);
    // A density of 7 in the source must not come across; the adopter keeps its own default.
    EXPECT_EQ(config.density, CellularFieldConfig{}.density);
}

}  // namespace
}  // namespace penloom
