/*
 * Passes records to the system log, translating their levels and keeping the category separate
 * from the text.
 */
#include "OrvaneCore/logging/OSLogService.h"

#include "platform/system/SystemLog.h"

namespace orvane {
namespace {

using platform::SystemLog;

// Warnings and infos share one system level, so `log` prefixes a warning's message with "WARNING:
// " to keep the two distinguishable.
SystemLog::Level systemLevel(LoggingLevel level) {
    switch (level) {
    case LoggingLevel::verbose:
        return SystemLog::Level::notice;
    case LoggingLevel::debug:
        return SystemLog::Level::debug;
    case LoggingLevel::info:
    case LoggingLevel::warning:
        return SystemLog::Level::info;
    case LoggingLevel::error:
        break;
    }
    return SystemLog::Level::error;
}

}  // namespace

void OSLogService::log(const LogRecord& record) {
    SystemLog::write({.level = systemLevel(record.level),
                      .category = record.category.rawValue,
                      .message = record.formatted(record.level == LoggingLevel::warning ? "WARNING: " : "")});
}

}  // namespace orvane
