/*
 * Draws uniform 64-bit words from a random device that each thread keeps between calls.
 */
#include "Penloom/patterns/config/SystemRandomSource.h"

#include <random>

namespace penloom {

std::uint64_t SystemRandomSource::nextWord() {
    thread_local std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace penloom
