#include "Penloom/canvas/model/ZoomFramePacer.h"

#include <algorithm>

namespace penloom {
using platform::Clock;

ZoomFramePacer::ZoomFramePacer(std::function<void()> paint) : paint_(std::move(paint)) {}

bool ZoomFramePacer::zoomDidChange(bool waitsForPicture) {
    const Clock::TimePoint now = Clock::now();
    const Clock::TimePoint unshownSince = unshownSince_.value_or(now);
    unshownSince_ = unshownSince;
    // The wheel turns while its notches come within a frame of the last frame.
    const bool isTurning = lastFrame_ && unshownSince < *lastFrame_ + kFrame;
    Clock::TimePoint due = now;
    if (isTurning)
        due = std::max(now, waitsForPicture ? unshownSince + kFrame : *lastFrame_ + kFrame);
    // A frame asked for earlier shows this zoom too.
    if (due_ && *due_ <= due)
        return false;
    due_ = due;
    if (due > now) {
        timer_.start(due - now, [this] { paint_(); });
        return false;
    }
    timer_.stop();
    paint_();
    return true;
}

void ZoomFramePacer::framePainted() {
    lastFrame_ = Clock::now();
    unshownSince_.reset();
    due_.reset();
    timer_.stop();
}

}  // namespace penloom
