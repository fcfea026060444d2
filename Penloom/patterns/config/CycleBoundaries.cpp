/*
 * Lists where the whole cycles of a path end, as ascending fractions of it.
 */
#include "Penloom/patterns/config/CycleBoundaries.h"

namespace penloom {

std::vector<double> cycleBoundaryFractions(double cycles) {
    constexpr double kMaxCycles = 1'000'000;
    std::vector<double> fractions;
    // The cap also keeps the `int` counter below from overflowing.
    if (cycles > kMaxCycles)
        return fractions;
    // 3.5 cycles give 1/3.5 and 2/3.5; exactly 3 give 1/3 and 2/3.
    for (int cycle = 1; cycle + 1 <= cycles; ++cycle)
        fractions.push_back(cycle / cycles);
    return fractions;
}

}  // namespace penloom
