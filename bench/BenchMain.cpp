/*
 * Performs the late registrations before Google Benchmark runs, so that whatever they register is
 * included; an unrecognized argument returns 1.
 */
#include "bench/support/LateRegistration.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    for (const auto& registration : penloom::bench::lateRegistrations())
        registration();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
