#include "Penloom/patterns/multiline/MultiTwistedConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: 300 steps of a 12-gon and a 9-gon, 40 hiding steps, two sections.
void multiTwistedDensestPreset(benchmark::State& state) {
    MultiTwistedConfig config;
    config.ringCount = 2;
    config.ringOneDiameter = 85;
    config.ringOneSides = 12;
    config.ringTwoDiameter = 40;
    config.ringTwoSides = 9;
    config.polygonRadius = 22;
    config.stepsPerRing = 300;
    config.overlap = 40;
    config.sections = 2;
    config.twist = 18;
    config.lissajousFrequency = 3;
    config.phaseOffset = 6;
    benchmarkOnA4(state, config);
}
BENCHMARK(multiTwistedDensestPreset)->Unit(benchmark::kMillisecond);

// The most a document can ask once capped: five 24-gons, 1000 steps, 100 hiding steps, one section.
void multiTwistedAtTheCaps(benchmark::State& state) {
    MultiTwistedConfig config;
    config.ringCount = 5;
    for (int MultiTwistedConfig::*sides : {&MultiTwistedConfig::ringOneSides, &MultiTwistedConfig::ringTwoSides,
                                           &MultiTwistedConfig::ringThreeSides, &MultiTwistedConfig::ringFourSides,
                                           &MultiTwistedConfig::ringFiveSides})
        config.*sides = 1'000;
    config.stepsPerRing = 1'000'000;
    config.overlap = 1'000;
    config.sections = 1;
    benchmarkOnA4(state, config);
}
BENCHMARK(multiTwistedAtTheCaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
