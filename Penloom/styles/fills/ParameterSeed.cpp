#include "Penloom/styles/fills/ParameterSeed.h"

#include <bit>

namespace penloom {
namespace {

/// Saved drawings depend on this value and on the mixing below.
constexpr std::uint64_t kInitialHash = 0x9E3779B97F4A7C15;

/// The SplitMix64 finaliser: every bit of the result depends on every bit of `word`.
std::uint64_t mixed(std::uint64_t word) {
    word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9;
    word = (word ^ (word >> 27)) * 0x94D049BB133111EB;
    return word ^ (word >> 31);
}

}  // namespace

std::uint64_t parameterSeed(std::initializer_list<double> parameters) {
    std::uint64_t hash = kInitialHash;
    // Styles with 0 and -0 compare equal, so they must draw the same.
    for (const double parameter : parameters)
        hash = mixed(hash ^ std::bit_cast<std::uint64_t>(parameter == 0 ? 0.0 : parameter));
    return hash;
}

}  // namespace penloom
