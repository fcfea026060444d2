#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/patterns/PatternBench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

/// The median of `times`, which it reorders; 0 for none.
double medianOf(std::vector<double>& times) {
    if (times.empty())
        return 0;
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

/// "Randomise" applied to the default preset, in its own mode for even draws and in the other for odd ones; each
/// drawing is timed as `benchmarkOnA4` times it. Counters: the slowest draw and its index, the draws slower than a
/// frame of 16 ms and than 50 ms, the median, and for each mode (`own…`, `other…`) its median, slowest draw and draws
/// over 16 ms.
void randomiseDraws(benchmark::State& state, PatternKind kind) {
    constexpr platform::Rect kDrawable{0, 0, pointsFromMillimeters(190), pointsFromMillimeters(277)};
    const PatternConfigPtr start = PatternConfigCodingRegistry::config(kind);
    const PatternConfigPtr otherMode = switchedToMode(
        *start, start->isFormulaMode() ? ParameterMode::design : ParameterMode::formula);
    const std::int64_t draws = drawCount();
    double worst = 0;
    std::int64_t worstDraw = 0, overFrame = 0, overFifty = 0;
    std::vector<double> times[2];  // by mode: own, other
    // Untimed, so that what a process does once (starting the task pool) does not count as the first draw's.
    benchmark::DoNotOptimize(start->makeEngine()->generatePath(kDrawable, platform::CancellationToken::never()));
    for (auto _ : state) {
        worst = 0, overFrame = overFifty = 0;
        times[0].clear(), times[1].clear();
        for (std::int64_t draw = 0; draw < draws; ++draw) {
            DrawRandomSource random(static_cast<std::uint64_t>(draw));
            const PatternConfigPtr config = randomized(draw % 2 == 0 ? *start : *otherMode, random);
            const auto began = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(
                config->makeEngine()->generatePath(kDrawable, platform::CancellationToken::never()).elementCount());
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
            if (ms > worst)
                worst = ms, worstDraw = draw;
            overFrame += ms > 16 ? 1 : 0;
            overFifty += ms > 50 ? 1 : 0;
            times[draw % 2].push_back(ms);
        }
    }
    for (const auto& [mode, name] : {std::pair(0, "own"), std::pair(1, "other")}) {
        std::vector<double>& modeTimes = times[mode];
        const auto modeOverFrame = std::ranges::count_if(modeTimes, [](double ms) { return ms > 16; });
        state.counters[std::string(name) + "Over16ms"] = static_cast<double>(modeOverFrame);
        state.counters[std::string(name) + "WorstMs"] = modeTimes.empty() ? 0 : std::ranges::max(modeTimes);
        state.counters[std::string(name) + "MedianMs"] = medianOf(modeTimes);
    }
    std::vector<double> all = times[0];
    all.insert(all.end(), times[1].begin(), times[1].end());
    state.counters["medianMs"] = medianOf(all);
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["worstMs"] = worst;
    state.counters["worstDraw"] = static_cast<double>(worstDraw);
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
