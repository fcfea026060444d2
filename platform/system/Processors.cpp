/*
 * Tells how many processors the calling thread may use and which x86 instructions are present.
 * Feature answers are worked out once, on the first call, and kept in local statics; on other
 * architectures they are false.
 */
#include "platform/system/Processors.h"

#include <sched.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <thread>

namespace platform {

std::size_t usableProcessorCount() noexcept {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof(mask), &mask) == 0) {
        // A thread confined to 4 of 16 processors gets 4, not 16.
        if (const int count = CPU_COUNT(&mask); count > 0)
            return static_cast<std::size_t>(count);
    }
    // hardware_concurrency may give 0 when the number is unknown, hence the minimum of 1.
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

bool hasPrefetchForWriting() noexcept {
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        // __get_cpuid gives 0 when the processor lacks this leaf, and `c` is then not consulted.
        return __get_cpuid(0x80000001, &a, &b, &c, &d) != 0 && (c & bit_PRFCHW) != 0;
    }();
    return has;
}
#else
bool hasAvx() noexcept {
    return false;
}

bool hasAvx2() noexcept {
    return false;
}

bool hasPrefetchForWriting() noexcept {
    return false;
}
#endif

}  // namespace platform
