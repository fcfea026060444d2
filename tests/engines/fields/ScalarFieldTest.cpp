/*
 * Pins the numbers behind the scalar fields, from the seeded permutation up to noise, octave sums
 * and warped fields. Recorded literals hold the random sequences in place, formulas written out
 * again check the arithmetic, and huge or non-finite coordinates need only give a finite result. A
 * change in the generator or in the order of its draws shows up in the literals even where the
 * formulas still hold.
 */
#include "Penloom/engines/fields/ScalarField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

TEST(ScalarFieldTest, PermutationsAreSeededShufflesWrittenTwice) {
    const struct {
        std::int64_t seed;
        std::array<int, 8> start;
    } cases[] = {{0, {20, 26, 155, 104, 100, 145, 25, 95}}, {1, {108, 130, 166, 99, 204, 1, 144, 23}}};
    for (const auto& [seed, start] : cases) {
        const ImprovedPerlin perlin(seed);
        const auto& permutation = perlin.permutation();
        EXPECT_TRUE(std::equal(start.begin(), start.end(), permutation.begin())) << seed;
        // With the table repeated, an entry of up to 255 plus an offset of up to 255 reaches index
        // 510 at most and needs no wrapping.
        EXPECT_TRUE(std::equal(permutation.begin(), permutation.begin() + 256, permutation.begin() + 256));
        // Sorting must give 0 to 255 in turn, which proves that no value is missing or doubled.
        std::array<int, 256> sorted{};
        std::copy(permutation.begin(), permutation.begin() + 256, sorted.begin());
        std::ranges::sort(sorted);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(sorted[std::size_t(i)], i);
    }
}

TEST(ScalarFieldTest, NoiseAndOctaveSumsMatchTheirFormulas) {
    const ImprovedPerlin perlin(0);
    EXPECT_DOUBLE_EQ(perlin.noise(0.5, 0.5), -0.625);
    const PerlinField field{4, 1, 0.5, perlin};
    EXPECT_NEAR(field.value(0.3, 0.7), 0.33049600000000023, 1e-15);
    for (const int octaves : {1, 3, 8}) {
        // The origin is a lattice point at any frequency, so each octave adds 0, and the ridged
        // field turns that 0 into 1. The outer parentheses keep the macro from splitting at the
        // commas in the braces.
        EXPECT_EQ((PerlinField{3.7, octaves, 0.5, ImprovedPerlin(9)}.value(0, 0)), 0);
        EXPECT_EQ((RidgedPerlinField{{3.7, octaves, 0.5, ImprovedPerlin(9)}}.value(0, 0)), 1);
    }
    // Two octaves: (n(x f, y f) + p · n(2 x f, 2 y f)) ÷ (1 + p).
    const PerlinField twoOctaves{1.3, 2, 0.4, perlin};
    EXPECT_NEAR(twoOctaves.value(0.21, 0.83),
                (perlin.noise(0.21 * 1.3, 0.83 * 1.3) + 0.4 * perlin.noise(0.21 * 2.6, 0.83 * 2.6)) / 1.4, 1e-15);
}

TEST(ScalarFieldTest, HugeCoordinatesWrapTheLatticeWithoutOverflow) {
    const ImprovedPerlin perlin(0);
    // Cells 256 apart share their gradients; beyond 2^63 the cell number no longer fits an integer.
    EXPECT_DOUBLE_EQ(perlin.noise(0.25 + 256 * 3, 0.75 - 256 * 5), perlin.noise(0.25, 0.75));
    // 1e17 still fits a 64-bit integer but 1e19 does not, and converting such a value, an infinity
    // or a NaN directly would be undefined.
    for (const double huge : {1e17, 1e19, -1e300, HUGE_VAL, std::nan("")})
        EXPECT_TRUE(std::isfinite(perlin.noise(huge, 0.5))) << huge;
    // Frequency doubles per octave, so the eighth samples near 0.3 · 1e300 · 128, about 3.8e301.
    EXPECT_TRUE(std::isfinite((PerlinField{1e300, 8, 0.5, perlin}.value(0.3, 0.3))));
}

TEST(ScalarFieldTest, RandomPartsFollowTheirDrawOrder) {
    const auto blobs = MetaballField::makeBlobs(3, 0);
    ASSERT_EQ(blobs.size(), 3u);
    // Centre x, centre y and radius come from one random sequence, so swapping two draws would
    // change these values.
    EXPECT_DOUBLE_EQ(blobs[0].centerX, 0.1625669239026351);
    EXPECT_DOUBLE_EQ(blobs[0].centerY, 0.18135900823743445);
    EXPECT_DOUBLE_EQ(blobs[0].radiusSquared, 0.12904214383762702);

    const auto waves = WavesField::makeWaves(0, 2);
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_DOUBLE_EQ(waves[0].frequencyX, 1.4938503858539525);
    EXPECT_DOUBLE_EQ(waves[0].frequencyY, 1.5220385123561515);
    // At the origin the frequencies drop out, so this sum checks the phases.
    EXPECT_NEAR(WavesField{waves}.value(0, 0), 0.2324536596827728, 1e-15);

    const auto points = DistancePointsField::makePoints(2, 0);
    EXPECT_DOUBLE_EQ(points[0].x, 0.12038778939046448);
    EXPECT_DOUBLE_EQ(points[0].y, 0.14152888426711374);
    EXPECT_DOUBLE_EQ(points[1].x, 0.5947909903627101);
    EXPECT_DOUBLE_EQ(points[1].y, 0.41109458332577065);
}

TEST(ScalarFieldTest, FieldValuesFollowTheirFormulas) {
    // The third number is the squared radius: 0.0625 means 0.25, so x = 0.75 lies exactly on the
    // edge.
    const MetaballField blob{{{0.5, 0.5, 0.0625}}};
    EXPECT_EQ(blob.value(0.5, 0.5), 1);
    EXPECT_EQ(blob.value(0.75, 0.5), 0);  // on the radius
    EXPECT_EQ(blob.value(0.9, 0.5), 0);
    EXPECT_NEAR(blob.value(0.6, 0.5), std::pow(1 - (0.6 - 0.5) * (0.6 - 0.5) / 0.0625, 3), 1e-15);

    const DistancePointsField points{{{0.2, 0.2}, {0.8, 0.6}}};
    // The value is minus the distance to the nearest point: 0.3 to (0.8, 0.6) against 0.5 to (0.2,
    // 0.2).
    EXPECT_NEAR(points.value(0.5, 0.6), -0.3, 1e-15);
    EXPECT_EQ(points.value(0.2, 0.2), 0);

    const WavesField wave{{{1, 2, 0.5, 0.25}}};
    EXPECT_NEAR(wave.value(0.1, 0.3),
                std::sin(0.1 * 2 * std::numbers::pi + 0.5) * std::cos(0.3 * 4 * std::numbers::pi + 0.25), 1e-15);

    const PerlinField primary{2, 1, 0.5, ImprovedPerlin(3)};
    const PerlinField warpX{1, 2, 0.5, ImprovedPerlin(4)};
    const PerlinField warpY{1, 2, 0.5, ImprovedPerlin(5)};
    const WarpedPerlinField warped{primary, warpX, warpY, 0.3};
    // Both offsets are sampled at the unmoved point; feeding the shifted x into warpY would give
    // another value.
    EXPECT_DOUBLE_EQ(warped.value(0.4, 0.45),
                     primary.value(0.4 + 0.3 * warpX.value(0.4, 0.45), 0.45 + 0.3 * warpY.value(0.4, 0.45)));
}

}  // namespace
}  // namespace penloom
