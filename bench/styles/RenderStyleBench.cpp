/*
 * Times applying a render style to a path, with fills, repeats and lines measured separately. Each
 * benchmark sets one part of a style, chooses a path that loads it, and hands both to a shared
 * loop that also reports the size of the result as a counter.
 */
#include "Penloom/styles/RenderStyle.h"
#include "tests/styles/StyleFixtures.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

using platform::Path;

void applyStyle(benchmark::State& state, const RenderStyle& style, const Path& path, bool wholePath = false) {
    for (auto _ : state)
        benchmark::DoNotOptimize(style.apply(path, false, wholePath));
    // Applies the style once more after the loop, so counting subpaths adds nothing to the
    // measured time.
    state.counters["subpaths"] = static_cast<double>(style.apply(path, false, wholePath).subpathCount());
}

/// The argument is the boundary inset in percent.
void styleCrosshatchStarWithHole(benchmark::State& state) {
    const double inset = static_cast<double>(state.range(0)) / 100;
    applyStyle(state, {.fill = FillStyle::crosshatch({.spacing = 0.5, .boundaryInset = inset})},
               test::starWithHole(280, 140, 500), true);
}
BENCHMARK(styleCrosshatchStarWithHole)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

/// One shape gets at most 5000 dots, so it takes a stack of them.
void styleStipple50kDots(benchmark::State& state) {
    // The argument is cast straight to the enum, so the registered range must match its values;
    // the label shows which one ran.
    const auto distribution = static_cast<StippleDistribution>(state.range(0));
    Path discs;
    // Each pass adds the same star, so the copies coincide.
    for (int i = 0; i < 17; ++i)
        discs.addPath(test::star({297, 421}, 280, 280, 400));
    state.SetLabel(std::string(platform::caseName(distribution)));
    applyStyle(state, {.fill = FillStyle::stipple({.density = 5000, .distribution = distribution})}, discs);
}
BENCHMARK(styleStipple50kDots)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void styleRadial64Of10kSegments(benchmark::State& state) {
    applyStyle(state, {.repeats = RepeatStyle::radial({.count = 64})}, test::star({297, 421}, 90, 60, 10'000));
}
BENCHMARK(styleRadial64Of10kSegments)->Unit(benchmark::kMillisecond);

/// The argument is the kind.
template <typename Style, Style RenderStyle::*part>
void styleDefault(benchmark::State& state) {
    RenderStyle style;
    // Only the part named by the template argument changes; the rest of the style keeps its
    // defaults.
    style.*part = Style::defaultStyle(static_cast<typename Style::Kind>(state.range(0)));
    state.SetLabel(std::string(platform::caseName((style.*part).kind())));
    applyStyle(state, style, test::samplePage());
}
// These ranges start at 1, so kind 0 is not timed. The bounds are literals: a kind added beyond
// the last one needs a larger upper bound.
BENCHMARK(styleDefault<LineStyle, &RenderStyle::line>)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(styleDefault<FillStyle, &RenderStyle::fill>)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(styleDefault<RepeatStyle, &RenderStyle::repeats>)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
