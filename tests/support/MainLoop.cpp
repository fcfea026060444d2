#include "tests/support/MainLoop.h"

#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

namespace test {
using namespace platform;
using namespace std::chrono_literals;

void settle() {
    do
        TaskPool::shared().waitUntilIdle();
    while (MainQueue::drain() > 0);
}

void advanceTime(Clock::Duration duration) {
    const Clock::TimePoint end = Clock::now() + duration;
    for (auto next = MainQueue::nextDeadline(); next && *next <= end; next = MainQueue::nextDeadline()) {
        Clock::setVirtualTime(std::max(*next, Clock::now()));
        MainQueue::drain();
    }
    Clock::setVirtualTime(end);
}

bool runUntil(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        if (MainQueue::drain() == 0)
            std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace test
