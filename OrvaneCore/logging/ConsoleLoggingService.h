#pragma once

#include "OrvaneCore/logging/LoggingServiceType.h"

namespace orvane {

/// Prints each record to standard output, after the local time and a coloured mark for its level.
class ConsoleLoggingService final : public LoggingServiceType {
public:
    void log(const LogRecord& record) override;
};

}  // namespace orvane
