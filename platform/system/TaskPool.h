#pragma once

#include "platform/system/CancellationToken.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Which waiting task a free worker takes first; earlier cases win.
enum class TaskPriority { userInitiated, utility, background };

/// A fixed set of worker threads. Tasks of one priority start in the order of submission, so a pool of one worker is
/// a serial executor.
class TaskPool {
public:
    /// The pool for computations, one worker per CPU the process may use, at least two.
    [[nodiscard]] static TaskPool& shared();

    explicit TaskPool(std::size_t workerCount);
    /// Drops the tasks that have not started and waits for the rest. Not from one of the pool's own tasks.
    ~TaskPool();

    /// Queues `task`. An exception that escapes it is logged.
    void submit(TaskPriority priority, std::function<void()> task);
    /// The same, but the task is skipped when `token` is cancelled before it starts.
    void submit(TaskPriority priority, CancellationToken token, std::function<void()> task);

    /// Calls `step` with every index below `count`, on this thread and on whichever workers are free, and returns when
    /// all calls have. Safe from one of the pool's own tasks. Passes on an exception from any of the calls.
    void forEachIndex(TaskPriority priority, std::size_t count, const std::function<void(std::size_t)>& step);

    /// Blocks until no task waits or runs.
    void waitUntilIdle();
    /// The same, but gives up after `timeout` of real time. Tells whether the pool became idle.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable taskAvailable_;
    std::condition_variable becameIdle_;
    std::multimap<TaskPriority, std::function<void()>> waiting_;
    std::size_t runningCount_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace platform
