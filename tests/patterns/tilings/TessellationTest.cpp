/*
 * Tests the tessellation engine and the geometry beneath it, from single polygon operations to
 * whole drawings. The drawing tests set up a TessellationEngine, draw it into a frame in points
 * and measure the path through its bounding box, digest, subpath count or polygons. Others call
 * the regular, aperiodic, hat, cube weave and outline cell code directly, where known tile counts,
 * edge lengths and areas can be compared without the frame cutting tiles. The configuration tests
 * cover rounding in documents, randomising and which rows a type shows.
 */
#include "Penloom/engines/tilings/AperiodicTessellationGenerator.h"
#include "Penloom/engines/tilings/CubeWeaveTessellation.h"
#include "Penloom/engines/tilings/HatTiling.h"
#include "Penloom/engines/tilings/OutlineCells.h"
#include "Penloom/engines/tilings/RegularTessellationGenerator.h"
#include "Penloom/engines/tilings/TessellationEngine.h"
#include "Penloom/engines/tilings/TessellationGeometry.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/tilings/TessellationConfig.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/RangesCutFor.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/SingleProcessor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

namespace penloom {
namespace {

using namespace test;
using platform::JsonValue;
using platform::Point;
using enum TessellationType;

// The origin is off zero, so code that mistook the width or height for the far edge would show:
// the far corner is (320, 210), not (300, 200).
constexpr platform::Rect kTessellationFrame{20, 10, 300, 200};

TessellationEngine tessellationEngine(TessellationType type, double tileSizeMM = 10, double rotation = 0,
                                      double gapMM = 0) {
    TessellationEngine result;
    result.type = type;
    result.tileSizeMM = tileSizeMM;
    result.rotation = rotation;
    result.gapMM = gapMM;
    return result;
}

// The shoelace sum, whatever the listing direction. A closing point that repeats the first adds
// nothing, so outlines read back from a path can be passed as they are.
double polygonArea(const Points& polygon) {
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return std::abs(sum) / 2;
}

// Adds the tiles' areas without regard to overlap: a spot covered twice counts twice. That is what
// lets the sum expose overlaps as well as holes.
double tileArea(const platform::Path& path) {
    double sum = 0;
    for (const Points& polygon : subpathVertices(path))
        sum += polygonArea(polygon);
    return sum;
}

TEST(TessellationTest, EveryTypeDrawsInsideTheFrameAndReproducibly) {
    for (const TessellationType type : platform::allCases<TessellationType>()) {
        SCOPED_TRACE(platform::caseName(type));
        for (const double rotation : {0.0, 30.0}) {
            const TessellationEngine tiling = tessellationEngine(type, 12, rotation, 0.5);
            const platform::Path path = draw(tiling, kTessellationFrame);
            ASSERT_FALSE(path.isEmpty());
            const platform::Rect box = path.boundingBox();
            EXPECT_GE(box.minX(), kTessellationFrame.minX() - 1e-9);
            EXPECT_LE(box.maxX(), kTessellationFrame.maxX() + 1e-9);
            EXPECT_GE(box.minY(), kTessellationFrame.minY() - 1e-9);
            EXPECT_LE(box.maxY(), kTessellationFrame.maxY() + 1e-9);
            EXPECT_EQ(pathDigest(path), pathDigest(draw(tiling, kTessellationFrame)));
        }
        // A size of zero or less, a frame without width and a cancelled token must each end in an
        // empty path, for each type.
        EXPECT_TRUE(draw(tessellationEngine(type, 0), kTessellationFrame).isEmpty());
        EXPECT_TRUE(draw(tessellationEngine(type, -3), kTessellationFrame).isEmpty());
        EXPECT_TRUE(draw(tessellationEngine(type), {0, 0, 0, 100}).isEmpty());
        EXPECT_TRUE(tessellationEngine(type).generatePath(kTessellationFrame, cancelledToken()).isEmpty());
    }
}

TEST(TessellationTest, LatticeTilingsCoverTheFrameWithoutGapsOrOverlapsAlsoWhenTurned) {
    const TessellationType types[] = {triangular,
                                      square,
                                      hexagonal,
                                      cubes,
                                      trihexagonal,
                                      truncatedSquare,
                                      truncatedHexagonal,
                                      elongatedTriangular,
                                      rhombitrihexagonal,
                                      truncatedTrihexagonal,
                                      snubSquare,
                                      snubHexagonal,
                                      cairo,
                                      prismatic,
                                      floret,
                                      chairTiling,
                                      pinwheel};
    for (const TessellationType type : types)
        for (const double rotation : {0.0, 30.0, 90.0}) {
            SCOPED_TRACE(std::string(platform::caseName(type)) + " " + std::to_string(rotation));
            // The frame holds 60 000 pt², and the sum may be off by one part in a million, 0.06
            // pt². The gap is left at 0, as a gap would take area from the tiles.
            EXPECT_NEAR(tileArea(draw(tessellationEngine(type, 9, rotation), kTessellationFrame)), 300.0 * 200,
                        1e-6 * 300 * 200);
        }
}

TEST(TessellationTest, TheFirstSquareAndTheGridFollowTheLattice) {
    // s = 30 pt on a 100 × 100 frame: 6 × 6 squares, the first from (−40, −40).
    const auto squares = RegularTessellationGenerator::square({0, 0, 100, 100}, 30);
    ASSERT_EQ(squares.size(), 36u);
    EXPECT_THAT(squares.front(), polylineNear({{-40, -40}, {-10, -40}, {-10, -10}, {-40, -10}}));
    // Drawn, the block is cut to the frame: 4 × 4 pieces, the first from the frame's corner.
    const auto drawn = subpathVertices(draw(tessellationEngine(square, millimetersFromPoints(30)), {0, 0, 100, 100}));
    // The columns start at −40, −10, 20, 50, 80 and 110. The first ends at −10 and the last begins
    // past 100, so four of the six reach the frame, and the same holds for the rows: 4 · 4 = 16.
    EXPECT_EQ(drawn.size(), 16u);
    EXPECT_THAT(drawn.front().front(), pointNear({0, 0}));
}

TEST(TessellationTest, GapsAreTheWidthAskedForBetweenRegularAndIrregularTiles) {
    // Edge 30 pt, half gap 2 pt: every edge moves in by 2 pt, so a tile inside the frame has the apothem of the
    // plain tile less 2 (regular n-gons: area n·A²·tan(π/n); the cubes' 60° rhombs: side less 2h / sin 60°).
    const double s = 30, h = 2;
    const platform::Rect frame{0, 0, 400, 400};
    struct Case {
        TessellationType type;
        double area;
    };
    // For the square the apothem is 15 − 2 = 13, giving 4 · 13² · tan 45° = 676, the same as a
    // side of 26. For the triangle it is about 8.66 − 2 = 6.66.
    const auto regular = [&](int n) {
        const double apothem = s / (2 * std::tan(std::numbers::pi / n)) - h;
        return n * apothem * apothem * std::tan(std::numbers::pi / n);
    };
    // Moving both sides of a 60° corner in by 2 pt shortens the edges by 4 / sin 60°, about 4.62,
    // so the side drops from 30 to about 25.38.
    const double rhombSide = s - 2 * h / std::sin(std::numbers::pi / 3);
    const Case cases[] = {{triangular, regular(3)},
                          {square, regular(4)},
                          {hexagonal, regular(6)},
                          {cubes, rhombSide * rhombSide * std::sin(std::numbers::pi / 3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::caseName(c.type));
        const auto tiles = subpathVertices(
            draw(tessellationEngine(c.type, millimetersFromPoints(s), 0, millimetersFromPoints(2 * h)), frame));
        std::size_t inside = 0;
        for (const Points& tile : tiles) {
            // minmax compares by the projected coordinate but returns whole points, hence minX.x
            // and minY.y below.
            const auto [minX, maxX] = std::ranges::minmax(tile, {}, &Point::x);
            const auto [minY, maxY] = std::ranges::minmax(tile, {}, &Point::y);
            // Tiles that reach the border may have been cut by the frame, and their area says
            // nothing about the gap.
            if (minX.x <= 0 || maxX.x >= 400 || minY.y <= 0 || maxY.y >= 400)
                continue;
            ++inside;
            EXPECT_NEAR(polygonArea(tile), c.area, 1e-6);
        }
        // Guards against passing with nothing measured, should no tile lie wholly inside.
        EXPECT_GT(inside, 20u);
    }
}

/// The least distance between two tile outlines, zero where they cross or touch.
double clearance(const Points& a, const Points& b) {
    // Returns zero for segments that properly cross. Those that merely touch fail the strict sign
    // test, but then an end of one lies on the other and an end distance comes out as zero. For
    // segments apart, the least distance is likewise found at one of the four ends.
    const auto segmentGap = [](Point p, Point q, Point r, Point s) {
        const auto side = [](Point o, Point u, Point v) { return cross(u - o, v - o); };
        if (side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0)
            return 0.0;
        const auto toSegment = [](Point x, Point u, Point v) {
            const Point along = v - u;
            // The clamp keeps the nearest point on the segment rather than on its endless line. A
            // segment of no length would divide by zero here, which is why the loop below passes
            // over edges whose ends coincide.
            const double t = std::clamp(dot(x - u, along) / dot(along, along), 0.0, 1.0);
            return length(u + along * t - x);
        };
        return std::min({toSegment(p, r, s), toSegment(q, r, s), toSegment(r, p, q), toSegment(s, p, q)});
    };
    // Stays infinite if either outline has no edge of any length, so such a pair does not count as
    // close.
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (a[i] != a[(i + 1) % a.size()] && b[j] != b[(j + 1) % b.size()])
                least = std::min(least, segmentGap(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]));
    return least;
}

TEST(OutlineCellsTest, OverlappingOutlinesGiveEachPieceOnce) {
    struct Case {
        const char* name;
        std::vector<TilePolygon> outlines;
        std::vector<double> areas;  ///< Of the cells, in ascending order.
    };
    const double h = std::sqrt(3.0);
    // The areas follow from cutting by hand. Squares [0, 2]² and [1, 3]² share 1 and keep 4 − 1 =
    // 3 each. The star's triangles of side 6 cover 9√3 each: a hexagon of 6√3 in common and three
    // tips of √3 apiece. In the third case the middle square gives 1 to each neighbour and keeps
    // 2. Squares that meet along an edge alone stay whole, 4 and 16.
    const Case cases[] = {
        {"two overlapping squares, one listed clockwise",
         {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 1}, {1, 3}, {3, 3}, {3, 1}}},
         {1, 3, 3}},
        {"a six-pointed star of two triangles", {{{0, 0}, {6, 0}, {3, 3 * h}}, {{0, 2 * h}, {3, -h}, {6, 2 * h}}},
         {h, h, h, h, h, h, 6 * h}},
        {"two squares sharing an edge and a square on their common corner",
         {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{2, 0}, {4, 0}, {4, 2}, {2, 2}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}},
         {1, 1, 2, 3, 3}},
        {"one square's edge lying along part of another's", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 4}, {3, 4}, {3, 6}, {1, 6}}},
         {4, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = OutlineCells::cells(c.outlines, 1e-9, platform::CancellationToken::never());
        std::vector<double> areas;
        for (const TilePolygon& cell : cells) {
            // The cells must come out in one turning sense although the first case lists its
            // second square clockwise.
            EXPECT_GT(TessellationGeometry::doubleSignedArea(cell), 0) << "counter-clockwise";
            areas.push_back(TessellationGeometry::doubleSignedArea(cell) / 2);
        }
        // Sorted so that this test depends on the areas alone; the order of the cells is tested
        // separately below.
        std::ranges::sort(areas);
        ASSERT_EQ(areas.size(), c.areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i)
            EXPECT_NEAR(areas[i], c.areas[i], 1e-9);
    }
    // A cancelled run returns no cells at all, not those found so far.
    EXPECT_TRUE(OutlineCells::cells(cases[0].outlines, 1e-9, cancelledToken()).empty());
}

/// Six-pointed stars of 12 corners, slightly turned, in rows of `columns`, each overlapping its neighbours.
std::vector<TilePolygon> overlappingStars(int rows, int columns) {
    std::vector<TilePolygon> stars;
    const double turn = 7 * std::numbers::pi / 180;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Odd rows are shifted by 1 and rows lie √3 apart, so a star inside the field has six
            // neighbours at a distance of √(1 + 3) = 2. With tips reaching 1.3 from the centre,
            // 2.6 together, neighbours overlap.
            const Point centre{2.0 * column + (row % 2 == 0 ? 0 : 1), std::sqrt(3.0) * row};
            TilePolygon star;
            for (int k = 0; k < 12; ++k) {
                // Even corners are the tips, at 1.3, and odd ones the notches between them, at
                // 0.75.
                const double angle = turn + k * std::numbers::pi / 6, radius = k % 2 == 0 ? 1.3 : 0.75;
                star.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
            }
            stars.push_back(std::move(star));
        }
    return stars;
}

// The cells come in an order of the geometry's own: each from its lowest corner (by y, then x), and cell after cell
// by those corners, then by their second corners. Many overlapping stars meet in many grid cells of the search, so
// that an order that followed the search's tables would show; one processor makes the same cells as many.
TEST(OutlineCellsTest, ManyOverlappingStarsGiveTheirCellsInTheOrderOfTheirLowestCorners) {
    const std::vector<TilePolygon> stars = overlappingStars(8, 8);
    const auto cells = OutlineCells::cells(stars, 1e-9, platform::CancellationToken::never());
    ASSERT_EQ(cells.size(), 323u);
    const auto yThenX = [](Point a, Point b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TilePolygon& cell = cells[i];
        for (const Point corner : cell)
            EXPECT_FALSE(yThenX(corner, cell.front())) << "cell " << i << " starts at its lowest corner";
        if (i == 0)
            continue;
        const TilePolygon& previous = cells[i - 1];
        // Two cells may share a lowest corner. As both run counter-clockwise and do not overlap,
        // they cannot also share the edge that leaves it, so the second corner settles the order.
        // The strict comparison therefore also catches a cell given twice.
        const auto key = [](const TilePolygon& c) { return std::tuple(c[0].y, c[0].x, c[1].y, c[1].x); };
        EXPECT_LT(key(previous), key(cell)) << "cell " << i;
    }
    // Enough stars for their segments to be numbered into the grid and cut in several runs, and their points and
    // cells in many, where the cells are made for several processors: also on a machine of one.
    const std::vector<TilePolygon> field = overlappingStars(26, 28);
    // The limit to one processor lasts as long as the object in this lambda, so it is gone before
    // the next call uses the machine's own number.
    const auto onOne = [&] {
        const SingleProcessor single;
        return OutlineCells::cells(field, 1e-9, platform::CancellationToken::never());
    }();
    EXPECT_TRUE(OutlineCells::cells(field, 1e-9, platform::CancellationToken::never()) == onOne)
        << "the machine's processors";
    // Each count is compared exactly with the single-processor result, order of cells included, so
    // no tolerance hides a difference between runs.
    for (const std::size_t processors : {2u, 5u}) {
        const RangesCutFor several(processors);
        EXPECT_TRUE(OutlineCells::cells(field, 1e-9, platform::CancellationToken::never()) == onOne)
            << processors << " processors";
    }
}

TEST(TessellationTest, StellatedTilesWithAGapKeepItFromEveryNeighbour) {
    const platform::Rect frame{0, 0, 700, 500};
    for (const StellationBase base : platform::allCases<StellationBase>()) {
        for (const double amount : {0.4, 1.0}) {
            for (const double gapMM : {1.0, 3.0, 8.0}) {
                SCOPED_TRACE(std::string(platform::caseName(base)) + " stellated by " + std::to_string(amount) +
                             " with a gap of " + std::to_string(gapMM) + " mm");
                TessellationEngine stellated = tessellationEngine(TessellationType::stellated, 25, 15, gapMM);
                stellated.stellationBase = base;
                stellated.stellationAmount = amount;
                // Tiles cut by the frame are left out: a concave tile's cut joins its pieces along the frame.
                std::vector<Points> tiles;
                std::vector<platform::Rect> boxes;
                const double gap = pointsFromMillimeters(gapMM);
                for (Points& tile : subpathVertices(draw(stellated, frame))) {
                    const auto [minX, maxX] = std::ranges::minmax(tile, {}, &Point::x);
                    const auto [minY, maxY] = std::ranges::minmax(tile, {}, &Point::y);
                    const platform::Rect box = platform::Rect::spanning({minX.x, minY.y}, {maxX.x, maxY.y});
                    // The margin of 1e-6 also leaves out tiles that just touch the frame, since a
                    // cut tile has an edge lying there.
                    if (!frame.inset(1e-6, 1e-6).contains(box))
                        continue;
                    // Each outline ends on its first point.
                    tile.pop_back();
                    tiles.push_back(std::move(tile));
                    // A negative inset grows the box by the gap on each side. Two tiles closer
                    // than the gap therefore have boxes that meet, and the cheap box test below
                    // cannot pass over a crowded pair; it just spares the edge-by-edge comparison
                    // for distant ones.
                    boxes.push_back(box.inset(-gap, -gap));
                }
                EXPECT_GT(tiles.size(), 20u);
                int crowded = 0;
                for (std::size_t i = 0; i < tiles.size(); ++i)
                    for (std::size_t j = i + 1; j < tiles.size(); ++j)
                        if (boxes[i].intersects(boxes[j]) && clearance(tiles[i], tiles[j]) < gap * (1 - 1e-9))
                            ++crowded;
                EXPECT_EQ(crowded, 0) << "pairs of tiles closer than the gap";
            }
        }
    }
}

TEST(TessellationTest, AnInsetThatWouldTurnATileInsideOutDropsIt) {
    const TilePolygon rhomb{{0, 0}, {10, 0}, {13, 4}, {3, 4}};
    // The long sides lie 4 apart and the slanted ones 8. Moving in by 0.5 leaves 3 and 7. Moving
    // in by 3 leaves 8 − 6 = 2 one way but 4 − 6 = −2 the other: the long sides have passed each
    // other and the turning sense flips.
    EXPECT_TRUE(TessellationGeometry::keepsOrientation(rhomb, TessellationGeometry::insetByEdges(rhomb, 0.5)));
    EXPECT_FALSE(TessellationGeometry::keepsOrientation(rhomb, TessellationGeometry::insetByEdges(rhomb, 3)));
    // Penrose rhombs with a gap wider than the thin rhombs: those are left out, none drawn over its neighbours.
    TessellationEngine penrose = tessellationEngine(penroseP3, 10, 0, 0);
    penrose.substitutionDepth = 3;
    const std::size_t all = draw(penrose, kTessellationFrame).subpathCount();
    penrose.gapMM = 4;
    const platform::Path gapped = draw(penrose, kTessellationFrame);
    EXPECT_LT(gapped.subpathCount(), all);
    EXPECT_GT(gapped.subpathCount(), 0u);
}

TEST(TessellationTest, GeometryMatchesItsDefinitions) {
    using namespace TessellationGeometry;
    const TilePolygon unit{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_THAT(insetByEdges(unit, 0.1), polylineNear({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}}));
    // The same square listed the other way round: the edges must still move inwards, and the
    // corners keep their order.
    EXPECT_THAT(insetByEdges({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 0.1),
                polylineNear({{0.1, 0.9}, {0.9, 0.9}, {0.9, 0.1}, {0.1, 0.1}}));
    EXPECT_TRUE(isConvex(unit));
    // A corner in the middle of a straight edge does not spoil convexity, while the dent at (1,
    // 0.5) in the next polygon does.
    EXPECT_TRUE(isConvex({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_FALSE(isConvex({{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}}));
    TilePolygon hexagon;
    for (int k = 0; k < 6; ++k)
        hexagon.push_back({10 * std::cos(k * std::numbers::pi / 3), 10 * std::sin(k * std::numbers::pi / 3)});
    // The corners lie 10 from the centroid, so shrinking by 2 scales them by 8 / 10 = 0.8.
    // Shrinking by 12 would pass the centre, and the corners must stop on it instead.
    const TilePolygon shrunk = shrinkTowardCentroid(hexagon, 2);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_THAT(shrunk[k], pointNear(hexagon[k] * 0.8, 1e-12));
    for (const Point p : shrinkTowardCentroid(hexagon, 12))
        EXPECT_THAT(p, pointNear({0, 0}, 1e-12));
    EXPECT_EQ(clip(unit, {-1, -1, 3, 3}), unit);
    EXPECT_TRUE(clip(unit, {5, 5, 1, 1}).empty());
    EXPECT_THAT(clip(unit, {0.5, -1, 3, 3}), polylineNear({{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}));
}

TEST(TessellationTest, DocumentsKeepTheirRoundingAndTheStarPointsAsANumber) {
    TessellationConfig config;
    config.rotation = 12.25;
    config.starRatio = 0.125;
    config.starPointCount = StarPointCount::twelve;
    // The parameter mode has no key in the document, so a reloaded configuration comes back in
    // formula mode.
    config.parameterMode = ParameterMode::design;
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"type": "hexagonal", "tileSizeMM": 12, "substitutionDepth": 3,
        "rotation": 12.3, "gapMM": 0, "starPointCount": 12, "starRatio": 0.13, "compoundSubtype": "sixOverTwo",
        "stellationBase": "hexagonal", "stellationAmount": 0.5})"));
    const auto read = reloaded(config);
    EXPECT_EQ(read.parameterMode, ParameterMode::formula);
    EXPECT_EQ(read.starPointCount, StarPointCount::twelve);
    EXPECT_THROW(decoded<TessellationConfig>(jsonWith(config, {{"starPointCount", 10}})), platform::JsonError);
    JsonValue missing = config.toJson();
    missing.remove("stellationAmount");
    EXPECT_THROW(decoded<TessellationConfig>(missing), platform::JsonError);
}

TEST(TessellationTest, RandomisingLeavesTheChoicesAndACubeWeavesRotation) {
    // One source feeds the three randomize calls in turn, so a call that took one number more or
    // fewer would shift the values the later ones get. Adding a random setting means extending
    // this list.
    auto random = ScriptedRandomSource::at({0.5, 1, 0, 0, 0.5, 0.5, 0, 0, 0, 1});
    TessellationConfig config;
    config.type = cubeWeave;
    config.rotation = 7;
    config.randomize(random);
    EXPECT_EQ(config.rotation, 7);
    EXPECT_EQ(config.tileSizeMM, 40);
    EXPECT_EQ(config.gapMM, 0);
    config.type = ammannBeenker;
    config.substitutionDepth = 5;
    config.randomize(random);
    EXPECT_EQ(config.rotation, 0);
    EXPECT_EQ(config.tileSizeMM, 24);
    EXPECT_EQ(config.gapMM, 1.5);
    // This type does not use the depth, so it stays at 5. The pinwheel below does use it, and
    // there the depth changes to 4.
    EXPECT_EQ(config.substitutionDepth, 5);
    config.type = pinwheel;
    config.randomize(random);
    EXPECT_EQ(config.substitutionDepth, 4);
}

TEST(TessellationTest, RowsShowWhatTheTypeUses) {
    TessellationConfig config;
    const auto visible = [&](TessellationType type) {
        config.type = type;
        std::vector<std::string> ids;
        // A row without a visibility rule is shown for each type. It must be tested for first, as
        // there is no rule to call.
        for (const auto& row : config.schema().formulaDescriptors)
            if (!row.visibility || row.visibility(config))
                ids.push_back(row.id);
        return ids;
    };
    EXPECT_THAT(visible(cubeWeave), testing::ElementsAre("tileSizeMM"));
    EXPECT_THAT(visible(ammannBeenker), testing::ElementsAre("tileSizeMM", "rotation", "gapMM"));
    EXPECT_THAT(visible(hatTile), testing::ElementsAre("tileSizeMM", "substitutionDepth", "rotation", "gapMM"));
    EXPECT_THAT(visible(starPolygon), testing::ElementsAre("tileSizeMM", "starRatio", "rotation", "gapMM"));
    EXPECT_EQ(typesOf(TessellationFamily::star).size(), 3u);
    // Keeps the two lookups in agreement: a type listed under a family must name that family as
    // its own.
    for (const TessellationFamily family : platform::allCases<TessellationFamily>())
        for (const TessellationType type : typesOf(family))
            EXPECT_EQ(familyOf(type), family) << platform::caseName(type);
}

TEST(AperiodicTilingTest, SubstitutionsGiveTheKnownTileCounts) {
    const auto never = platform::CancellationToken::never();
    const platform::Rect frame{0, 0, 100, 100};
    // The corners can all be zero because just the number of triangles is counted.
    std::vector<AperiodicTessellationGenerator::RobinsonTriangle> wheel;
    for (int k = 0; k < 10; ++k)
        wheel.push_back({AperiodicTessellationGenerator::RobinsonTriangle::Shape::thick, {}, {}, {}});
    // Each count is three times the last less the one before, starting from the ten triangles of
    // the wheel: 3 · 20 − 10 = 50, 3 · 50 − 20 = 130, 3 · 130 − 50 = 340.
    const std::size_t penrose[] = {20, 50, 130, 340};
    for (const std::size_t count : penrose) {
        wheel = AperiodicTessellationGenerator::subdivide(wheel);
        EXPECT_EQ(wheel.size(), count);
    }
    for (int depth = 0; depth <= 3; ++depth) {
        // Both start from four tiles. A step turns a chair into four and a pinwheel triangle into
        // five, so depth 3 gives 256 and 500.
        EXPECT_EQ(AperiodicTessellationGenerator::chair(depth, frame, 1, never).size(), 4 * std::pow(4, depth));
        EXPECT_EQ(AperiodicTessellationGenerator::pinwheel(depth, frame, 1, never).size(), 4 * std::pow(5, depth));
    }
    // Depth 1: five thin and five thick rhombs of edge t.
    const auto rhombs = AperiodicTessellationGenerator::penroseP3(1, frame, 10, never);
    ASSERT_EQ(rhombs.size(), 10u);
    for (const TilePolygon& rhomb : rhombs) {
        ASSERT_EQ(rhomb.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(length(rhomb[(i + 1) % 4] - rhomb[i]), 10, 1e-9);
    }
    EXPECT_EQ(AperiodicTessellationGenerator::penroseP3(0, frame, 10, never).size(), 10u);
    for (const TilePolygon& rhomb : AperiodicTessellationGenerator::ammannBeenker(frame, 7))
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(length(rhomb[(i + 1) % 4] - rhomb[i]), 7, 1e-9);
}

TEST(AperiodicTilingTest, HandEditedDepthsDrawAtTheBound) {
    for (const TessellationType type : {penroseP3, chairTiling, pinwheel, hatTile}) {
        SCOPED_TRACE(platform::caseName(type));
        TessellationEngine bounded = tessellationEngine(type, 2);
        bounded.substitutionDepth = TessellationEngine::kMaxSubstitutionDepth;
        TessellationEngine huge = bounded;
        // Both ends are held: a depth far above the bound draws as the bound itself, and −4 draws
        // as 0. Without the upper limit the tile count, which grows by a factor with each step,
        // could not be finished.
        huge.substitutionDepth = 1'000'000'000'000;
        EXPECT_EQ(pathDigest(draw(huge, kTessellationFrame)), pathDigest(draw(bounded, kTessellationFrame)));
        huge.substitutionDepth = -4;
        bounded.substitutionDepth = 0;
        EXPECT_EQ(pathDigest(draw(huge, kTessellationFrame)), pathDigest(draw(bounded, kTessellationFrame)));
    }
    // A tile far smaller than the slider allows is drawn at the size that keeps the cell count bounded.
    EXPECT_LE(draw(tessellationEngine(square, 1e-6), kTessellationFrame).subpathCount(),
              TessellationEngine::kMaxCells * 1.1);
}

TEST(HatTilingTest, TheMetatilesHoldTheKnownNumbersOfHats) {
    const auto never = platform::CancellationToken::never();
    const platform::Rect everything{-1e6, -1e6, 2e6, 2e6};
    // From depth 1 the counts are the squares of 2, 5, 13 and 34, every second Fibonacci number.
    // The frame is vast so that no hat is left out of the count.
    const std::pair<int, std::size_t> counts[] = {{0, 4}, {1, 4}, {2, 25}, {3, 169}, {4, 1156}};
    for (const auto& [depth, hats] : counts)
        EXPECT_EQ(HatTiling::hatTiles(depth, everything, 10, never).size(), hats) << depth;
    // Past depth 6 a small frame must get the very same hats in the same order, so a huge depth
    // costs nothing more in tiles.
    const auto six = HatTiling::hatTiles(6, {0, 0, 200, 200}, 10, never);
    EXPECT_EQ(HatTiling::hatTiles(7, {0, 0, 200, 200}, 10, never), six);
    EXPECT_EQ(HatTiling::hatTiles(100, {0, 0, 200, 200}, 10, never), six);
    // Every hat is the same 13-gon up to a rigid motion: same area, same perimeter.
    const auto hats = HatTiling::hatTiles(3, everything, 10, never);
    const double first = polygonArea(hats.front());
    std::size_t mirrored = 0;
    for (const TilePolygon& hat : hats) {
        ASSERT_EQ(hat.size(), 13u);
        EXPECT_NEAR(polygonArea(hat), first, 1e-6);
        double signedArea = 0;
        // The sign of the shoelace sum tells the turning sense, which a rotation keeps and a
        // reflection reverses; negative hats are counted as mirrored.
        for (std::size_t i = 0; i < 13; ++i)
            signedArea += cross(hat[i], hat[(i + 1) % 13]);
        mirrored += signedArea < 0;
    }
    EXPECT_GT(mirrored, 0u);
    EXPECT_LT(mirrored, hats.size() / 4);
    // The frame is far smaller than a hat, so a search that kept just the hats with a corner
    // inside it could come back empty.
    EXPECT_FALSE(HatTiling::hatTiles(3, {100, 100, 0.01, 0.01}, 10, never).empty());
}

TEST(CubeWeaveTest, CellsHaveFifteenPiecesAndTheGapPlaysNoPart) {
    const auto rows = CubeWeaveTessellation::pieces({0, 0, 100, 100}, 20);
    ASSERT_FALSE(rows.empty());
    // For a width of 100 this is 7 + 4 = 11 columns, hence 15 · 11 = 165 pieces in the row.
    const std::size_t cols = static_cast<std::size_t>(std::ceil(100 / 15.0)) + 4;
    EXPECT_EQ(rows.front().size(), 15 * cols);
    std::size_t caps = 0;
    for (std::size_t i = 0; i < 15; ++i)
        caps += rows.front()[i].drawsOuterCap;
    EXPECT_EQ(caps, 3u);
    EXPECT_TRUE(rows.front()[6].drawsOuterCap);  // the cube follows the ribbons of corners 0, 2 and 4
    EXPECT_EQ(draw(tessellationEngine(cubeWeave, 10, 0, 0), kTessellationFrame),
              draw(tessellationEngine(cubeWeave, 10, 0, 5), kTessellationFrame));
    // Edges along an occluder's boundary stay; those inside it go.
    const TilePolygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(CubeWeaveTessellation::visibleParts({0, 0}, {10, 0}, square).size(), 1u);
    // The line runs from x = −5 to 15 at mid height. The stretch from 0 to 10 is hidden, leaving
    // one part that ends at (0, 5) and one that begins at (10, 5).
    const auto crossing = CubeWeaveTessellation::visibleParts({-5, 5}, {15, 5}, square);
    ASSERT_EQ(crossing.size(), 2u);
    EXPECT_THAT(crossing[0].second, pointNear({0, 5}, 1e-9));
    EXPECT_THAT(crossing[1].first, pointNear({10, 5}, 1e-9));
}

TEST(CubeWeaveTest, ATurnedWeaveStillReachesEveryCorner) {
    for (const double rotation : {0.0, 30.0}) {
        const platform::Path path = draw(tessellationEngine(cubeWeave, 10, rotation), kTessellationFrame);
        // The box must match the frame on all four sides, at 30° too: rows laid out for the
        // unturned frame alone would fall short once rotated.
        EXPECT_THAT(path.boundingBox(), rectNear(kTessellationFrame, 1e-6)) << rotation;
    }
}

}  // namespace
}  // namespace penloom
