#pragma once

#include "OrvaneCore/logging/LogRecord.h"

#include <utility>

namespace orvane {

/// A destination for log records. Usable from any thread; a record that cannot be written is lost silently.
class LoggingServiceType {
public:
    virtual ~LoggingServiceType() = default;

    /// Writes one record.
    virtual void log(const LogRecord& record) = 0;

    /// Logs at level `verbose`.
    void verbose(std::string message, LoggingCategory category = {}, LogData data = {},
                 SourceLocation location = SourceLocation::current()) {
        log({LoggingLevel::verbose, std::move(message), std::move(data), std::move(category), location});
    }
    /// Logs at level `debug`.
    void debug(std::string message, LoggingCategory category = {}, LogData data = {},
               SourceLocation location = SourceLocation::current()) {
        log({LoggingLevel::debug, std::move(message), std::move(data), std::move(category), location});
    }
    /// Logs at level `info`.
    void info(std::string message, LoggingCategory category = {}, LogData data = {},
              SourceLocation location = SourceLocation::current()) {
        log({LoggingLevel::info, std::move(message), std::move(data), std::move(category), location});
    }
    /// Logs at level `warning`.
    void warning(std::string message, LoggingCategory category = {}, LogData data = {},
                 SourceLocation location = SourceLocation::current()) {
        log({LoggingLevel::warning, std::move(message), std::move(data), std::move(category), location});
    }
    /// Logs at level `error`.
    void error(std::string message, LoggingCategory category = {}, LogData data = {},
               SourceLocation location = SourceLocation::current()) {
        log({LoggingLevel::error, std::move(message), std::move(data), std::move(category), location});
    }
};

}  // namespace orvane
