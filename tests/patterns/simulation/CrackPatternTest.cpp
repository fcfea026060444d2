#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/simulation/CrackPatternEngine.h"
#include "Penloom/engines/simulation/SegmentGrid.h"
#include "Penloom/engines/simulation/SourceGrid.h"
#include "Penloom/patterns/simulation/CrackPatternConfig.h"
#include "platform/graphics/Angle.h"
#include "platform/graphics/PathFingerprint.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/RangesCutFor.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/SingleProcessor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace penloom {
namespace {

using platform::JsonValue;
using platform::Point;
using Type = CrackPatternType;

constexpr platform::Rect kArea{0, 0, 300, 200};

CrackPatternParameters cracks(Type type) {
    CrackPatternParameters parameters;
    parameters.type = type;
    parameters.sourceDensity = 300;
    parameters.seedCount = 6;
    parameters.seed = 11;
    return parameters;
}

TEST(CrackPatternTest, GridsHaveCellsOfAtLeastOnePointAndAtLeastOneColumnAndRow) {
    const struct {
        double cellSize;
        platform::Rect bounds;
        double expectedSize;
        std::int64_t columns, rows;
    } cases[] = {
        {0.5, {0, 0, 10, 10}, 1, 10, 10},
        {3, {5, 5, 10, 7}, 3, 4, 3},
        {4, {0, 0, 0, 10}, 4, 1, 3},
    };
    for (const auto& [cellSize, bounds, expectedSize, columns, rows] : cases) {
        const BucketGrid grid(cellSize, bounds);
        EXPECT_EQ(grid.cellSize, expectedSize);
        EXPECT_EQ(grid.columns, columns);
        EXPECT_EQ(grid.rows, rows);
    }
}

TEST(CrackPatternTest, AStepCrossesOnlyWellInsideBothSegmentsAndTheNearestCrossingWins) {
    SegmentGrid grid(2, {0, 0, 20, 20});
    grid.insert({10, 0}, {10, 20});
    grid.insert({5, 0}, {5, 20});
    const struct {
        Point a, b;
        std::optional<Point> hit;
    } cases[] = {
        {{0, 10}, {20, 10}, Point{5, 10}},  // nearer of two, though inserted second
        {{20, 10}, {0, 10}, Point{10, 10}},   {{0, 10}, {10, 10}, Point{5, 10}},
        {{6, 10}, {10, 10}, std::nullopt},     // ends exactly on the segment: t = 1
        {{6, 10}, {10.1, 10}, Point{10, 10}},  // beyond it by more than 0.1 %
        {{10, 20}, {12, 21}, std::nullopt},    // touches its end
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [a, b, hit] = cases[i];
        const auto found = grid.firstHit(a, b);
        ASSERT_EQ(found.has_value(), hit.has_value()) << i;
        if (hit) {
            EXPECT_NEAR(found->x, hit->x, 1e-9) << i;
            EXPECT_NEAR(found->y, hit->y, 1e-9) << i;
        }
    }
    SegmentGrid collinear(2, {0, 0, 20, 20});
    collinear.insert({0, 15}, {20, 15});
    EXPECT_FALSE(collinear.firstHit({2, 15}, {18, 15}));
}

TEST(CrackPatternTest, InACrowdedCellTheNearestCrossingWinsWhereverItWasInserted) {
    // Vertical segments at x = 1, 2, ... 13 from y = 2 to 18, with two that a step along y = 10 only touches or
    // runs beside; the nearest crossing is the smallest x beyond the step's start, whatever the order of insertion.
    const auto fill = [](SegmentGrid& grid, std::size_t rotation) {
        std::vector<double> xs;
        for (int x = 1; x <= 13; ++x)
            xs.push_back(x);
        std::ranges::rotate(xs, xs.begin() + static_cast<std::ptrdiff_t>(rotation % xs.size()));
        for (const double x : xs)
            grid.insert({x, 2}, {x, 18});
        grid.insert({0.5, 10}, {0.5, 18});  // ends on the step's line
        grid.insert({0, 10}, {14, 10});     // along the step
    };
    for (const double cellSize : {50.0, 2.0}) {  // one cell, and cells that each segment spans
        for (std::size_t rotation = 0; rotation < 13; ++rotation) {
            SegmentGrid grid(cellSize, {0, 0, 20, 20});
            fill(grid, rotation);
            for (const double start : {0.25, 3.5, 6.5, 12.5}) {
                SCOPED_TRACE(testing::Message() << cellSize << " " << rotation << " " << start);
                const auto found = grid.firstHit({start, 10}, {start + 2, 10});
                ASSERT_TRUE(found);
                EXPECT_EQ(found->x, std::floor(start) + 1);
                EXPECT_EQ(found->y, 10);
            }
            EXPECT_FALSE(grid.firstHit({13.5, 10}, {15.5, 10}));
        }
    }
    // The work counts each segment of the cells once.
    SegmentGrid oneCell(50, {0, 0, 20, 20});
    fill(oneCell, 0);
    (void)oneCell.firstHit({0.25, 10}, {2.25, 10});
    EXPECT_EQ(oneCell.testedCount(), 15u);
    SegmentGrid small(2, {0, 0, 20, 20});
    fill(small, 0);
    small.insert({2.5, 10.5}, {3, 11});  // in cell (1, 5) alone
    // Cells 0 to 1 across and 4 to 5 down: the segments at x = 1, 2, 3 and 0.5, the one along y = 10 and the short one.
    (void)small.firstHit({0.25, 8.5}, {3.75, 10.5});
    EXPECT_EQ(small.testedCount(), 6u);
}

// Short segments are looked for in finer cells; every step must meet the same nearest crossing as in the cells that
// count the work, and count the same work, whether it runs along cell edges, through corners or inside one cell.
TEST(CrackPatternTest, FinerCellsFindTheSameCrossingsAndCountTheSameWork) {
    const platform::Rect bounds{0, 0, 200, 300};
    SegmentGrid counting(18, bounds);
    SegmentGrid finer(18, bounds, 6);
    SeededGenerator random(std::int64_t{5});
    Point position{100, 150};
    double heading = 0;
    std::size_t hits = 0;
    for (int k = 0; k < 20000; ++k) {
        // Now and then a step along the edge of a counting cell, or one of half a cell, or a jump to a new place.
        if (k % 97 == 0)
            position = {random.nextDouble(0, 200), random.nextDouble(0, 300)};
        heading += random.nextDoubleInClosed(-1.2, 1.2);
        Point next = position + platform::unitVector(heading) * random.nextDouble(0.5, 6);
        if (k % 53 == 0) {
            position.x = 9 * std::round(position.x / 9);
            next = {position.x, position.y + 5};
        }
        if (!bounds.contains(next)) {
            position = {random.nextDouble(0, 200), random.nextDouble(0, 300)};
            continue;
        }
        const std::optional<Point> expected = counting.firstHit(position, next);
        const std::optional<Point> found = finer.firstHit(position, next);
        ASSERT_EQ(found, expected) << "step " << k;
        ASSERT_EQ(finer.testedCount(), counting.testedCount()) << "step " << k;
        const Point end = expected.value_or(next);
        hits += expected ? 1 : 0;
        counting.insert(position, end);
        finer.insert(position, end);
        position = end;
    }
    EXPECT_GT(hits, 1000u);
}

// Steps inside the grid find their cells by a shorter way than those that reach out of it; both must meet the same
// crossings and count the same work as the cells that count it, on every side of the grid and across its edges.
TEST(CrackPatternTest, StepsOutOfTheGridFindTheSameCrossingsAsStepsWithinIt) {
    const platform::Rect bounds{0, 0, 72, 54};
    SegmentGrid counting(18, bounds);
    SegmentGrid finer(18, bounds, 6);
    for (SegmentGrid* grid : {&counting, &finer}) {
        grid->insert({0.5, 1}, {0.5, 53});  // along the left edge
        grid->insert({1, 0.5}, {71, 0.5});  // along the bottom
        grid->insert({71.5, 1}, {71.5, 53});
        grid->insert({1, 53.5}, {71, 53.5});
        grid->insert({30, 20}, {40, 30});
    }
    const struct {
        Point a, b;
        bool hits;
    } steps[] = {
        {{-3, 10}, {2, 10}, true},        // from the left
        {{-40, 10}, {-35, 12}, false},    // far to the left
        {{10, -2}, {10, 3}, true},        // from below
        {{10, -30}, {12, -25}, false},    // far below
        {{74, 30}, {70, 30}, true},       // from the right
        {{30, 57}, {30, 52}, true},       // from above
        {{-2, -1}, {3, 4}, true},         // past the corner
        {{36, 20}, {34, 26}, true},       // inside
        {{-1e20, 5}, {-1e20, 9}, false},  // beyond the integers' reach
    };
    for (const auto& [a, b, hits] : steps) {
        const std::optional<Point> expected = counting.firstHit(a, b);
        EXPECT_EQ(expected.has_value(), hits) << a.x << ", " << a.y;
        EXPECT_EQ(finer.firstHit(a, b), expected) << a.x << ", " << a.y;
        EXPECT_EQ(finer.testedCount(), counting.testedCount()) << a.x << ", " << a.y;
    }
}

TEST(CrackPatternTest, ADrawnSegmentIsFoundInItsCellsWhateverWasLookedForBefore) {
    // A step drawn as it was looked for, and one drawn after looking for another.
    SegmentGrid grid(2, {0, 0, 20, 20});
    (void)grid.firstHit({5, 5}, {9, 5});
    grid.insert({5, 5}, {9, 5});
    (void)grid.firstHit({1, 1}, {1.5, 1.5});
    grid.insert({15, 10}, {15, 14});
    for (const auto& [a, b, hit] :
         {std::tuple{Point{7, 3}, Point{7, 7}, Point{7, 5}}, std::tuple{Point{13, 12}, Point{17, 12}, Point{15, 12}}}) {
        const auto found = grid.firstHit(a, b);
        ASSERT_TRUE(found) << a.x;
        EXPECT_NEAR(found->x, hit.x, 1e-9);
        EXPECT_NEAR(found->y, hit.y, 1e-9);
    }
}

TEST(CrackPatternTest, SourcesAttractTowardsTheSumOfTheirOffsetsAndAreClaimedAtTheRadius) {
    SourceGrid sources({{13, 10}, {10, 13}, {10, 10}, {2, 10}}, 2, {0, 0, 20, 20});
    // (10, 10) is the query point itself; (2, 10) lies behind a narrow cone.
    const auto angle = sources.attractionAngle({10, 10}, 0, 3, 0.6 * std::numbers::pi);
    ASSERT_TRUE(angle);
    EXPECT_NEAR(*angle, std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(*sources.attractionAngle({10, 10}, 0, 3, 0.4 * std::numbers::pi), 0, 1e-12);
    // (2, 10) at exactly the radius, straight behind the heading.
    const auto everyWay = sources.attractionAngle({5, 10}, 0, 3, std::numbers::pi);
    ASSERT_TRUE(everyWay);
    EXPECT_NEAR(*everyWay, std::numbers::pi, 1e-12);
    EXPECT_FALSE(sources.attractionAngle({5, 10}, 0, 2.9, std::numbers::pi));
    EXPECT_FALSE(sources.attractionAngle({5, 10}, 0, 3, 0.9 * std::numbers::pi));

    sources.consume({10, 10}, 3);
    EXPECT_EQ(sources.alive(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(sources.attractionAngle({10, 10}, 0, 3, std::numbers::pi));
}

TEST(CrackPatternTest, ASourceOnTheEdgeOfTheConeAttractsAndOneJustOutsideDoesNot) {
    // From (10, 10) heading along x, (3, 4) lies at a cosine of exactly 3 / 5 from the heading: on the edge of a cone
    // of that cosine, which takes it in. Each case puts one, two and three sources in one cell.
    const struct {
        std::vector<Point> sources;
        std::optional<double> angle;
    } cases[] = {
        {{{13, 14}}, std::atan2(4.0, 3.0)},
        {{{13, 14.000001}}, std::nullopt},
        {{{13, 14.000001}, {13, 14}}, std::atan2(4.0, 3.0)},
        {{{13, 14}, {13, 14.000001}, {13, 14}}, std::atan2(8.0, 6.0)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SourceGrid sources(cases[i].sources, 2, {0, 0, 20, 20});
        const std::optional<double> angle = sources.attractionAngle({10, 10}, Point{1, 0}, 6, 3.0 / 5);
        ASSERT_EQ(angle.has_value(), cases[i].angle.has_value()) << i;
        if (angle) {
            EXPECT_EQ(*angle, *cases[i].angle) << i;
        }
    }
}

// The work budget counts the segments and sources in the cells looked at: each segment once however many of those
// cells it spans, and claimed sources as well as alive ones, so that the budget stops a drawing at the same step.
TEST(CrackPatternTest, TheWorkCountedIsWhatTheCellsLookedAtHold) {
    SegmentGrid segments(2, {0, 0, 20, 20});
    segments.insert({1, 1}, {19, 1});         // cells 0 to 9 of the first row
    segments.insert({4.2, 0.5}, {4.8, 1.5});  // cell 2
    const struct {
        Point a, b;
        std::size_t tested;
    } steps[] = {
        {{4.1, 0.2}, {4.3, 0.4}, 2},  // within cell 2
        {{1.5, 0.2}, {7.5, 1.8}, 2},  // across cells 0 to 3
        {{15, 15}, {15.5, 15.5}, 0},  // an empty cell
        {{18.5, 0.5}, {19.5, 0.1}, 1},
    };
    std::size_t tested = 0;
    for (const auto& [a, b, count] : steps) {
        (void)segments.firstHit(a, b);
        EXPECT_EQ(segments.testedCount(), tested += count) << a.x;
    }

    SourceGrid sources({{1, 1}, {1.5, 1.5}, {5, 5}}, 2, {0, 0, 20, 20});
    sources.consume({1, 1}, 0.1);
    EXPECT_EQ(sources.visitedCount(), 2u);
    EXPECT_NEAR(*sources.attractionAngle({1.2, 1.2}, 0, 0.5, std::numbers::pi), std::numbers::pi / 4, 1e-12);
    EXPECT_EQ(sources.visitedCount(), 4u);  // the claimed source too
}

TEST(CrackPatternTest, DegenerateInputsAndCancellationGiveAnEmptyPath) {
    for (const Type type : platform::allCases<Type>()) {
        for (const auto& change : std::initializer_list<std::function<void(CrackPatternParameters&)>>{
                 [](auto& p) { p.sourceDensity = 0; }, [](auto& p) { p.seedCount = 0; },
                 [](auto& p) { p.seedCount = INT_MIN; }}) {
            CrackPatternParameters parameters = cracks(type);
            change(parameters);
            EXPECT_TRUE(test::draw(CrackPatternEngine(parameters), kArea).isEmpty());
        }
        EXPECT_TRUE(test::draw(CrackPatternEngine(cracks(type)), {0, 0, 300, 0}).isEmpty());
        EXPECT_TRUE(CrackPatternEngine(cracks(type)).generatePath(kArea, test::cancelledToken()).isEmpty());
        const platform::Path path = test::draw(CrackPatternEngine(cracks(type)), kArea);
        EXPECT_FALSE(path.isEmpty()) << platform::caseName(type);
        EXPECT_TRUE(path == test::draw(CrackPatternEngine(cracks(type)), kArea));
        CrackPatternParameters reseeded = cracks(type);
        reseeded.seed = 12;
        EXPECT_FALSE(path == test::draw(CrackPatternEngine(reseeded), kArea));
    }
}

TEST(CrackPatternTest, AStraightLichtenbergCrackIsARayToTheEdgeCentredAsAWhole) {
    CrackPatternParameters parameters = cracks(Type::lichtenberg);
    parameters.seedCount = 1;
    parameters.maxTurnDegrees = 0;
    parameters.branchProbability = 0;
    const auto subpaths = test::subpathVertices(test::draw(CrackPatternEngine(parameters), kArea));
    ASSERT_EQ(subpaths.size(), 1u);
    // The heading is the one jitter draw on ±(2π · 0.15).
    SeededGenerator reference(std::int64_t{11});
    const double heading = reference.nextDoubleInClosed(-2 * std::numbers::pi * 0.15, 2 * std::numbers::pi * 0.15);
    const double step = std::sqrt(300.0 * 200) / 200;
    const test::Points& ray = subpaths.front();
    for (std::size_t i = 1; i < ray.size(); ++i) {
        EXPECT_NEAR(ray[i].x - ray[i - 1].x, step * std::cos(heading), 1e-9);
        EXPECT_NEAR(ray[i].y - ray[i - 1].y, step * std::sin(heading), 1e-9);
    }
    EXPECT_NEAR((ray.front().x + ray.back().x) / 2, 150, 1e-9);
    EXPECT_NEAR((ray.front().y + ray.back().y) / 2, 100, 1e-9);
}

// A drawing this large is centred in runs of its points on several threads; the runs' bounds, taken in order, are
// those of the whole, so the drawing is the same to the last bit however many processors there are.
TEST(CrackPatternTest, LargeDrawingsDrawTheSameOnOneProcessorAsOnMany) {
    CrackPatternParameters parameters = cracks(Type::lichtenberg);
    parameters.seedCount = 18;
    parameters.maxTurnDegrees = 3.1;
    parameters.branchProbability = 0.285;
    parameters.branchDecay = 0.97;
    parameters.branchAngleDegrees = 15.5;
    parameters.seed = 325776;
    const platform::Path one = [&] {
        const test::SingleProcessor single;
        return test::draw(CrackPatternEngine(parameters));
    }();
    EXPECT_GT(one.elementCount(), 50'000u) << "enough points for several runs";
    for (const std::size_t processors : {2u, 5u}) {
        const test::RangesCutFor several(processors);
        EXPECT_TRUE(test::draw(CrackPatternEngine(parameters)) == one) << processors << " processors";
    }
}

// Saved documents reopen to the drawing they were saved with, so a faster crossing search must find exactly the
// crossings that the plain one found. The digests were taken from the plain search of four lanes of doubles; the
// large page's steps are too long for finer search cells.
TEST(CrackPatternTest, DrawingsKeepEveryBitOfTheirCrossings) {
    const platform::Rect largePage{0, 0, 2400, 1700};
    const struct {
        const char* name;
        Type type;
        int seedCount;
        double branchProbability, branchAngleDegrees;
        std::int64_t seed;
        platform::Rect rect;
        std::uint64_t digest;
    } cases[] = {
        {"lichtenberg", Type::lichtenberg, 12, 0.3, 20, 7, kArea, 0xb7ab02e7622cb443},
        {"lichtenberg, narrow forks", Type::lichtenberg, 30, 0.45, 8, 22, kArea, 0xe04cd8d7f56a0aea},
        {"watershed", Type::watershed, 20, 0.3, 12, 5, kArea, 0x87ae084a92381b83},
        {"field", Type::field, 10, 0.2, 30, 3, kArea, 0x4a7a500eca2c122e},
        {"lichtenberg on a large page", Type::lichtenberg, 8, 0.3, 10, 9, largePage, 0x358d13cd4016051a},
        {"watershed on a large page", Type::watershed, 12, 0.25, 10, 4, largePage, 0xc7427d4191fed8d2},
    };
    for (const auto& c : cases) {
        CrackPatternParameters parameters = cracks(c.type);
        parameters.seedCount = c.seedCount;
        parameters.sourceDensity = 800;
        parameters.maxTurnDegrees = 5;
        parameters.branchProbability = c.branchProbability;
        parameters.branchDecay = 0.96;
        parameters.branchAngleDegrees = c.branchAngleDegrees;
        parameters.seed = c.seed;
        const platform::Path path = test::draw(CrackPatternEngine(parameters), c.rect);
        EXPECT_GT(path.elementCount(), 1000u) << c.name;
        EXPECT_EQ(platform::pathFingerprint(path), c.digest)
            << c.name << ": " << std::hex << platform::pathFingerprint(path);
    }
}

TEST(CrackPatternTest, StraightWatershedCracksAllEndAtOnePoint) {
    CrackPatternParameters parameters = cracks(Type::watershed);
    parameters.maxTurnDegrees = 0;
    parameters.branchProbability = 0;
    const auto subpaths = test::subpathVertices(test::draw(CrackPatternEngine(parameters), {0, 0, 200, 200}));
    ASSERT_EQ(subpaths.size(), 6u);
    for (const test::Points& crack : subpaths) {
        EXPECT_NEAR(crack.back().x, subpaths.front().back().x, 1e-9);
        EXPECT_NEAR(crack.back().y, subpaths.front().back().y, 1e-9);
    }
}

TEST(CrackPatternTest, ANegativeTurnLimitCountsByItsMagnitude) {
    for (const Type type : platform::allCases<Type>()) {
        CrackPatternParameters positive = cracks(type);
        CrackPatternParameters negative = positive;
        negative.maxTurnDegrees = -positive.maxTurnDegrees;
        EXPECT_TRUE(test::draw(CrackPatternEngine(positive), kArea) == test::draw(CrackPatternEngine(negative), kArea));
    }
}

TEST(CrackPatternTest, CountsFromADocumentAreCapped) {
    CrackPatternParameters huge = cracks(Type::lichtenberg);
    huge.branchProbability = 0;
    huge.seedCount = INT_MAX;
    CrackPatternParameters capped = huge;
    capped.seedCount = CrackPatternEngine::kMaxSeedCount;
    EXPECT_TRUE(test::draw(CrackPatternEngine(huge), kArea) == test::draw(CrackPatternEngine(capped), kArea));

    CrackPatternConfig config;
    config.parameterMode = ParameterMode::formula;
    config.sourceDensity = INT_MAX;
    EXPECT_EQ(test::reloaded(config).sourceDensity, INT_MAX);
    EXPECT_FALSE(test::draw(config).isEmpty());
}

// Tips that may turn all the way back retrace their own steps, piling segments into the same cells; the work they
// cause is bounded, so these drawings finish.
TEST(CrackPatternTest, TipsThatTurnBackOnThemselvesStayWithinTheWorkBudget) {
    std::vector<CrackPatternConfig> configs;
    for (const double fov : {359.0, 360.0, 361.0}) {
        CrackPatternConfig& config = configs.emplace_back();
        config.parameterMode = ParameterMode::formula;
        config.fovDegrees = fov;
        config.maxTurnDegrees = 180;
    }
    for (const double straightness : {-1e12, 1e12}) {
        CrackPatternConfig& config = configs.emplace_back();
        config.straightness = straightness;
    }
    for (const CrackPatternConfig& config : configs)
        EXPECT_TRUE(test::isFinite(test::draw(config))) << config.fovDegrees << " " << config.straightness;
}

TEST(CrackPatternTest, TheDesignKnobsMapOntoTheFormulaSet) {
    const struct {
        int density;
        double straightness, branching, forkAngle;
        CrackPatternParameters formula;
    } cases[] = {
        {1,
         0,
         100,
         0,
         {.sourceDensity = 200,
          .seedCount = 1,
          .fovDegrees = 180,
          .maxTurnDegrees = 30,
          .branchProbability = 0.3,
          .branchDecay = 0.95,
          .branchAngleDegrees = 15}},
        {100,
         100,
         0,
         100,
         {.sourceDensity = 5000,
          .seedCount = 50,
          .fovDegrees = 30,
          .maxTurnDegrees = 2,
          .branchProbability = 0,
          .branchDecay = 0.85,
          .branchAngleDegrees = 90}},
        {50,
         50,
         50,
         50,
         {.sourceDensity = 2576,
          .seedCount = 25,
          .fovDegrees = 105,
          .maxTurnDegrees = 16,
          .branchProbability = 0.15,
          .branchDecay = 0.9,
          .branchAngleDegrees = 52.5}},
    };
    for (const auto& [density, straightness, branching, forkAngle, formula] : cases) {
        CrackPatternConfig config;
        config.density = density;
        config.straightness = straightness;
        config.branching = branching;
        config.forkAngle = forkAngle;
        config.syncFormulaFromDesign();
        EXPECT_EQ(config.sourceDensity, formula.sourceDensity);
        EXPECT_EQ(config.seedCount, formula.seedCount);
        EXPECT_NEAR(config.fovDegrees, formula.fovDegrees, 1e-12);
        EXPECT_NEAR(config.maxTurnDegrees, formula.maxTurnDegrees, 1e-12);
        EXPECT_NEAR(config.branchProbability, formula.branchProbability, 1e-12);
        EXPECT_NEAR(config.branchDecay, formula.branchDecay, 1e-12);
        EXPECT_NEAR(config.branchAngleDegrees, formula.branchAngleDegrees, 1e-12);
    }
}

TEST(CrackPatternTest, TheFormulaSetMapsBackOntoClampedKnobs) {
    CrackPatternConfig config;
    config.branchProbability = 0.45;
    config.branchAngleDegrees = 5;
    config.fovDegrees = 200;
    config.maxTurnDegrees = 30;
    config.sourceDensity = INT_MIN;
    config.seedCount = INT_MAX;
    config.syncDesignFromFormula();
    EXPECT_EQ(config.branching, 100);
    EXPECT_EQ(config.forkAngle, 0);
    EXPECT_EQ(config.straightness, 0);
    EXPECT_EQ(config.density, 51);  // round((0 + 1) / 2 · 99 + 1)
}

TEST(CrackPatternTest, DesignDocumentsReopenWithTheirKnobsAndOlderOnesDeriveThem) {
    CrackPatternConfig config;
    config.density = 2;
    config.straightness = 33;
    const JsonValue json = config.toJson();
    EXPECT_THAT(json.dump(),
                testing::AllOf(testing::HasSubstr("\"sourceDensity\":248"), testing::HasSubstr("\"seedCount\":1,"),
                               testing::HasSubstr("\"fovDegrees\":130.5"),
                               testing::HasSubstr("\"maxTurnDegrees\":20.8")));
    const auto reopened = test::decoded<CrackPatternConfig>(json);
    EXPECT_EQ(reopened.density, 2);
    EXPECT_EQ(reopened.straightness, 33);
    EXPECT_EQ(test::reloaded(reopened), reopened);
    EXPECT_TRUE(test::draw(reopened) == test::draw(config));

    JsonValue older = json;
    for (const char* knob : {"density", "straightness", "branching", "forkAngle"})
        older.remove(knob);
    const auto derived = test::decoded<CrackPatternConfig>(older);
    EXPECT_EQ(derived.density, 1);
    EXPECT_NEAR(derived.straightness, 32.93, 0.01);

    JsonValue missing = json;
    missing.remove("branchDecay");
    EXPECT_THROW(test::decoded<CrackPatternConfig>(missing), platform::JsonError);
}

TEST(CrackPatternTest, FormulaValuesAreWrittenRounded) {
    CrackPatternConfig config;
    config.parameterMode = ParameterMode::formula;
    config.branchProbability = 0.1235;
    config.branchDecay = 0.875;
    EXPECT_THAT(config.toJson().dump(), testing::AllOf(testing::HasSubstr("\"branchProbability\":0.124"),
                                                       testing::HasSubstr("\"branchDecay\":0.88")));
}

TEST(CrackPatternTest, RandomisingDrawsTheActiveSetOnlyAndKeepsFormulaDraws) {
    CrackPatternConfig design;
    const CrackPatternConfig before = design;
    auto designRandom = test::ScriptedRandomSource::at({0.5, 0.5, 0.25, 0.5, 0.75});
    design.randomize(designRandom);
    EXPECT_NE(design.seed, before.seed);
    EXPECT_EQ(design.density, 50);
    EXPECT_EQ(static_cast<const CrackPatternParameters&>(design).sourceDensity, before.sourceDensity);
    EXPECT_EQ(design.fovDegrees, before.fovDegrees);

    CrackPatternConfig formula;
    formula.parameterMode = ParameterMode::formula;
    auto formulaRandom = test::ScriptedRandomSource::at({0.5, 1, 0, 0.3, 0.3, 0.3, 0.3, 0.3});
    formula.randomize(formulaRandom);
    formula.syncFormulaFromRandomizedDesign();
    EXPECT_EQ(formula.sourceDensity, 5000);
    EXPECT_EQ(formula.seedCount, 1);
    EXPECT_EQ(formula.density, before.density);
    // The draws are kept at the steps the document keeps, so the drawing reopens unchanged.
    EXPECT_EQ(test::reloaded(formula), formula);
}

TEST(CrackPatternTest, RandomisedWatershedCracksStartOnAPortraitPage) {
    CrackPatternConfig config;
    config.type = CrackPatternType::watershed;
    config.parameterMode = ParameterMode::formula;
    auto random = test::ScriptedRandomSource::at({0.5, 0.5, 0, 0.5, 0.5, 0.5, 0.5, 0.5});
    config.randomize(random);
    EXPECT_FALSE(test::draw(config).boundingBox().isEmpty()) << config.toJson().dump();
}

}  // namespace
}  // namespace penloom
