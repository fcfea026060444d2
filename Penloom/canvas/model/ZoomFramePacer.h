#pragma once

#include "platform/system/Timer.h"

#include <functional>
#include <optional>

namespace penloom {

/// Decides when a frame shows a new zoom, which until its picture arrives is the picture at hand stretched. A display
/// shows a frame about every `kFrame`, while a wheel notches every few milliseconds: a stretched frame for each notch
/// would only take the processor from the picture of the new scale. So the first zoom after a rest shows at once, and
/// while the wheel turns a zoom shows a frame after the last frame, unless a frame for another reason (a picture that
/// lands) shows it sooner. Where a stretched frame would take processors from the picture of the new scale, the zoom
/// waits for that picture up to a frame from the first notch that no frame has shown. Main thread only.
class ZoomFramePacer {
public:
    /// The shortest time between two frames that a new zoom asks for, and the longest wait for a picture.
    static constexpr platform::Clock::Duration kFrame = std::chrono::milliseconds(16);

    /// `paint` asks for a frame, which tells `framePainted` once it is painted.
    explicit ZoomFramePacer(std::function<void()> paint);
    ZoomFramePacer(const ZoomFramePacer&) = delete;
    ZoomFramePacer& operator=(const ZoomFramePacer&) = delete;

    /// The zoom has changed. `waitsForPicture`: a stretched frame would take processors from the picture of the new
    /// scale.
    /// Tells whether the frame was asked for at once.
    bool zoomDidChange(bool waitsForPicture);
    /// A frame of the whole view has been painted, which shows the zoom of that moment.
    void framePainted();
    /// Whether a zoom waits for its frame.
    [[nodiscard]] bool isWaiting() const noexcept { return unshownSince_.has_value(); }

private:
    std::function<void()> paint_;
    std::optional<platform::Clock::TimePoint> lastFrame_;
    std::optional<platform::Clock::TimePoint> unshownSince_;  ///< The first notch that no frame has shown.
    std::optional<platform::Clock::TimePoint> due_;           ///< When the frame asked for comes.
    platform::Timer timer_;
};

}  // namespace penloom
