#include "Penloom/patterns/curves/RecamanConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The inspector's most terms; prime steps cost a trial division per candidate.
void recamanAtMostTerms(benchmark::State& state, RecamanStepRule rule) {
    RecamanConfig config;
    config.terms = 1000;
    config.stepRule = rule;
    config.layout = RecamanLayout::polar;
    config.angularSpread = 1.5;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(recamanAtMostTerms, linear, RecamanStepRule::linear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recamanAtMostTerms, primes, RecamanStepRule::primes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
