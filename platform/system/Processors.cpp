#include "platform/system/Processors.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace platform {

std::size_t usableProcessorCount() noexcept {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof(mask), &mask) == 0) {
        if (const int count = CPU_COUNT(&mask); count > 0)
            return static_cast<std::size_t>(count);
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

#if defined(__x86_64__) || defined(__i386__)
bool hasAvx() noexcept {
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}

bool hasAvx2() noexcept {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
bool hasAvx() noexcept {
    return false;
}

bool hasAvx2() noexcept {
    return false;
}
#endif

}  // namespace platform
