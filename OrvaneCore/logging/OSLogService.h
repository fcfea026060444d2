#pragma once

#include "OrvaneCore/logging/LoggingServiceType.h"

namespace orvane {

/// Writes each record to the system log, which files it under the program's bundle identifier.
class OSLogService final : public LoggingServiceType {
public:
    void log(const LogRecord& record) override;
};

}  // namespace orvane
