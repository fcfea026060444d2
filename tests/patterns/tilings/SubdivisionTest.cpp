/*
 * Draws subdivision patterns from small configurations and compares the paths with outlines,
 * areas, counts and digests. In most tests cells() fills a SubdivisionConfig, test::draw turns it
 * into a path, and subpathVertices may read the cells back as corner lists. Rectangles are also
 * split a second time by a recursive reference that must take its random numbers in the engine's
 * order, since one draw more or fewer changes the cells after it. Later tests turn to the
 * predicates, the JSON form and randomising.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/tilings/SubdivisionEngine.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/config/SeededRandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/tilings/SubdivisionConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>

namespace penloom {
namespace {

using platform::JsonValue;
using platform::Point;
using test::Points;

// Sizes and gap are in millimetres, while the rectangles drawn into are in points. Balance, bias
// and the default seed are fixed, so two calls that differ in one argument differ in that setting
// alone.
SubdivisionConfig cells(SubdivisionShape shape, double minMM, double maxMM, double stopChance = 0.2, double gapMM = 0,
                        SubdivisionMotif motif = SubdivisionMotif::plain, std::int64_t seed = 9) {
    SubdivisionConfig config;
    config.shape = shape;
    config.minSizeMM = minMM;
    config.maxSizeMM = maxMM;
    config.splitBalance = 0.7;
    config.orientationBias = 0.6;
    config.stopChance = stopChance;
    config.gapMM = gapMM;
    config.motif = motif;
    config.seed = seed;
    return config;
}

/// Axis-parallel splits written out from the rules, recursively, for a gap of 0 and the plain motif.
struct RectangleReference {
    // Held by reference, so the configuration must outlive this object. It comes first because the
    // generator and both limits are initialised from it.
    const SubdivisionConfig& c;
    SeededGenerator g{c.seed};
    double minPt = std::max(1.0, pointsFromMillimeters(c.minSizeMM));
    double maxPt = std::max(2 * minPt, pointsFromMillimeters(c.maxSizeMM));
    std::vector<Points> leaves;

    // Takes its random numbers in a fixed order: whether to stop, which way to cut, where to cut.
    // The leaves match the engine's only while both keep to that order.
    void visit(double x0, double y0, double x1, double y1, int depth) {
        const double w = x1 - x0, h = y1 - y0;
        bool split;
        bool forced = false;
        // A cell with a side over the maximum is cut without a stop number, even if its shorter
        // side is too small to split otherwise.
        if (std::max(w, h) > maxPt) {
            split = forced = true;
        } else if (depth == 0) {
            // The whole rectangle takes no stop number either, which is why a stop chance of 1
            // still leaves two halves.
            split = std::min(w, h) >= 2 * minPt;
        } else {
            // Drawn before the size is looked at, so a cell too small to split uses up a number as
            // well. Moving the call behind the && would put the sequence out of step.
            const double r = g.nextDouble(0, 1);
            split = std::min(w, h) >= 2 * minPt && r >= c.stopChance;
        }
        if (!split) {
            leaves.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
            return;
        }
        bool vertical;
        // A forced cut skips the bias draw and goes across the longer side, a square counting as
        // wide. Otherwise a bias of 0.6 does the same in about 60 % of cells, and the rest take a
        // second, raw number of which one bit picks the direction.
        if (forced || g.nextDouble(0, 1) < c.orientationBias)
            vertical = h <= w;
        else
            vertical = (g.next() & 0x20000) == 0;
        // At a balance of 0.7 the fraction lies between 0.22 and 0.78, at 1 between 0.1 and 0.9,
        // so both halves keep some width.
        const double f = 0.5 + 0.4 * c.splitBalance * g.nextDouble(-1, 1);
        if (vertical) {
            // The first half is split down to its leaves before the second begins, as both draw
            // from the one generator.
            visit(x0, y0, x0 + w * f, y1, depth + 1);
            visit(x0 + w * f, y0, x1, y1, depth + 1);
        } else {
            visit(x0, y0, x1, y0 + h * f, depth + 1);
            visit(x0, y0 + h * f, x1, y1, depth + 1);
        }
    }
};

// The shoelace sum, with the last corner wrapping round to the first. Taking the absolute value
// makes the listing direction irrelevant.
double areaOf(const Points& polygon) {
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        sum += polygon[i].x * polygon[(i + 1) % polygon.size()].y - polygon[i].y * polygon[(i + 1) % polygon.size()].x;
    return std::abs(sum) / 2;
}

TEST(SubdivisionTest, RectanglesSplitAsTheRulesSay) {
    const platform::Rect rect{10, 20, 400, 300};
    for (const auto& config : {cells(SubdivisionShape::rectangle, 8, 40), cells(SubdivisionShape::rectangle, 5, 20, 0),
                               cells(SubdivisionShape::rectangle, 12, 30, 0.4, 0, SubdivisionMotif::plain, -3)}) {
        SCOPED_TRACE(config.toJson().dump());
        RectangleReference reference{config};
        // visit takes two corners, not a size: 10 + 400 = 410 and 20 + 300 = 320.
        reference.visit(10, 20, 410, 320, 0);
        EXPECT_THAT(test::subpathVertices(test::draw(config, rect)), test::polylinesNear(reference.leaves, 1e-9));
    }
}

TEST(SubdivisionTest, WithoutAGapTheCellsTileTheRectangle) {
    const platform::Rect rect{0, 0, 300, 420};
    for (const SubdivisionShape shape : platform::allCases<SubdivisionShape>()) {
        SCOPED_TRACE(static_cast<int>(shape));
        // The cells must add up to 300 · 420 = 126 000 pt²; an overlap would raise the sum and an
        // uncovered spot would lower it.
        double total = 0;
        for (const Points& cell : test::subpathVertices(test::draw(cells(shape, 6, 40), rect)))
            total += areaOf(cell);
        EXPECT_NEAR(total, 300 * 420, 1e-6);
    }
}

TEST(SubdivisionTest, MotifsCutCellsAndNeitherMotifNorGapChangesTheLayout) {
    // Seed, sizes and stop chance are the same in each call, so pieces of two drawings can be
    // matched by index.
    const auto pieces = [](SubdivisionShape shape, SubdivisionMotif motif, double gap = 0) {
        return test::subpathVertices(test::draw(cells(shape, 8, 40, 0.2, gap, motif)));
    };
    const auto plain = pieces(SubdivisionShape::quadtree, SubdivisionMotif::plain);
    const auto cross = pieces(SubdivisionShape::quadtree, SubdivisionMotif::cross);
    const auto diagonal = pieces(SubdivisionShape::quadtree, SubdivisionMotif::diagonal);
    ASSERT_EQ(cross.size(), 4 * plain.size());
    ASSERT_EQ(diagonal.size(), 2 * plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const Points& q = plain[i];
        EXPECT_THAT(diagonal[2 * i], test::polylineNear({q[0], q[1], q[2]}));
        EXPECT_THAT(diagonal[2 * i + 1], test::polylineNear({q[2], q[3], q[0]}));
        const Point centre = (q[0] + q[1] + q[2] + q[3]) / 4;
        EXPECT_THAT(cross[4 * i + 1], test::polylineNear({centre, q[1], q[2]}));
    }
    EXPECT_EQ(pieces(SubdivisionShape::triangle, SubdivisionMotif::diagonal),
              pieces(SubdivisionShape::triangle, SubdivisionMotif::plain));
    // Each piece shrinks by half the gap; the cells stay where they were.
    const auto inset = pieces(SubdivisionShape::quadtree, SubdivisionMotif::plain, 2);
    ASSERT_EQ(inset.size(), plain.size());
    // Half of the 2 mm gap, about 2.83 pt. The signs below move each corner inwards along both
    // axes, as the corners run from the least x and y along x first.
    const double d = pointsFromMillimeters(1);
    EXPECT_THAT(inset[0], test::polylineNear({plain[0][0] + Point{d, d}, plain[0][1] + Point{-d, d},
                                              plain[0][2] + Point{-d, -d}, plain[0][3] + Point{d, -d}},
                                             1e-9));
}

TEST(SubdivisionTest, SizeLimitsDecideWhatSplits) {
    const platform::Rect strip{0, 0, 1000, 5};
    // Too small to split across: one cell, unless the shape cuts a too-long cell across its long side.
    EXPECT_EQ(test::draw(cells(SubdivisionShape::quadtree, 10, 20), strip).subpathCount(), 1u);
    EXPECT_EQ(test::draw(cells(SubdivisionShape::triangle, 10, 20), strip).subpathCount(), 2u);
    // The maximum of 20 mm is about 56.7 pt, so a strip 1000 pt long needs at least 18 rectangles;
    // more than 10 is a loose bound.
    EXPECT_GT(test::draw(cells(SubdivisionShape::rectangle, 10, 20), strip).subpathCount(), 10u);
    EXPECT_GT(test::draw(cells(SubdivisionShape::polygon, 10, 20), strip).subpathCount(), 10u);
    // A stop chance of 1 keeps the first two halves of a rectangle that is not too big.
    EXPECT_EQ(test::draw(cells(SubdivisionShape::rectangle, 5, 500, 1), {0, 0, 200, 200}).subpathCount(), 2u);
    // Below 1 pt the smallest size is 1 pt; below twice the smallest, the largest is twice it.
    const auto digest = [](const SubdivisionConfig& config) {
        return test::pathDigest(test::draw(config, {0, 0, 60, 40}));
    };
    // 0.05 mm and 0.3 mm are about 0.14 and 0.85 pt, and both become 1 pt. In the next line a
    // maximum of 3 mm is raised to 2 · 10 = 20 mm.
    EXPECT_EQ(digest(cells(SubdivisionShape::rectangle, 0.05, 1)), digest(cells(SubdivisionShape::rectangle, 0.3, 1)));
    EXPECT_EQ(digest(cells(SubdivisionShape::quadtree, 10, 3)), digest(cells(SubdivisionShape::quadtree, 10, 20)));
}

TEST(SubdivisionTest, ALongPinwheelRollNeedsNoDeepRecursion) {
    // 5641 × 57 pt with 1…10 mm cells nests tens of thousands of levels deep; the split keeps its own stack.
    const SubdivisionConfig roll = cells(SubdivisionShape::pinwheel, 1, 10, 0.1);
    const platform::Path path = test::draw(roll, {0, 0, 5641, 57});
    EXPECT_GT(path.subpathCount(), 10'000u);
    EXPECT_LE(path.subpathCount(), SubdivisionEngine::kMaxLeaves + 64);
    EXPECT_TRUE(test::isFinite(path));
}

TEST(SubdivisionTest, CellsAreCappedAndDegenerateOrCancelledDrawsNothing) {
    // A huge page in 1 pt cells stops at the leaf cap.
    const platform::Path capped = test::draw(cells(SubdivisionShape::quadtree, 0, 0, 0), {0, 0, 2000, 2000});
    EXPECT_LE(capped.subpathCount(), SubdivisionEngine::kMaxLeaves + 64);
    // The lower bound proves that the cap was reached; without it a drawing that stopped far too
    // early would pass.
    EXPECT_GE(capped.subpathCount(), SubdivisionEngine::kMaxLeaves);
    EXPECT_TRUE(test::draw(cells(SubdivisionShape::rectangle, 5, 20), {0, 0, 0, 10}).isEmpty());
    EXPECT_TRUE(test::draw(cells(SubdivisionShape::rectangle, 5, 20), {0, 0, 10, -1}).isEmpty());
    EXPECT_TRUE(cells(SubdivisionShape::polygon, 5, 20)
                    .makeEngine()
                    ->generatePath({0, 0, 99, 99}, test::cancelledToken())
                    .isEmpty());
    EXPECT_TRUE(test::isFinite(test::draw(cells(SubdivisionShape::polygon, test::kNaN, test::kInfinity))));
    // A gap wider than the cells leaves nothing rather than pieces turned inside out.
    EXPECT_TRUE(test::draw(cells(SubdivisionShape::rectangle, 5, 10, 0.2, 40)).isEmpty());
}

// The slider gives 0…1; beyond 1 a cut leaves its cell, and a triangle whose child outgrows it never stops splitting.
TEST(SubdivisionTest, ABalanceFromADocumentIsHeldToTheSlidersRange) {
    constexpr platform::Rect kArea{0, 0, 300, 200};
    // The values are set on the configuration directly, so the limit has to hold when drawing, not
    // just when a document is read.
    const struct {
        double stored;
        double drawnAs;
    } cases[] = {{1.5, 1}, {10, 1}, {1e300, 1}, {-0.5, 0}, {-1e300, 0}};
    for (const SubdivisionShape shape : platform::allCases<SubdivisionShape>()) {
        for (const auto& [stored, drawnAs] : cases) {
            SCOPED_TRACE(std::string(platform::caseName(shape)) + " " + std::to_string(stored));
            SubdivisionConfig config = cells(shape, 3, 20);
            config.splitBalance = stored;
            SubdivisionConfig held = config;
            held.splitBalance = drawnAs;
            const platform::Path path = test::draw(config, kArea);
            EXPECT_TRUE(path == test::draw(held, kArea));
            EXPECT_FALSE(path.isEmpty());
            const platform::Rect box = path.boundingBox();
            EXPECT_GE(box.x, kArea.x - 1e-9);
            EXPECT_GE(box.y, kArea.y - 1e-9);
            EXPECT_LE(box.x + box.width, kArea.x + kArea.width + 1e-9);
            EXPECT_LE(box.y + box.height, kArea.y + kArea.height + 1e-9);
        }
    }
}

TEST(SubdivisionTest, SameSeedSameDrawing) {
    const auto digest = [](std::int64_t seed) {
        return test::pathDigest(
            test::draw(cells(SubdivisionShape::polygon, 6, 30, 0.2, 1, SubdivisionMotif::cross, seed)));
    };
    EXPECT_EQ(digest(-8), digest(-8));
    // The sign belongs to the seed: taking its absolute value would make these two drawings equal.
    EXPECT_NE(digest(-8), digest(8));
}

TEST(SubdivisionTest, PredicatesTellWhichRowsAndMotifsApply) {
    using enum SubdivisionShape;
    EXPECT_TRUE(usesBalance(rectangle) && usesBalance(triangle) && usesBalance(polygon));
    EXPECT_FALSE(usesBalance(quadtree) || usesBalance(pinwheel));
    EXPECT_TRUE(usesOrientationBias(rectangle) && usesOrientationBias(polygon));
    EXPECT_FALSE(usesOrientationBias(quadtree) || usesOrientationBias(triangle) || usesOrientationBias(pinwheel));
    EXPECT_FALSE(isAvailable(SubdivisionMotif::diagonal, triangle) ||
                 isAvailable(SubdivisionMotif::diagonal, pinwheel));
    EXPECT_TRUE(isAvailable(SubdivisionMotif::diagonal, quadtree) && isAvailable(SubdivisionMotif::cross, pinwheel));
}

TEST(SubdivisionTest, CodingRoundsHalvesAwayFromZeroAndRequiresEveryKey) {
    // Lengths are stored to one decimal and shares to two: 4.25 becomes 4.3, 30.04 becomes 30,
    // 0.125 becomes 0.13 and 1.05 becomes 1.1. The configuration itself keeps its unrounded
    // values.
    SubdivisionConfig config = cells(SubdivisionShape::pinwheel, 4.25, 30.04, 0.125, 1.05, SubdivisionMotif::cross, -2);
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"shape": "pinwheel", "minSizeMM": 4.3, "maxSizeMM": 30,
        "splitBalance": 0.7, "orientationBias": 0.6, "stopChance": 0.13, "gapMM": 1.1, "motif": "cross",
        "seed": -2})"));
    EXPECT_EQ(config.minSizeMM, 4.25);
    const SubdivisionConfig exact = cells(SubdivisionShape::polygon, 4.5, 30, 0.25, 1.5);
    EXPECT_EQ(test::reloaded(exact), exact);
    for (const char* key : {"shape", "minSizeMM", "maxSizeMM", "splitBalance", "orientationBias", "stopChance", "gapMM",
                            "motif", "seed"}) {
        JsonValue json = exact.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<SubdivisionConfig>(json)) << key;
    }
    EXPECT_ANY_THROW(test::decoded<SubdivisionConfig>(test::jsonWith(exact, {{"motif", JsonValue("wavy")}})));
}

TEST(SubdivisionTest, RandomisingStaysInRangeSnapsToTheStoredStepsAndKeepsTheVariant) {
    for (const double share : {0.0, 0.37, 1.0}) {
        // These sizes, stop chance and gap all lie outside the ranges asked for below, so a field
        // that randomize left alone would fail.
        SubdivisionConfig config = cells(SubdivisionShape::triangle, 1, 2, 0.9, 9, SubdivisionMotif::cross);
        auto random = test::ScriptedRandomSource::at({share, share, share, share, share, share, share});
        config.randomize(random);
        EXPECT_EQ(config.shape, SubdivisionShape::triangle);
        EXPECT_EQ(config.motif, SubdivisionMotif::cross);
        EXPECT_TRUE(config.minSizeMM >= 4 && config.minSizeMM <= 20) << config.minSizeMM;
        EXPECT_TRUE(config.maxSizeMM >= 2 * config.minSizeMM - 1e-9 && config.maxSizeMM <= 6 * config.minSizeMM + 1e-9);
        EXPECT_TRUE(config.stopChance >= 0 && config.stopChance <= 0.4);
        EXPECT_TRUE(config.gapMM >= 0.5 && config.gapMM <= 4);
        // What is drawn is what a reopened document draws.
        EXPECT_EQ(test::reloaded(config), config);
    }
    SubdivisionConfig config = cells(SubdivisionShape::triangle, 5, 20);
    // Shape and motif are taken over; the sizes 9 and 99, the stop chance, the gap and the seed of
    // the other configuration are not.
    config.adoptVariant(cells(SubdivisionShape::quadtree, 9, 99, 0.3, 2, SubdivisionMotif::diagonal, 4));
    SubdivisionConfig expected = cells(SubdivisionShape::quadtree, 5, 20);
    expected.motif = SubdivisionMotif::diagonal;
    EXPECT_EQ(config, expected);
}

TEST(SubdivisionTest, RandomisingNeverErasesEveryCell) {
    // Seed 422 once drew a 3.7 mm gap over quadtree cells of 4.6 mm cut into crosses, which inset every piece away.
    for (const SubdivisionMotif motif :
         {SubdivisionMotif::plain, SubdivisionMotif::diagonal, SubdivisionMotif::cross}) {
        for (const std::uint64_t seed : {std::uint64_t{422}, std::uint64_t{1}, std::uint64_t{77}}) {
            SubdivisionConfig config = cells(SubdivisionShape::quadtree, 10, 40, 0.2, 1, motif);
            SeededRandomSource random(seed);
            config.randomize(random);
            EXPECT_FALSE(test::draw(config).boundingBox().isEmpty()) << seed << " " << config.toJson().dump();
        }
    }
}

}  // namespace
}  // namespace penloom
