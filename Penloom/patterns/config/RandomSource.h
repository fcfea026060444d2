#pragma once

#include <cstdint>
#include <ranges>
#include <utility>

namespace penloom {

/// The draws behind "Randomize". Subclasses supply the 64-bit words; engines use `SeededGenerator` instead.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A uniformly distributed word.
    virtual std::uint64_t nextWord() = 0;

    /// A uniform integer from 0 to `count` − 1; `count` is at least 1.
    std::uint64_t below(std::uint64_t count);
    /// A uniform integer, both ends included.
    int integer(int lowest, int highest);
    /// A uniform number, both ends included.
    double real(double lowest, double highest);
    /// A uniform number from `lowest` up to but not including the greater `limit`.
    double realBelow(double lowest, double limit);
    /// True or false, equally often.
    bool boolean();
    /// An engine seed within the range of the variation slider.
    int seed() { return integer(0, kMaxSeed); }

    /// One of the elements of a list that is not empty.
    template <std::ranges::random_access_range List>
    std::ranges::range_value_t<List> element(const List& list) {
        return list[below(std::ranges::size(list))];
    }

    /// Shuffles from the front: each element but the last is swapped with itself or a later one.
    template <std::ranges::random_access_range List>
    void shuffle(List& list) {
        const std::size_t count = std::ranges::size(list);
        for (std::size_t i = 0; i + 1 < count; ++i)
            std::swap(list[i], list[i + below(count - i)]);
    }

    static constexpr int kMaxSeed = 999'999;
};

}  // namespace penloom
