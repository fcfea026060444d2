/*
 * Schedules frames for zoom changes and holds back zooms that are asked for too fast. `askZoom`
 * passes a zoom to `show_` or keeps it in `waitingZoom_`; `zoomDidChange` then works out when the
 * frame is due and asks for it now or by timer. `framePainted` ends the round: it clears the due
 * time and the first unshown change, and lets a waiting zoom go once no picture is on its way.
 */
#include "Penloom/canvas/model/ZoomFramePacer.h"

#include <algorithm>
#include <utility>

namespace penloom {
using platform::Clock;

ZoomFramePacer::ZoomFramePacer(std::function<void()> paint, std::function<void(const Viewport&)> show)
    : paint_(std::move(paint)), show_(std::move(show)) {}

void ZoomFramePacer::askZoom(const Viewport& zoom, bool isPictureOnItsWay) {
    const Clock::TimePoint now = Clock::now();
    const bool isTurning = lastAsked_ && now < *lastAsked_ + kFrame;
    lastAsked_ = now;
    if (isTurning && isPictureOnItsWay) {
        waitingZoom_ = zoom;
        waitingTimer_.start(kZoomRest, [this] { showWaitingZoom(); });
        return;
    }
    // A zoom shown directly replaces the one that waits; a timer left running could bring the
    // older zoom back.
    waitingZoom_.reset();
    waitingTimer_.stop();
    if (show_)
        show_(zoom);
}

bool ZoomFramePacer::zoomDidChange(bool waitsForPicture) {
    const Clock::TimePoint now = Clock::now();
    const Clock::TimePoint unshownSince = unshownSince_.value_or(now);
    unshownSince_ = unshownSince;
    // The wheel turns while its notches come within a frame of the last frame.
    const bool isTurning = lastFrame_ && unshownSince < *lastFrame_ + kFrame;
    Clock::TimePoint due = now;
    // With the last frame at 0 ms and the first unshown notch at 5 ms, the frame is due at 16 ms,
    // or at 21 ms when it waits for the picture.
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

void ZoomFramePacer::framePainted(bool isPictureOnItsWay) {
    lastFrame_ = Clock::now();
    unshownSince_.reset();
    due_.reset();
    timer_.stop();
    // Once this frame is out; showing the zoom asks for a frame of its own.
    if (waitingZoom_ && !isPictureOnItsWay)
        waitingTimer_.start(Clock::Duration{}, [this] { showWaitingZoom(); });
}

void ZoomFramePacer::pictureGivenUp() {
    if (waitingZoom_)
        showWaitingZoom();
}

void ZoomFramePacer::forgetWaitingZoom() {
    waitingZoom_.reset();
    waitingTimer_.stop();
    lastAsked_.reset();
}

void ZoomFramePacer::showWaitingZoom() {
    waitingTimer_.stop();
    // Emptied before the call, so that whatever `show_` calls back finds no zoom waiting.
    if (const std::optional<Viewport> zoom = std::exchange(waitingZoom_, std::nullopt); zoom && show_)
        show_(*zoom);
}

}  // namespace penloom
