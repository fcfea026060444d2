/*
 * Tests the measurements of TextEngine, without drawing: line width, text height, block size and
 * the wrap width that fits a given height. The expected numbers follow from the probe font, where
 * "a" is 4 mm, "b" 6 mm and a space 2 mm wide at a size of 10 mm.
 */
#include "Penloom/text/TextEngine.h"
#include "tests/text/TestFonts.h"

namespace penloom {
namespace {

using test::probeText;

TEST(TextEngineTest, MeasuresTheWidestLineAndTheHeightOfAll) {
    struct Case {
        const char* text;
        double letterSpacing;
        double width;
        double height;
    };
    // Height is 10 mm plus 15 for each further line, so the three lines of "ab\nb\n" give 40. An
    // unknown character takes the default advance of 5. Spacing of 0.1 adds 1 mm between letters,
    // 14 + 2 = 16 for "aab", and a spacing of −1 stops at 0 instead of going negative.
    const Case cases[] = {
        {"", 0, 0, 10},       {"?", 0, 5, 10},           {"ab\nb\n", 0, 10, 40},
        {"aab", 0.1, 16, 10}, {"a bbbbbb a", 0, 36, 40}, {"aaa", -1, 0, 10},
    };
    TextConfig config = probeText("");
    config.wrapWidthMM = 20;
    config.lineSpacing = 1.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        config.text = c.text;
        config.letterSpacing = c.letterSpacing;
        EXPECT_DOUBLE_EQ(TextEngine(config).maxLineWidthMM(), c.width);
        EXPECT_DOUBLE_EQ(TextEngine(config).textHeightMM(), c.height);
    }
}

TEST(TextEngineTest, AMissingFontMeasuresAsOneEmptyLine) {
    TextConfig config = probeText("a\nb");
    // No stored font has this empty identity. The line feed no longer counts either: two lines
    // would measure 20.
    config.font = StrokeFontIdentifier::custom({});
    EXPECT_EQ(TextEngine(config).maxLineWidthMM(), 0);
    EXPECT_EQ(TextEngine(config).textHeightMM(), 10);
}

TEST(TextEngineTest, OnlyLinesGrowTheBlock) {
    // The text wraps to "ab" and "a", 10 by 20 mm. A wave adds its swing of 10 mm above and below,
    // while arc and spiral keep the configured 5 by 7 box.
    const std::pair<TextLayout, platform::Size> cases[] = {
        {TextLayout::straight, {10, 20}},
        {TextLayout::wave, {10, 40}},
        {TextLayout::arc, {5, 7}},
        {TextLayout::spiral, {5, 7}},
    };
    TextConfig config = probeText("ab a");
    config.wrapWidthMM = 5;
    config.boxHeightMM = 7;
    for (const auto& [layout, size] : cases) {
        config.textLayout = layout;
        EXPECT_EQ(TextEngine(config).blockSizeMM(), size) << platform::caseName(layout);
    }
}

TEST(TextEngineTest, FitsTheWrapWidthToAHeight) {
    TextConfig config = probeText("b b b");  // three lines, or two from 14 mm on
    config.wrapWidthMM = 8;

    // Candidate widths lie on a grid of 4096 steps from the present width to the maximum. The
    // first one at or above 14 mm is step 268, about 14.02 mm.
    const double step = (100.0 - 8) / 4096;
    EXPECT_DOUBLE_EQ(TextEngine::fittingWrapWidth(config, 20, 100), 8 + std::ceil((14 - 8) / step) * step);
    // The width stays as it is for a height of 0, for a maximum below it, or where the text
    // already fits. If the maximum is still too narrow, as 13 is here, the maximum itself is
    // returned.
    EXPECT_EQ(TextEngine::fittingWrapWidth(config, 0, 100), 8);
    EXPECT_EQ(TextEngine::fittingWrapWidth(config, 20, 0), 8);
    EXPECT_EQ(TextEngine::fittingWrapWidth(config, 30, 5), 8);
    EXPECT_EQ(TextEngine::fittingWrapWidth(config, 20, 13), 13);
}

}  // namespace
}  // namespace penloom
