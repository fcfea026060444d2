#include "platform/graphics/LargeStorage.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace platform {
namespace {

constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

std::size_t wholeHugePages(std::size_t bytes) noexcept {
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

}  // namespace

void* allocateLargeStorage(std::size_t bytes) {
    // A mapping one huge page longer than the room, trimmed to the huge pages that it holds whole.
    const std::size_t length = wholeHugePages(bytes);
    void* mapped = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::size_t after = start + kHugePageBytes - aligned; after > 0)
        munmap(reinterpret_cast<void*>(aligned + length), after);
    // Only advice: without huge pages the room is mapped as any other.
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void freeLargeStorage(void* storage, std::size_t bytes) noexcept {
    munmap(storage, wholeHugePages(bytes));
}

}  // namespace platform
