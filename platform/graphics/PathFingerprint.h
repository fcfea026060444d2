#pragma once

#include "platform/graphics/Path.h"

#include <bit>
#include <cstdint>

namespace platform {

/// A hash of every verb and of the exact bits of every coordinate (FNV-1a over whole words): two paths share it when
/// they are, to the bit, the same drawing, which tells whether a faster engine still draws exactly what it drew.
[[nodiscard]] inline std::uint64_t pathFingerprint(const Path& path) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * 0x100000001B3ULL; };
    for (const PathVerb verb : path.verbs())
        mix(static_cast<std::uint64_t>(verb));
    for (const Point point : path.points())
        mix(std::bit_cast<std::uint64_t>(point.x)), mix(std::bit_cast<std::uint64_t>(point.y));
    return hash;
}

}  // namespace platform
