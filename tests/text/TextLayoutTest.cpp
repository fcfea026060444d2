/*
 * Tests where glyphs end up: line breaking, alignment, waves, splits into classes, and limits for
 * extreme input. Apart from the LineBreaker and GlyphSink tests, which call those types directly,
 * each test runs the whole engine through strokesMM or originsMM. Positions are in millimetres
 * from the centre of the drawable, with y growing downwards, and follow from the probe font's
 * widths and its ascent of 8 mm.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/text/fonts/StrokeFontLoader.h"
#include "Penloom/text/layout/GlyphSink.h"
#include "Penloom/text/layout/LineBreaker.h"
#include "platform/graphics/Angle.h"
#include "tests/text/TestFonts.h"

namespace penloom {
namespace {

using platform::kPi;
using platform::Point;
using namespace test;
using namespace testing;
using Horizontal = TextHorizontalAlignment;
using Vertical = TextVerticalAlignment;

TEST(TextLayoutTest, BreaksLinesAtLineFeedsAndSpaces) {
    struct Case {
        const char* text;
        double wrapWidthMM;
        std::vector<std::string_view> lines;
        double letterSpacing = 0;
    };
    // "a b" is 4 + 2 + 6 = 12 mm and still fits a width of exactly 12. A break uses up one space,
    // so "a   b" leaves "a " and an empty line. An overlong word stays whole. Tabs, no-break
    // spaces and a space that carries a combining mark offer no break, and a width of 0 turns
    // wrapping off.
    const Case cases[] = {
        {"a\n\nb\n", 100, {"a", "", "b", ""}},
        {"a b a", 12, {"a b", "a"}},
        {"a b a", 11.9, {"a", "b", "a"}},
        {" a  b ", 100, {" a  b "}},
        {"a   b", 6, {"a ", "", "b"}},
        {"a bbbb a", 10, {"a", "bbbb", "a"}},
        {"a\tb\u00A0a \u0301b", 5, {"a\tb\u00A0a \u0301b"}},
        {"a b", 0, {"a b"}},
        {"a b", 13, {"a b"}, 0.1},  // the joined line measures 14 mm
        {"a b", 12.9, {"a", "b"}, 0.1},
    };
    TextConfig config = probeText("");
    const auto font = StrokeFontLoader::load(config.font);
    for (const Case& c : cases) {
        config.text = c.text;
        config.wrapWidthMM = c.wrapWidthMM;
        config.letterSpacing = c.letterSpacing;
        EXPECT_EQ(LineBreaker(config, *font).layoutLines(), c.lines) << c.text << " at " << c.wrapWidthMM;
    }

    // The configuration still holds the last case, whose text breaks at 12.9 mm. A size of zero or
    // the mode `none` must each keep it on one line.
    config.sizeMM = 0;
    EXPECT_THAT(LineBreaker(config, *font).layoutLines(), ElementsAre("a b"));
    config.sizeMM = 10;
    config.wrapMode = TextWrapMode::none;
    EXPECT_THAT(LineBreaker(config, *font).layoutLines(), ElementsAre("a b"));
}

TEST(TextLayoutTest, SetsUprightGlyphsWithLetterAndLineSpacing) {
    TextConfig config = probeText("a?b\n\nb");
    config.horizontalAlignment = Horizontal::leading;
    config.verticalAlignment = Vertical::top;
    config.letterSpacing = 0.1;
    config.lineSpacing = 1.2;
    // The first baseline is the top edge at −20 plus the ascent of 8. The unknown character draws
    // nothing but takes 5 mm, so "b" starts at −50 + 4 + 1 + 5 + 1 = −39. The empty line counts
    // too, putting the last baseline 24 mm below the first.
    EXPECT_THAT(strokesMM(config), polylinesNear({{{-50, -12}, {-46, -12}, {-46, -17}},
                                                  {{-39, -12}, {-33, -12}, {-33, -17}},
                                                  {{-50, 12}, {-44, 12}, {-44, 7}}}));
}

TEST(TextLayoutTest, AlignsLinesInABlockThatGrowsToHoldThem) {
    struct Case {
        Horizontal horizontal;
        Vertical vertical;
        platform::Size box;
        Points origins;
    };
    // The lines are 4 and 6 mm wide and 20 mm high together. A box of 1 by 1 grows to 6 by 20
    // about the centre, so "a" starts at −3 when leading and at 3 − 4 = −1 when trailing, and
    // vertical alignment has no room left to act.
    const Case cases[] = {
        {Horizontal::leading, Vertical::top, {100, 40}, {{-50, -12}, {-50, -2}}},
        {Horizontal::center, Vertical::center, {100, 40}, {{-2, -2}, {-3, 8}}},
        {Horizontal::trailing, Vertical::bottom, {100, 40}, {{46, 8}, {44, 18}}},
        {Horizontal::leading, Vertical::top, {1, 1}, {{-3, -2}, {-3, 8}}},
        {Horizontal::trailing, Vertical::bottom, {1, 1}, {{-1, -2}, {-3, 8}}},
    };
    TextConfig config = probeText("a\nb");
    for (const Case& c : cases) {
        config.horizontalAlignment = c.horizontal;
        config.verticalAlignment = c.vertical;
        config.wrapWidthMM = c.box.width;
        config.boxHeightMM = c.box.height;
        EXPECT_THAT(originsMM(config), polylineNear(c.origins));
    }
}

TEST(TextLayoutTest, AWaveMovesAndTurnsEachGlyphByThePhaseAtItsMiddle) {
    TextConfig config = probeText("aaa");
    config.textLayout = TextLayout::wave;
    config.wrapWidthMM = 32;
    config.waveCount = 2;  // the middles lie a quarter period apart
    config.waveAmplitude = 0.5;
    // The direction of the baseline at the middle glyph: an amplitude of 5 mm over a period of
    // 32/2 = 16 mm.
    const Point slope = platform::unitVector(std::atan(5 * 2 * kPi / 16));

    // Around the plain baseline at 3, the outer glyphs sit at the crest and the trough, 5 mm off.
    // The wave is level there, so the first glyph is not turned.
    EXPECT_THAT(originsMM(config), polylineNear({{-6, -2}, {-2, 3}, {2, 8}}));
    EXPECT_THAT(strokesMM(config)[0][1], pointNear({-2, -2}));
    EXPECT_THAT(strokesMM(config)[1][1], pointNear(Point{-2, 3} + 4 * slope));
    config.waveFollow = false;
    EXPECT_THAT(strokesMM(config)[1][1], pointNear({2, 3}));

    // The swing makes the block 20 mm high.
    config.boxHeightMM = 1;
    // The block's top is then at −10 and the baseline 8 mm lower. The middle glyph, at phase zero,
    // lies right on it; an ungrown block would leave it at 3.
    config.verticalAlignment = Vertical::top;
    EXPECT_THAT(originsMM(config)[1], pointNear({-2, -2}));
}

TEST(TextLayoutTest, ASplitKeepsItsClassInPlaceAndDoesNotCountWhiteSpace) {
    TextConfig config = probeText("aa \u00A0a\na");
    for (const TextLayout layout : platform::allCases<TextLayout>()) {
        SCOPED_TRACE(platform::caseName(layout));
        config.textLayout = layout;
        // The copy of `config` belongs to the lambda, so `all` below is measured without a split.
        auto split = [config](std::int64_t count, std::int64_t residue) mutable {
            config.splitClassCount = count;
            config.splitResidue = residue;
            return originsMM(config);
        };
        const Points all = originsMM(config);
        ASSERT_THAT(all, SizeIs(4));
        // Letters are numbered 0 to 3 over both lines, skipping the space, the no-break space and
        // the line feed. Modulo 3, class 0 holds 0 and 3. A residue of 3 matches none, and with a
        // single class the residue is ignored.
        EXPECT_THAT(split(3, 0), ElementsAre(all[0], all[3]));
        EXPECT_THAT(split(3, 2), ElementsAre(all[2]));
        EXPECT_THAT(split(3, 3), IsEmpty());
        EXPECT_EQ(split(1, 7), all);
    }
}

TEST(TextLayoutTest, ASeededSplitDrawsOneClassPerGlyph) {
    TextConfig config = probeText("abab ab\nbaba baab");
    std::array<Points, 3> expected;
    // The expected classes come from a generator with the same seed, drawn once per letter in
    // drawing order. Drawing for spaces, or in another order, would shift all later classes.
    SeededGenerator generator(42);
    for (const Point origin : originsMM(config))
        expected[generator.nextInt(expected.size())].push_back(origin);

    config.splitClassCount = expected.size();
    config.splitRandomSeed = 42;
    for (const Points& origins : expected) {
        EXPECT_EQ(originsMM(config), origins);
        ++config.splitResidue;
    }
}

TEST(TextLayoutTest, ShapesHaveLowerBounds) {
    // Each entry names the field that shapes a layout and the smallest value that takes effect.
    const std::tuple<TextLayout, double TextConfig::*, double> cases[] = {
        {TextLayout::wave, &TextConfig::waveCount, 0.1},
        {TextLayout::arc, &TextConfig::arcSweepDegrees, 1},
        {TextLayout::spiral, &TextConfig::spiralSpacing, 1},
    };
    TextConfig config = probeText("abab");
    for (const auto& [layout, field, bound] : cases) {
        config.textLayout = layout;
        config.*field = bound;
        const Points atBound = originsMM(config);
        // Zero must draw just as the bound does, while a value 1% above it must differ. The second
        // check shows that the bound is no higher than stated.
        config.*field = 0;
        EXPECT_EQ(originsMM(config), atBound) << platform::caseName(layout);
        config.*field = bound * 1.01;
        EXPECT_NE(originsMM(config), atBound) << platform::caseName(layout);
    }
}

TEST(TextLayoutTest, DegenerateInputDrawsNothing) {
    // 1e308 is still finite, but sums and products of such sizes leave the range of a double. Each
    // layout must then draw nothing instead of passing on infinite or NaN points.
    const std::pair<const char*, void (*)(TextConfig&)> cases[] = {
        {"no text", [](TextConfig& c) { c.text.clear(); }},
        {"no glyph", [](TextConfig& c) { c.text = "?"; }},
        {"no font", [](TextConfig& c) { c.font = StrokeFontIdentifier::custom({}); }},
        {"overflow", [](TextConfig& c) { c.sizeMM = c.wrapWidthMM = c.boxHeightMM = 1e308; }},
        {"not a number", [](TextConfig& c) { c.letterSpacing = kNaN; }},
    };
    TextConfig sound = probeText("ab");
    sound.horizontalAlignment = Horizontal::leading;
    for (const TextLayout layout : platform::allCases<TextLayout>()) {
        for (const auto& [name, spoil] : cases) {
            // Each case spoils a fresh copy, so the damage does not carry over to the next one.
            TextConfig config = sound;
            config.textLayout = layout;
            spoil(config);
            EXPECT_THAT(strokesMM(config), IsEmpty()) << name << ", " << platform::caseName(layout);
        }
    }
}

TEST(TextLayoutTest, HugeGlyphsCannotExhaustMemory) {
    // Ten copies fill the sink and the other 990 must be dropped. Ending at exactly kMaxPoints
    // shows that the limit itself may be reached.
    const platform::Path huge = pathThrough({Points(GlyphSink::kMaxPoints / 10)});
    GlyphSink sink{TextConfig()};
    for (int i = 0; i < 1000; ++i)
        sink.add({huge, 1, false}, 1, 0, {});
    EXPECT_EQ(sink.takePath().points().size(), GlyphSink::kMaxPoints);
}

}  // namespace
}  // namespace penloom
