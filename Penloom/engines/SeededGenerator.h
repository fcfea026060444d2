#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <utility>

namespace penloom {

/// The random numbers of every drawing: a 64-bit linear congruential generator.
///
/// Saved documents depend on each draw being exactly as it is, so the standard distributions, which differ between
/// libraries, must not be used with it. A draw from an empty or unbounded range gives its lower end without a step.
class SeededGenerator {
public:
    /// Starts from the bit pattern of `seed`.
    template <std::integral Integer>
    explicit constexpr SeededGenerator(Integer seed) noexcept : state_(static_cast<std::uint64_t>(seed)) {}

    /// Starts from the seed scrambled by one multiply-add, as the engines whose neighbouring seeds must not give
    /// neighbouring first draws do.
    [[nodiscard]] static constexpr SeededGenerator scrambled(std::uint64_t seed) noexcept {
        return SeededGenerator(seed * 0xB59DDA5F38413D21 + 0x5B21778E3C8666A8);
    }

    [[nodiscard]] constexpr std::uint64_t state() const noexcept { return state_; }

    /// One step; returns the new state.
    constexpr std::uint64_t next() noexcept { return state_ = state_ * kMultiplier + kIncrement; }

    /// An integer from 0 up to but excluding `bound`.
    template <std::integral Integer>
    constexpr Integer nextInt(Integer bound) noexcept {
        return nextInt(Integer{0}, bound);
    }

    /// An integer from `lower` up to but excluding `upper`.
    template <std::integral Integer>
    constexpr Integer nextInt(Integer lower, Integer upper) noexcept {
        if (upper <= lower)
            return lower;
        const auto first = static_cast<std::uint64_t>(lower);
        return static_cast<Integer>(first + nextBelow(static_cast<std::uint64_t>(upper) - first));
    }

    /// A number from `lower` up to but excluding `upper`.
    double nextDouble(double lower = 0, double upper = 1) noexcept {
        const double width = upper - lower;
        if (!(width > 0) || std::isinf(width))
            return lower;
        while (true) {
            const double value = lower + width * unitFraction(next() % kFractionCount);
            if (value != upper)
                return value;
        }
    }

    /// A number from `lower` to `upper`, both included.
    double nextDoubleInClosed(double lower, double upper) noexcept {
        const double width = upper - lower;
        if (!(width >= 0) || std::isinf(width))
            return lower;
        const std::uint64_t numerator = nextBelow(kFractionCount + 1);
        return numerator == kFractionCount ? upper : width * unitFraction(numerator) + lower;
    }

    /// A coin: true when bit 17 of the new state is clear.
    constexpr bool nextBool() noexcept { return (next() & kCoinBit) == 0; }

    /// Permutes an array or vector by Fisher–Yates, from the front.
    template <typename Range>
    constexpr void shuffle(Range& elements) {
        const std::size_t count = std::size(elements);
        for (std::size_t i = 0; i + 1 < count; ++i)
            if (const std::size_t other = nextInt(i, count); other != i)
                std::ranges::swap(elements[i], elements[other]);
    }

    bool operator==(const SeededGenerator&) const = default;

private:
    static constexpr std::uint64_t kMultiplier = 0x5851F42D4C957F2D;
    static constexpr std::uint64_t kIncrement = 0x14057B7EF767814F;
    static constexpr std::uint64_t kFractionCount = std::uint64_t{1} << 53;
    static constexpr std::uint64_t kCoinBit = 0x20000;

    static constexpr double unitFraction(std::uint64_t numerator) noexcept {
        return static_cast<double>(numerator) * 0x1p-53;
    }

    /// Lemire's method: the high word of step × bound, drawn again while the low word would bias it.
    constexpr std::uint64_t nextBelow(std::uint64_t bound) noexcept {
        __extension__ using Wide = unsigned __int128;
        Wide product = Wide{next()} * bound;
        if (static_cast<std::uint64_t>(product) < bound) {
            const std::uint64_t threshold = (0 - bound) % bound;
            while (static_cast<std::uint64_t>(product) < threshold)
                product = Wide{next()} * bound;
        }
        return static_cast<std::uint64_t>(product >> 64);
    }

    std::uint64_t state_;
};

}  // namespace penloom
