#pragma once

#include <cstddef>

namespace platform {

/// The number of CPUs this process may run on (its affinity mask, which a container or `taskset` narrows), at least
/// one. Falls back to the hardware's count where the mask cannot be read.
[[nodiscard]] std::size_t usableProcessorCount() noexcept;

/// Whether the processor runs AVX instructions (four doubles a register); false on other architectures.
[[nodiscard]] bool hasAvx() noexcept;
/// Whether the processor runs AVX2 instructions (four 64-bit lanes); false on other architectures.
[[nodiscard]] bool hasAvx2() noexcept;
/// Whether the processor takes a hint to fetch a cache line for writing (PREFETCHW); false on other architectures.
[[nodiscard]] bool hasPrefetchForWriting() noexcept;

}  // namespace platform
