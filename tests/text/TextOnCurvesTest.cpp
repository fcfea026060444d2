/*
 * Lays probe text along arcs and spirals and compares where the letters land with positions worked
 * out from plain geometry. curvedText makes a configuration, strokesMM or originsMM turns it into
 * letters in millimetres around the centre of the box, and middleOf and upOf reduce a letter to a
 * place on the baseline and a direction. y grows downwards, so the angle -π/2 is the top of a
 * figure. A probe "a" is 40 font units wide, a "b" 60, and 100 units make an em.
 */
#include "Penloom/geometry/Polyline.h"
#include "platform/graphics/Angle.h"
#include "tests/text/TestFonts.h"

namespace penloom {
namespace {

using platform::kPi;
using platform::Point;
using namespace test;
using namespace testing;

TextConfig curvedText(TextLayout layout, std::string text) {
    TextConfig config = probeText(std::move(text));
    config.textLayout = layout;
    config.boxHeightMM = 100;
    return config;
}

// Of a probe letter's stroke: the middle of its baseline, and the direction in which its top points.
Point middleOf(const Points& letter) {
    return lerp(letter[0], letter[1], 0.5);
}
Point upOf(const Points& letter) {
    return (letter[2] - letter[1]) / distance(letter[1], letter[2]);
}

TEST(TextOnCurvesTest, AFullCircleFillsTheBoxClockwiseFromTheBottom) {
    // 200 font units round the circle; the ascent of 80 reaches the edge of the box.
    TextConfig config = curvedText(TextLayout::arc, "aaaaa");
    config.arcSweepDegrees = 360;
    // With a baseline radius r a font unit is 2πr / 200 long, so r + 80 · 2πr / 200 = 50 gives r ≈
    // 14.2 mm. The flipped circle keeps this radius although its tops point inwards.
    const double radius = 50 / (1 + 80 * 2 * kPi / 200);

    for (const bool isFlipped : {false, true}) {
        config.arcFlipped = isFlipped;
        const double sign = isFlipped ? -1 : 1;
        const std::vector<Points> letters = strokesMM(config);
        ASSERT_THAT(letters, SizeIs(5));
        for (int i = 0; i < 5; ++i) {
            // The third of the five letters, i = 2, sits at the top. The others follow in steps of
            // 72°, clockwise or, when flipped, anticlockwise.
            const Point outwards = platform::unitVector(-kPi / 2 + sign * (i - 2) * 2 * kPi / 5);
            EXPECT_THAT(middleOf(letters[i]), pointNear(radius * outwards));
            EXPECT_THAT(upOf(letters[i]), pointNear(sign * outwards));
            // The straight baseline of a letter is as long as its share of the circle: letters are
            // turned, not bent, and touch the circle at their middle.
            EXPECT_NEAR(distance(letters[i][0], letters[i][1]), 2 * kPi * radius / 5, 1e-9);
        }
    }
}

TEST(TextOnCurvesTest, AnArcIsFittedAndCentredByItsAscentAndDescent) {
    TextConfig config = curvedText(TextLayout::arc, "aaaaa");
    config.arcSweepDegrees = 120;
    config.boxHeightMM = 20;
    // All in radii: 200 units span 120°, or 2π / 3, so outer ≈ 1.838 and inner ≈ 0.791. The figure
    // reaches from the top of the outer arc down to the ends of the inner one, 60° to either side,
    // hence a radius of 20 / (1.838 − 0.791 / 2) ≈ 13.9 mm.
    const double perFontUnit = 2 * kPi / 3 / 200;
    const double outer = 1 + 80 * perFontUnit;
    const double inner = 1 - 20 * perFontUnit;
    const double radius = 20 / (outer - inner * std::cos(kPi / 3));

    // The box has its top edge at -10, and the baseline lies outer − 1 radii below that, at about
    // 1.6.
    EXPECT_THAT(middleOf(strokesMM(config).at(2)), pointNear({0, -10 + radius * (outer - 1)}));
}

TEST(TextOnCurvesTest, ASpiralRunsClockwiseOutwardsWithEvenTurns) {
    TextConfig config = curvedText(TextLayout::spiral, std::string(200, 'a'));
    config.spiralSpacing = 2;
    const std::vector<Points> letters = strokesMM(config);
    ASSERT_THAT(letters, SizeIs(200));

    // In turns of 2 em a letter is 0.2 wide, and the spiral r = 1.5 + θ / 2π is about π (r² − 1.5²) long.
    const double turnMM = distance(letters[0][0], letters[0][1]) / 0.2;
    // Solves the length formula for r at the middle of a letter. A full turn adds 1 to r, which
    // gives the angle: the first middle is 0.1 along the spiral, at r ≈ 1.51 and 0.01 of a turn.
    const auto expectedMiddle = [&](int index) {
        const double radius = std::sqrt(1.5 * 1.5 + 0.2 * (index + 0.5) / kPi);
        return turnMM * radius * platform::unitVector(2 * kPi * (radius - 1.5));
    };
    // The box centres the bounds of the figure, not the origin of the spiral, so that origin is
    // worked back from the first letter.
    const Point centre = middleOf(letters[0]) - expectedMiddle(0);
    Points middles;
    for (int i = 0; i < 200; ++i) {
        middles.push_back(middleOf(letters[i]));
        EXPECT_THAT(middles.back(), pointNear(centre + expectedMiddle(i), 0.15 * turnMM)) << i;
        // Against a circle the baseline is tilted by about 6° at r = 1.5 and by less further out.
        // The limit of 0.98 allows about 11°.
        EXPECT_GT(dot(upOf(letters[i]), expectedMiddle(i)), 0.98 * length(expectedMiddle(i))) << i;
    }

    // The baseline, grown by the ascent of 0.4 turns, fills the box.
    const platform::Rect figure = boundingBox(middles).inset(-0.4 * turnMM, -0.4 * turnMM);
    EXPECT_NEAR(std::max(figure.width, figure.height), 100, 0.1);
    EXPECT_THAT(figure.center(), pointNear({0, 0}, 0.1));
}

TEST(TextOnCurvesTest, AFlippedSpiralRunsInwardsWithItsTopsTowardsTheCentre) {
    TextConfig config = curvedText(TextLayout::spiral, std::string(100, 'a'));
    const std::vector<Points> outwards = strokesMM(config);
    config.spiralFlipped = true;
    const std::vector<Points> inwards = strokesMM(config);

    ASSERT_THAT(inwards, SizeIs(100));
    // Running the other way pairs letter i with letter 99 − i, with its top reversed.
    for (std::size_t i = 0; i < 100; ++i) {
        // The sampled spiral is up to one step longer than the text.
        EXPECT_THAT(middleOf(inwards[i]), pointNear(middleOf(outwards[99 - i]), 1.2)) << i;
        EXPECT_THAT(upOf(inwards[i]), pointNear(-upOf(outwards[99 - i]), 0.1)) << i;
    }
}

TEST(TextOnCurvesTest, ASpiralDropsWhatFortyTurnsCannotHold) {
    TextConfig config = curvedText(TextLayout::spiral, std::string(10'000, 'b'));
    config.spiralSpacing = 1;
    // At one em to the turn, 40 turns take r from 1.5 to 41.5 and hold about 5404 em, or some 9006
    // of the 10,000 letters.
    const double lengthInEms = kPi * (41.5 * 41.5 - 1.5 * 1.5);
    EXPECT_NEAR(static_cast<double>(strokesMM(config).size()), lengthInEms / 0.6, 3);
}

TEST(TextOnCurvesTest, OnlyTheBoxSizesTheFigure) {
    for (const TextLayout layout : {TextLayout::arc, TextLayout::spiral}) {
        SCOPED_TRACE(platform::caseName(layout));
        TextConfig config = curvedText(layout, "ab ba");
        // Five characters give four origins, as the space draws nothing.
        Points doubled = originsMM(config);
        ASSERT_THAT(doubled, SizeIs(4));
        for (Point& origin : doubled)
            origin = 2 * origin;

        // On a curve a line break counts as a space, and type size, line spacing and alignment
        // change nothing. Doubling the box alone doubles the distances.
        config.text = "ab\nba";
        config.sizeMM = 77;
        config.lineSpacing = 3;
        config.horizontalAlignment = TextHorizontalAlignment::leading;
        config.wrapWidthMM = config.boxHeightMM = 200;
        EXPECT_THAT(originsMM(config), polylineNear(doubled));

        config.wrapWidthMM = 0;
        EXPECT_THAT(originsMM(config), IsEmpty());
    }
}

}  // namespace
}  // namespace penloom
