/*
 * Follows a stroke font from text to ink. The first tests split strings with characters and tell
 * the resulting glyphs apart by their advance, using small documents in which the default advance
 * is 50. The last two go through the shipped fonts, load each by its identifier, and check its
 * glyph table and the drawing that TextEngine makes with it.
 */
#include "Penloom/geometry/Units.h"
#include "Penloom/text/TextEngine.h"
#include "Penloom/text/fonts/SVGFontXMLParser.h"
#include "Penloom/text/fonts/StrokeFontLoader.h"
#include "tests/text/TestFonts.h"

namespace penloom {
namespace {

using namespace testing;

auto withAdvance(double advance) {
    return Field(&StrokeFont::Character::advance, advance);
}

TEST(StrokeFontTest, ACharacterFallsBackToTheMissingGlyphAndThenToBlankSpace) {
    StrokeFont font = SVGFontXMLParser::parse(
        test::fontDocument(R"(<glyph unicode="a" horiz-adv-x="1"/><missing-glyph horiz-adv-x="2" d="M0 0H1"/>)"));
    // "b" is not in the font and takes the missing glyph with its advance of 2. Once that is
    // reset, "b" gets the default advance of 50 and an empty path, so text keeps its spacing.
    EXPECT_THAT(font.characters("ab"), ElementsAre(withAdvance(1), withAdvance(2)));
    EXPECT_FALSE(font.characters("b").front().path.isEmpty());

    font.missingGlyph.reset();
    EXPECT_THAT(font.characters("ab"), ElementsAre(withAdvance(1), withAdvance(50)));
    EXPECT_TRUE(font.characters("b").front().path.isEmpty());
}

TEST(StrokeFontTest, CharactersAreWhatAReaderSees) {
    // The font holds just the composed é, so an advance of 1 means that a spelling was matched
    // with it, and 50 that the character is unknown. Four results also show that the flag is not
    // split and the stray byte is not dropped.
    const StrokeFont font = SVGFontXMLParser::parse(test::fontDocument(R"(<glyph unicode="&#xE9;" horiz-adv-x="1"/>)"));
    // Both spellings of an accented letter, a flag of two code points, and a byte that is not UTF-8.
    EXPECT_THAT(font.characters("\u00E9e\u0301\U0001F1F3\U0001F1F1\xFF"),
                ElementsAre(withAdvance(1), withAdvance(1), withAdvance(50), withAdvance(50)));
}

TEST(StrokeFontTest, EveryShippedFontIsItsOwnAndCoversPrintableAscii) {
    std::vector<platform::Path> capitalsSeen;
    for (const BundledStrokeFont bundled : platform::allCases<BundledStrokeFont>()) {
        SCOPED_TRACE(resourceName(bundled));
        const auto font = StrokeFontLoader::load(StrokeFontIdentifier::bundled(bundled));
        ASSERT_TRUE(font);
        // Covers the 95 characters from 32 to 126. As "~" lies below the largest char value, the
        // counter can pass it and end the loop.
        for (char character = ' '; character <= '~'; ++character) {
            const auto glyph = font->glyphs.find({character});
            ASSERT_NE(glyph, font->glyphs.end()) << character;
            EXPECT_GT(glyph->second.horizontalAdvance, 0) << character;
            // Only the space may be blank; another empty path would mean a lost glyph.
            EXPECT_EQ(glyph->second.path.isEmpty(), character == ' ') << character;
        }
        // The shape of "R" stands for the whole font: two entries that load the same resource
        // would draw it alike.
        EXPECT_THAT(capitalsSeen, Not(Contains(font->glyphs.at("R").path)));
        capitalsSeen.push_back(font->glyphs.at("R").path);
    }
}

TEST(StrokeFontTest, EveryShippedFontSetsAPangramWithinItsBox) {
    constexpr platform::Rect kPage{0, 0, 595, 842};
    // A tenth of an em: the tail of a script "j" reaches back past the start of its line.
    constexpr double kOverhang = pointsFromMillimeters(1.2);
    TextConfig config;
    config.text = "The quick brown fox jumps over the lazy dog 0123456789";
    config.boxHeightMM = 100;
    for (const BundledStrokeFont bundled : platform::allCases<BundledStrokeFont>()) {
        SCOPED_TRACE(resourceName(bundled));
        config.font = StrokeFontIdentifier::bundled(bundled);
        const TextEngine engine(config);
        const platform::Size box = engine.blockSizeMM();
        const platform::Rect ink = engine.generatePath(kPage, {}).boundingBox();

        // A lower bound, because tiny or empty ink would fit into the box as well.
        EXPECT_GT(millimetersFromPoints(ink.width), box.width / 2);
        // The engine reports its block in millimetres but draws in points, centred on the page, so
        // the box is converted before comparing.
        const auto block = platform::Rect::centeredAt(
            kPage.center(), {pointsFromMillimeters(box.width), pointsFromMillimeters(box.height)});
        // The negative inset widens the block to the left and right only; above and below, the ink
        // has to stay within the exact height.
        EXPECT_TRUE(block.inset(-kOverhang, 0).contains(ink)) << PrintToString(ink);
    }
}

}  // namespace
}  // namespace penloom
