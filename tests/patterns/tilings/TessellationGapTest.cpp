#include "Penloom/engines/tilings/TessellationEngine.h"
#include "Penloom/engines/tilings/TileOffset.h"
#include "Penloom/geometry/Units.h"
#include "tests/support/OutlineFaults.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/support/PatternHelpers.h"

#include <cmath>
#include <numbers>
#include <string>

namespace penloom {
namespace {

using namespace test;
using platform::Point;
using enum TessellationType;

constexpr platform::Rect kGapFrame{20, 10, 300, 200};

double area(const Points& polygon) {
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        sum += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum / 2;
}

double totalArea(const std::vector<TilePolygon>& pieces) {
    double sum = 0;
    for (const TilePolygon& piece : pieces)
        sum += std::abs(area(piece));
    return sum;
}

/// The least distance from a point to the polygon's outline.
double toOutline(Point p, const Points& polygon) {
    double least = kInfinity;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        least = std::min(least, segmentDistance(p, p, polygon[i], polygon[(i + 1) % polygon.size()]));
    return least;
}

struct Variant {
    std::string name;
    TessellationEngine engine;
};

/// Every type but the cube weave, which opens no gap, with its star, compound, stellation and depth choices.
std::vector<Variant> everyTiling() {
    std::vector<Variant> variants;
    for (const TessellationType type : platform::allCases<TessellationType>()) {
        TessellationEngine engine;
        engine.type = type;
        const std::string name(platform::caseName(type));
        switch (type) {
        case cubeWeave:
            break;
        case starPolygon:
            for (const StarPointCount points : platform::allCases<StarPointCount>())
                for (const double ratio : {0.2, 0.5, 0.9}) {
                    engine.starPointCount = points;
                    engine.starRatio = ratio;
                    variants.push_back({name + " " + std::string(platform::caseName(points)) + " " +
                                            std::to_string(ratio),
                                        engine});
                }
            break;
        case compound:
            for (const CompoundSubtype subtype : platform::allCases<CompoundSubtype>()) {
                engine.compoundSubtype = subtype;
                variants.push_back({name + " " + std::string(platform::caseName(subtype)), engine});
            }
            break;
        case stellated:
            for (const StellationBase base : platform::allCases<StellationBase>())
                for (const double amount : {0.0, 0.7, 1.0}) {
                    engine.stellationBase = base;
                    engine.stellationAmount = amount;
                    variants.push_back(
                        {name + " " + std::string(platform::caseName(base)) + " " + std::to_string(amount), engine});
                }
            break;
        default:
            engine.substitutionDepth = 3;
            variants.push_back({name, engine});
        }
    }
    return variants;
}

// The sizes, turns and gaps are taken in turn, so that each tiling meets several and the whole table a few of each:
// the tool in tools/tiling-sweep runs every combination on a page.
TEST(TessellationGapTest, EveryTileIsASimpleOutlineTheGapFromEveryOtherInsideThePageAndAlongItsEdge) {
    struct Setting {
        double tileSizeMM;
        double rotation;
        double gapMM;
    };
    const Setting settings[] = {{10, 17, 1}, {20, 0, 3}, {6, 133, 0.5}, {20, 60, 8}, {10, 0, 0}, {14, 45, 3}};
    std::size_t next = 0;
    for (const Variant& variant : everyTiling()) {
        for (int round = 0; round < 3; ++round) {
            const Setting& setting = settings[next++ % std::size(settings)];
            TessellationEngine tiling = variant.engine;
            tiling.tileSizeMM = setting.tileSizeMM;
            tiling.rotation = setting.rotation;
            tiling.gapMM = setting.gapMM;
            SCOPED_TRACE(variant.name + ", " + std::to_string(setting.tileSizeMM) + " mm turned " +
                         std::to_string(setting.rotation) + "°, gap " + std::to_string(setting.gapMM) + " mm");
            const auto drawn = tiling.drawnTiles(kGapFrame, platform::CancellationToken::never());
            const double gap = pointsFromMillimeters(setting.gapMM);
            const OutlineFaults faults = outlineFaults(drawn.pieces, drawn.tileOf, kGapFrame, gap, 1e-9 * gap + 1e-9);
            EXPECT_EQ(faults.selfCrossing, 0u) << "first at outline " << faults.firstCrossing;
            EXPECT_EQ(faults.outside, 0u);
            EXPECT_EQ(faults.closePairs, 0u) << "closest " << faults.closest << " pt, outlines "
                                             << faults.firstClosePair.first << " and " << faults.firstClosePair.second;
            EXPECT_EQ(lostTiles(drawn.tiles, drawn.tileOf, kGapFrame, setting.rotation * std::numbers::pi / 180,
                                gap / 2, TileOffset::kMiterLimit),
                      0u)
                << "tiles with room for an inset left out";
            // The drawing is these outlines, each closed by a line back to its first corner.
            std::vector<Points> closed;
            for (const TilePolygon& piece : drawn.pieces) {
                closed.push_back(piece);
                closed.back().push_back(piece.front());
            }
            EXPECT_EQ(subpathVertices(draw(tiling, kGapFrame)), closed);
        }
    }
}

TEST(TileOffsetTest, AnInsetKeepsWhatLiesAtLeastItsDistanceInside) {
    struct Case {
        const char* name;
        TilePolygon tile;
        double distance;
        std::size_t pieces;
        double area;  ///< Of the pieces together, worked out by hand.
    };
    const Case cases[] = {
        // Every edge moves in.
        {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.1, 1, 0.64},
        // The cut corner's edge, 19 − 2√2 from the far sides, is passed by the time the others are 2 in: what is
        // left is the square [2, 8]².
        {"square with a corner cut off", {{0, 0}, {10, 0}, {10, 9}, {9, 10}, {0, 10}}, 2, 1, 36},
        // Two 10 × 10 rooms joined by a corridor 2 wide: a band of 1.5 closes the corridor and leaves [1.5, 8.5]²
        // in each room; the mitres at the corridor's mouths lie on the rooms' walls.
        {"dumbbell",
         {{0, 0}, {10, 0}, {10, 4}, {20, 4}, {20, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 6}, {10, 6}, {10, 10}, {0, 10}},
         1.5,
         2,
         98},
        // Listed the other way round: the same.
        {"dumbbell, clockwise",
         {{0, 10}, {10, 10}, {10, 6}, {20, 6}, {20, 10}, {30, 10}, {30, 0}, {20, 0}, {20, 4}, {10, 4}, {10, 0}, {0, 0}},
         1.5,
         2,
         98},
        // An L of arms 2 wide: a band of 1.2 leaves nothing; moving its edges in would turn it inside out.
        {"thin L", {{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}, 1.2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = TileOffset::inset(c.tile, c.distance);
        ASSERT_EQ(pieces.size(), c.pieces);
        EXPECT_NEAR(totalArea(pieces), c.area, 1e-6);
        std::vector<std::size_t> own(pieces.size());
        const OutlineFaults faults = outlineFaults(pieces, own, {-100, -100, 200, 200}, 0, 0);
        EXPECT_EQ(faults.selfCrossing, 0u);
        for (const TilePolygon& piece : pieces) {
            EXPECT_EQ(area(piece) > 0, area(c.tile) > 0) << "keeps the tile's turning sense";
            for (const Point corner : piece)
                EXPECT_GE(toOutline(corner, c.tile), c.distance - 1e-6);
        }
    }
}

TEST(TileOffsetTest, ASharpNotchIsSquaredOffAtTheDistanceFromItsTip) {
    // A slit from the top down to (5, 4), 0.4 wide at the top: its tip is a corner of about 4°, whose mitre would
    // reach 30 below it, out of the tile. Squared off, the band ends at y = 3, one distance below the tip, on the
    // line that touches the circle of the distance about the tip.
    const TilePolygon slit{{0, 0}, {10, 0}, {10, 10}, {5.2, 10}, {5, 4}, {4.8, 10}, {0, 10}};
    const auto pieces = TileOffset::inset(slit, 1);
    ASSERT_EQ(pieces.size(), 1u);
    std::vector<std::size_t> own(1);
    EXPECT_EQ(outlineFaults(pieces, own, {-100, -100, 200, 200}, 0, 0).selfCrossing, 0u);
    double below = kInfinity;
    for (const Point corner : pieces.front()) {
        EXPECT_GE(toOutline(corner, slit), 1 - 1e-9);
        if (std::abs(corner.x - 5) < 1.5)
            below = std::min(below, corner.y);
    }
    EXPECT_NEAR(below, 3, 1e-9);
}

TEST(TileOffsetTest, TranslatedTilesShareAnInsetWhateverCameFirst) {
    const TilePolygon dumbbell{{0, 0}, {10, 0}, {10, 4}, {20, 4}, {20, 0}, {30, 0},
                               {30, 10}, {20, 10}, {20, 6}, {10, 6}, {10, 10}, {0, 10}};
    const auto moved = [](const TilePolygon& tile, Point by) {
        TilePolygon result = tile;
        for (Point& p : result)
            p += by;
        return result;
    };
    const Point away{1234.56789, -98.7654321};
    TileOffset::InsetCache first(1.5), second(1.5);
    const auto near = first.inset(dumbbell);
    const auto far = first.inset(moved(dumbbell, away));
    EXPECT_EQ(second.inset(moved(dumbbell, away)), far) << "the same, whichever of its shape came first";
    ASSERT_EQ(far.size(), 2u);
    EXPECT_NEAR(totalArea(far), 98, 56 * 3 * TileOffset::InsetCache::kGrain);  // the band grows by two grains
    for (std::size_t piece = 0; piece < far.size(); ++piece)
        EXPECT_THAT(far[piece], polylineNear(moved(near[piece], away), 1e-9));
    for (const TilePolygon& piece : far)
        for (const Point corner : piece)
            EXPECT_GE(toOutline(corner, moved(dumbbell, away)), 1.5);
}

TEST(TileOffsetTest, AFrameThatCutsATileInTwoGivesTwoPieces) {
    // A U standing on the frame's lower side with its base below it: inside are the two arms, 2 × 6 each, each
    // closed along the frame rather than joined to the other along it.
    const TilePolygon u{{0, -4}, {10, -4}, {10, 6}, {8, 6}, {8, -2}, {2, -2}, {2, 6}, {0, 6}};
    const platform::Rect frame{-5, 0, 20, 20};
    const auto pieces = TileOffset::cut(u, frame);
    ASSERT_EQ(pieces.size(), 2u);
    for (const TilePolygon& piece : pieces) {
        EXPECT_NEAR(std::abs(area(piece)), 12, 1e-6);
        EXPECT_EQ(area(piece) > 0, area(u) > 0);
        for (const Point corner : piece)
            EXPECT_TRUE(frame.contains(corner));
    }
    // Inside the frame it stays as it is; a convex tile is cut into one convex piece.
    EXPECT_EQ(TileOffset::cut(u, {-5, -5, 20, 20}), std::vector<TilePolygon>{u});
    const TilePolygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_THAT(TileOffset::cut(square, {2, -1, 10, 10}).front(), polylineNear({{2, 0}, {4, 0}, {4, 4}, {2, 4}}));
    EXPECT_TRUE(TileOffset::cut(square, {20, 20, 1, 1}).empty());
}

}  // namespace
}  // namespace penloom
