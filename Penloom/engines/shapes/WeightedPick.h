#pragma once

#include "Penloom/engines/SeededGenerator.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace penloom {

/// One value of the list, chosen with a chance proportional to its weight; none, without a draw, when no weight is
/// above 0. Weights below 0 or not numbers count as 0 and are never chosen. One draw whenever the total is above 0.
template <typename Value>
[[nodiscard]] std::optional<Value> weightedPick(std::initializer_list<std::pair<Value, double>> choices,
                                                SeededGenerator& generator) {
    double total = 0;
    for (const auto& choice : choices)
        if (choice.second >= 0)
            total += choice.second;
    if (!(total > 0))
        return std::nullopt;
    const double r = generator.nextDouble(0, total);
    double running = 0;
    for (const auto& choice : choices) {
        if (!(choice.second >= 0))
            continue;
        running += choice.second;
        if (r < running)
            return choice.first;
    }
    return std::nullopt;
}

}  // namespace penloom
