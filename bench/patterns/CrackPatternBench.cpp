#include "Penloom/patterns/simulation/CrackPatternConfig.h"
#include "bench/patterns/PatternBench.h"

// "Randomise" on the crack pattern is timed by `randomiseDraws/crackPattern/<type>` (RandomiseDrawBench.cpp), one row
// for each of field, lichtenberg and watershed:
//   PENLOOM_RANDOMISE_DRAWS=400 taskset -c 0-3 penloom-bench --benchmark_filter='randomiseDraws/crackPattern/'
// The slow field draws are dense fields: placing their Poisson-disk sources, then weighing the sources and testing the
// segments around each tip at every step. Mispredicted branches held them back more than instructions did: under
// callgrind the 400 draws run 10.5 G instructions and 43 M mispredicted branches, against 12.4 G and 102 M when each
// candidate, source and spawning point was told by branches; the slowest (draw 189) 68 M and 0.30 M, against 73 M
// and 0.66 M.
// The slow lichtenberg and watershed draws meet in crowded cells (every crack starts at, or runs to, the centre), so
// their time goes to the crossing tests: a cell keeps its segments in blocks of four lanes, tested four at a time.
// Under callgrind their first 100 draws (with the untimed first drawing) run 1.44 G and 1.47 G instructions in the
// engine, against 2.19 G and 2.78 G one segment at a time; lichtenberg draw 246 (58,000 segments) 86 M against 193 M.

namespace penloom {
namespace {

// The heaviest preset: 4000 Poisson-disk sources claimed by 40 field tips that branch often.
void crackPatternDenseField(benchmark::State& state) {
    CrackPatternConfig config;
    config.parameterMode = ParameterMode::formula;
    config.type = CrackPatternType::field;
    config.sourceDensity = 4000;
    config.seedCount = 40;
    config.fovDegrees = 90;
    config.maxTurnDegrees = 12;
    config.branchProbability = 0.2;
    config.branchDecay = 0.95;
    config.branchAngleDegrees = 70;
    config.seed = 2024;
    benchmarkOnA4(state, config);
}
BENCHMARK(crackPatternDenseField)->Unit(benchmark::kMillisecond);

// Branching that never fades: the tips fill the page until every one is blocked.
void crackPatternLichtenbergAtCap(benchmark::State& state) {
    CrackPatternConfig config;
    config.parameterMode = ParameterMode::formula;
    config.type = CrackPatternType::lichtenberg;
    config.seedCount = 50;
    config.branchProbability = 0.5;
    config.branchDecay = 1;
    benchmarkOnA4(state, config);
}
BENCHMARK(crackPatternLichtenbergAtCap)->Unit(benchmark::kMillisecond);

// Beyond the sliders, as a document can hold them: field tips that look all round and may turn all the way back.
void crackPatternTurningBack(benchmark::State& state) {
    CrackPatternConfig config;
    config.parameterMode = ParameterMode::formula;
    config.fovDegrees = 360;
    config.maxTurnDegrees = 180;
    benchmarkOnA4(state, config);
}
BENCHMARK(crackPatternTurningBack)->Unit(benchmark::kMillisecond);

// A straightness far below its slider, which opens the cone and the turn alike.
void crackPatternFarBelowStraight(benchmark::State& state) {
    CrackPatternConfig config;
    config.straightness = -1e12;
    benchmarkOnA4(state, config);
}
BENCHMARK(crackPatternFarBelowStraight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
