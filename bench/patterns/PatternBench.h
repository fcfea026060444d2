#pragma once

#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/config/PatternConfig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace penloom {

/// The drawable area of an A4 page inside margins of 10 mm.
inline constexpr platform::Rect kA4Drawable{0, 0, pointsFromMillimeters(190), pointsFromMillimeters(277)};

/// Times building a configuration's engine and drawing it on `kA4Drawable`.
inline void benchmarkOnA4(benchmark::State& state, const PatternConfig& config) {
    std::size_t elements = 0;
    for (auto _ : state)
        elements = config.makeEngine()->generatePath(kA4Drawable, platform::CancellationToken::never()).elementCount();
    state.counters["elements"] = static_cast<double>(elements);
}

/// A hash of every verb and every coordinate's bits, to tell whether a faster engine draws exactly what it drew.
inline std::uint64_t drawingFingerprint(const platform::Path& path) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * 0x100000001B3ULL; };
    for (const platform::PathVerb verb : path.verbs())
        mix(static_cast<std::uint64_t>(verb));
    for (const platform::Point point : path.points())
        mix(std::bit_cast<std::uint64_t>(point.x)), mix(std::bit_cast<std::uint64_t>(point.y));
    return hash;
}

/// The middle of `values`; 0 for none.
inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Whether `PENLOOM_FINGERPRINTS` asks for every drawing's fingerprint on stderr.
inline bool printsFingerprints() {
    return std::getenv("PENLOOM_FINGERPRINTS") != nullptr;
}

}  // namespace penloom
