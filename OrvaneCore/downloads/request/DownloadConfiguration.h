#pragma once

#include "platform/system/Clock.h"

#include <cstdint>
#include <optional>

namespace orvane {

/// Whether a download may continue from its partial file.
enum class DownloadResumePolicy { enabled, disabled };

/// When a finished file is verified.
enum class DownloadChecksumPolicy {
    required,    ///< Always; a request without a checksum fails.
    ifProvided,  ///< When the request has a checksum.
    none,        ///< Never.
};

/// How a caller means to retry. The service itself never does.
struct DownloadRetryPolicy {
    std::int64_t maxAttempts = 3;
    platform::Clock::Duration baseDelay = std::chrono::seconds(1);
    platform::Clock::Duration maxDelay = std::chrono::seconds(30);

    [[nodiscard]] static DownloadRetryPolicy exponentialBackoff(std::int64_t maxAttempts,
                                                                platform::Clock::Duration baseDelay,
                                                                platform::Clock::Duration maxDelay) {
        return {maxAttempts, baseDelay, maxDelay};
    }
};

/// The settings of a download service, copied into each of its tasks.
struct DownloadConfiguration {
    std::int64_t chunkSizeBytes = 1024 * 1024;         ///< Has no effect.
    std::int64_t maxConcurrentDownloads = 3;           ///< Zero or less starts nothing.
    std::int64_t maxConcurrentDownloadsPerBundle = 2;  ///< At least one item always runs.
    /// The shortest time between two progress reports of one task.
    platform::Clock::Duration progressEmitThrottle = std::chrono::milliseconds(100);
    DownloadResumePolicy resumePolicy = DownloadResumePolicy::enabled;
    DownloadChecksumPolicy checksumPolicy = DownloadChecksumPolicy::ifProvided;
    DownloadRetryPolicy retryPolicy = {};                            ///< Has no effect.
    bool deletePartialsOnFailure = false;                            ///< Has no effect.
    std::optional<std::int64_t> httpMaximumConnectionsPerHost = {};  ///< None: the session's default.
};

}  // namespace orvane
