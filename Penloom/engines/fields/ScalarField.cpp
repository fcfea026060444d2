/*
 * Computes the value of several scalar fields at a point, and builds the random layouts that some
 * of them read. The `make` functions draw blobs, waves or points from a seeded generator in a
 * fixed order, so reordering the draws changes the picture a seed gives. The `value` methods only
 * read their field and keep nothing between calls.
 */
#include "Penloom/engines/fields/ScalarField.h"

#include "Penloom/engines/SeededGenerator.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace penloom {

// `perlinLanes` repeats this loop four points at a time, so the order of operations here must
// match it to the last bit.
double PerlinField::value(double x, double y) const noexcept {
    double frequency = baseFrequency;
    double amplitude = 1;
    double sum = 0;
    double weight = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * perlin.noise(x * frequency, y * frequency);
        weight += amplitude;
        amplitude *= persistence;
        frequency += frequency;
    }
    // A negative persistence can cancel the weight: −1 over two octaves sums to 0, and the result
    // is then 0 instead of a division by zero.
    return weight > 0 ? sum / weight : 0;
}

// The crests, at 1, lie where the inner noise crosses zero; an inner value of −0.25 gives 0.75.
double RidgedPerlinField::value(double x, double y) const noexcept {
    return 1 - std::abs(inner.value(x, y));
}

double WarpedPerlinField::value(double x, double y) const noexcept {
    const double wx = warpX.value(x, y);
    const double wy = warpY.value(x, y);
    return primary.value(x + wx * strength, y + wy * strength);
}

std::vector<MetaballField::Blob> MetaballField::makeBlobs(int count, std::int64_t seed) {
    SeededGenerator generator(seed);
    std::vector<Blob> blobs;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into an
    // enormous size. The loop then adds nothing.
    blobs.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double centerX = generator.nextDoubleInClosed(0.1, 0.9);
        const double centerY = generator.nextDoubleInClosed(0.1, 0.9);
        const double radius = generator.nextDoubleInClosed(0.22, 0.45);
        blobs.push_back({centerX, centerY, radius * radius});
    }
    return blobs;
}

double MetaballField::value(double x, double y) const noexcept {
    double sum = 0;
    for (const Blob& blob : blobs) {
        const double dx = x - blob.centerX;
        const double dy = y - blob.centerY;
        const double squared = dx * dx + dy * dy;
        // Outside its radius a blob adds nothing, and the cube fades to 0 at the rim, so no seam
        // shows. With radius 0.3 and distance 0.15, t is 1 − 0.0225 / 0.09 = 0.75, adding about
        // 0.42. Overlapping blobs may sum past 1.
        if (squared < blob.radiusSquared) {
            const double t = 1 - squared / blob.radiusSquared;
            sum += t * t * t;
        }
    }
    return sum;
}

std::vector<WavesField::Wave> WavesField::makeWaves(std::int64_t seed, double frequency) {
    constexpr double kTurn = 2 * std::numbers::pi;
    SeededGenerator generator(seed);
    std::vector<Wave> waves;
    for (int i = 0; i < 3; ++i) {
        const double frequencyX = frequency * generator.nextDoubleInClosed(0.7, 1.3);
        const double frequencyY = frequency * generator.nextDoubleInClosed(0.7, 1.3);
        const double phaseX = generator.nextDoubleInClosed(0, kTurn);
        const double phaseY = generator.nextDoubleInClosed(0, kTurn);
        waves.push_back({frequencyX, frequencyY, phaseX, phaseY});
    }
    return waves;
}

// Frequencies count cycles per unit: at 2, moving x by 0.5 is one full turn. The mean of the
// products stays within −1 to 1, but `waves` must not be empty, or this is 0 / 0.
double WavesField::value(double x, double y) const noexcept {
    constexpr double kTurn = 2 * std::numbers::pi;
    double sum = 0;
    for (const Wave& wave : waves)
        sum += std::sin(x * (wave.frequencyX * kTurn) + wave.phaseX) *
               std::cos(y * (wave.frequencyY * kTurn) + wave.phaseY);
    return sum / static_cast<double>(waves.size());
}

std::vector<DistancePointsField::Point> DistancePointsField::makePoints(int count, std::int64_t seed) {
    SeededGenerator generator(seed);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const double x = generator.nextDoubleInClosed(0.05, 0.95);
        const double y = generator.nextDoubleInClosed(0.05, 0.95);
        points.push_back({x, y});
    }
    return points;
}

// The negated distance to the nearest point, highest at 0 on a point itself. Comparing squares
// leaves one root to take at the end: offsets 0.3 and 0.4 give −0.5. Without points the result is
// negative infinity.
double DistancePointsField::value(double x, double y) const noexcept {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Point& point : points) {
        const double dx = x - point.x;
        const double dy = y - point.y;
        if (const double squared = dx * dx + dy * dy; squared < nearest)
            nearest = squared;
    }
    return -std::sqrt(nearest);
}

}  // namespace penloom
