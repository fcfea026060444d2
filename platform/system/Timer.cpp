#include "platform/system/Timer.h"

#include "platform/system/MainQueue.h"

#include <cassert>
#include <utility>

namespace platform {

struct Timer::Run {
    Clock::Duration delay;
    bool repeats;
    std::function<void()> action;  ///< Empty once a single run has fired.
};

void Timer::start(Clock::Duration delay, std::function<void()> action) {
    run_ = std::make_shared<Run>(Run{delay, false, std::move(action)});
    schedule(run_);
}

void Timer::startRepeating(Clock::Duration interval, std::function<void()> action) {
    assert(interval > Clock::Duration::zero());
    run_ = std::make_shared<Run>(Run{interval, true, std::move(action)});
    schedule(run_);
}

bool Timer::isActive() const noexcept {
    return run_ && run_->action;
}

void Timer::schedule(const std::shared_ptr<Run>& run) {
    MainQueue::postAfter(run->delay, [pending = std::weak_ptr(run)] {
        auto due = pending.lock();
        if (!due)
            return;
        if (due->repeats)
            schedule(due);
        const auto action = due->repeats ? due->action : std::exchange(due->action, nullptr);
        // Let go first, so that an action that stops its timer ends the run even inside a nested event loop.
        due.reset();
        action();
    });
}

}  // namespace platform
