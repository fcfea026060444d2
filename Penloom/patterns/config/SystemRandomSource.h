#pragma once

#include "Penloom/patterns/config/RandomSource.h"

namespace penloom {

/// Draws from the operating system's random source. It has no state, so make one where it is needed, on any thread.
class SystemRandomSource final : public RandomSource {
public:
    std::uint64_t nextWord() override;
};

}  // namespace penloom
