#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// Numbers as they stand in files and on the wire: a full stop as the decimal mark, whatever the locale.
namespace platform {

/// `|value|` in units of its `decimals`-th decimal (1 to 6), rounded to the nearest whole number: the digits that
/// `formatFixed` writes, found several times faster. None where that cannot be relied on: from 1e15 units on, and on a
/// half, which the product may have been rounded to (that never takes it across one).
[[nodiscard]] inline std::optional<std::int64_t> wholeDecimalUnits(double value, int decimals) noexcept {
    constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    constexpr double kLimit = 1e15;  // Below it every half is a double.
    if (decimals < 1 || decimals >= static_cast<int>(std::size(kPowersOfTen)))
        return std::nullopt;
    const double scaled = std::abs(value) * kPowersOfTen[decimals];
    if (!(scaled < kLimit))
        return std::nullopt;
    const auto whole = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction == 0.5)
        return std::nullopt;
    return whole + (fraction > 0.5 ? 1 : 0);
}

/// The shortest text that reads back as the same number.
[[nodiscard]] std::string formatNumber(double value);

/// `value` with exactly `decimals` (0 to 100) fraction digits.
[[nodiscard]] std::string formatFixed(double value, int decimals);

/// Appends `formatFixed(value, decimals)` without a temporary.
void appendFixed(std::string& out, double value, int decimals);

/// Reads a finite decimal number (sign, fraction and exponent optional) from the front of `text` and drops it from
/// there. Gives none, leaving `text` as it is, when no such number stands there.
[[nodiscard]] std::optional<double> consumeNumber(std::string_view& text) noexcept;

/// The finite decimal number that is the whole of `text`.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text) noexcept;

/// The optionally signed decimal integer that is the whole of `text`.
[[nodiscard]] std::optional<std::int64_t> parseInteger(std::string_view text) noexcept;

}  // namespace platform
