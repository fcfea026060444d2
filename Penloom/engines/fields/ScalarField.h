#pragma once

#include "Penloom/engines/fields/ImprovedPerlin.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace penloom {

/// A sum of noise octaves, each at twice the frequency of the one before and `persistence` times its amplitude,
/// divided by the sum of the amplitudes.
struct PerlinField {
    double baseFrequency = 1;
    int octaves = 1;
    double persistence = 0.5;
    ImprovedPerlin perlin{0};

    [[nodiscard]] double value(double x, double y) const noexcept;
};

/// 1 − |octave sum|: sharp crests where the noise crosses zero.
struct RidgedPerlinField {
    PerlinField inner;

    [[nodiscard]] double value(double x, double y) const noexcept;
};

/// The octave sum of `primary` at a point displaced by two further noise sums.
struct WarpedPerlinField {
    PerlinField primary;
    PerlinField warpX;
    PerlinField warpY;
    double strength = 0.3;

    [[nodiscard]] double value(double x, double y) const noexcept;
};

/// Blobs whose influences t³, t = 1 − d² ÷ r², add up; nothing on and beyond a blob's radius.
struct MetaballField {
    struct Blob {
        double centerX, centerY, radiusSquared;
    };
    std::vector<Blob> blobs;

    /// `count` blobs inside 0.1 … 0.9 with radii 0.22 … 0.45; draws x, y and r per blob.
    [[nodiscard]] static std::vector<Blob> makeBlobs(int count, std::int64_t seed);
    [[nodiscard]] double value(double x, double y) const noexcept;
};

/// The mean of products sin(x·fx·2π + φx) · cos(y·fy·2π + φy).
struct WavesField {
    struct Wave {
        double frequencyX, frequencyY, phaseX, phaseY;
    };
    std::vector<Wave> waves;

    /// Three waves whose frequencies are `frequency` × 0.7 … 1.3; draws fx, fy, φx and φy per wave.
    [[nodiscard]] static std::vector<Wave> makeWaves(std::int64_t seed, double frequency);
    [[nodiscard]] double value(double x, double y) const noexcept;
};

/// The negated distance to the nearest point, so the points are the maxima.
struct DistancePointsField {
    struct Point {
        double x, y;
    };
    std::vector<Point> points;

    /// `count` points inside 0.05 … 0.95; draws x, then y.
    [[nodiscard]] static std::vector<Point> makePoints(int count, std::int64_t seed);
    [[nodiscard]] double value(double x, double y) const noexcept;
};

/// A value for each point of the unit square, without state: the order of evaluation is free.
class ScalarField {
public:
    using Variant =
        std::variant<PerlinField, RidgedPerlinField, WarpedPerlinField, MetaballField, WavesField, DistancePointsField>;

    template <typename Field>
    ScalarField(Field field) : field_(std::move(field)) {}

    [[nodiscard]] double value(double x, double y) const noexcept {
        return std::visit([x, y](const auto& field) { return field.value(x, y); }, field_);
    }

    [[nodiscard]] const Variant& variant() const noexcept { return field_; }

private:
    Variant field_;
};

}  // namespace penloom
