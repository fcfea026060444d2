#include "Penloom/foundation/AppLoggingService.h"

#include "OrvaneCore/logging/OSLogService.h"

namespace penloom {

AppLoggingService& AppLoggingService::shared() {
    // Never destroyed: background work may still log while the program exits.
    static auto* const logger = new AppLoggingService(std::make_shared<orvane::OSLogService>());
    return *logger;
}

void AppLoggingService::log(const orvane::LogRecord& record) {
    if (isEnabled(record.level))
        backend_->log(record);
}

}  // namespace penloom
