/*
 * Checks the paths of MoireEngine, which overlays two copies of one figure, the second turned by
 * `rotation` degrees and shifted by `offset` along x. Each test configures an engine through
 * `engineWith`, draws it into `kMoireArea` and compares the subpaths with points computed here
 * from the geometry. Subpaths are expected in a fixed order, first copy before second, and several
 * tests index into that order. The later tests cover the limits: capped counts, zero, negative or
 * NaN settings, and a cancelled token.
 */
#include "Penloom/engines/multiline/MoireEngine.h"
#include "tests/support/PatternHelpers.h"

#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using test::Points;

constexpr platform::Rect kMoireArea{0, 0, 300, 400};  // Half diagonal 250, centre (150, 200).
constexpr double kHalfDiagonal = 250;
const Point kMiddle{150, 200};

MoireEngine engineWith(MoirePatternType type, int count, double spacing, double rotation, double offset) {
    MoireEngine engine;
    engine.patternType = type;
    engine.lineCount = count;
    engine.spacing = spacing;
    engine.rotation = rotation;
    engine.offset = offset;
    return engine;
}

/// The segment of a line family at `angle` through `foot`, `reach` to either side: from the formula of the figure.
Points lineThrough(Point foot, double angle, double reach) {
    const Point along{-std::sin(angle) * reach, std::cos(angle) * reach};
    return {foot + along, foot - along};
}

TEST(MoireEngineTest, LinesAreCentredFamiliesAndTheShiftedCopyStillCrossesTheRectangle) {
    struct Case {
        int count;
        double spacing, rotation, offset;
    };
    // The cases cover a single line, a shift of 100, and a negative spacing and offset together.
    const Case cases[] = {{1, 6, 0, 0}, {1, 6, 90, 10}, {3, 10, 45, 100}, {2, -4, 30, -20}};
    for (const auto& [count, spacing, rotation, offset] : cases) {
        std::vector<Points> expected;
        const auto addCopy = [&](double angle, Point center, double reach) {
            for (int i = 0; i < count; ++i) {
                const double normalOffset = -count * spacing / 2 + spacing * (i + 0.5);
                expected.push_back(
                    lineThrough(center + Point{std::cos(angle), std::sin(angle)} * normalOffset, angle, reach));
            }
        };
        addCopy(0, kMiddle, kHalfDiagonal);
        // The shift can put a corner up to |offset| further from the copy's centre, so the reach
        // grows by as much. With offset 100 the lines extend 350 to either side instead of 250.
        addCopy(rotation * std::numbers::pi / 180, kMiddle + Point{offset, 0}, kHalfDiagonal + std::abs(offset));
        const auto engine = engineWith(MoirePatternType::lines, count, spacing, rotation, offset);
        EXPECT_THAT(test::subpathVertices(test::draw(engine, kMoireArea)), test::polylinesNear(expected, 1e-9))
            << count << " " << rotation << " " << offset;
    }
}

TEST(MoireEngineTest, AGridIsTwoLineFamiliesAQuarterTurnApart) {
    const auto engine = engineWith(MoirePatternType::grid, 2, 8, 10, 5);
    const auto subpaths = test::subpathVertices(test::draw(engine, kMoireArea));
    // Two copies of two families of two lines: indices 0–3 belong to the first copy and 4–7 to the
    // second, with the quarter-turned family last in each.
    ASSERT_EQ(subpaths.size(), 8U);
    const double copy2 = 10 * std::numbers::pi / 180;
    // Index 2 is the first line of the turned family. Its normal points along +y and its offset is
    // −8 + 4 = −4, so its foot is (150, 196).
    EXPECT_THAT(subpaths[2], test::polylineNear(lineThrough(kMiddle + Point{0, -4}, std::numbers::pi / 2, 250)));
    // Index 7 is the last line of all, at +4 along the normal turned by 10° + 90°. Its reach is
    // 250 + 5 = 255.
    EXPECT_THAT(subpaths[7], test::polylineNear(lineThrough(kMiddle + Point{5, 0} +
                                                                Point{-std::sin(copy2), std::cos(copy2)} * 4,
                                                            copy2 + std::numbers::pi / 2, 255)));
}

TEST(MoireEngineTest, SpokesTurnWithTheCopyAndReachPastTheCorners) {
    const auto engine = engineWith(MoirePatternType::radial, 4, 5, 45, 10);
    std::vector<Points> expected;
    // Spokes start at the centre and run one way only, a full turn divided by the count apart. The
    // spacing of 5 has no part in the expected points.
    for (int i = 0; i < 4; ++i)
        expected.push_back({kMiddle, kMiddle + Point{std::cos(i * std::numbers::pi / 2),
                                                     std::sin(i * std::numbers::pi / 2)} * 250});
    const Point shifted = kMiddle + Point{10, 0};
    for (int i = 0; i < 4; ++i) {
        const double alpha = std::numbers::pi / 4 + i * std::numbers::pi / 2;
        expected.push_back({shifted, shifted + Point{std::cos(alpha), std::sin(alpha)} * 260});
    }
    EXPECT_THAT(test::subpathVertices(test::draw(engine, kMoireArea)), test::polylinesNear(expected, 1e-9));
}

// The vertices are compared, not just the outlines, so a turn must not move the start points of
// the circles either.
TEST(MoireEngineTest, CirclesOfTheSecondCopyMoveAlongXOnlyWhateverTheTurn) {
    for (const double rotation : {0.0, 0.1, 90.0}) {
        const auto engine = engineWith(MoirePatternType::circles, 2, 20, rotation, 10);
        const platform::Path path = test::draw(engine, kMoireArea);
        const auto subpaths = test::subpathVertices(path);
        ASSERT_EQ(subpaths.size(), 4U) << rotation;
        platform::Path expected;
        // Radii are multiples of the spacing, starting at one: 20 gives a box of 40 about (150,
        // 200), then 40 a box of 80. The second copy has the same boxes 10 further right.
        expected.addEllipse({130, 180, 40, 40});
        expected.addEllipse({110, 160, 80, 80});
        expected.addEllipse({140, 180, 40, 40});
        expected.addEllipse({120, 160, 80, 80});
        EXPECT_THAT(subpaths, test::polylinesNear(test::subpathVertices(expected))) << rotation;
    }
}

TEST(MoireEngineTest, CirclesStopBeyondTheRectanglesNeighbourhood) {
    // 1.5 × 250 = 375: radii 100, 200 and 300 fit, 400 does not; the second copy reaches 1.5 × 260 = 390.
    const auto engine = engineWith(MoirePatternType::circles, 50, 100, 0, 10);
    EXPECT_EQ(test::subpathVertices(test::draw(engine, kMoireArea)).size(), 6U);
    // A negative spacing draws the same circles.
    EXPECT_EQ(test::subpathVertices(test::draw(engineWith(MoirePatternType::circles, 50, -100, 0, 10), kMoireArea)),
              test::subpathVertices(test::draw(engine, kMoireArea)));
    // The first radius is already 400, beyond the limit of 375, so no circle is left to draw.
    EXPECT_TRUE(test::draw(engineWith(MoirePatternType::circles, 5, 400, 0, 0), kMoireArea).isEmpty());
    EXPECT_TRUE(test::draw(engineWith(MoirePatternType::circles, 5, 0, 0, 0), kMoireArea).isEmpty());
}

TEST(MoireEngineTest, CopiesWithoutTurnOrShiftCoincide) {
    const auto subpaths =
        test::subpathVertices(test::draw(engineWith(MoirePatternType::lines, 5, 7, 0, 0), kMoireArea));
    ASSERT_EQ(subpaths.size(), 10U);
    // Compared for equality without a tolerance, so the second copy has to come out of the same
    // arithmetic as the first when both turn and shift are 0.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(subpaths[i], subpaths[i + 5]);
}

TEST(MoireEngineTest, CountsAreCappedAndDegenerateOrCancelledFiguresAreEmpty) {
    const struct {
        MoirePatternType type;
        // Counts both copies: a line or spoke appears once in each, a grid line once per family in
        // each, hence 4.
        std::size_t subpathsPerLine;
    } cases[] = {{MoirePatternType::lines, 2}, {MoirePatternType::radial, 2}, {MoirePatternType::grid, 4}};
    for (const auto& [type, subpathsPerLine] : cases) {
        const auto engine = engineWith(type, 1'000'000'000, 0.001, 1, 1);
        EXPECT_EQ(test::subpathVertices(test::draw(engine, kMoireArea)).size(),
                  subpathsPerLine * MoireEngine::kMaxLineCount);
    }
    for (const int count : {0, -3})
        EXPECT_TRUE(test::draw(engineWith(MoirePatternType::lines, count, 5, 1, 1), kMoireArea).isEmpty()) << count;
    const auto engine = engineWith(MoirePatternType::grid, 10, 5, 1, 1);
    // The settings describe a drawable grid, so the empty result comes from the token alone.
    EXPECT_TRUE(engine.generatePath(kMoireArea, test::cancelledToken()).isEmpty());
    EXPECT_TRUE(test::draw(engineWith(MoirePatternType::lines, 10, test::kNaN, 1, 1), kMoireArea).isEmpty());
}

}  // namespace
}  // namespace penloom
