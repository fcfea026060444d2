#pragma once

#include "Penloom/patterns/config/RandomSource.h"

#include <random>

namespace penloom {

/// The same endless script of words for the same seed, so that a randomised configuration can be drawn again: for
/// tests and sweeps over many draws.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : words_(seed) {}
    std::uint64_t nextWord() override { return words_(); }

private:
    std::mt19937_64 words_;
};

}  // namespace penloom
