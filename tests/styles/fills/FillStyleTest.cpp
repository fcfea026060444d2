#include "Penloom/styles/fills/FillStyle.h"

#include "Penloom/geometry/Units.h"
#include "tests/styles/StyleFixtures.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using platform::Path;

/// The length of each subpath of strokes made of lines, a closed one with its closing line.
std::vector<double> lineStrokeLengths(const Path& path) {
    std::vector<double> lengths;
    platform::Point start;
    platform::Point last;
    for (const platform::PathElement element : path) {
        const platform::Point end = element.verb == platform::PathVerb::close ? start : element.end();
        if (element.verb == platform::PathVerb::move) {
            lengths.push_back(0);
            start = end;
        } else {
            EXPECT_NE(element.verb, platform::PathVerb::cubic);
            lengths.back() += distance(last, end);
        }
        last = end;
    }
    return lengths;
}

/// A square of side 40 whose outline runs round it twice, the second time a hair off the first: every line across
/// it crosses the outline at two places twice, as where a curve runs over itself.
Path squareTracedTwice() {
    constexpr double kHair = 1e-9;
    return test::pathThrough({{{0, 0},
                               {40, 0},
                               {40, 40},
                               {0, 40},
                               {0, 0},
                               {40 + kHair, kHair},
                               {40 + kHair, 40 + kHair},
                               {kHair, 40 + kHair},
                               {kHair, kHair}}});
}

/// A wide triangle whose tip lies a hair above the line at y = 5, and a shape too small to draw in beside it.
Path grazedTipAndSpeck() {
    Path path = test::pathThrough({{{0, 0}, {40, 0}, {20, 5 + 1e-7}, {0, 0}}});
    path.addRect({60, 0, 0.02, 0.02});
    return path;
}

/// The finest plotter pens draw lines 0.1 mm wide: a shorter stroke puts only the pen's dot on paper. A stroke on the
/// dot but for rounding is as long.
constexpr double kPenDotOnPaper = pointsFromMillimeters(0.1) * (1 - 1e-9);
/// How much a fill's strokes may grow or shrink on their way to paper.
constexpr double kScalesToPaper[] = {0.05, 1, 20};

// A pen lowered for a stroke shorter than its own dot leaves a dot where the fill meant no mark: no fill draws one,
// where its lines graze a corner or the outline runs over itself, nor where a shape is too small to draw in, measured
// where the strokes land.
TEST(FillStyleTest, NoFillDrawsAStrokeShorterThanThePensDot) {
    // 10 pt apart, square to the outlines, so that lines pass through the tip and along the doubled edges.
    const FillParameters lines{.spacing = test::asMillimeters(10), .angle = 0};
    const struct {
        const char* name;
        FillStyle fill;
    } fills[] = {
        {"parallel lines", FillStyle::parallelLines(lines)},
        {"wobble lines", FillStyle::wobbleLines(lines)},
        {"crosshatch", FillStyle::crosshatch({.angle = 0, .secondAngle = 90, .spacing = test::asMillimeters(10)})},
        {"concentric", FillStyle::concentric(lines)},
        {"spiral", FillStyle::spiral(lines)},
    };
    const struct {
        const char* name;
        Path outline;
    } outlines[] = {
        {"outline traced twice", squareTracedTwice()},
        {"grazed tip and a speck", grazedTipAndSpeck()},
    };
    for (const auto& outline : outlines)
        for (const auto& each : fills)
            for (const double toPaper : kScalesToPaper) {
                SCOPED_TRACE(std::string(outline.name) + ", " + each.name + " at " + std::to_string(toPaper));
                for (const bool wholePath : {false, true})
                    for (const double length : lineStrokeLengths(each.fill.fillPath(
                             outline.outline, wholePath, platform::CancellationToken::never(), nullptr, toPaper)))
                        EXPECT_GE(length * toPaper, kPenDotOnPaper) << (wholePath ? "taken whole" : "shape by shape");
            }
}

// A stroke too short for the pen where the fill draws it may land on paper longer than the pen's dot, and one long
// enough there may land shorter: each is kept where it draws ink on paper, and only there.
TEST(FillStyleTest, AStrokeIsKeptWhereItIsLongerThanThePensDotOnPaper) {
    // A strip 0.2 pt wide and 40 pt tall: lines across it 10 pt apart span 0.2 pt, 0.07 mm, at y = 5, 15, 25 and 35.
    Path strip;
    strip.addRect({0, 0, 0.2, 40});
    Path square;
    square.addRect({0, 0, 40, 40});
    const FillParameters across{.spacing = test::asMillimeters(10), .angle = 0};
    const struct {
        const char* name;
        FillStyle fill;
    } fills[] = {
        {"parallel lines", FillStyle::parallelLines(across)},
        // The lines at 90 degrees, 10 pt apart, miss the strip.
        {"crosshatch", FillStyle::crosshatch({.angle = 0, .secondAngle = 90, .spacing = test::asMillimeters(10)})},
    };
    for (const auto& each : fills)
        for (const double toPaper : kScalesToPaper) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(toPaper));
            const bool drawsOnPaper = 0.2 * toPaper >= kPenDotOnPaper;
            EXPECT_EQ(each.fill.fillPath(strip, false, platform::CancellationToken::never(), nullptr, toPaper)
                          .subpathCount(),
                      drawsOnPaper ? 4u : 0u);
            // Across the square the lines span 40 pt, 0.7 mm on paper at the least scale.
            EXPECT_EQ(each.fill.fillPath(square, false, platform::CancellationToken::never(), nullptr, toPaper)
                          .subpathCount(),
                      each.fill.kind() == FillKind::crosshatch ? 8u : 4u);
        }
}

// What measures a fill stroke by stroke (whether any of it draws ink) takes it a part at a time and may stop it early:
// the parts, taken in turn, are the fill's strokes, and the first that satisfies stops the fill.
TEST(FillStyleTest, ASinkTakesTheStrokesAPartAtATimeAndStopsTheFill) {
    const Path page = test::samplePage();
    const FillStyle fills[] = {FillStyle::concentric(),
                               FillStyle::spiral(),
                               FillStyle::parallelLines(),
                               FillStyle::wobbleLines(),
                               FillStyle::crosshatch({.jitter = 0.5}),
                               FillStyle::stipple()};
    for (const FillStyle& fill : fills)
        for (const bool wholePath : {false, true}) {
            SCOPED_TRACE(std::string(platform::caseName(fill.kind())) + (wholePath ? " taken whole" : ""));
            Path taken;
            int parts = 0;
            const StrokeSink takeAll = [&](const Path& part) {
                taken.addPath(part);
                ++parts;
                return false;
            };
            EXPECT_TRUE(fill.fillPath(page, wholePath, platform::CancellationToken::never(), &takeAll).isEmpty());
            EXPECT_EQ(taken, fill.fillPath(page, wholePath));
            EXPECT_GE(parts, wholePath ? 1 : 2);

            int asked = 0;
            const StrokeSink takeFirst = [&](const Path&) { return ++asked > 0; };
            (void)fill.fillPath(page, wholePath, platform::CancellationToken::never(), &takeFirst);
            EXPECT_EQ(asked, 1);
        }
}

}  // namespace
}  // namespace penloom
