#include "Penloom/text/TextEngine.h"
#include "Penloom/text/fonts/StrokeFontLoader.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

constexpr std::size_t kCharacters = 5'000;
constexpr platform::Rect kPage{0, 0, 595, 842};

TextConfig longText(TextLayout layout) {
    TextConfig config;
    config.text.clear();
    while (config.text.size() < kCharacters)
        config.text += "The quick brown fox jumps over the lazy dog 0123456789. ";
    config.text.resize(kCharacters);
    config.sizeMM = 3;
    config.textLayout = layout;
    return config;
}

void textLayout(benchmark::State& state, TextLayout layout) {
    const TextEngine engine(longText(layout));
    if (engine.generatePath(kPage, {}).isEmpty())
        state.SkipWithError("The font is missing.");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.generatePath(kPage, {}));
}
BENCHMARK_CAPTURE(textLayout, straight, TextLayout::straight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(textLayout, wave, TextLayout::wave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(textLayout, arc, TextLayout::arc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(textLayout, spiral, TextLayout::spiral)->Unit(benchmark::kMillisecond);

void textFitWrapWidth(benchmark::State& state) {
    const TextConfig config = longText(TextLayout::straight);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextEngine::fittingWrapWidth(config, 150, 277));
}
BENCHMARK(textFitWrapWidth)->Unit(benchmark::kMillisecond);

void textLoadAllFontsCold(benchmark::State& state) {
    for (auto _ : state) {
        for (const BundledStrokeFont font : platform::allCases<BundledStrokeFont>()) {
            StrokeFontLoader::invalidate(StrokeFontIdentifier::bundled(font));
            benchmark::DoNotOptimize(StrokeFontLoader::load(StrokeFontIdentifier::bundled(font)));
        }
    }
}
BENCHMARK(textLoadAllFontsCold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
