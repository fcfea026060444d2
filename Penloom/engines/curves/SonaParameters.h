#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// How the mirror curves are drawn.
enum class SonaStyle { crossings, flowing, loops, ribbon };
constexpr auto caseNames(SonaStyle) {
    return platform::nameTable("crossings", "flowing", "loops", "ribbon");
}

/// How each mirror drawn at random is repeated.
enum class SonaSymmetry { full, mirror, free };
constexpr auto caseNames(SonaSymmetry) {
    return platform::nameTable("full", "mirror", "free");
}

/// What a sona configuration stores and its engine draws.
struct SonaParameters {
    SonaStyle style = SonaStyle::crossings;
    std::int64_t columns = 5;     ///< Dots per row; below 2 counts as 2.
    std::int64_t rows = 5;        ///< Dot rows; below 2 counts as 2.
    std::int64_t complexity = 0;  ///< Mirror positions drawn at random, before symmetry.
    SonaSymmetry symmetry = SonaSymmetry::full;
    bool singleLine = false;  ///< Searches nearby seeds for an arrangement of one curve.
    double dotSize = 0.4;     ///< Dot size as a fraction of the dot spacing's half; 0 or less draws none.
    double roundness = 0.5;   ///< 0…1: corner cutting of the crossings and flowing styles.
    std::int64_t seed = 0;    ///< The mirror arrangement's seed, taken by its bit pattern.

    bool operator==(const SonaParameters&) const = default;
};

}  // namespace penloom
