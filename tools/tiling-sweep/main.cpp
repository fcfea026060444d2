// Draws every tessellation type over amounts, tile sizes, rotations and gaps on an A4 page inside margins of 10 mm,
// and counts what a plotter should never draw: tiles that cross or touch themselves, tiles outside the page, and
// pairs of tiles closer than the gap.
//
//     penloom-tiling-sweep [threads] [type...]
//
// Prints each configuration with a fault, then the totals. The checks are those of the tests, edge by edge.

#include "Penloom/engines/tilings/TessellationEngine.h"
#include "Penloom/engines/tilings/TileOffset.h"
#include "Penloom/geometry/Units.h"
#include "platform/base/EnumNames.h"
#include "tests/support/OutlineFaults.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace penloom;

// The numbers are origin and size, not corners: 10 + 190 = 200 and 10 + 277 = 287 mm, which leaves
// 10 mm on every side of a 210 by 297 mm page. The drawing and both checks take this same
// rectangle, so they agree on where the page ends.
constexpr platform::Rect kA4Drawable{pointsFromMillimeters(10), pointsFromMillimeters(10), pointsFromMillimeters(190),
                                     pointsFromMillimeters(277)};

// The three lists multiply: 4 sizes, 4 rotations and 6 gaps make 96 configurations of each
// variant, so one more value in a list lengthens the whole sweep.
constexpr double kTileSizesMM[] = {4, 10, 20, 50};
constexpr double kRotations[] = {0, 17, 60, 133};
constexpr double kGapsMM[] = {0, 0.5, 1, 3, 8, 10};

/// Every type with each of its variants: star points and ratios, compounds, stellation bases and amounts, depths.
std::vector<TessellationEngine> variants(const std::vector<std::string>& only) {
    std::vector<TessellationEngine> result;
    for (const TessellationType type : platform::allCases<TessellationType>()) {
        // This comes before the look at `only`, so the type is left out even when the command line
        // names it.
        if (type == TessellationType::cubeWeave)
            continue;
        // An empty `only` lets every type through; otherwise a name must match `caseName` exactly,
        // letter case included.
        if (!only.empty() && std::ranges::find(only, std::string(platform::caseName(type))) == only.end())
            continue;
        // A fresh engine for each type keeps the settings of one type out of the next. Within a
        // type the same engine is changed and copied into the result, so each variant sets all the
        // fields that its loops vary.
        TessellationEngine engine;
        engine.type = type;
        switch (type) {
        case TessellationType::starPolygon:
            for (const StarPointCount points : platform::allCases<StarPointCount>())
                for (const double ratio : {0.2, 0.35, 0.5, 0.7, 0.9}) {
                    engine.starPointCount = points;
                    engine.starRatio = ratio;
                    result.push_back(engine);
                }
            break;
        case TessellationType::compound:
            for (const CompoundSubtype subtype : platform::allCases<CompoundSubtype>()) {
                engine.compoundSubtype = subtype;
                result.push_back(engine);
            }
            break;
        case TessellationType::stellated:
            for (const StellationBase base : platform::allCases<StellationBase>())
                for (const double amount : {0.0, 0.2, 0.4, 0.7, 0.85, 1.0}) {
                    engine.stellationBase = base;
                    engine.stellationAmount = amount;
                    result.push_back(engine);
                }
            break;
        case TessellationType::penroseP3:
        case TessellationType::chairTiling:
        case TessellationType::pinwheel:
        case TessellationType::hatTile:
            for (const std::int64_t depth : {2, 4}) {
                engine.substitutionDepth = depth;
                result.push_back(engine);
            }
            break;
        default:
            result.push_back(engine);
        }
    }
    return result;
}

// Names every setting whatever the type, so those that the type's variants don't vary show their
// defaults.
std::string describe(const TessellationEngine& engine) {
    std::string text(platform::caseName(engine.type));
    char buffer[160];
    // The `std::string` temporaries live until the call ends, which keeps their `c_str()` pointers
    // valid. A text too long for the buffer is cut short rather than written past its end.
    std::snprintf(buffer, sizeof buffer, " points %s ratio %.2f %s %s amount %.2f depth %lld, tile %.0f mm, %.0f°, gap %.1f mm",
                  std::string(platform::caseName(engine.starPointCount)).c_str(), engine.starRatio,
                  std::string(platform::caseName(engine.compoundSubtype)).c_str(),
                  std::string(platform::caseName(engine.stellationBase)).c_str(), engine.stellationAmount,
                  static_cast<long long>(engine.substitutionDepth), engine.tileSizeMM, engine.rotation, engine.gapMM);
    return text + buffer;
}

// Sums over the whole sweep, shared by the threads and changed only under the mutex in `main`.
// `configurations`, `empty` and `faulty` count configurations; the others add up what the checks
// found in each.
struct Totals {
    std::size_t configurations = 0;
    std::size_t lost = 0;
    std::size_t outlines = 0;
    std::size_t selfCrossing = 0;
    std::size_t outside = 0;
    std::size_t closePairs = 0;
    std::size_t empty = 0;
    std::size_t faulty = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // `hardware_concurrency` may return 0 when the number is unknown, and half of 1 is 0 too; both
    // become one thread.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency() / 2);
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Only the first argument can be the thread count, and only when it starts with a digit;
        // "0" gives one thread. Anything else is a type name.
        if (i == 1 && !word.empty() && std::isdigit(static_cast<unsigned char>(word.front())))
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
        else
            only.push_back(word);
    }
    std::vector<TessellationEngine> configurations;
    for (TessellationEngine engine : variants(only))
        for (const double size : kTileSizesMM)
            for (const double rotation : kRotations)
                for (const double gap : kGapsMM) {
                    engine.tileSizeMM = size;
                    engine.rotation = rotation;
                    engine.gapMM = gap;
                    configurations.push_back(engine);
                }
    Totals totals;
    std::mutex mutex;
    // The next configuration to take. Threads draw from it one by one rather than getting fixed
    // shares, so a slow configuration doesn't hold up the others.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // `next++` gives each index to one thread only. The list no longer changes once the
        // threads run, so reading it needs no lock.
        for (std::size_t index = next++; index < configurations.size(); index = next++) {
            const TessellationEngine& engine = configurations[index];
            const auto drawn = engine.drawnTiles(kA4Drawable, platform::CancellationToken::never());
            const double gap = pointsFromMillimeters(engine.gapMM);
            // The tolerance grows with the gap, and its fixed part keeps it above zero when the
            // gap is 0: a gap of 8 points allows 9e-9.
            const test::OutlineFaults faults =
                test::outlineFaults(drawn.pieces, drawn.tileOf, kA4Drawable, gap, 1e-9 * gap + 1e-9);
            // Takes the rotation in radians and half the gap, as a gap is shared by the tiles on
            // its two sides: 3 mm becomes 1.5 mm for each.
            const std::size_t lost =
                test::lostTiles(drawn.tiles, drawn.tileOf, kA4Drawable, engine.rotation * std::numbers::pi / 180,
                                pointsFromMillimeters(std::max(engine.gapMM, 0.0)) / 2, TileOffset::kMiterLimit);
            // Taken only after the drawing and the checks, so that these run in parallel. It is
            // held to the end of the pass, which keeps the lines of one configuration together;
            // the configurations themselves print in the order they finish.
            const std::lock_guard lock(mutex);
            totals.lost += lost;
            ++totals.configurations;
            totals.outlines += faults.outlines;
            totals.selfCrossing += faults.selfCrossing;
            totals.outside += faults.outside;
            totals.closePairs += faults.closePairs;
            totals.empty += drawn.pieces.empty() ? 1 : 0;
            if (faults.selfCrossing + faults.outside + faults.closePairs + lost > 0) {
                ++totals.faulty;
                std::printf("%s: %zu self-crossing, %zu outside, %zu pairs closer than the gap (closest %.6g pt), %zu "
                            "tiles lost\n",
                            describe(engine).c_str(), faults.selfCrossing, faults.outside, faults.closePairs,
                            faults.closest, lost);
                // Being set is enough, whatever the value.
                if (std::getenv("PENLOOM_SWEEP_SHOW") != nullptr) {
                    const auto print = [&](std::size_t piece) {
                        std::printf("  tile %zu:", drawn.tileOf[piece]);
                        // 17 significant digits give back exactly the same double when read, so a
                        // printed outline can be reproduced.
                        for (const platform::Point p : drawn.pieces[piece])
                            std::printf(" (%.17g, %.17g)", p.x, p.y);
                        std::printf("\n");
                    };
                    // The index means something only when the count is above zero, as with the
                    // pair below.
                    if (faults.selfCrossing > 0)
                        print(faults.firstCrossing);
                    if (faults.closePairs > 0) {
                        print(faults.firstClosePair.first);
                        print(faults.firstClosePair.second);
                    }
                }
            }
            // Drawing nothing is reported and counted apart, and doesn't by itself make a
            // configuration faulty.
            if (drawn.pieces.empty())
                std::printf("%s: draws nothing\n", describe(engine).c_str());
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(work);
    // The threads use locals of `main` by reference, so all must end before the totals are read
    // without the lock.
    for (std::thread& thread : pool)
        thread.join();
    std::printf("%zu configurations, %zu outlines: %zu self-crossing, %zu outside the page, %zu pairs closer than the "
                "gap, %zu tiles lost that the gap leaves room in; %zu configurations with a fault, %zu that draw "
                "nothing\n",
                totals.configurations, totals.outlines, totals.selfCrossing, totals.outside, totals.closePairs,
                totals.lost, totals.faulty, totals.empty);
    // Lost tiles count as a fault here, while configurations that merely draw nothing leave the
    // status at 0.
    return totals.faulty == 0 ? 0 : 1;
}
