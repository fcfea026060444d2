#include "Penloom/document/page/DocumentProperties.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/tilings/TessellationConfig.h"
#include "bench/patterns/PatternBench.h"
#include "bench/support/LateRegistration.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Randomise pressed 1,000 times on every variant of every kind, each drawing timed as the layer's drawing that the
// canvas waits for. A whole sweep takes some minutes; on a shared machine, run each kind alone so that the cores stay
// free between runs: `penloom-bench --benchmark_filter='^randomiseDraws/<kind>(/|$)'`.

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

/// Draws per case: `PENLOOM_RANDOMISE_DRAWS`, 1000 when unset.
std::int64_t drawCount() {
    const char* text = std::getenv("PENLOOM_RANDOMISE_DRAWS");
    const long long count = text != nullptr ? std::atoll(text) : 0;
    return count > 0 ? count : 1000;
}

/// The one draw to time, for a profiler: `PENLOOM_RANDOMISE_DRAW`, its index.
std::optional<std::int64_t> onlyDraw() {
    const char* text = std::getenv("PENLOOM_RANDOMISE_DRAW");
    return text != nullptr ? std::optional<std::int64_t>(std::atoll(text)) : std::nullopt;
}

/// `PENLOOM_FINGERPRINTS`: each drawing's fingerprint goes to stderr.
/// `PENLOOM_RANDOMISE_SLOW`: the milliseconds over which a draw's index, time and settings go to stderr.
std::optional<double> slowDrawMs() {
    const char* text = std::getenv("PENLOOM_RANDOMISE_SLOW");
    return text != nullptr ? std::optional(std::atof(text)) : std::nullopt;
}

/// The configuration that draw number `draw` randomises.
using StartOf = std::function<PatternConfigPtr(std::int64_t draw)>;

/// How often a draw slower than a frame is drawn again, for the median of those times.
constexpr int kRetimings = 30;

/// A new layer of `config` on the default page, as Randomise leaves a layer that showed a preset.
LayerAttributes layerOf(PatternKind kind, const PatternConfigPtr& config) {
    return {.body = LayerBody(kind, config)};
}

/// The time of drawing `layer` once as the canvas waits for it (engine, fitting, render style, placement, masks and
/// path range), and the drawing.
std::pair<double, platform::Path> timedDrawing(const LayerAttributes& layer) {
    static const DocumentProperties page;
    const auto began = std::chrono::steady_clock::now();
    platform::Path drawing =
        cutToVisible(computeRenderedPath(layer, page.drawableRect()), layer, page.pageRect().center());
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count(),
            std::move(drawing)};
}

/// "Randomise" applied to `startOf(draw)` of `kind` for each draw; each drawing is timed as the layer's drawing, from
/// nothing; `label` names the case on stderr. Counters: the slowest draw and its index, the draws slower than a frame
/// of 16 ms and than 50 ms, the sum of all draws' times, and for even and odd draws (`own`, `other`: the two modes)
/// the median, the draws over 16 ms and the slowest. Each draw over 16 ms is drawn `kRetimings` times more once all
/// draws are done, to tell a slow drawing from a moment when the machine was slow: `over16msRetimed` counts those
/// whose median of the new times is over 16 ms too, `worstRetimedMs` is the greatest of those medians. The new times
/// count in no other figure.
void timeDraws(benchmark::State& state, PatternKind kind, const std::string& label, const StartOf& startOf) {
    const DrawingFromNothing fromNothing;
    const std::int64_t draws = drawCount();
    const std::optional<std::int64_t> only = onlyDraw();
    const std::optional<double> slow = slowDrawMs();
    double worst = 0, worstRetimed = 0, total = 0;
    std::int64_t worstDraw = 0, overFrame = 0, overFifty = 0, overFrameRetimed = 0;
    std::array<std::vector<double>, 2> byMode;
    // Untimed, so that what a process does once (starting the task pool) does not count as the first draw's.
    benchmark::DoNotOptimize(timedDrawing(layerOf(kind, startOf(0))).second.elementCount());
    for (auto _ : state) {
        worst = worstRetimed = total = 0, overFrame = overFifty = overFrameRetimed = 0;
        byMode = {};
        std::vector<LayerAttributes> slowLayers;
        for (std::int64_t draw = 0; draw < draws; ++draw) {
            if (only && draw != *only)
                continue;
            DrawRandomSource random(static_cast<std::uint64_t>(draw));
            const PatternConfigPtr config = randomized(*startOf(draw), random);
            const LayerAttributes layer = layerOf(kind, config);
            const auto [ms, drawing] = timedDrawing(layer);
            if (ms > 16)
                slowLayers.push_back(layer);
            if (printsFingerprints())
                std::fprintf(stderr, "%s draw %lld: %016llx\n", label.c_str(), static_cast<long long>(draw),
                             static_cast<unsigned long long>(platform::pathFingerprint(drawing)));
            if (ms > worst)
                worst = ms, worstDraw = draw;
            if (slow && ms > *slow)
                std::fprintf(stderr, "%s draw %lld: %.2f ms %zu elements %s\n", label.c_str(),
                             static_cast<long long>(draw), ms, drawing.elementCount(), config->toJson().dump().c_str());
            total += ms;
            overFrame += ms > 16 ? 1 : 0;
            byMode[static_cast<std::size_t>(draw % 2)].push_back(ms);
            overFifty += ms > 50 ? 1 : 0;
        }
        for (const LayerAttributes& layer : slowLayers) {
            std::vector<double> again;
            for (int retiming = 0; retiming < kRetimings; ++retiming)
                again.push_back(timedDrawing(layer).first);
            const double retimed = median(again);
            worstRetimed = std::max(worstRetimed, retimed);
            overFrameRetimed += retimed > 16 ? 1 : 0;
        }
    }
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["worstMs"] = worst;
    state.counters["worstDraw"] = static_cast<double>(worstDraw);
    state.counters["over16ms"] = static_cast<double>(overFrame);
    state.counters["over50ms"] = static_cast<double>(overFifty);
    state.counters["over16msRetimed"] = static_cast<double>(overFrameRetimed);
    state.counters["worstRetimedMs"] = worstRetimed;
    state.counters["totalMs"] = total;
    std::vector<double> all = byMode[0];
    all.insert(all.end(), byMode[1].begin(), byMode[1].end());
    state.counters["medianMs"] = median(all);
    for (std::size_t mode = 0; mode < byMode.size(); ++mode) {
        const std::string name = mode == 0 ? "own" : "other";
        const std::vector<double>& times = byMode[mode];
        state.counters[name + "MedianMs"] = median(times);
        state.counters[name + "Over16ms"] =
            static_cast<double>(std::ranges::count_if(times, [](double ms) { return ms > 16; }));
        state.counters[name + "WorstMs"] = times.empty() ? 0 : std::ranges::max(times);
    }
}

/// The configuration, in its own mode for even draws and in the other for odd ones.
StartOf inBothModes(const PatternConfigPtr& start) {
    const PatternConfigPtr otherMode =
        switchedToMode(*start, start->isFormulaMode() ? ParameterMode::design : ParameterMode::formula);
    return [start, otherMode](std::int64_t draw) { return draw % 2 == 0 ? start : otherMode; };
}

/// The configurations whose draws one case times: presets of one kind that share a variant.
struct VariantCase {
    std::string name;
    std::vector<StartOf> starts;
};

/// What Randomise keeps of `config` besides its mode: each enumeration (a string member) that none of a few draws
/// changes, as "value" joined by "-" in the order of their keys; empty for none.
std::string keptVariant(const PatternConfig& config) {
    const platform::JsonValue json = config.toJson();
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [key, member] : platform::JsonReader(json).members())
        if (key != "parameterMode" && member.type() == platform::JsonReader::Type::string)
            kept.emplace_back(key, member.as<std::string>());
    for (std::uint64_t draw = 0; draw < 16 && !kept.empty(); ++draw) {
        DrawRandomSource random(draw);
        const platform::JsonValue drawn = randomized(config, random)->toJson();
        const platform::JsonReader reader(drawn);
        std::erase_if(kept, [&](const std::pair<std::string, std::string>& entry) {
            const auto member = reader.find(entry.first);
            return !member || member->type() != platform::JsonReader::Type::string ||
                   member->template as<std::string>() != entry.second;
        });
    }
    std::string name;
    for (const auto& [key, value] : kept)
        name.append(name.empty() ? "" : "-").append(value);
    return name;
}

/// The presets of `kind` grouped by what Randomise keeps of them, in the order of their first preset; a kind whose
/// presets all keep the same is one case, named after the kind alone.
std::vector<VariantCase> variantCases(PatternKind kind) {
    std::vector<VariantCase> cases;
    for (const PatternConfigPtr& preset : PatternConfigCodingRegistry::presets(kind)) {
        const std::string variant = keptVariant(*preset);
        auto found = std::ranges::find(cases, variant, &VariantCase::name);
        if (found == cases.end())
            found = cases.insert(cases.end(), VariantCase{variant, {}});
        found->starts.push_back(inBothModes(preset));
    }
    return cases;
}

/// Each start in turn, in both of its modes.
StartOf inTurn(std::vector<StartOf> starts) {
    return [starts = std::move(starts)](std::int64_t draw) {
        return starts[static_cast<std::size_t>(draw / 2) % starts.size()](draw);
    };
}

/// "Randomise" applied to the presets of one variant of a kind.
void randomiseDraws(benchmark::State& state, PatternKind kind, const std::string& label, const StartOf& startOf) {
    timeDraws(state, kind, label, startOf);
}

/// "Randomise" applied to a tiling of one type, which Randomise keeps; the star, compound and stellation choices
/// taken in turn.
void randomiseTessellationDraws(benchmark::State& state, TessellationType type) {
    std::vector<StartOf> variants;
    const auto add = [&](const auto& choose) {
        auto config = std::make_shared<TessellationConfig>();
        config->type = type;
        choose(*config);
        variants.push_back(inBothModes(config));
    };
    if (type == TessellationType::starPolygon)
        for (const StarPointCount count : platform::allCases<StarPointCount>())
            add([&](TessellationConfig& config) { config.starPointCount = count; });
    else if (type == TessellationType::compound)
        for (const CompoundSubtype subtype : platform::allCases<CompoundSubtype>())
            add([&](TessellationConfig& config) { config.compoundSubtype = subtype; });
    else if (type == TessellationType::stellated)
        for (const StellationBase base : platform::allCases<StellationBase>())
            add([&](TessellationConfig& config) { config.stellationBase = base; });
    else
        add([](TessellationConfig&) {});
    timeDraws(state, PatternKind::tessellation, std::string("tessellation/").append(platform::caseName(type)),
              [&](std::int64_t draw) { return variants[static_cast<std::size_t>(draw / 2) % variants.size()](draw); });
}

/// One case for each variant of each kind, `randomiseDraws/<kind>/<variant>` (`randomiseDraws/<kind>` for a kind
/// that Randomise leaves no choice of its own); one for each type of tiling.
[[maybe_unused]] const bool registeredRandomiseDraws = bench::registerLate([] {
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds()) {
        if (kind == PatternKind::tessellation)
            continue;  // its types and their choices below
        std::vector<VariantCase> cases = variantCases(kind);
        const bool single = cases.size() == 1;
        for (VariantCase& variant : cases) {
            std::string label(platform::caseName(kind));
            if (!single || !variant.name.empty())
                label.append("/").append(variant.name.empty() ? "none" : variant.name);
            const std::string name = "randomiseDraws/" + label;
            benchmark::RegisterBenchmark(name.c_str(), randomiseDraws, kind, label, inTurn(std::move(variant.starts)))
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    // Randomise keeps a tiling's type: every type is a case of its own, `randomiseDraws/tessellation/<type>`.
    for (const TessellationType type : platform::allCases<TessellationType>()) {
        const std::string name = std::string("randomiseDraws/tessellation/").append(platform::caseName(type));
        benchmark::RegisterBenchmark(name.c_str(), randomiseTessellationDraws, type)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
});

}  // namespace
}  // namespace penloom
