#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// A point in time in whole seconds, as the remote configuration writes it.
using InternetDate = std::chrono::sys_seconds;

/// Reads "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+HH:MM" / "-HH:MM"; none for any other form, fractional seconds
/// included, and for fields out of their range.
[[nodiscard]] std::optional<InternetDate> parseInternetDate(std::string_view text);
/// The date in UTC, "YYYY-MM-DDTHH:MM:SSZ".
[[nodiscard]] std::string internetDateText(InternetDate date);

}  // namespace penloom
