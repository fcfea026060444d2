/*
 * Holds the noise fields to libnoise, whose modules, given the same settings, supply the expected
 * values. probePoints makes the points, from ordinary samples to NaN, and expectSameBits compares
 * a field with a module at each of them. PerlinPlane has a loop of its own because it also takes
 * two or four points in one call. The other tests compare fields with one another, by style, seed
 * and octaves, and by the order and thread of the samples.
 */
#include "Penloom/engines/fields/Noise.h"

#include <gtest/gtest.h>
#include <libnoise/noise.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace penloom {
namespace {

std::vector<double> samples(NoiseStyle style, int octaves, std::int32_t seed) {
    const NoiseField field = makeNoise(style, octaves, seed);
    std::vector<double> values;
    // No point has two whole coordinates, where gradient noise is zero for any seed and could not
    // tell fields apart.
    for (int step = 0; step < 20; ++step)
        values.push_back(field({0.37 * step, 1.1 - 0.23 * step}));
    return values;
}

TEST(NoiseTest, EachStyleAndSeedHasItsOwnRepeatableField) {
    std::set<std::vector<double>> fields;
    for (const NoiseStyle style : platform::allCases<NoiseStyle>()) {
        SCOPED_TRACE(platform::caseName(style));
        for (const std::int32_t seed : {7, -7}) {
            EXPECT_EQ(samples(style, 3, seed), samples(style, 3, seed));
            // The set spans all styles and both seeds, so the insertion fails as soon as two of
            // them give the same samples.
            EXPECT_TRUE(fields.insert(samples(style, 3, seed)).second);
        }
    }
}

TEST(NoiseTest, OctavesAddDetailWithinTheirLimits) {
    for (const NoiseStyle style : {NoiseStyle::perlin, NoiseStyle::ridged, NoiseStyle::billow}) {
        SCOPED_TRACE(platform::caseName(style));
        EXPECT_NE(samples(style, 2, 7), samples(style, 1, 7));
        // Counts outside the limits act like the nearest limit: -3 like 1, and 1000 like 30.
        EXPECT_EQ(samples(style, -3, 7), samples(style, 1, 7));
        EXPECT_EQ(samples(style, 1000, 7), samples(style, 30, 7));
    }
}

/// Points of every kind the fields meet: rows of samples as the drawings take them, cell corners and edges, zeros
/// of either sign, negative and far coordinates, and some that are not numbers.
std::vector<platform::Point> probePoints() {
    std::vector<platform::Point> points;
    // Coordinates are rounded to float and widened again, so they carry the rounding of float
    // samples.
    for (int row = 0; row < 12; ++row)
        for (int s = 0; s < 160; ++s)
            points.push_back({static_cast<float>(4.0 * s / 159), static_cast<float>(row * 0.37 - 2)});
    for (const double a : {0.0, -0.0, 1.0, -1.0, 2.0, -3.0, 0.5, -0.5, 1e-300, -1e-300})
        for (const double b : {0.0, -0.0, 1.0, -2.0, 0.25, -0.75})
            points.push_back({a, b});
    // A fixed seed gives the same points on each run, so a mismatch can be reproduced.
    std::mt19937_64 random(58);
    std::uniform_real_distribution<double> near(-40, 40);
    std::uniform_real_distribution<double> far(-3e9, 3e9);
    for (int i = 0; i < 1500; ++i)
        points.push_back({near(random), near(random)});
    for (int i = 0; i < 100; ++i)
        points.push_back({far(random), near(random)});
    // 1073741824 is 2^30, from which libnoise folds coordinates back into the range of an int. The
    // values lie just below it, on it and far past it, on both sides of zero.
    for (const double edge : {1073741823.5, 1073741824.0, -1073741824.0, 2147483647.0, 1e15, -1e300})
        points.push_back({edge, 0.5});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    points.insert(points.end(), {{nan, 0.5}, {0.5, nan}, {inf, 0.5}, {0.5, -inf}});
    return points;
}

template <typename Module>
void expectSameBits(const NoiseField& field, const Module& module, const std::vector<platform::Point>& points) {
    int mismatches = 0;
    for (const platform::Point& point : points) {
        // The fields are flat; they correspond to the plane z = 0 of the library's
        // three-dimensional noise.
        const double expected = module.GetValue(point.x, point.y, 0);
        const double actual = field(point);
        // Comparing bits tells -0.0 from 0.0, which == does not. Two NaNs pass whatever their bits
        // are. The count rises only at a true mismatch, since && stops before it otherwise, and
        // only the first five are printed.
        if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected) &&
            !(std::isnan(actual) && std::isnan(expected)) && ++mismatches <= 5)
            ADD_FAILURE() << "at (" << point.x << ", " << point.y << "): " << actual << " against " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NoiseTest, GivesTheNoiseLibrarysValuesBitForBit) {
    const std::vector<platform::Point> points = probePoints();
    for (const std::int32_t seed :
         {0, 5, -7, 2024, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(seed);
        noise::module::Voronoi worley;
        worley.SetSeed(seed);
        worley.SetDisplacement(1);
        // Adds the distance to the nearest seed point to each cell's value; without it, a cell
        // would have one value throughout.
        worley.EnableDistance();
        expectSameBits(makeNoise(NoiseStyle::worley, 1, seed), worley, points);
        // 30 is the most octaves that the library's modules accept.
        for (const int octaves : {1, 3, 30}) {
            SCOPED_TRACE(octaves);
            for (const double persistence : {0.5, 0.8}) {
                noise::module::Perlin perlin;
                perlin.SetSeed(seed);
                perlin.SetOctaveCount(octaves);
                perlin.SetPersistence(persistence);
                expectSameBits(makeNoise(NoiseStyle::perlin, octaves, seed, persistence), perlin, points);
                noise::module::Billow billow;
                billow.SetSeed(seed);
                billow.SetOctaveCount(octaves);
                billow.SetPersistence(persistence);
                expectSameBits(makeNoise(NoiseStyle::billow, octaves, seed, persistence), billow, points);
            }
            // The library's ridged noise has no persistence, so it is compared once for each count
            // of octaves.
            noise::module::RidgedMulti ridged;
            ridged.SetSeed(seed);
            ridged.SetOctaveCount(octaves);
            expectSameBits(makeNoise(NoiseStyle::ridged, octaves, seed), ridged, points);
        }
    }
}

TEST(NoiseTest, ScaledPerlinNoiseGivesTheNoiseLibrarysValuesBitForBit) {
    const std::vector<platform::Point> points = probePoints();
    // A frequency of 0 takes every finite point to the origin, and infinity turns a coordinate of
    // 0 into NaN, so the unusual values also arise from the scaling itself.
    for (const double frequency : {2.5, 0.37, 6.0, 0.0, -1.5, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(frequency);
        noise::module::Perlin perlin;
        perlin.SetSeed(99);
        perlin.SetOctaveCount(4);
        perlin.SetFrequency(frequency);
        expectSameBits(makePerlinNoise(frequency, 4, 99), perlin, points);
    }
}

TEST(NoiseTest, PerlinPlaneGivesTheNoiseLibrarysValuesBitForBitAloneInPairsAndInFours) {
    // Each point paired with its neighbour in the list, with itself, and with one that the short way cannot take.
    const std::vector<platform::Point> points = probePoints();
    const auto sameBits = [](double actual, double expected) {
        return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected) ||
               (std::isnan(actual) && std::isnan(expected));
    };
    for (const bool wide : {true, false}) {
        for (const double frequency : {2.5, 0.37, 6.0, 0.0, -1.5, std::numeric_limits<double>::infinity()}) {
            for (const std::int32_t seed : {99, -7, std::numeric_limits<std::int32_t>::min()}) {
                SCOPED_TRACE(testing::Message() << (wide ? "wide registers" : "pairs") << ", frequency " << frequency
                                                << ", seed " << seed);
                // This is set on the class, not on one plane, and before the plane is built. Both
                // settings must give the library's bits.
                PerlinPlane::setUsesWideRegisters(wide);
                noise::module::Perlin perlin;
                perlin.SetSeed(seed);
                perlin.SetOctaveCount(4);
                perlin.SetFrequency(frequency);
                const PerlinPlane plane(frequency, 4, seed);
                int mismatches = 0;
                // Checks one result against the library itself, not against the plane's other ways
                // of computing it, so an error common to all of them still shows.
                const auto expectAt = [&](platform::Point point, double actual) {
                    if (!sameBits(actual, perlin.GetValue(point.x, point.y, 0)) && ++mismatches <= 5)
                        ADD_FAILURE() << "at (" << point.x << ", " << point.y << "): " << actual;
                };
                // Beyond 2^30, so it needs the folding that the probe points' comment-free
                // neighbours mostly do not.
                const platform::Point far{2147483647.0, 0.5};
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const platform::Point a = points[i];
                    // The last point is paired with the first, so the index stays in range.
                    const platform::Point b = points[(i + 1) % points.size()];
                    expectAt(a, plane(a));
                    const auto [first, second] = plane(a, b);
                    expectAt(a, first);
                    expectAt(b, second);
                    const auto [same, again] = plane(a, a);
                    expectAt(a, same);
                    expectAt(a, again);
                    // A point that needs the long way must not change the result of the one beside
                    // it.
                    const auto [left, right] = plane(far, a);
                    expectAt(far, left);
                    expectAt(a, right);
                    // Four at once: near neighbours that share their cells, and points that do not.
                    const std::array<platform::Point, 4> near{
                        {{a.x + 1e-4, a.y}, {a.x - 1e-4, a.y}, {a.x, a.y + 1e-4}, {a.x, a.y - 1e-4}}};
                    // Mixes ordinary points with the far one in a single call. Each of the four
                    // results is checked at its own place, so swapped results show up too.
                    const std::array<platform::Point, 4> apart{{a, b, far, a}};
                    for (const auto& four : {near, apart}) {
                        const std::array<double, 4> values = plane(four[0], four[1], four[2], four[3]);
                        for (std::size_t k = 0; k < 4; ++k)
                            expectAt(four[k], values[k]);
                    }
                }
                EXPECT_EQ(mismatches, 0);
            }
        }
    }
    // The setting outlives this test, so it is put back for those that run after it in the same
    // process.
    PerlinPlane::setUsesWideRegisters(true);
}

TEST(NoiseTest, CellularNoiseIsTheSameInAnyOrderAndOnAnyThread) {
    // Samples in reverse, interleaved with another field, and on threads of their own.
    const std::vector<platform::Point> points = probePoints();
    const NoiseField first = makeNoise(NoiseStyle::worley, 1, 11);
    const NoiseField second = makeNoise(NoiseStyle::worley, 1, 12);
    std::vector<double> forward;
    for (const platform::Point& point : points)
        forward.push_back(first(point));
    std::vector<double> backward(points.size());
    std::vector<double> others(points.size());
    // Counts down with an unsigned index: the test comes before the decrement, so the body still
    // sees 0 and the loop ends there.
    for (std::size_t i = points.size(); i-- > 0;) {
        backward[i] = first(points[i]);
        // Another seed at another place comes between two samples of `first`, so anything kept
        // from one sample to the next would be disturbed. There are 3590 points, and 7 shares no
        // factor with that, so each point is still taken once.
        others[i] = second(points[(i * 7) % points.size()]);
    }
    // The results have their full size before the threads start, and each thread writes only to
    // its own list, so they need no lock.
    std::vector<std::vector<double>> threaded(4, std::vector<double>(points.size()));
    std::vector<std::thread> threads;
    // `t` is captured by value because the loop changes it while threads run. The rest is captured
    // by reference and lasts until the joins below.
    for (std::size_t t = 0; t < threaded.size(); ++t)
        threads.emplace_back([&, t] {
            // Each thread starts one point further on and wraps round, so it still covers every
            // point while the threads sample different places.
            for (std::size_t i = t; i < points.size() + t; ++i) {
                const std::size_t k = i % points.size();
                // Even threads share `first` and odd ones `second`, so each field is read by two
                // threads at once.
                threaded[t][k] = (t % 2 == 0 ? first : second)(points[k]);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    // Here even a NaN must come back with the same bits, as the same field computes both values.
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_EQ(bits(forward[i]), bits(backward[i])) << i;
        ASSERT_EQ(bits(forward[i]), bits(threaded[0][i])) << i;
        ASSERT_EQ(bits(forward[i]), bits(threaded[2][i])) << i;
        ASSERT_EQ(bits(second(points[i])), bits(threaded[1][i])) << i;
        ASSERT_EQ(bits(second(points[(i * 7) % points.size()])), bits(others[i])) << i;
    }
}

}  // namespace
}  // namespace penloom
