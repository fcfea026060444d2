/*
 * Follows an L-system from its axiom to a fitted path: expand and expandStochastic rewrite the
 * string, maxBracketDepth and drawingDepths measure its brackets, and drawPath walks it as a
 * turtle and scales the result into a rectangle. Rewriting reports a cancelled or overlong run as
 * nullopt, while drawing reports cancellation as an empty path. Expected points are worked out by
 * hand, with y growing downwards, so a turtle that starts by heading up moves towards smaller y.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using platform::Rect;

// Far above the length of any string expanded here, so the cases that pass it never meet the
// limit.
constexpr std::size_t kNoLimit = 1'000'000;

/// The end points of every line of `path`, in order, with each subpath's start.
std::vector<std::vector<Point>> subpaths(const Path& path) {
    // A move opens a new list and its own point becomes the first entry. The path must therefore
    // begin with a move, or back() would be called on an empty vector.
    std::vector<std::vector<Point>> lines;
    for (const platform::PathElement element : path) {
        if (element.verb == platform::PathVerb::move)
            lines.emplace_back();
        for (const Point p : element.points)
            lines.back().push_back(p);
    }
    return lines;
}

TEST(TurtleInterpreterTest, RewritesEveryRuleSymbolInEachPass) {
    struct Case {
        const char* name;
        std::string axiom;
        LSystemRules rules;
        std::int64_t iterations;
        std::size_t maxLength;
        std::optional<std::string> expected;
    };
    // A pass rewrites the symbols it finds and leaves those it inserts to the next pass. In the
    // last case FX becomes FX+YF+ and then FX+YF++-FX-YF+. The limit is inclusive: F grows to 3
    // and then 7 characters, so 7 passes and 6 gives nullopt. The CR LF key is the exception to
    // the rule that longer keys are ignored.
    const Case cases[] = {
        {"two passes", "F", {{"F", "F+F"}}, 2, kNoLimit, "F+F+F+F"},
        {"limit reached in the second pass", "F", {{"F", "F+F"}}, 2, 6, std::nullopt},
        {"limit met exactly", "F", {{"F", "F+F"}}, 2, 7, "F+F+F+F"},
        {"two-character key ignored", "FX", {{"FX", "Q"}, {"X", "Y"}}, 1, kNoLimit, "FY"},
        {"empty replacement deletes", "AFB", {{"F", ""}}, 1, kNoLimit, "AB"},
        {"CR LF stands for the line feed", "a\nb", {{"\r\n", "|"}}, 1, kNoLimit, "a|b"},
        {"no passes", "FX", {{"F", "FF"}}, 0, kNoLimit, "FX"},
        {"negative passes count as none", "FX", {{"F", "FF"}}, -3, kNoLimit, "FX"},
        {"two rules at once", "FX", {{"X", "X+YF+"}, {"Y", "-FX-Y"}}, 2, kNoLimit, "FX+YF++-FX-YF+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TurtleInterpreter::expand(c.axiom, c.rules, c.iterations, c.maxLength), c.expected);
    }
}

TEST(TurtleInterpreterTest, StochasticRewritingDrawsOncePerOccurrenceOfASymbolWithChoices) {
    // F has a plain rule as well as alternatives, so its own replacement joins G and H as the
    // first of three choices. Q never occurs and must not use up a draw.
    const LSystemRules rules{{"F", "F"}, {"X", "XX"}};
    const LSystemAlternatives alternatives{{"F", {"G", "H"}}, {"Q", {"never"}}};
    const auto expanded = TurtleInterpreter::expandStochastic("FXF+F", rules, alternatives, 99, 1, kNoLimit);

    // The same choices, made independently: F, G or H for each F in order; X has a plain rule and draws nothing.
    SeededGenerator generator(std::uint64_t{99});
    const std::string choices[] = {"F", "G", "H"};
    std::string expected = choices[generator.nextInt(3)];
    // No number is drawn here; a draw for X would shift the choices of the two later F symbols.
    expected += "XX";
    expected += choices[generator.nextInt(3)];
    expected += "+";
    expected += choices[generator.nextInt(3)];
    EXPECT_EQ(expanded, expected);
    EXPECT_EQ(TurtleInterpreter::expandStochastic("FXF+F", rules, alternatives, 99, 1, kNoLimit), expanded);
    // The result has six characters whichever choices fall, so a limit of 4 must fail.
    EXPECT_EQ(TurtleInterpreter::expandStochastic("FXF+F", rules, alternatives, 99, 1, 4), std::nullopt);
}

TEST(TurtleInterpreterTest, CancelledRewritingGivesNothing) {
    platform::CancellationToken cancellation;
    // Cancelling before the calls makes the outcome independent of timing. A caller of expand sees
    // the same nullopt as for a string over the limit.
    cancellation.cancel();
    EXPECT_EQ(TurtleInterpreter::expand("F", {{"F", "FF"}}, 3, kNoLimit, cancellation), std::nullopt);
    EXPECT_EQ(TurtleInterpreter::expandStochastic("F", {{"F", "FF"}}, {{"F", {"F"}}}, 1, 3, kNoLimit, cancellation),
              std::nullopt);
    EXPECT_TRUE(TurtleInterpreter::drawPath("FFF", {}, {0, 0, 100, 100}, cancellation).isEmpty());
}

TEST(TurtleInterpreterTest, MeasuresTheDeepestBracketNesting) {
    // A closing bracket at depth 0 is ignored rather than counted below zero. In "[]]][" the depth
    // goes 1, 0, 0, 0, 1, so the deepest is 1.
    const std::pair<std::string, std::int64_t> cases[] = {
        {"", 0}, {"F", 0}, {"]][]", 1}, {"[[]][[[]]]", 3}, {"[]]][", 1},
    };
    for (const auto& [commands, depth] : cases)
        EXPECT_EQ(TurtleInterpreter::maxBracketDepth(commands), depth) << commands;
}

// Only the steps that draw count: a move without drawing ("f") or turns at a depth leave it out.
TEST(TurtleInterpreterTest, MeasuresTheNestingsThatDrawSteps) {
    // Depths come back ascending and without the gaps. In "[[G]]-[f[+]]A" the G draws at depth 2
    // and the A at 0, while depth 1 holds just a move, giving {0, 2}.
    const std::pair<std::string, std::vector<std::int64_t>> cases[] = {
        {"", {}}, {"F", {0}}, {"f+[F]", {1}}, {"[[G]]-[f[+]]A", {0, 2}}, {"]]B[[[-]]F]", {0, 1}},
    };
    for (const auto& [commands, depths] : cases)
        EXPECT_EQ(TurtleInterpreter::drawingDepths(commands), depths) << commands;
}

TEST(TurtleInterpreterTest, FitsTheDrawingAboutTheRectanglesCentre) {
    // The centre is (60, 45). The step is 10 high and the room 50, so the scale is 5 and the line
    // runs 25 to either side of y = 45.
    const Rect rect{10, 20, 100, 50};
    // One step up, spanning only the height; its width span counts as 0.001.
    EXPECT_EQ(subpaths(TurtleInterpreter::drawPath("F", {.stepLength = 10}, rect)),
              (std::vector<std::vector<Point>>{{{60, 70}, {60, 20}}}));

    // F+F with a right angle: up 10, then right 10 (y grows downwards); the box is 10 by 10, scaled by 5.
    const Path square = TurtleInterpreter::drawPath("F+F", {.stepLength = 10, .turn = std::numbers::pi / 2}, rect);
    const std::vector<std::vector<Point>> lines = subpaths(square);
    ASSERT_EQ(lines.size(), 1U);
    // The 10 by 10 box becomes 50 by 50 about (60, 45), so x runs from 35 to 85 and y from 20 to
    // 70.
    const Point expected[] = {{35, 70}, {35, 20}, {85, 20}};
    ASSERT_EQ(lines[0].size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(lines[0][i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(lines[0][i].y, expected[i].y, 1e-9);
    }
}

TEST(TurtleInterpreterTest, TurnsAndBracketsMoveTheTurtle) {
    const Rect rect{0, 0, 100, 100};
    const double quarter = std::numbers::pi / 2;
    struct Case {
        const char* name;
        std::string commands;
        TurtleDrawing drawing;
        std::size_t subpathCount;
        std::size_t pointCount;
    };
    // A subpath has one point more than its steps. In "F[+F]F" the branch continues the first
    // line, giving three points, and the pop jumps back, so the last step starts a second line
    // with two.
    const Case cases[] = {
        {"steps in one line", "FGAB", {.turn = quarter}, 1, 5},
        {"a move breaks the line", "FfF", {.turn = quarter}, 2, 4},
        {"a pop breaks the line", "F[+F]F", {.turn = quarter}, 2, 5},
        {"a pop on an empty stack is ignored", "F]F", {.turn = quarter}, 1, 3},
        {"depth range keeps only the branch", "F[+F]F",
         {.turn = quarter, .bracketDepthRange = platform::ClosedRange<std::int64_t>{1, 1}}, 1, 2},
        {"other bytes do nothing", "FxyzF", {.turn = quarter}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = subpaths(TurtleInterpreter::drawPath(c.commands, c.drawing, rect));
        std::size_t points = 0;
        for (const auto& line : lines)
            points += line.size();
        EXPECT_EQ(lines.size(), c.subpathCount);
        EXPECT_EQ(points, c.pointCount);
    }
}

TEST(TurtleInterpreterTest, UndrawnStepsStillCountForTheFit) {
    // F[+F]F: up 10, a branch right 10 from (0,-10), up 10 more: the box is 10 wide, 20 high.
    const TurtleDrawing drawing{.stepLength = 10,
                                .turn = std::numbers::pi / 2,
                                .bracketDepthRange = platform::ClosedRange<std::int64_t>{1, 1}};
    // The height decides the scale: 100 / 20 = 5 against 100 / 10 = 10 for the width. If the
    // undrawn steps were left out of the box, the branch alone would be stretched from x = 0 to x
    // = 100.
    const auto lines = subpaths(TurtleInterpreter::drawPath("F[+F]F", drawing, {0, 0, 100, 100}));
    ASSERT_EQ(lines.size(), 1U);
    // Scale 5 about the box centre (5, −10): the branch runs from (25, 50) to (75, 50).
    EXPECT_NEAR(lines[0][0].x, 25, 1e-9);
    EXPECT_NEAR(lines[0][0].y, 50, 1e-9);
    EXPECT_NEAR(lines[0][1].x, 75, 1e-9);
    EXPECT_NEAR(lines[0][1].y, 50, 1e-9);
}

TEST(TurtleInterpreterTest, TheMinusTurnMayDifferFromThePlusTurn) {
    // +F-F with 90° and 45°: the heading goes from −90° to 0°, then to −45° for the second step.
    const TurtleDrawing drawing{.stepLength = 10, .turn = std::numbers::pi / 2, .reverseTurn = std::numbers::pi / 4};
    const auto lines = subpaths(TurtleInterpreter::drawPath("+F-F", drawing, {0, 0, 1000, 1000}));
    ASSERT_EQ(lines.size(), 1U);
    ASSERT_EQ(lines[0].size(), 3U);
    // The fit scales both axes alike and shifts the drawing, so the direction between two points
    // is still the turtle's heading.
    const double dx = lines[0][2].x - lines[0][1].x;
    const double dy = lines[0][2].y - lines[0][1].y;
    EXPECT_NEAR(std::atan2(dy, dx), -std::numbers::pi / 4, 1e-12);
}

TEST(TurtleInterpreterTest, AnEmptyStringDrawsNothing) {
    EXPECT_TRUE(TurtleInterpreter::drawPath("", {}, {0, 0, 10, 10}).isEmpty());
    // The f does move the turtle, but without a drawn step nothing may reach the path, not even a
    // lone move element.
    EXPECT_TRUE(TurtleInterpreter::drawPath("+-[]f", {}, {0, 0, 10, 10}).isEmpty());
}

}  // namespace
}  // namespace penloom
