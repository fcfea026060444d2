#pragma once

#include <vector>

namespace penloom {

/// The fractions k / `cycles` at which the whole cycles of a path end, the last whole cycle left out.
/// None for fewer than two cycles, and none for more than a million, which only a damaged document asks for.
[[nodiscard]] std::vector<double> cycleBoundaryFractions(double cycles);

}  // namespace penloom
