#include "Penloom/browser/model/PatternThumbnailService.h"
#include "Penloom/browser/model/ThumbnailFile.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/system/Files.h"
#include "platform/system/TaskPool.h"
#include "platform/system/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

namespace penloom {
namespace {

struct Preset {
    PatternKind kind;
    std::int64_t index;
    PatternConfigPtr config;
};

std::vector<Preset> everyPreset() {
    std::vector<Preset> presets;
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds()) {
        const auto& list = PatternConfigCodingRegistry::presets(kind);
        for (std::size_t i = 0; i < list.size(); ++i)
            presets.push_back({kind, static_cast<std::int64_t>(i), list[i]});
    }
    return presets;
}

std::filesystem::path fileOf(const std::filesystem::path& folder, const Preset& preset) {
    return folder / ThumbnailFile::fileName(preset.kind, preset.index, ThumbnailFile::presetDigest(*preset.config));
}

/// Writes every preset's file into `folder`, as the browser's cache holds them.
std::vector<std::filesystem::path> cachedFiles(const std::filesystem::path& folder,
                                               const std::vector<Preset>& presets) {
    std::vector<std::filesystem::path> files;
    for (const Preset& preset : presets) {
        files.push_back(fileOf(folder, preset));
        ThumbnailFile::render(*preset.config, files.back());
    }
    return files;
}

// Every preset's thumbnail drawn and written on all cores, as a first opening of the browser does.
void BM_ThumbnailsCold(benchmark::State& state) {
    const std::vector<Preset> presets = everyPreset();
    for (auto _ : state) {
        const platform::TemporaryDirectory folder;
        platform::TaskPool::shared().forEachIndex(
            platform::TaskPriority::userInitiated, presets.size(),
            [&](std::size_t i) { ThumbnailFile::render(*presets[i].config, fileOf(folder.path(), presets[i])); });
    }
    state.counters["presets"] = static_cast<double>(presets.size());
}
BENCHMARK(BM_ThumbnailsCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// Every preset's file read back from the cache on all cores, as a later opening does (without decoding the SVG).
void BM_ThumbnailsWarm(benchmark::State& state) {
    const std::vector<Preset> presets = everyPreset();
    const platform::TemporaryDirectory folder;
    const std::vector<std::filesystem::path> files = cachedFiles(folder.path(), presets);
    std::atomic<std::size_t> bytes = 0;
    for (auto _ : state) {
        platform::TaskPool::shared().forEachIndex(
            platform::TaskPriority::userInitiated, files.size(),
            [&](std::size_t i) { bytes += platform::readFile(files[i], std::size_t{1} << 28).size(); });
    }
    state.counters["presets"] = static_cast<double>(presets.size());
    state.counters["MB"] = static_cast<double>(bytes) / state.iterations() / 1e6;
}
BENCHMARK(BM_ThumbnailsWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

/// FNV-1a over the pixels of every picture in turn.
std::uint64_t picturesDigest(std::span<const std::unique_ptr<platform::BitmapContext>> pictures) {
    std::uint64_t digest = 0xCBF29CE484222325ULL;
    for (const auto& picture : pictures) {
        const std::size_t bytes = picture == nullptr ? 0
                                                     : 4 * static_cast<std::size_t>(picture->width()) *
                                                           static_cast<std::size_t>(picture->height());
        for (std::size_t i = 0; i < bytes; ++i)
            digest = (digest ^ picture->pixels()[i]) * 0x100000001B3ULL;
        digest = (digest ^ bytes) * 0x100000001B3ULL;
    }
    return digest;
}

// Every preset's picture made from its cached file on all cores, at a side in pixels: what a browser shown at a new
// size (or scale) redraws. A digest of all pictures' pixels goes to stderr, to tell whether a faster picture is the
// same.
void BM_ThumbnailPictures(benchmark::State& state) {
    const std::vector<Preset> presets = everyPreset();
    const platform::TemporaryDirectory folder;
    const std::vector<std::filesystem::path> files = cachedFiles(folder.path(), presets);
    const auto side = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<platform::BitmapContext>> pictures(files.size());
    for (auto _ : state) {
        platform::TaskPool::shared().forEachIndex(
            platform::TaskPriority::userInitiated, files.size(),
            [&](std::size_t i) { pictures[i] = ThumbnailFile::picture(files[i], side); });
    }
    std::fprintf(stderr, "thumbnail pictures at %d px: %016llx\n", side,
                 static_cast<unsigned long long>(picturesDigest(pictures)));
    state.counters["presets"] = static_cast<double>(presets.size());
}
BENCHMARK(BM_ThumbnailPictures)->Arg(92)->Arg(184)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sweep of a service's start: the digest of every preset.
void BM_ThumbnailServiceStart(benchmark::State& state) {
    const platform::TemporaryDirectory caches;
    for (auto _ : state)
        benchmark::DoNotOptimize(PatternThumbnailService::make(
            [](const std::filesystem::path&, int) { return nullptr; }, {caches.path(), {}}));
}
BENCHMARK(BM_ThumbnailServiceStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
