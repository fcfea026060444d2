#include "OrvaneCore/downloads/events/TaskProgress.h"

#include <algorithm>

namespace orvane {

TaskProgress TaskProgress::measured(std::int64_t bytesReceived, std::optional<std::int64_t> totalBytes,
                                    std::optional<double> bytesPerSecond) {
    TaskProgress progress{.bytesReceived = bytesReceived, .totalBytes = totalBytes, .bytesPerSecond = bytesPerSecond};
    if (!totalBytes)
        return progress;
    // In doubles, because a server's total can be anything and the integer difference could overflow.
    const auto received = static_cast<double>(bytesReceived);
    const auto total = static_cast<double>(*totalBytes);
    if (total > 0)
        progress.fraction = std::clamp(received / total, 0.0, 1.0);
    if (bytesPerSecond && *bytesPerSecond > 0)
        progress.estimatedTimeRemaining = std::max(total - received, 0.0) / *bytesPerSecond;
    return progress;
}

}  // namespace orvane
