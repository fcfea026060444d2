#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/patterns/PatternBench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace penloom {
namespace {

/// The same words for the same draw index, so that a slow draw can be found again.
class DrawRandomSource final : public RandomSource {
public:
    explicit DrawRandomSource(std::uint64_t draw) : state_(draw * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}

    std::uint64_t nextWord() override {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

/// Draws per kind: `PENLOOM_RANDOMISE_DRAWS`, 100 when unset.
std::int64_t drawCount() {
    const char* text = std::getenv("PENLOOM_RANDOMISE_DRAWS");
    const long long count = text != nullptr ? std::atoll(text) : 0;
    return count > 0 ? count : 100;
}

/// "Randomise" applied to the default preset, in its own mode for even draws and in the other for odd ones; each
/// drawing is timed as `benchmarkOnA4` times it. Counters: the slowest draw and its index, the slowest in each mode,
/// and the draws slower than a frame of 16 ms and than 50 ms.
void randomiseDraws(benchmark::State& state, PatternKind kind) {
    constexpr platform::Rect kDrawable{0, 0, pointsFromMillimeters(190), pointsFromMillimeters(277)};
    const PatternConfigPtr start = PatternConfigCodingRegistry::config(kind);
    const PatternConfigPtr otherMode = switchedToMode(
        *start, start->isFormulaMode() ? ParameterMode::design : ParameterMode::formula);
    const std::int64_t draws = drawCount();
    double worst = 0;
    double worstInMode[2] = {0, 0};
    std::int64_t worstDraw = 0, overFrame = 0, overFifty = 0;
    for (auto _ : state) {
        worst = 0, overFrame = overFifty = 0;
        worstInMode[0] = worstInMode[1] = 0;
        for (std::int64_t draw = 0; draw < draws; ++draw) {
            DrawRandomSource random(static_cast<std::uint64_t>(draw));
            const PatternConfigPtr config = randomized(draw % 2 == 0 ? *start : *otherMode, random);
            const auto began = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(
                config->makeEngine()->generatePath(kDrawable, platform::CancellationToken::never()).elementCount());
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
            if (ms > worst)
                worst = ms, worstDraw = draw;
            worstInMode[draw % 2] = std::max(worstInMode[draw % 2], ms);
            overFrame += ms > 16 ? 1 : 0;
            overFifty += ms > 50 ? 1 : 0;
        }
    }
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["worstMs"] = worst;
    state.counters["worstDraw"] = static_cast<double>(worstDraw);
    state.counters["worstOwnModeMs"] = worstInMode[0];
    state.counters["worstOtherModeMs"] = worstInMode[1];
    state.counters["over16ms"] = static_cast<double>(overFrame);
    state.counters["over50ms"] = static_cast<double>(overFifty);
}

/// One case for each kind: `randomiseDraws/<kind>`.
[[maybe_unused]] const bool registered = [] {
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds()) {
        const std::string name = std::string("randomiseDraws/").append(platform::caseName(kind));
        benchmark::RegisterBenchmark(name.c_str(), randomiseDraws, kind)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    return true;
}();

}  // namespace
}  // namespace penloom
