/*
 * Checks QuasicrystalEngine stage by stage and then as a whole. The engine samples a sum of plane
 * waves on a grid (`fieldValues`), spreads contour levels over a value range (`levelValues`),
 * narrows them by index (`selectedLevels`) and draws the contours as smooth paths. The first tests
 * compare each stage with values worked out here; the later ones draw with variations of
 * `smallEngine` and compare whole paths. One test draws repeatedly with a single engine, because a
 * field kept from the previous drawing must not leak into one with other inputs. The last ones
 * cover cancellation and capped counts.
 */
#include "Penloom/engines/multiline/QuasicrystalEngine.h"
#include "tests/support/PatternHelpers.h"

#include <climits>
#include <memory>
#include <numbers>

namespace penloom {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A light but drawable setup: 5 waves, 4 levels and a resolution of 60. Tests that expect an empty
// drawing change one setting of it, so that setting accounts for the result.
QuasicrystalEngine smallEngine() {
    QuasicrystalEngine engine;
    engine.symmetry = 5;
    engine.frequency = 12;
    engine.phase = 0.4;
    engine.contourLevels = 4;
    engine.gridResolution = 60;
    engine.minPolylineLengthMM = 0.5;
    engine.simplifyToleranceMM = 0.05;
    return engine;
}

TEST(QuasicrystalEngineTest, TheFieldSumsPlaneWavesOverCoordinatesWhoseLongerSideSpansMinusOneToOne) {
    QuasicrystalEngine engine;
    engine.symmetry = 3;
    engine.frequency = 5;
    engine.phase = 0.3;
    constexpr int kColumns = 8;
    constexpr int kRows = 4;
    const std::vector<double> field = engine.fieldValues(kColumns, kRows);
    // Samples sit on the corners of the cells, so 8 × 4 cells need one more column and one more
    // row of values.
    ASSERT_EQ(field.size(), 9U * 5U);
    const auto expected = [](double x, double y) {
        double sum = 0;
        // The wave directions divide a half turn, not a full one: 0°, 60° and 120° for three
        // waves.
        for (int k = 0; k < 3; ++k)
            sum +=
                std::cos(0.3 + 5 * (x * std::cos(k * std::numbers::pi / 3) + y * std::sin(k * std::numbers::pi / 3)));
        return sum;
    };
    const struct {
        int i, j;
        double x, y;
    } samples[] = {{0, 0, -1, -0.5}, {4, 2, 0, 0}, {8, 4, 1, 0.5}, {6, 1, 0.5, -0.25}};
    for (const auto& [i, j, x, y] : samples)
        EXPECT_NEAR(field[j * (kColumns + 1) + i], expected(x, y), 1e-12) << i << "," << j;
    // Fewer than one wave counts as one.
    engine.symmetry = -4;
    // Value 0 is the corner x = −1. The single wave runs along x, so y drops out and cos(0.3 + 5 ·
    // −1) remains.
    EXPECT_NEAR(engine.fieldValues(kColumns, kRows)[0], std::cos(0.3 - 5), 1e-12);
}

TEST(QuasicrystalEngineTest, LevelsAvoidTheOuterTwentiethOfTheRange) {
    QuasicrystalEngine engine;
    // Over 0 to 10 the levels keep 0.5 clear at each end and are evenly spaced between 0.5 and
    // 9.5, so four of them are 9 / 3 = 3 apart. A lone level takes the middle.
    const std::pair<int, std::vector<double>> cases[] = {
        {0, {}}, {-2, {}}, {1, {5}}, {3, {0.5, 5, 9.5}}, {4, {0.5, 3.5, 6.5, 9.5}}};
    for (const auto& [count, levels] : cases) {
        engine.contourLevels = count;
        std::vector<testing::Matcher<double>> near;
        for (const double level : levels)
            near.push_back(DoubleNear(level, 1e-12));
        EXPECT_THAT(engine.levelValues(0, 10), ElementsAreArray(near)) << count;
    }
    engine.contourLevels = INT_MAX;
    EXPECT_EQ(engine.levelValues(0, 1).size(), static_cast<std::size_t>(QuasicrystalEngine::kMaxContourLevels));
}

TEST(QuasicrystalEngineTest, TheLevelRangeIsClampedToTheLevelsThereAre) {
    const std::vector<double> levels{10, 11, 12, 13, 14};
    // Both ends of a range are inclusive. {2, 100} is cut to 2–4 and {−3, 0} to 0, but {7, 9} lies
    // wholly past the last index and selects nothing rather than falling back to the last level.
    const std::pair<std::optional<platform::ClosedRange<int>>, std::vector<double>> cases[] = {
        {std::nullopt, levels}, {{{2, 100}}, {12, 13, 14}}, {{{-3, 0}}, {10}}, {{{7, 9}}, {}}, {{{1, 1}}, {11}}};
    QuasicrystalEngine engine;
    for (const auto& [range, selected] : cases) {
        engine.levelIndexRange = range;
        EXPECT_EQ(engine.selectedLevels(levels), selected);
        EXPECT_THAT(engine.selectedLevels({}), IsEmpty());
    }
}

TEST(QuasicrystalEngineTest, ContoursAreSmoothRepeatableAndStayInTheRectangle) {
    constexpr platform::Rect kArea{20, 30, 300, 200};
    const QuasicrystalEngine engine = smallEngine();
    const platform::Path path = test::draw(engine, kArea);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(test::pathDigest(path), test::pathDigest(test::draw(engine, kArea)));
    // The negative inset grows the rectangle by 1 on every side, which leaves the smoothed curves
    // a small overshoot.
    EXPECT_TRUE(kArea.inset(-1, -1).contains(path.boundingBox())) << path.boundingBox().width;
    EXPECT_GT(test::verbCount(path, platform::PathVerb::cubic), test::verbCount(path, platform::PathVerb::line));
    // Each level alone gives a part of the whole drawing.
    std::size_t subpaths = 0;
    // Only the index range changes. Lowering `contourLevels` instead would move the levels, as a
    // single one sits in the middle of the range, and the parts would no longer add up.
    QuasicrystalEngine single = engine;
    for (int level = 0; level < engine.contourLevels; ++level) {
        single.levelIndexRange = platform::ClosedRange<int>{level, level};
        subpaths += test::subpathVertices(test::draw(single, kArea)).size();
    }
    EXPECT_EQ(subpaths, test::subpathVertices(path).size());
}

TEST(QuasicrystalEngineTest, ALongerMinimumLengthDropsContours) {
    QuasicrystalEngine engine = smallEngine();
    const std::size_t all = test::subpathVertices(test::draw(engine)).size();
    engine.minPolylineLengthMM = 40;
    const std::size_t long_ = test::subpathVertices(test::draw(engine)).size();
    // The longer minimum must remove some contours but not all; an empty drawing would satisfy the
    // first check alone.
    EXPECT_LT(long_, all);
    EXPECT_GT(long_, 0U);
}

TEST(QuasicrystalEngineTest, AnotherCountOfLevelsAfterADrawingDrawsWhatItDrawsFirst) {
    // A drawing that differs from the one before it in its levels alone takes the field it had: it draws what
    // that count of levels draws on its own, and the field's own inputs still tell.
    const platform::Rect rect{0, 0, 120, 80};
    const platform::Rect other{0, 0, 80, 120};
    QuasicrystalEngine engine = smallEngine();
    // Changes the one shared engine and leaves it changed, so the order of the calls below is part
    // of the test.
    const auto drawn = [&](int levels, double frequency, const platform::Rect& area) {
        engine.contourLevels = levels;
        engine.frequency = frequency;
        return test::draw(engine, area);
    };
    const platform::Path alone4 = drawn(4, 12, rect);
    (void)drawn(4, 12, other);
    // The drawing into `other` just before has a different aspect, hence a different field. This
    // one therefore cannot build on the field of `alone4` and serves as a reference for 7 levels.
    const platform::Path alone7 = drawn(7, 12, rect);
    (void)drawn(4, 12, other);
    const platform::Path otherFrequency = drawn(7, 13, rect);
    EXPECT_EQ(drawn(4, 12, rect), alone4);
    // The call that differs from its predecessor in the level count alone. The next one changes
    // only the frequency, so there the old field must not be used.
    EXPECT_EQ(drawn(7, 12, rect), alone7);
    EXPECT_EQ(drawn(7, 13, rect), otherFrequency);
    EXPECT_EQ(drawn(4, 12, rect), alone4);
    EXPECT_NE(alone4, alone7);
    EXPECT_NE(alone7, otherFrequency);
}

TEST(QuasicrystalEngineTest, DegenerateOrCancelledFieldsDrawNothing) {
    const auto withChange = [](auto change) {
        QuasicrystalEngine engine = smallEngine();
        change(engine);
        return engine;
    };
    const QuasicrystalEngine cases[] = {
        withChange([](QuasicrystalEngine& e) { e.gridResolution = 3; }),
        withChange([](QuasicrystalEngine& e) { e.contourLevels = 0; }),
        withChange([](QuasicrystalEngine& e) { e.frequency = 0; }),
        withChange([](QuasicrystalEngine& e) { e.frequency = test::kNaN; }),
        withChange([](QuasicrystalEngine& e) {
            // Four levels have the indices 0 to 3, so this range selects none.
            e.levelIndexRange = platform::ClosedRange<int>{7, 9};
        }),
    };
    for (const QuasicrystalEngine& engine : cases)
        EXPECT_TRUE(test::draw(engine).isEmpty()) << engine.gridResolution << " " << engine.frequency;
    EXPECT_TRUE(test::draw(smallEngine(), {0, 0, 0, 100}).isEmpty());
    EXPECT_TRUE(smallEngine().generatePath(test::kA4Drawable, test::cancelledToken()).isEmpty());
}

TEST(QuasicrystalEngineTest, ACancelledFieldStopsBeforeItsFirstRow) {
    QuasicrystalEngine engine = smallEngine();
    engine.symmetry = QuasicrystalEngine::kMaxSymmetry;
    constexpr int kSide = QuasicrystalEngine::kMaxGridResolution;
    // The field at the caps is 64 million cosines; a cancelled one is none.
    EXPECT_THAT(engine.fieldValues(kSide, kSide, test::cancelledToken()), IsEmpty());
    // A token that has not been cancelled must not alter the values.
    EXPECT_EQ(engine.fieldValues(6, 3, platform::CancellationToken()), engine.fieldValues(6, 3));
}

// A cancel may leave runs going on workers after the draw has returned and its engine is gone.
TEST(QuasicrystalEngineTest, ADrawCancelledWhileItRunsReturnsNothing) {
    // A factory rather than an engine, so that each draw can own its engine and outlive or destroy
    // it freely. The raised counts make a draw long enough for a cancel to arrive while it runs.
    const auto heavyEngine = [] {
        auto engine = std::make_unique<QuasicrystalEngine>(smallEngine());
        engine->symmetry = 24;
        engine->contourLevels = 60;
        engine->gridResolution = 300;
        return engine;
    };
    test::expectCancelledDrawsEmptyOrWhole(heavyEngine);
}

TEST(QuasicrystalEngineTest, CountsFromADocumentAreCapped) {
    constexpr platform::Rect kSquare{0, 0, 100, 100};
    QuasicrystalEngine engine = smallEngine();
    // One wave and one level keep the drawing affordable at the largest grid resolution.
    engine.symmetry = 1;
    engine.contourLevels = 1;
    QuasicrystalEngine capped = engine;
    engine.gridResolution = INT_MAX;
    capped.gridResolution = QuasicrystalEngine::kMaxGridResolution;
    EXPECT_EQ(test::pathDigest(test::draw(engine, kSquare)), test::pathDigest(test::draw(capped, kSquare)));

    // Both engines start again from the same settings, leaving symmetry as their only difference.
    // A field of 4 × 4 cells stays cheap even with the maximum number of waves.
    engine = smallEngine();
    capped = engine;
    engine.symmetry = INT_MAX;
    capped.symmetry = QuasicrystalEngine::kMaxSymmetry;
    EXPECT_EQ(engine.fieldValues(4, 4), capped.fieldValues(4, 4));
}

}  // namespace
}  // namespace penloom
