#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

/// A snapshot of one transfer.
struct TaskProgress {
    std::int64_t bytesReceived = 0;                     ///< Includes the bytes of earlier runs.
    std::optional<std::int64_t> totalBytes = {};        ///< The size of the whole body.
    std::optional<double> fraction = {};                ///< 0 to 1.
    std::optional<double> bytesPerSecond = {};          ///< The current speed.
    std::optional<double> estimatedTimeRemaining = {};  ///< Seconds.

    /// The snapshot with the fraction and the estimate that follow from these three.
    [[nodiscard]] static TaskProgress measured(std::int64_t bytesReceived, std::optional<std::int64_t> totalBytes,
                                               std::optional<double> bytesPerSecond);

    bool operator==(const TaskProgress&) const = default;
};

}  // namespace orvane
