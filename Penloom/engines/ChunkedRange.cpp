/*
 * Cuts a count of indices into consecutive runs and hands them to the shared task pool. The cut is
 * fixed when a range is made, from the count, the least run length and either the process-wide
 * assumed processor number or the usable one. Run bounds are then worked out from the two stored
 * numbers alone, so threads can ask for them without sharing anything that changes. A range of one
 * run bypasses the pool.
 */
#include "Penloom/engines/ChunkedRange.h"

#include "platform/system/Processors.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace penloom {
namespace {

/// The processors that ranges are cut for, when set (not 0).
std::atomic<std::size_t> processorsAssumedForRanges = 0;

}  // namespace

ChunkedRange ChunkedRange::of(std::size_t count, std::size_t leastPerChunk, std::size_t chunksPerProcessor) {
    const std::size_t assumed = assumedProcessors();
    return of(count, leastPerChunk, chunksPerProcessor, assumed != 0 ? assumed : platform::usableProcessorCount());
}

void ChunkedRange::assumeProcessors(std::size_t processors) {
    processorsAssumedForRanges.store(processors, std::memory_order_relaxed);
}

std::size_t ChunkedRange::assumedProcessors() noexcept {
    return processorsAssumedForRanges.load(std::memory_order_relaxed);
}

ChunkedRange ChunkedRange::of(std::size_t count, std::size_t leastPerChunk, std::size_t chunksPerProcessor,
                              std::size_t processors) {
    if (processors <= 1 || count == 0)
        return {count, 1};
    // Both inner maxima matter: a zero least length would divide by zero, and a zero upper limit
    // would lie below the lower one, which clamp does not allow. For 100000 indices, at least 8192
    // each, 2 per processor and 8 processors, 12 runs result, under the limit of 16.
    const std::size_t bySize = count / std::max<std::size_t>(leastPerChunk, 1);
    return {count, std::clamp<std::size_t>(bySize, 1, processors * std::max<std::size_t>(chunksPerProcessor, 1))};
}

std::size_t ChunkedRange::first(std::size_t chunk) const noexcept {
    // Rounded up, so late runs may be short or empty: 5 indices in 4 runs give 0–2, 2–4, 4–5 and
    // 5–5.
    const std::size_t length = (count + chunks - 1) / chunks;
    return std::min(count, chunk * length);
}

std::size_t ChunkedRange::last(std::size_t chunk) const noexcept {
    return chunk + 1 >= chunks ? count : first(chunk + 1);
}

void ChunkedRange::forEach(const std::function<void(std::size_t, std::size_t, std::size_t)>& work) const {
    if (chunks <= 1) {
        work(0, 0, count);
        return;
    }
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, chunks,
                                              [&](std::size_t chunk) { work(chunk, first(chunk), last(chunk)); });
}

void ChunkedRange::forEach(const platform::CancellationToken& cancellation,
                           std::function<void(std::size_t, std::size_t, std::size_t)> work) const {
    // A single run goes to its end here without a look at the token.
    if (chunks <= 1) {
        work(0, 0, count);
        return;
    }
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, chunks, cancellation,
                                              [range = *this, work = std::move(work)](std::size_t chunk) {
                                                  // The range is captured by value because runs may
                                                  // outlast this call, and with it the object it was
                                                  // made on.
                                                  work(chunk, range.first(chunk), range.last(chunk));
                                              });
}

}  // namespace penloom
