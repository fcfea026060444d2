#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as they stand in files and on the wire: a full stop as the decimal mark, whatever the locale.
namespace platform {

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
