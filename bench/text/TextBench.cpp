/*
 * Times the text engine on a repeated sentence: building its path in four layouts, fitting a wrap
 * width and measuring its block; a last benchmark loads the bundled fonts. The text benchmarks
 * share one builder, so runs differ by layout or length alone. Texts and engines are made before
 * the timed loops.
 */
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
    // Whole sentences of 56 characters are added until the length is reached: 90 of them make
    // 5040, which the resize cuts to exactly 5000.
    while (config.text.size() < kCharacters)
        config.text += "The quick brown fox jumps over the lazy dog 0123456789. ";
    config.text.resize(kCharacters);
    config.sizeMM = 3;
    config.textLayout = layout;
    return config;
}

void textLayout(benchmark::State& state, TextLayout layout) {
    const TextEngine engine(longText(layout));
    // An empty path would leave nothing worth timing. After SkipWithError the loop below does not
    // run its body, so no return is needed.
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

/// The box of a long text, as the canvas asks for it once per change.
void textBlockSize(benchmark::State& state) {
    TextConfig config = longText(TextLayout::straight);
    // Doubling overshoots unless the target is 5000 times a power of two: 10,000 is met exactly,
    // while 100,000 is cut back from 160,000.
    while (config.text.size() < static_cast<std::size_t>(state.range(0)))
        config.text += config.text;
    config.text.resize(static_cast<std::size_t>(state.range(0)));
    const TextEngine engine(config);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.blockSizeMM());
}
BENCHMARK(textBlockSize)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void textLoadAllFontsCold(benchmark::State& state) {
    for (auto _ : state) {
        for (const BundledStrokeFont font : platform::allCases<BundledStrokeFont>()) {
            // Dropping the font inside the timed loop makes the next line load it afresh; one
            // iteration covers the whole set, so the reported time is a sum.
            StrokeFontLoader::invalidate(StrokeFontIdentifier::bundled(font));
            benchmark::DoNotOptimize(StrokeFontLoader::load(StrokeFontIdentifier::bundled(font)));
        }
    }
}
BENCHMARK(textLoadAllFontsCold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
