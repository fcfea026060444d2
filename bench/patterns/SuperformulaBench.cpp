#include "Penloom/patterns/shapes/SuperformulaConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The inspector's most copies, with exponents whose radius overflows unless taken as a logarithm.
void superformulaAtMostCopies(benchmark::State& state) {
    SuperformulaConfig config;
    config.parameterMode = ParameterMode::formula;
    config.formulaM = 7;
    config.formulaN1 = 0.1;
    config.formulaN2 = config.formulaN3 = 40;
    config.formulaA = config.formulaB = 5;
    config.iterations = 20;
    config.decay = 0.9;
    benchmarkOnA4(state, config);
}
BENCHMARK(superformulaAtMostCopies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
