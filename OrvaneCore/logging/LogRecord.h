#pragma once

#include "OrvaneCore/logging/LoggingCategory.h"
#include "OrvaneCore/logging/LoggingLevel.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// Named values printed after a log message.
using LogData = std::optional<std::map<std::string, std::string>>;

/// A place in the source code.
struct SourceLocation {
    const char* file = "";
    const char* function = "";
    int line = 0;

    /// As a default argument, the place of the call. The built-ins give the bare function name, where
    /// `std::source_location` gives the whole signature.
    [[nodiscard]] static SourceLocation current(const char* file = __builtin_FILE(),
                                                const char* function = __builtin_FUNCTION(),
                                                int line = __builtin_LINE()) {
        return {file, function, line};
    }
};

/// One diagnostic message with its origin.
struct LogRecord {
    LoggingLevel level = LoggingLevel::info;
    std::string message;
    LogData data;
    LoggingCategory category;
    SourceLocation location;

    /// "File.function:line - ", the prefix and the message, then the data on a line of its own.
    [[nodiscard]] std::string formatted(std::string_view messagePrefix = {}) const;
};

}  // namespace orvane
