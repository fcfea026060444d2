// Randomises the crack pattern's presets of each type many times, as the pattern section's Randomise does, and draws
// each on an A4 page inside margins of 10 mm:
//
//     penloom-crack-sweep [--draws N] [--digests] [--time] [type...]
//
// Draw n of a type starts from the type's presets in turn, in the preset's own mode for odd n and in the other one for
// even n, and takes its numbers from seed n. `--digests` prints one line per draw, its type, seed and a hash of every
// verb and the bits of every coordinate, to compare two builds with `diff`. `--time` times each draw once and again as
// the median of 30 where that one time is over 8 ms; it reports the draws whose median is over 16 ms and the slowest.
// Draws run one at a time: pin the process to the cores to be timed (`taskset`).

#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/SeededRandomSource.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/simulation/CrackPatternConfig.h"
#include "platform/graphics/PathFingerprint.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace penloom;

constexpr platform::Rect kCrackSweepPage{pointsFromMillimeters(10), pointsFromMillimeters(10),
                                         pointsFromMillimeters(190), pointsFromMillimeters(277)};
/// A draw whose one time is at most this is taken as within the limit without timing it again.
constexpr double kRetimeAboveMs = 8;
constexpr double kLimitMs = 16;
constexpr int kTimings = 30;

double drawingMs(const PatternEngine& engine, platform::Path* drawn = nullptr) {
    const auto began = std::chrono::steady_clock::now();
    platform::Path path = engine.generatePath(kCrackSweepPage, platform::CancellationToken::never());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (drawn)
        *drawn = std::move(path);
    return ms;
}

double medianDrawingMs(const PatternEngine& engine) {
    std::vector<double> times;
    for (int k = 0; k < kTimings; ++k)
        times.push_back(drawingMs(engine));
    std::ranges::nth_element(times, times.begin() + kTimings / 2);
    return times[kTimings / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t draws = 1000;
    bool digests = false;
    bool timed = false;
    std::vector<CrackPatternType> types;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--draws") == 0 && i + 1 < argc)
            draws = std::stoull(argv[++i]);
        else if (std::strcmp(argv[i], "--digests") == 0)
            digests = true;
        else if (std::strcmp(argv[i], "--time") == 0)
            timed = true;
        else if (const auto type = platform::caseNamed<CrackPatternType>(argv[i]))
            types.push_back(*type);
        else {
            std::fprintf(stderr, "usage: penloom-crack-sweep [--draws N] [--digests] [--time] [type...]\n");
            return 1;
        }
    }
    if (types.empty())
        types = {CrackPatternType::lichtenberg, CrackPatternType::watershed, CrackPatternType::field};

    for (const CrackPatternType type : types) {
        std::vector<const PatternConfig*> presets;
        for (const PatternConfigPtr& preset : PatternConfigCodingRegistry::presets(PatternKind::crackPattern))
            if (static_cast<const CrackPatternConfig&>(*preset).type == type)
                presets.push_back(preset.get());
        if (presets.empty())
            continue;
        const std::string name(platform::caseName(type));
        std::size_t over = 0;
        double worstMs = 0;
        std::uint64_t worstSeed = 0;
        for (std::uint64_t seed = 1; seed <= draws; ++seed) {
            const PatternConfig& preset = *presets[seed % presets.size()];
            const ParameterMode mode = seed % 2 == 1            ? preset.parameterMode
                                       : preset.isFormulaMode() ? ParameterMode::design
                                                                : ParameterMode::formula;
            SeededRandomSource random(seed);
            const PatternConfigPtr drawn = randomized(*switchedToMode(preset, mode), random);
            const auto engine = drawn->makeEngine();
            platform::Path path;
            double ms = drawingMs(*engine, &path);
            if (digests)
                std::printf("%s %llu %016llx\n", name.c_str(), static_cast<unsigned long long>(seed),
                            static_cast<unsigned long long>(platform::pathFingerprint(path)));
            if (!timed)
                continue;
            if (ms > kRetimeAboveMs)
                ms = medianDrawingMs(*engine);
            over += ms > kLimitMs ? 1 : 0;
            if (ms > worstMs)
                worstMs = ms, worstSeed = seed;
        }
        if (timed)
            std::printf("%-12s %6llu draws %4zu over %.0f ms, slowest %.1f ms (seed %llu)\n", name.c_str(),
                        static_cast<unsigned long long>(draws), over, kLimitMs, worstMs,
                        static_cast<unsigned long long>(worstSeed));
        std::fflush(stdout);
    }
    return 0;
}
