#pragma once

#include "OrvaneCore/downloads/events/DownloadState.h"

namespace orvane {

/// Adds downloads up to one fraction, weighted by their sizes.
class OverallProgress {
public:
    /// Failed and cancelled downloads are left out, and paused ones count as not begun. No size weighs one byte.
    void add(const DownloadState& state, std::optional<std::int64_t> size);

    /// 0 to 1; none when no download counts. The plain mean when the sizes add up to nothing.
    [[nodiscard]] std::optional<double> fraction() const;

private:
    std::size_t count_ = 0;
    double weightSum_ = 0;
    double fractionSum_ = 0;
    double weightedFractionSum_ = 0;
};

}  // namespace orvane
