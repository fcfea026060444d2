// Randomises every kind many times, as the pattern section's Randomise does, and counts the draws that give an empty
// drawing on an A4 page inside margins of 10 mm:
//
//     penloom-randomise-sweep [draws per kind and mode] [kind...]
//
// Draw n of a kind starts from its presets in turn, first in the preset's own mode and then in the other one, and takes
// its numbers from seed n. The kinds are swept on as many threads as the machine has cores.

#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/SeededRandomSource.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace penloom;
using Registry = PatternConfigCodingRegistry;

constexpr platform::Rect kA4Drawable{pointsFromMillimeters(10), pointsFromMillimeters(10), pointsFromMillimeters(190),
                                     pointsFromMillimeters(277)};

struct Sweep {
    PatternKind kind;
    std::uint64_t draws = 0;
    std::vector<std::string> empty;  ///< "seed mode" of each draw that drew nothing.
    double seconds = 0;
};

void sweep(Sweep& result, std::uint64_t count) {
    const auto start = std::chrono::steady_clock::now();
    const auto& presets = Registry::presets(result.kind);
    for (const bool inOtherMode : {false, true}) {
        for (std::uint64_t seed = 1; seed <= count; ++seed) {
            const PatternConfig& preset = *presets[seed % presets.size()];
            const ParameterMode mode = !inOtherMode           ? preset.parameterMode
                                       : preset.isFormulaMode() ? ParameterMode::design
                                                                : ParameterMode::formula;
            SeededRandomSource random(seed);
            const PatternConfigPtr drawn = randomized(*switchedToMode(preset, mode), random);
            const platform::Path path =
                drawn->makeEngine()->generatePath(kA4Drawable, platform::CancellationToken::never());
            ++result.draws;
            if (path.boundingBox().isEmpty())
                result.empty.push_back(std::to_string(seed) + " " + std::string(platform::caseName(mode)) + " " +
                                       drawn->toJson().dump());
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t count = argc > 1 ? std::stoull(argv[1]) : 1000;
    std::vector<Sweep> sweeps;
    for (int i = 2; i < argc; ++i) {
        const auto kind = platform::caseNamed<PatternKind>(argv[i]);
        if (!kind) {
            std::cerr << "There is no pattern kind named " << argv[i] << "\n";
            return 1;
        }
        sweeps.push_back({*kind});
    }
    if (sweeps.empty())
        for (const PatternKind kind : Registry::availableKinds())
            sweeps.push_back({kind});

    std::atomic<std::size_t> next = 0;
    std::mutex output;
    std::vector<std::thread> threads;
    const unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < threadCount; ++t)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < sweeps.size(); i = next++) {
                sweep(sweeps[i], count);
                const std::lock_guard lock(output);
                std::printf("%-20s %6llu draws %4zu empty %8.1f s\n", std::string(platform::caseName(sweeps[i].kind)).c_str(),
                            static_cast<unsigned long long>(sweeps[i].draws), sweeps[i].empty.size(), sweeps[i].seconds);
                for (const std::string& draw : sweeps[i].empty)
                    std::printf("    empty: seed %s\n", draw.c_str());
                std::fflush(stdout);
            }
        });
    for (std::thread& thread : threads)
        thread.join();

    std::uint64_t draws = 0;
    std::size_t empty = 0;
    for (const Sweep& result : sweeps) {
        draws += result.draws;
        empty += result.empty.size();
    }
    std::printf("%llu draws over %zu kinds, %zu empty\n", static_cast<unsigned long long>(draws), sweeps.size(), empty);
    return empty == 0 ? 0 : 2;
}
