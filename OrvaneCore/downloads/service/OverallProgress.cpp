/*
 * Sums the fractions of downloads, both plain and multiplied by size, and divides at the end.
 */
#include "OrvaneCore/downloads/service/OverallProgress.h"

#include <algorithm>

namespace orvane {
namespace {

double fractionOf(const DownloadState& state) {
    if (state.kind() == DownloadState::Kind::running)
        return state.progress()->fraction.value_or(0);
    return state.isCompleted() ? 1 : 0;
}

}  // namespace

void OverallProgress::add(const DownloadState& state, std::optional<std::int64_t> size) {
    // Leaving these out of both sums lets the rest still reach 1.
    if (state.isFailed() || state.isCancelled())
        return;
    const auto weight = static_cast<double>(size.value_or(1));
    const double fraction = fractionOf(state);
    ++count_;
    weightSum_ += weight;
    fractionSum_ += fraction;
    weightedFractionSum_ += fraction * weight;
}

std::optional<double> OverallProgress::fraction() const {
    if (count_ == 0)
        return std::nullopt;
    // Sizes 300 at 0.5 and 100 completed give (150 + 100) / 400 = 0.625. If all sizes are 0, this
    // would divide by zero, hence the plain mean below.
    if (weightSum_ > 0)
        return std::clamp(weightedFractionSum_ / weightSum_, 0.0, 1.0);
    return fractionSum_ / static_cast<double>(count_);
}

}  // namespace orvane
