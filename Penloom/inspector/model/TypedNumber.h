#pragma once

#include <optional>
#include <string_view>

namespace penloom {

/// The number in a text typed into a number field: every "," reads as ".", every character other than a digit, "."
/// and "-" is dropped, and what remains must be one decimal number ("12.5 mm" gives 12.5, "1e3" gives 13). None for
/// empty text and texts such as "-", ".", "1.2.3" or "3-".
[[nodiscard]] std::optional<double> parseTypedNumber(std::string_view text);

}  // namespace penloom
