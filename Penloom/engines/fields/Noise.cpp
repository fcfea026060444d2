#include "Penloom/engines/fields/Noise.h"

#include <libnoise/noise.h>

#include <algorithm>
#include <memory>

namespace penloom {
namespace {

constexpr double kFrequency = 1;
constexpr double kLacunarity = 2;
constexpr double kCellDisplacement = 1;
/// The library's own default, which `makeNoise` also takes unless told otherwise.
constexpr double kDefaultPersistence = 0.5;
/// The library throws above this.
constexpr int kMaxOctaves = noise::module::PERLIN_MAX_OCTAVE;

template <typename Source>
NoiseField makeField(int octaves, std::int32_t seed, double persistence, double frequency = kFrequency) {
    const auto source = std::make_shared<Source>();
    source->SetFrequency(frequency);
    source->SetSeed(seed);
    if constexpr (std::same_as<Source, noise::module::Voronoi>) {
        source->SetDisplacement(kCellDisplacement);
        source->EnableDistance();
    } else {
        source->SetOctaveCount(octaves);
        source->SetLacunarity(kLacunarity);
        if constexpr (!std::same_as<Source, noise::module::RidgedMulti>)
            source->SetPersistence(persistence);
    }
    return [source](platform::Point position) { return source->GetValue(position.x, position.y, 0); };
}

}  // namespace

NoiseField makeNoise(NoiseStyle style, int octaves, std::int32_t seed, double persistence) {
    octaves = std::clamp(octaves, 1, kMaxOctaves);
    switch (style) {
    case NoiseStyle::worley:
        return makeField<noise::module::Voronoi>(octaves, seed, persistence);
    case NoiseStyle::ridged:
        return makeField<noise::module::RidgedMulti>(octaves, seed, persistence);
    case NoiseStyle::billow:
        return makeField<noise::module::Billow>(octaves, seed, persistence);
    case NoiseStyle::perlin:
        break;
    }
    return makeField<noise::module::Perlin>(octaves, seed, persistence);
}

NoiseField makePerlinNoise(double frequency, int octaves, std::int32_t seed) {
    return makeField<noise::module::Perlin>(std::clamp(octaves, 1, kMaxOctaves), seed, kDefaultPersistence, frequency);
}

}  // namespace penloom
