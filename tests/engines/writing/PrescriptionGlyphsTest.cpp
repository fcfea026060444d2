/*
 * Checks how a glyph's sample points, the weights for picking glyphs and the smoothing of a line
 * are computed. The random parts are pinned by copying a SeededGenerator before the call and
 * replaying the expected draws on the copy. Equal generators afterwards show that the code drew
 * exactly as often as expected.
 */
#include "Penloom/engines/writing/PrescriptionGlyphs.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

TEST(PrescriptionGlyphsTest, CursivenessReweightsTheFirstGlyphs) {
    // A cursiveness of 7 gives the same weights as 1, so values above 1 count as 1.
    const std::tuple<double, double, double> cases[] = {{1, 0.30, 0.04}, {0, 0.14, 0.08}, {7, 0.30, 0.04}};
    for (const auto& [cursiveness, first, fifth] : cases) {
        const auto weights = PrescriptionGlyphs{.cursiveness = cursiveness}.weights();
        ASSERT_EQ(weights.size(), 26u);
        EXPECT_DOUBLE_EQ(weights[0], first);
        EXPECT_DOUBLE_EQ(weights[4], fifth);
    }
}

TEST(PrescriptionGlyphsTest, WithoutMessAGlyphHasItsBaseSizeAfterFourDraws) {
    SeededGenerator generator(5);
    // Copied before the call, since points() advances the generator that it gets.
    SeededGenerator expected = generator;
    const auto glyph = PrescriptionGlyphs{}.points(0, 10, 1, 17, 13, generator);
    for (int i = 0; i < 4; ++i)
        (void)expected.nextDoubleInClosed(-1, 1);
    // Even with no messiness the draws are made; skipping them would shift each later value from
    // the same seed.
    EXPECT_EQ(generator, expected);
    EXPECT_DOUBLE_EQ(glyph.width, 7.4);
    // start, (0.18w, 0.85h), (0.55w, h), (0.85w, 0.8h), end
    const std::vector<platform::Point> points{{0, 1}, {0.18 * 7.4, 8.5}, {0.55 * 7.4, 10}, {0.85 * 7.4, 8}, {7.4, 1}};
    EXPECT_EQ(glyph.points, points);
}

TEST(PrescriptionGlyphsTest, SizesNeverFallBelowTheirFloors) {
    const PrescriptionGlyphs glyphs{.messiness = 100};
    SeededGenerator generator(1);
    for (int i = 0; i < 200; ++i) {
        const auto glyph = glyphs.points(13, 10, 1, 17, 13, generator);
        // The floor is 0.4 * 1.2 * 10 = 4.8; the 1e-12 leaves room for rounding.
        EXPECT_GE(glyph.width, 0.4 * 1.2 * 10 - 1e-12);
        EXPECT_GE(glyph.points[2].y, 0.55 * 0.5 * 10 - 1e-12);
    }
}

TEST(PrescriptionGlyphsTest, TheSwashRisesWithItsLoops) {
    SeededGenerator generator(3);
    const auto glyph = PrescriptionGlyphs{.loopiness = 1}.points(PrescriptionGlyphs::kSwash, 10, 1, 17, 13, generator);
    ASSERT_EQ(glyph.points.size(), 8u);
    EXPECT_DOUBLE_EQ(glyph.points[2].y, 20);  // s = (1.6 + 0.4) h
    EXPECT_DOUBLE_EQ(glyph.width, 13.5);
}

TEST(PrescriptionGlyphsTest, TheWeightedIndexIsTheFirstThatTheDrawReaches) {
    const std::vector<double> weights{1, 0, 3};
    SeededGenerator generator(11);
    SeededGenerator copy = generator;
    const double u = copy.nextDoubleInClosed(0, 4);
    // The running sums are 1, 1 and 4: a draw of 1 gives index 0 and 2.5 gives index 2. Index 1
    // adds no weight, so no draw reaches it first.
    EXPECT_EQ(PrescriptionGlyphs::weightedIndex(weights, generator), u <= 1 ? 0 : 2);
    EXPECT_EQ(generator, copy);
}

TEST(PrescriptionGlyphsTest, SmoothingPassesThroughTheGivenPoints) {
    const std::vector<platform::Point> two{{0, 0}, {1, 1}};
    EXPECT_EQ(PrescriptionGlyphs::catmullRomPolyline(two, 16), two);
    const std::vector<platform::Point> three{{0, 0}, {1, 2}, {3, 0}};
    const auto smooth = PrescriptionGlyphs::catmullRomPolyline(three, 16);
    // Two segments of 16 steps and the starting point make 33, so the given points sit at
    // multiples of 16.
    ASSERT_EQ(smooth.size(), 33u);
    EXPECT_EQ(smooth[0], three[0]);
    EXPECT_EQ(smooth[16], three[1]);
    EXPECT_EQ(smooth[32], three[2]);
    // t = 1/2 of the first segment, with P[-1] = P[0]: 0.5 (2 P1 + (P2 - P0) t + (2P0 - 5P1 + 4P2 - P3) t² + (...) t³)
    const double t = 0.5;
    // This comes to 0.5 * (1 + 2 - 0.75) = 1.125.
    const double y = 0.5 * (0 + 2 * t + (0 - 0 + 8 - 0) * t * t + (0 + 0 - 6 + 0) * t * t * t);
    EXPECT_DOUBLE_EQ(smooth[8].y, y);
}

}  // namespace
}  // namespace penloom
