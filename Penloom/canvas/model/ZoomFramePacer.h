#pragma once

#include "Penloom/canvas/model/Viewport.h"
#include "platform/system/Timer.h"

#include <functional>
#include <optional>

namespace penloom {

/// Decides when a frame shows a new zoom, which until its picture arrives is the picture at hand stretched. A display
/// shows a frame about every `kFrame`, while a wheel notches every few milliseconds: a stretched frame for each notch
/// would only take the processor from the picture of the new scale. So the first zoom after a rest shows at once, and
/// while the wheel turns a zoom shows a frame after the last frame, unless a frame for another reason (a picture that
/// lands) shows it sooner. Where a stretched frame would take processors from the picture of the new scale, the zoom
/// waits for that picture up to a frame from the first notch that no frame has shown.
///
/// A zoom asked for within a frame of the last one, as a turning wheel asks, while the picture of the zoom shown is
/// on its way, is not shown until a frame has shown that picture (or it was given up), or until the zooms rest for
/// `kZoomRest`: each picture then arrives for the zoom that the frames show and is shown sharp, rather than stretched
/// to a zoom that has moved on, and the frames follow the wheel a picture behind. Main thread only.
class ZoomFramePacer {
public:
    /// The shortest time between two frames that a new zoom asks for, and the longest wait for a picture.
    static constexpr platform::Clock::Duration kFrame = std::chrono::milliseconds(16);
    /// How long no zoom must be asked for before one that waits is shown: longer than the time between two notches of
    /// a turning wheel.
    static constexpr platform::Clock::Duration kZoomRest = std::chrono::milliseconds(10);

    /// `paint` asks for a frame, which tells `framePainted` once it is painted; `show` makes the frames to come show a
    /// zoom and asks for its picture, and tells `zoomDidChange`.
    ZoomFramePacer(std::function<void()> paint, std::function<void(const Viewport&)> show = {});
    ZoomFramePacer(const ZoomFramePacer&) = delete;
    ZoomFramePacer& operator=(const ZoomFramePacer&) = delete;

    /// A new zoom is asked for: shown at once, or kept waiting while `isPictureOnItsWay`, a picture of another scale
    /// than the one shown last, or one that has arrived and no frame has shown yet.
    void askZoom(const Viewport& zoom, bool isPictureOnItsWay);
    /// The zoom has changed. `waitsForPicture`: a stretched frame would take processors from the picture of the new
    /// scale.
    /// Tells whether the frame was asked for at once.
    bool zoomDidChange(bool waitsForPicture);
    /// A frame of the whole view has been painted, which shows the zoom of that moment; `isPictureOnItsWay` as for
    /// `askZoom`. A zoom that waits is shown next, once the frame is out.
    void framePainted(bool isPictureOnItsWay = false);
    /// No picture of a new scale is on its way any more, and none arrived: a zoom that waits is shown at once.
    void pictureGivenUp();
    /// Forgets the zoom that waits, for one that is shown otherwise.
    void forgetWaitingZoom();
    /// Whether a zoom waits for its frame.
    [[nodiscard]] bool isWaiting() const noexcept { return unshownSince_.has_value(); }
    /// The zoom that waits for the picture on its way.
    [[nodiscard]] const std::optional<Viewport>& waitingZoom() const noexcept { return waitingZoom_; }

private:
    void showWaitingZoom();

    std::function<void()> paint_;
    std::function<void(const Viewport&)> show_;
    std::optional<platform::Clock::TimePoint> lastFrame_;
    std::optional<platform::Clock::TimePoint> unshownSince_;  ///< The first notch that no frame has shown.
    std::optional<platform::Clock::TimePoint> due_;           ///< When the frame asked for comes.
    platform::Timer timer_;
    std::optional<Viewport> waitingZoom_;
    std::optional<platform::Clock::TimePoint> lastAsked_;  ///< When `askZoom` was called last.
    platform::Timer waitingTimer_;                         ///< Shows the zoom that waits.
};

}  // namespace penloom
