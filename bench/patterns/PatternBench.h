#pragma once

#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/config/PatternConfig.h"

#include <benchmark/benchmark.h>

namespace penloom {

/// Times building a configuration's engine and drawing it on an A4 page inside margins of 10 mm.
inline void benchmarkOnA4(benchmark::State& state, const PatternConfig& config) {
    constexpr platform::Rect kDrawable{0, 0, pointsFromMillimeters(190), pointsFromMillimeters(277)};
    std::size_t elements = 0;
    for (auto _ : state)
        elements = config.makeEngine()->generatePath(kDrawable, platform::CancellationToken::never()).elementCount();
    state.counters["elements"] = static_cast<double>(elements);
}

}  // namespace penloom
