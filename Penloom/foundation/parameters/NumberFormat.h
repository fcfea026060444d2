#pragma once

#include <string>

namespace penloom {

/// How a form shows a number: a fixed count of fraction digits, then a unit sign such as "°" or "%".
struct NumberFormat {
    int fractionDigits = 0;
    std::string unit;  ///< Written straight after the number.

    /// The number in the current locale's notation, rounded to `fractionDigits`.
    [[nodiscard]] std::string text(double value) const;

    bool operator==(const NumberFormat&) const = default;
};

}  // namespace penloom
