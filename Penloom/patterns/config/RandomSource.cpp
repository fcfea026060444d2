#include "Penloom/patterns/config/RandomSource.h"

namespace penloom {
namespace {

__extension__ using WideWord = unsigned __int128;

/// The number of evenly spaced doubles in [0, 1).
constexpr std::uint64_t kUnitSteps = std::uint64_t{1} << 53;
constexpr int kBooleanBit = 17;

double unitFraction(std::uint64_t steps) {
    return static_cast<double>(steps) / static_cast<double>(kUnitSteps);
}

}  // namespace

std::uint64_t RandomSource::below(std::uint64_t count) {
    // The high half of word × count is the result; rejecting 2^64 mod count of the low halves removes its bias.
    const std::uint64_t rejected = (0 - count) % count;
    WideWord product = 0;
    do {
        product = WideWord{nextWord()} * count;
    } while (static_cast<std::uint64_t>(product) < rejected);
    return static_cast<std::uint64_t>(product >> 64);
}

int RandomSource::integer(int lowest, int highest) {
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(below(count)));
}

double RandomSource::real(double lowest, double highest) {
    const std::uint64_t steps = below(kUnitSteps + 1);
    return steps == kUnitSteps ? highest : unitFraction(steps) * (highest - lowest) + lowest;
}

double RandomSource::realBelow(double lowest, double limit) {
    double value = 0;
    do {
        value = lowest + (limit - lowest) * unitFraction(nextWord() % kUnitSteps);
    } while (value == limit);
    return value;
}

bool RandomSource::boolean() {
    return ((nextWord() >> kBooleanBit) & 1) == 0;
}

}  // namespace penloom
