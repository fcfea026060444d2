#pragma once

#include "platform/system/Clock.h"

#include <functional>
#include <optional>

namespace platform {

/// Work waiting for the main thread. The application's event loop drains it; tests drain it by hand.
class MainQueue {
public:
    using Work = std::function<void()>;

    /// Runs `work` on the main thread, after what was posted before. Callable from any thread.
    static void post(Work work);
    /// The same once `delay` has passed on the `Clock`. A `Timer` can be called off, this cannot.
    static void postAfter(Clock::Duration delay, Work work);

    /// Runs the work that is due and gives how much that was. What it posts waits for the next call, so the event loop
    /// is never starved. Main thread only; may be re-entered from a nested event loop.
    static std::size_t drain();
    /// Whether the calling thread is running work of `drain`.
    [[nodiscard]] static bool isDraining() noexcept;
    /// When the earliest waiting work is due; none when nothing waits.
    [[nodiscard]] static std::optional<Clock::TimePoint> nextDeadline();
    /// Drops all waiting work.
    static void clear();

    /// `handler` tells the event loop that there is new work. It is called on the posting thread with the queue
    /// locked, so it must not use the queue; once it has been replaced it is no longer running.
    static void setWakeUpHandler(std::function<void()> handler);
};

}  // namespace platform
