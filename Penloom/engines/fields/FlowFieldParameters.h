#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The vector field that a flow field's particles follow.
enum class FlowFieldType : std::uint8_t { perlin, curl, warpedPerlin, vortex, waves, multipole };
constexpr auto caseNames(FlowFieldType) {
    return platform::nameTable("perlin", "curl", "warpedPerlin", "vortex", "waves", "multipole");
}

/// What a flow-field engine draws from.
struct FlowFieldParameters {
    FlowFieldType type = FlowFieldType::perlin;
    int particleCount = 300;  ///< Particles wanted; they start on a jittered grid.
    int stepCount = 80;       ///< Steps per particle.
    double stepLength = 2;    ///< In units of a 300th of the rectangle's shorter side.
    double noiseScale = 3;    ///< Noise or wave frequency; for vortices and charges, a count knob.
    std::int64_t seed = 0;    ///< Generator state by bit pattern; its low 32 bits seed the noise.

    bool operator==(const FlowFieldParameters&) const = default;
};

}  // namespace penloom
