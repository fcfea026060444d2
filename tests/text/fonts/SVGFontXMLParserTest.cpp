/*
 * Feeds SVG font documents to parse and bare path data to glyphPath, and compares the results with
 * fonts and paths built by hand. The two halves treat errors differently. A document that is not
 * well-formed or has no usable units-per-em is refused with a ParseError and its Reason, while a
 * bad attribute or a slip in path data is passed over and the rest is still read. Most documents
 * come from fontDocument, which wraps the given elements in a complete font with an ascent of 80.
 */
#include "Penloom/text/fonts/SVGFontXMLParser.h"

#include "tests/support/CommaLocale.h"
#include "tests/text/TestFonts.h"

namespace penloom {
namespace {

using platform::Path;
using test::fontDocument;
using test::pathThrough;
using Reason = SVGFontXMLParser::ParseError::Reason;
using namespace testing;

TEST(SVGFontXMLParserTest, ReadsMetricsAndGlyphs) {
    // Makes the comma the decimal sign while parsing. A number reader that follows the locale
    // would stop at the point in 800.5 or 1.5.
    const test::CommaLocale locale;
    const StrokeFont font = SVGFontXMLParser::parse(R"(<?xml version="1.0"?>
        <!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
        <svg xmlns="http://www.w3.org/2000/svg"><defs>
          <glyph unicode="0"/>
          <font horiz-adv-x="500">
            <font-face units-per-em="1e3" ascent="800.5" descent="-200"/>
            <missing-glyph horiz-adv-x="300" d="M0 0L1 1"/>
            <glyph unicode="&amp;" horiz-adv-x="640" d="M1.5 2L3 4"/>
            <glyph unicode=" " d=""/>
          </font>
        </defs></svg>)");

    const StrokeFont expected{.unitsPerEm = 1000,
                              .ascent = 800.5,
                              .descent = -200,
                              .defaultAdvance = 500,
                              .glyphs = {{"0", {{}, 0}},  // read before the font's default advance
                                         {"&", {pathThrough({{{1.5, 2}, {3, 4}}}), 640}},
                                         {" ", {{}, 500}}},
                              .missingGlyph = StrokeGlyph{pathThrough({{{0, 0}, {1, 1}}}), 300}};
    EXPECT_EQ(font, expected);
}

TEST(SVGFontXMLParserTest, KeepsTheLastGlyphOfEachSingleCharacter) {
    // Two glyphs survive. The second "A" replaces the first, and e with a combining accent is
    // stored as the single code point U+00E9. "ff" is two characters, two glyphs have no
    // character, and element names with a capital or a prefix do not match.
    const StrokeFont font = SVGFontXMLParser::parse(fontDocument(R"(
        <glyph unicode="A" horiz-adv-x="1"/><glyph unicode="A" horiz-adv-x="2"/>
        <glyph unicode="e&#x301;"/>
        <glyph unicode="ff"/><glyph unicode=""/><glyph glyph-name="alone"/>
        <Glyph unicode="B"/><s:glyph xmlns:s="urn:s" unicode="C"/>)"));

    EXPECT_THAT(font.glyphs, UnorderedElementsAre(Pair("A", StrokeGlyph{{}, 2}), Key("\u00E9")));
}

TEST(SVGFontXMLParserTest, AnAttributeThatIsNotOneNumberKeepsTheEarlierValue) {
    // The added font-face comes after the one of fontDocument, so 80 means that the text was
    // ignored. The whole attribute must be a number, without spaces around it. Hexadecimal is
    // accepted: -0x1.8p3 is -1.5 · 2³ = -12.
    const std::pair<std::string, double> cases[] = {
        {"+7.", 7}, {"-0x1.8p3", -12}, {" 7", 80}, {"7 ", 80}, {"7px", 80}, {"", 80}, {"0x-1", 80}, {"inf", 80},
    };
    for (const auto& [text, ascent] : cases)
        EXPECT_EQ(SVGFontXMLParser::parse(fontDocument("<font-face ascent='" + text + "'/>")).ascent, ascent) << text;
}

TEST(SVGFontXMLParserTest, RefusesWhatIsNotAFont) {
    const std::string font = fontDocument("");
    // The third text is well-formed, since spaces may follow the root element, and fails by its
    // length alone. A document that declares entities and uses them counts as invalid XML, whether
    // they are external or nested. The units-per-em must be there, finite and above zero, because
    // font units are scaled by it.
    const std::pair<std::string, Reason> cases[] = {
        {"", Reason::invalidXML},
        {font.substr(0, font.size() - 3), Reason::invalidXML},
        {font + std::string(SVGFontXMLParser::kMaxFileBytes, ' '), Reason::invalidXML},
        {"<!DOCTYPE svg [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" + fontDocument("&x;"), Reason::invalidXML},
        {"<!DOCTYPE svg [<!ENTITY a 'aa'><!ENTITY b '&a;&a;'>]>" + fontDocument("&b;"), Reason::invalidXML},
        {"<svg><path d='M0 0'/></svg>", Reason::missingFontFace},
        {"<font-face ascent='8'/>", Reason::missingFontFace},
        {"<font-face units-per-em='nan'/>", Reason::missingFontFace},
        {fontDocument("<font-face units-per-em='0'/>"), Reason::missingFontFace},
        {fontDocument("<font-face units-per-em='-1'/>"), Reason::missingFontFace},
    };
    for (const auto& entry : cases) {
        // Cut short because one of the texts is longer than kMaxFileBytes.
        SCOPED_TRACE(entry.first.substr(0, 200));
        EXPECT_THAT(
            [&] { (void)SVGFontXMLParser::parse(entry.first); },
            Throws<SVGFontXMLParser::ParseError>(AllOf(Property(&SVGFontXMLParser::ParseError::reason, entry.second),
                                                       Property(&std::exception::what, HasSubstr("SVG font")))));
    }
}

TEST(SVGFontXMLParserTest, ReadsLinesAndForgivesSlips) {
    // Further pairs after M or m are lines, and a second point or a sign starts a new number:
    // 1.5.5 is 1.5 and 0.5. Arcs and unknown letters are skipped with their numbers, but "#" ends
    // the reading. A coordinate that is malformed, missing or too large counts as 0 after L,
    // whereas H, V and h without a number stay where they are. Numbers after Z are dropped, and
    // data that begins with numbers gives no strokes.
    const std::pair<const char*, std::vector<test::Points>> cases[] = {
        {"M0 0 10 0 10 10", {{{0, 0}, {10, 0}, {10, 10}}}},
        {"m10 10 5 5 m1 1 v2 h3", {{{10, 10}, {15, 15}}, {{16, 16}, {16, 18}, {19, 18}}}},
        {"M1.5.5L10-5-.5,,2e3 5.\u00A0+1", {{{1.5, 0.5}, {10, -5}, {-0.5, 2000}, {5, 1}}}},
        {"M0 0 A5 5 0 0 1 10 0 L20 0", {{{0, 0}, {20, 0}}}},
        {"M0 0 \u00E9 1 2 L3 4", {{{0, 0}, {3, 4}}}},
        {"M1 1 L1e 5 L\u0663 6 L1e999", {{{1, 1}, {0, 5}, {0, 6}, {0, 0}}}},
        {"M3 4 H V h", {{{3, 4}, {3, 4}, {3, 4}, {3, 4}}}},
        {"M0 0 L1 1 # L2 2", {{{0, 0}, {1, 1}}}},
        {"M0 0 L1 1 Z 5 5", {{{0, 0}, {1, 1}}}},
        {"10 10 M1 1", {}},
    };
    for (const auto& [data, strokes] : cases)
        EXPECT_THAT(test::subpathVertices(SVGFontXMLParser::glyphPath(data)), test::polylinesNear(strokes)) << data;
}

TEST(SVGFontXMLParserTest, ShorthandCommandsMatchTheirLongForms) {
    // S and T mirror the last control point in the current point: (5, 10) in (10, 0) gives (15,
    // -10), and that in (20, 0) gives (25, 10). After a line or a skipped arc there is nothing to
    // mirror, and the current point serves as control. After z the pen is back at the start, so l5
    // 5 from (1, 1) ends at (6, 6).
    const std::pair<const char*, const char*> cases[] = {
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0"},
        {"M0 0 Q5 10 10 0 T20 0 30 0", "M0 0 Q5 10 10 0 Q15 -10 20 0 Q25 10 30 0"},
        {"M0 0 L10 0 T20 0", "M0 0 L10 0 Q10 0 20 0"},
        {"M0 0 Q5 10 10 0 A1 T20 0", "M0 0 Q5 10 10 0 Q10 0 20 0"},
        {"M1 1 c1 0 2 1 3 3", "M1 1 C2 1 3 2 4 4"},
        {"M1 1 H10 V10 z l5 5", "M1 1 L10 1 L10 10 Z L6 6"},
    };
    for (const auto& [shorthand, longForm] : cases)
        EXPECT_EQ(SVGFontXMLParser::glyphPath(shorthand), SVGFontXMLParser::glyphPath(longForm)) << shorthand;

    // The pairs above would also agree if both forms were misread alike, so one path is built
    // without the parser.
    Path curves;
    curves.moveTo({0, 0});
    curves.cubicTo({1, 2}, {3, 4}, {5, 6});
    curves.quadTo({7, 8}, {9, 10});
    curves.close();
    EXPECT_EQ(SVGFontXMLParser::glyphPath("M0 0C1 2 3 4 5 6Q7 8 9 10Z"), curves);
}

}  // namespace
}  // namespace penloom
