/*
 * Checks the jigsaw engine in its two forms of output, open cuts drawn once and closed pieces
 * drawn whole, and then the configuration that feeds it. The puzzle helper builds a configuration,
 * closedEngine turns it into an engine for whole pieces, and subpaths and sidesOf take the
 * resulting path apart so that edges can be compared point by point. Shapes depend on the seed and
 * on the order of random draws, so several tests compare two drawings made from the same seed. The
 * later tests cover splitting into classes, limits, the written document and the schema.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/tilings/JigsawEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <map>

namespace penloom {
namespace {

using platform::JsonValue;
using platform::PathVerb;
using platform::Point;
using test::Points;

JigsawConfig puzzle(std::int64_t columns, std::int64_t rows, double jitter = 0.05, double density = 1,
                    std::int64_t seed = 21) {
    JigsawConfig config;
    config.columns = columns;
    config.rows = rows;
    config.tabSize = 0.1;
    config.jitter = jitter;
    config.density = density;
    config.seed = seed;
    return config;
}

// Takes the engine the configuration would build and changes only the form of its output, so cuts
// and closed pieces from one configuration have the same shapes.
JigsawEngine closedEngine(const JigsawConfig& config) {
    JigsawEngine engine = test::engineOf<JigsawEngine>(config);
    engine.emitClosedPieces = true;
    return engine;
}

/// Every point of every subpath, control points included, with the verbs that follow the move.
struct Subpath {
    Points points;
    std::vector<PathVerb> verbs;
};
// Walks verbs and points side by side: a cubic takes three points, a close none, and a move or
// line one. The path must begin with a move, since each other verb is added to the last subpath.
std::vector<Subpath> subpaths(const platform::Path& path) {
    std::vector<Subpath> result;
    std::size_t p = 0;
    for (const PathVerb verb : path.verbs()) {
        const std::size_t count = verb == PathVerb::cubic ? 3 : verb == PathVerb::close ? 0 : 1;
        if (verb == PathVerb::move)
            result.emplace_back();
        else
            result.back().verbs.push_back(verb);
        for (std::size_t k = 0; k < count; ++k)
            result.back().points.push_back(path.points()[p++]);
    }
    return result;
}

/// The four sides of a closed piece: the points of each side after its start.
std::array<Points, 4> sidesOf(const Subpath& piece) {
    std::array<Points, 4> sides;
    std::size_t point = 1;
    std::size_t verb = 0;
    for (Points& side : sides) {
        const std::size_t count = piece.verbs[verb] == PathVerb::line ? 1 : 9;
        side.assign(piece.points.begin() + point, piece.points.begin() + point + count);
        point += count;
        verb += count == 1 ? 1 : 3;
    }
    return sides;
}

// Equality is exact rather than near, because both pieces must use the same stored numbers for a
// cut; recomputing it from the other side could leave hairline differences.
TEST(JigsawTest, NeighbouringPiecesShareTheirEdgesExactlyInOppositeDirections) {
    const JigsawConfig config = puzzle(5, 4, 0.08);
    const auto pieces = subpaths(test::draw(closedEngine(config), {0, 0, 500, 400}));
    ASSERT_EQ(pieces.size(), 20u);
    // Pieces come column by column, each column from the top.
    const auto piece = [&](int c, int r) { return sidesOf(pieces[static_cast<std::size_t>(c * 4 + r)]); };
    const auto start = [&](int c, int r) { return pieces[static_cast<std::size_t>(c * 4 + r)].points[0]; };
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "piece " << c << ", " << r);
            const auto sides = piece(c, r);
            if (r + 1 < 4) {
                // My bottom, walked back from its right end, is the top of the piece below walked forward.
                Points below{start(c, r + 1)};
                const Points top = piece(c, r + 1)[0];
                below.insert(below.end(), top.begin(), top.end());
                // A side does not hold its own start, so the end of the side before it is put in
                // front. The bottom runs right to left and has to be reversed to match the top
                // below.
                Points mine{sides[1].back()};
                mine.insert(mine.end(), sides[2].begin(), sides[2].end());
                std::reverse(mine.begin(), mine.end());
                EXPECT_EQ(mine, below);
            }
            if (c + 1 < 5) {
                const auto right = piece(c + 1, r);
                // The neighbour's left side runs upwards and starts where its bottom ends, so it
                // is the one reversed here; the right side already runs downwards.
                Points theirs{right[2].back()};
                theirs.insert(theirs.end(), right[3].begin(), right[3].end());
                std::reverse(theirs.begin(), theirs.end());
                Points mine{sides[0].back()};
                mine.insert(mine.end(), sides[1].begin(), sides[1].end());
                EXPECT_EQ(mine, theirs);
            }
        }
    }
}

// Repeats the engine's random draws and builds the expected control points by hand. Each call
// advances the generator, so these draws must stay in the engine's order; swapping two changes
// every value after them.
TEST(JigsawTest, AKnobFollowsItsTableOfPoints) {
    // Two columns, one row: one interior vertical line of one edge, then its position.
    const JigsawConfig config = puzzle(2, 1, 0.1);
    const platform::Rect rect{0, 0, 200, 100};
    SeededGenerator g(static_cast<std::uint64_t>(config.seed) * 0xB59DDA5F38413D21 + 0x5B21778E3C8666A8);
    const double e0 = g.nextDoubleInClosed(-0.1, 0.1);
    const bool flip = g.nextBool();
    // The sign of the starting jitter depends on the flip, which is drawn after it, so both are
    // needed before the first point is known.
    const double startJitter = flip ? e0 : -e0;
    const double shift = g.nextDoubleInClosed(-0.1, 0.1);
    const double lift = g.nextDoubleInClosed(-0.1, 0.1);
    const double widen = g.nextDoubleInClosed(-0.1, 0.1);
    const double endJitter = g.nextDoubleInClosed(-0.1, 0.1);
    // The knob varies by 18 percent either way, so with a tab size of 0.1 it lies between 0.082
    // and 0.118.
    const double knob = 0.1 * g.nextDoubleInClosed(0.82, 1.18);
    // The line moves by at most 16 units here, so x lies between 84 and 116.
    const double x = 100 + g.nextDoubleInClosed(-100 * 0.1 * 1.6, 100 * 0.1 * 1.6);
    // Sideways offsets scale with the narrower of the two pieces: a line at x = 116 leaves 84 on
    // its right, and h is 84. The largest offset, 3 × 0.118 + 0.1 = 0.454 of h, then stays within
    // either piece.
    const double h = std::min(x, 200 - x);
    const double s = flip ? -1 : 1;
    // From (x, 0) to (x, 100): along is +y, the normal (−uy, ux) is −x.
    const auto at = [&](double a, double w) { return Point{x - h * s * w, 100 * a}; };
    // Nine points make three cubics: into the neck, around the head, and back out to the end of
    // the edge. The neck points on either side of the head share their offset across the line.
    const Points expected{at(0.2, startJitter),
                          at(0.5 + shift + widen, lift - knob),
                          at(0.5 - knob + shift, knob + lift),
                          at(0.5 - 2 * knob + shift - widen, 3 * knob + lift),
                          at(0.5 + 2 * knob + shift - widen, 3 * knob + lift),
                          at(0.5 + knob + shift, knob + lift),
                          at(0.5 + shift + widen, lift - knob),
                          at(0.8, endJitter),
                          {x, 100}};
    const auto cuts = subpaths(test::draw(config, rect));
    ASSERT_EQ(cuts.size(), 5u);  // top, bottom, left, right, then the interior line
    EXPECT_THAT(cuts[4].points[0], test::pointNear({x, 0}, 1e-9));
    EXPECT_THAT(Points(cuts[4].points.begin() + 1, cuts[4].points.end()), test::polylineNear(expected, 1e-9));
}

TEST(JigsawTest, EdgeModeDrawsEachCutOnceAndClosedModeEveryPiece) {
    const platform::Rect rect{0, 0, 120, 90};
    // One piece: four open sides, or one closed rectangle.
    EXPECT_EQ(test::draw(puzzle(1, 1), rect).subpathCount(), 4u);
    const platform::Path single = test::draw(closedEngine(puzzle(1, 1)), rect);
    EXPECT_EQ(test::subpathVertices(single), (std::vector<Points>{{{0, 0}, {120, 0}, {120, 90}, {0, 90}, {0, 0}}}));
    EXPECT_EQ(test::verbCount(single, PathVerb::close), 1u);
    // Borders are one run each, interior lines one run each: 4 + (rows − 1) + (columns − 1).
    EXPECT_EQ(test::draw(puzzle(6, 5), rect).subpathCount(), 4u + 4 + 5);
    // Each interior edge takes three cubics: four horizontal lines cross six columns and five
    // vertical lines cross five rows, 49 edges and 147 cubics in all.
    EXPECT_EQ(test::verbCount(test::draw(puzzle(6, 5), rect), PathVerb::cubic), 3u * (6 * 4 + 5 * 5));
    // With jitter 0 the grid lines are straight and evenly spaced.
    const auto straight = test::subpathVertices(test::draw(puzzle(4, 3, 0), rect));
    // After the four borders come the two horizontal lines, then the vertical ones, so index 6 is
    // the first vertical line at 120 / 4 = 30 and index 4 the first horizontal one at 90 / 3 = 30.
    EXPECT_THAT(straight[6].front(), test::pointNear({30, 0}, 1e-12));
    EXPECT_THAT(straight[4].front(), test::pointNear({0, 30}, 1e-12));
}

TEST(JigsawTest, DensityLeavesOutPiecesWithoutChangingTheirShapes) {
    EXPECT_TRUE(test::draw(puzzle(6, 6, 0.05, 0)).isEmpty());
    // A density above 1 draws the same as 1.
    EXPECT_EQ(test::pathDigest(test::draw(puzzle(6, 6, 0.05, 1.5))), test::pathDigest(test::draw(puzzle(6, 6))));
    const auto all = subpaths(test::draw(closedEngine(puzzle(6, 6))));
    const auto some = subpaths(test::draw(closedEngine(puzzle(6, 6, 0.05, 0.5))));
    ASSERT_LT(some.size(), all.size());
    ASSERT_FALSE(some.empty());
    std::size_t matched = 0;
    // Each remaining piece must equal one piece of the full puzzle, so leaving a piece out must
    // not use up random draws that shape the others.
    for (const Subpath& piece : some)
        matched += std::ranges::count_if(all, [&](const Subpath& other) { return other.points == piece.points; });
    EXPECT_EQ(matched, some.size());
}

// Without a random seed the class is (column + row) mod the class count. A class count of 2 is
// enough to make the configuration draw closed pieces, with no need for closedEngine.
TEST(JigsawTest, ClassesDealEveryPresentPieceToExactlyOneLayer) {
    // Without a random seed, 3 columns and 2 classes: 0, 1, 0 in row 0 and 1, 0, 1 in row 1.
    JigsawConfig config = puzzle(3, 2);
    config.splitClassCount = 2;
    const auto all = subpaths(test::draw(closedEngine(puzzle(3, 2))));
    const auto pieceIndex = [&](const Subpath& piece) {
        // A piece that matches nothing yields all.size(), here 6, which is in neither expected
        // list.
        return std::ranges::find_if(all, [&](const Subpath& other) { return other.points == piece.points; }) -
               all.begin();
    };
    std::vector<std::vector<long>> dealt;
    for (const std::int64_t residue : {0, 1}) {
        config.splitResidue = residue;
        std::vector<long> indices;
        for (const Subpath& piece : subpaths(test::draw(config)))
            indices.push_back(pieceIndex(piece));
        dealt.push_back(indices);
    }
    // Index c × 2 + r: class 0 holds (0, 0), (1, 1), (2, 0).
    EXPECT_EQ(dealt[0], (std::vector<long>{0, 3, 4}));
    EXPECT_EQ(dealt[1], (std::vector<long>{1, 2, 5}));

    JigsawConfig random = puzzle(7, 6, 0.05, 0.8);
    random.splitClassCount = 3;
    // A seed this close to the top of the unsigned range makes additions to it wrap; the three
    // classes must still add up to the pieces that density left.
    random.splitRandomSeed = 0xFFFF'FFFF'FFFF'FFF0;
    std::size_t total = 0;
    for (const std::int64_t residue : {0, 1, 2}) {
        random.splitResidue = residue;
        total += test::draw(random).subpathCount();
    }
    EXPECT_EQ(total, test::draw(closedEngine(puzzle(7, 6, 0.05, 0.8))).subpathCount());
    // One class is no split: the cuts are drawn once.
    JigsawConfig one = puzzle(4, 4);
    one.splitClassCount = 1;
    EXPECT_EQ(test::pathDigest(test::draw(one)), test::pathDigest(test::draw(puzzle(4, 4))));
}

TEST(JigsawTest, AFillGetsClosedPiecesAndCountsAreCapped) {
    const JigsawConfig config = puzzle(4, 5);
    EXPECT_EQ(config.makeClosedRegionEngine()
                  ->generatePath(test::kA4Drawable, platform::CancellationToken::never())
                  .subpathCount(),
              20u);
    const JigsawConfig huge = puzzle(1'000'000, 3);
    // The engine keeps the requested count, and the cap takes effect only when the path is
    // generated.
    EXPECT_EQ(test::engineOf<JigsawEngine>(huge).columns, 1'000'000);
    EXPECT_EQ(test::pathDigest(test::draw(huge)),
              test::pathDigest(test::draw(puzzle(JigsawEngine::kMaxPiecesPerSide, 3))));
    EXPECT_TRUE(test::draw(config, {0, 0, 0, 10}).isEmpty());
    // NaN for jitter and density must not reach the coordinates.
    EXPECT_TRUE(test::isFinite(test::draw(puzzle(3, 3, test::kNaN, test::kNaN))));
    // Seeds near the top of the range wrap in the presence seed instead of overflowing.
    EXPECT_FALSE(test::draw(puzzle(5, 5, 0.05, 0.5, INT64_MAX)).isEmpty());
    EXPECT_EQ(test::pathDigest(test::draw(puzzle(5, 5, 0.05, 0.5, -3))),
              test::pathDigest(test::draw(puzzle(5, 5, 0.05, 0.5, -3))));
}

TEST(JigsawTest, CodingWritesTheSelectionOnlyWithItsClassCount) {
    JigsawConfig config = puzzle(6, 7, 0.375);
    config.tabSize = 0.125;
    // Tab size and jitter are written to two decimals. Both values are exact halves in binary, and
    // both go up: 0.125 to 0.13 and 0.375 to 0.38.
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"columns": 6, "rows": 7, "tabSize": 0.13, "jitter": 0.38,
        "density": 1, "seed": 21})"));
    EXPECT_EQ(test::reloaded(config).tabSize, 0.13);
    const JsonValue withoutSelection = config.toJson();
    // A split seed alone is not written, because without a class count there is no split for it to
    // act on.
    config.splitRandomSeed = 5;
    EXPECT_EQ(config.toJson(), withoutSelection);
    EXPECT_FALSE(test::reloaded(config) == config);
    config.splitClassCount = 3;
    config.splitResidue = 2;
    // All 64 bits have to survive the round trip, which a double could not hold. The tab size and
    // jitter below already have two decimals, so rounding leaves them equal.
    config.splitRandomSeed = 0xFFFF'FFFF'FFFF'FFFF;
    config.tabSize = 0.12;
    config.jitter = 0.05;
    EXPECT_EQ(test::reloaded(config), config);
    // A missing density reads as 1 and a missing residue as 0, and a stored formula mode is
    // ignored in favour of design. The keys in the loop further down have no default, so leaving
    // one out must throw.
    JsonValue withoutOptional = puzzle(6, 7).toJson();
    withoutOptional.remove("density");
    withoutOptional.set("splitClassCount", JsonValue(2));
    withoutOptional.set("parameterMode", JsonValue("formula"));
    const JigsawConfig read = test::decoded<JigsawConfig>(withoutOptional);
    EXPECT_EQ(read.density, 1.0);
    EXPECT_EQ(read.splitResidue, 0);
    EXPECT_EQ(read.parameterMode, ParameterMode::design);
    for (const char* key : {"columns", "rows", "tabSize", "jitter", "seed"}) {
        JsonValue json = puzzle(6, 7).toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<JigsawConfig>(json)) << key;
    }
}

TEST(JigsawTest, RowsAndRandomisingKeepTheSelection) {
    JigsawConfig config = puzzle(6, 7);
    config.splitClassCount = 2;
    config.splitResidue = 1;
    const ParameterSchema schema = config.schema();
    std::vector<std::string> ids;
    for (const auto& row : schema.designDescriptors)
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"columns", "rows", "density", "tabSize", "jitter", "seed"}));
    EXPECT_EQ(schema.formulaDescriptors.size(), 6u);
    // Zeros pick the lower end of each range, one value for each of the six fields.
    auto low = test::ScriptedRandomSource::at({0, 0, 0, 0, 0, 0});
    config.randomize(low);
    EXPECT_EQ(std::tuple(config.columns, config.rows, config.tabSize, config.jitter, config.density, config.seed),
              std::tuple(4, 4, 0.07, 0.02, 0.7, 0));
    // The selection says which class of pieces this layer holds, so randomising the shapes must
    // leave it alone.
    EXPECT_EQ(config.splitClassCount, 2);
    EXPECT_EQ(config.splitResidue, 1);
}

}  // namespace
}  // namespace penloom
