#pragma once

#include <optional>

namespace orvane {

/// The severity of a log record, least severe first.
enum class LoggingLevel { verbose = 0, debug = 1, info = 2, warning = 3, error = 4 };

/// The level with the given number; none outside 0 to 4.
[[nodiscard]] constexpr std::optional<LoggingLevel> loggingLevelFromRawValue(int rawValue) {
    if (rawValue < static_cast<int>(LoggingLevel::verbose) || rawValue > static_cast<int>(LoggingLevel::error))
        return std::nullopt;
    return static_cast<LoggingLevel>(rawValue);
}

}  // namespace orvane
