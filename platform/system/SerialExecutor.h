#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Runs work one piece at a time, in order, for work that blocks too long to share a `TaskPool`. It holds a thread only
/// while it has work, so idle ones cost nothing.
class SerialExecutor {
public:
    /// Finishes all submitted work first. Not from that work itself.
    ~SerialExecutor();

    /// Queues `work`, which must not throw. Any thread.
    void submit(std::function<void()> work);
    /// The same, but returns only when `work` has run. Not from the executor's own work.
    void submitAndWait(const std::function<void()>& work);

private:
    void drain();
    [[nodiscard]] std::function<void()> takeNext();

    std::mutex mutex_;
    std::deque<std::function<void()>> waiting_;
    bool isDraining_ = false;
    std::jthread worker_;
};

}  // namespace platform
