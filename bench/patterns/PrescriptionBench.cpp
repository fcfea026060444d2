#include "Penloom/patterns/writing/PrescriptionConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The preset with the most words: ninety sentences in a small hand.
void prescriptionSmallHand(benchmark::State& state) {
    PrescriptionConfig config;
    config.sentences = 90;
    config.wordsPerSentenceMin = 2;
    config.wordsPerSentenceMax = 7;
    config.paragraphs = 5;
    config.xHeightMM = 4;
    config.lineSpacing = 2.3;
    config.slantDegrees = 24;
    config.joinStyle = PrescriptionJoinStyle::thread;
    config.cursiveness = 0.95;
    config.baselineAlign = 0.9;
    config.loopiness = 0.9;
    config.messiness = 0.15;
    config.seed = 99;
    benchmarkOnA4(state, config);
}
BENCHMARK(prescriptionSmallHand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
