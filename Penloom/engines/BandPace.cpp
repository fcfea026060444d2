#include "Penloom/engines/BandPace.h"

#include <algorithm>

namespace penloom {
namespace {

/// The band that this thread took last, in whichever computation.
thread_local std::size_t lastBand = 0;

}  // namespace

void BandPace::record(std::span<const std::size_t> works, std::span<const Clock::duration> starts,
                      std::span<const Clock::duration> times) {
    const std::size_t bandCount = works.size();
    if (microsecondsPerWork_.size() != bandCount) {
        startMicroseconds_.assign(bandCount, 0);
        microsecondsPerWork_.assign(bandCount, 0);
    }
    const auto microseconds = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    const auto blend = [](double old, double now) { return (1 - kWeightOfNew) * old + kWeightOfNew * now; };
    for (std::size_t band = 0; band < bandCount; ++band) {
        const bool isFirst = microsecondsPerWork_[band] == 0;
        const double start = microseconds(starts[band]);
        startMicroseconds_[band] = isFirst ? start : blend(startMicroseconds_[band], start);
        // A band left without work, as after a thread that came very late, tells nothing of its pace; it gets work
        // again as its start comes back.
        if (works[band] == 0)
            continue;
        const double pace = microseconds(times[band]) / static_cast<double>(works[band]);
        microsecondsPerWork_[band] = isFirst ? pace : blend(microsecondsPerWork_[band], pace);
    }
}

std::vector<double> BandPace::sharesOf(double total, std::size_t bandCount) const {
    if (bandCount < 2 || microsecondsPerWork_.size() != bandCount ||
        std::ranges::any_of(microsecondsPerWork_, [](double pace) { return !(pace > 0); }))
        return {};
    // Band b ends at start_b + pace_b · work_b; all end at `end` where the works add up to `total`.
    double inverses = 0, starts = 0;
    for (std::size_t band = 0; band < bandCount; ++band) {
        inverses += 1 / microsecondsPerWork_[band];
        starts += startMicroseconds_[band] / microsecondsPerWork_[band];
    }
    const double end = (total + starts) / inverses;
    std::vector<double> shares(bandCount);
    for (std::size_t band = 0; band < bandCount; ++band)
        shares[band] = std::max(0.0, (end - startMicroseconds_[band]) / microsecondsPerWork_[band]);
    return shares;
}

void BandPace::beginClaims(std::size_t bandCount) {
    if (claimCount_ != bandCount) {
        isClaimed_ = std::make_unique<std::atomic<bool>[]>(bandCount);
        claimCount_ = bandCount;
    }
    for (std::size_t band = 0; band < bandCount; ++band)
        isClaimed_[band].store(false, std::memory_order_relaxed);
}

std::size_t BandPace::claimBand() {
    std::size_t band = lastBand;
    if (band < claimCount_ && !isClaimed_[band].exchange(true, std::memory_order_relaxed))
        return band;
    // As many calls as bands: one is still free.
    for (band = 0; isClaimed_[band].exchange(true, std::memory_order_relaxed);)
        ++band;
    lastBand = band;
    return band;
}

}  // namespace penloom
