#pragma once

#include "platform/system/CancellationToken.h"

#include <cstddef>
#include <functional>

namespace penloom {

/// Indices 0 ..< `count` cut into `chunks` consecutive runs of nearly equal length, for work spread over the task
/// pool. Work that keeps each run's results apart and joins them in run order gives the same result on any number of
/// threads.
struct ChunkedRange {
    std::size_t count = 0;
    std::size_t chunks = 1;

    /// Runs of at least `leastPerChunk` indices, at most `chunksPerProcessor` for each processor the process may use,
    /// and one run (run on the calling thread) when there is a single processor.
    [[nodiscard]] static ChunkedRange of(std::size_t count, std::size_t leastPerChunk,
                                         std::size_t chunksPerProcessor = 4);
    /// The same for `processors` processors, for a caller that asks for their number once for many ranges.
    [[nodiscard]] static ChunkedRange of(std::size_t count, std::size_t leastPerChunk, std::size_t chunksPerProcessor,
                                         std::size_t processors);
    /// Makes the ranges of the first `of` be cut for `processors` processors, however many the process may use; 0 (the
    /// default) returns to those. For the whole process, so that drawings cut for one processor and for several can be
    /// compared on any machine: only how a range is cut changes, never what its runs compute.
    static void assumeProcessors(std::size_t processors);
    /// The processors set by `assumeProcessors`, 0 when none are. Work that counts the processors to cut itself in a
    /// way of its own counts these instead, when set, so that the one setting changes every cut.
    [[nodiscard]] static std::size_t assumedProcessors() noexcept;

    /// The first index of a run, and the one after its last.
    [[nodiscard]] std::size_t first(std::size_t chunk) const noexcept;
    [[nodiscard]] std::size_t last(std::size_t chunk) const noexcept;

    /// Calls `work(chunk, first, last)` for every run, on this thread and on whichever workers of the shared task pool
    /// are free, and returns when all calls have. Passes on an exception from any of them.
    void forEach(const std::function<void(std::size_t chunk, std::size_t first, std::size_t last)>& work) const;
    /// The same, but returns as soon as `cancellation` is cancelled, while runs begun on workers may go on for a
    /// while: `work` is kept until they end, so it must own or share all that it touches (its results are incomplete
    /// then, for throwing away).
    void forEach(const platform::CancellationToken& cancellation,
                 std::function<void(std::size_t chunk, std::size_t first, std::size_t last)> work) const;
};

}  // namespace penloom
