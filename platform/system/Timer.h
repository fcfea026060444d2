#pragma once

#include "platform/system/Clock.h"

#include <functional>
#include <memory>

namespace platform {

/// Runs an action on the main queue after a delay. Starting it again replaces the pending action, which makes it a
/// debounce; destroying it stops it. Main thread only.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&&) noexcept = default;

    void start(Clock::Duration delay, std::function<void()> action);
    /// Runs `action` every `interval`, which must be positive, until stopped.
    void startRepeating(Clock::Duration interval, std::function<void()> action);
    void stop() noexcept { run_.reset(); }
    [[nodiscard]] bool isActive() const noexcept;

private:
    struct Run;

    static void schedule(const std::shared_ptr<Run>& run);

    std::shared_ptr<Run> run_;
};

}  // namespace platform
