#pragma once

#include "OrvaneCore/logging/LoggingServiceType.h"

#include <exception>
#include <memory>

namespace penloom {

/// Hands the records that reach a minimum level to a back end:
/// `AppLoggingService::shared().warning("…", orvane::LoggingCategory::configuration())`.
class AppLoggingService final : public orvane::LoggingServiceType {
public:
    /// The application's logger: warnings and errors, to the system log.
    [[nodiscard]] static AppLoggingService& shared();

    explicit AppLoggingService(std::shared_ptr<orvane::LoggingServiceType> backend,
                               orvane::LoggingLevel minimumLevel = orvane::LoggingLevel::warning)
        : backend_(std::move(backend)), minimumLevel_(minimumLevel) {}

    /// True when a record of this level would be written. Ask before building an expensive message.
    [[nodiscard]] bool isEnabled(orvane::LoggingLevel level) const noexcept { return minimumLevel_ <= level; }

    void log(const orvane::LogRecord& record) override;

private:
    const std::shared_ptr<orvane::LoggingServiceType> backend_;
    const orvane::LoggingLevel minimumLevel_;
};

/// Runs the operation and returns its result. An exception is logged as an error and passed on unchanged.
template <typename Operation>
decltype(auto) withErrorLogging(const orvane::LogData& data, const orvane::LoggingCategory& category,
                                Operation&& operation, AppLoggingService& logger = AppLoggingService::shared()) {
    try {
        return operation();
    } catch (const std::exception& error) {
        logger.error(error.what(), category, data);
        throw;
    }
}

}  // namespace penloom
