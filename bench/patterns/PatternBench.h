#pragma once

#include "Penloom/engines/KeptResult.h"
#include "Penloom/engines/PatternEngine.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/config/PatternConfig.h"
#include "bench/support/Median.h"
#include "platform/graphics/PathFingerprint.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace penloom {

/// The drawable area of an A4 page inside margins of 10 mm.
inline constexpr platform::Rect kA4Drawable{0, 0, pointsFromMillimeters(190), pointsFromMillimeters(277)};

/// Engines keep no results between drawings while it lives, so that what one drawing keeps for a slider's next step
/// never stands in for the work of the next.
class DrawingFromNothing {
public:
    DrawingFromNothing() { keepsResults = false; }
    ~DrawingFromNothing() { keepsResults = true; }
    DrawingFromNothing(const DrawingFromNothing&) = delete;
    DrawingFromNothing& operator=(const DrawingFromNothing&) = delete;
};

/// Times building a configuration's engine and drawing it on `kA4Drawable`, from nothing.
inline void benchmarkOnA4(benchmark::State& state, const PatternConfig& config) {
    const DrawingFromNothing fromNothing;
    std::size_t elements = 0;
    for (auto _ : state)
        elements = config.makeEngine()->generatePath(kA4Drawable, platform::CancellationToken::never()).elementCount();
    state.counters["elements"] = static_cast<double>(elements);
}

/// Times a cancel of `engine` drawing on `kA4Drawable` while it runs: it is cancelled when `state.range(0)` percent
/// of its whole drawing time (the median of three untimed drawings) has passed, and the iteration's time is from the
/// cancel to the engine's return. Counters: the whole drawing's time, the slowest return, the slowest release of the
/// partial drawing after it (freeing its memory), and the iterations whose drawing ended before the cancel (timed as
/// 0), which a row with a share near 100 may see on a busy machine.
inline void benchmarkCancelWhileDrawing(benchmark::State& state, const PatternEngine& engine) {
    const DrawingFromNothing fromNothing;
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    };
    std::vector<double> wholeMs;
    for (int run = 0; run < 3; ++run) {
        const auto began = Clock::now();
        benchmark::DoNotOptimize(engine.generatePath(kA4Drawable, platform::CancellationToken::never()).elementCount());
        wholeMs.push_back(ms(Clock::now() - began));
    }
    const double whole = median(wholeMs);
    const auto wait = std::chrono::duration<double, std::milli>(whole * static_cast<double>(state.range(0)) / 100);
    std::int64_t endedFirst = 0;
    double worst = 0, worstRelease = 0;
    for (auto _ : state) {
        platform::CancellationToken token;
        Clock::time_point returned, released;
        const Clock::time_point began = Clock::now();
        std::thread drawing([&] {
            platform::Path drawn = engine.generatePath(kA4Drawable, token);
            returned = Clock::now();
            benchmark::DoNotOptimize(drawn.elementCount());
            drawn = platform::Path{};
            released = Clock::now();
        });
        std::this_thread::sleep_until(began + std::chrono::duration_cast<Clock::duration>(wait));
        const Clock::time_point cancelled = Clock::now();
        token.cancel();
        drawing.join();
        endedFirst += returned <= cancelled ? 1 : 0;
        const Clock::duration toReturn = std::max(returned, cancelled) - cancelled;
        worst = std::max(worst, ms(toReturn));
        worstRelease = std::max(worstRelease, ms(released - returned));
        state.SetIterationTime(std::chrono::duration<double>(toReturn).count());
    }
    state.counters["wholeMs"] = whole;
    state.counters["worstMs"] = worst;
    state.counters["releaseMs"] = worstRelease;
    state.counters["endedFirst"] = static_cast<double>(endedFirst);
}

/// Whether `PENLOOM_FINGERPRINTS` asks for every drawing's fingerprint on stderr.
inline bool printsFingerprints() {
    return std::getenv("PENLOOM_FINGERPRINTS") != nullptr;
}

}  // namespace penloom
