#pragma once

#include <cstddef>

namespace platform {

/// Storage of at least this many bytes is mapped whole pages at a time, in huge pages where the system has them.
inline constexpr std::size_t kLargeStorageBytes = std::size_t(32) << 20;

/// Room for `bytes` (at least `kLargeStorageBytes`), aligned to huge pages and marked for them, so that the system
/// maps it with a few faults instead of one for every 4 KiB page and gives it back as quickly. `std::bad_alloc` when
/// there is no room.
[[nodiscard]] void* allocateLargeStorage(std::size_t bytes);
/// Gives back what `allocateLargeStorage(bytes)` returned.
void freeLargeStorage(void* storage, std::size_t bytes) noexcept;

}  // namespace platform
