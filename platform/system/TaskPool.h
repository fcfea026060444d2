#pragma once

#include "platform/system/CancellationToken.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Which waiting task a free worker takes first; earlier cases win.
enum class TaskPriority { userInitiated, utility, background };

/// A fixed set of worker threads. Tasks of one priority start in the order of submission, so a pool of one worker is
/// a serial executor. A worker that has just finished a task looks for the next one for a few tens of microseconds
/// before it sleeps, so that work handed out in quick rounds (one `forEachIndex` per step of a simulation) starts at
/// once instead of after a wake-up; the rounds of one caller at a time reach those workers without the lock.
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
    /// all calls have. Safe from one of the pool's own tasks. Every index is called even when some calls fail; the
    /// exception of the lowest failing index is passed on.
    void forEachIndex(TaskPriority priority, std::size_t count, const std::function<void(std::size_t)>& step);
    /// The same, but returns as soon as `cancellation` is cancelled: indices not yet started are skipped, and calls
    /// running on workers end after the return, on their own. So the pool keeps `step` until the last of them has
    /// ended, and `step` must own or share all that it touches. A failure is passed on only when not cancelled.
    void forEachIndex(TaskPriority priority, std::size_t count, const CancellationToken& cancellation,
                      std::function<void(std::size_t)> step);

    /// Blocks until no task waits or runs.
    void waitUntilIdle();
    /// The same, but gives up after `timeout` of real time. Tells whether the pool became idle.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    struct Batch;

    /// Runs `batch` on this thread and on free workers; returns when all its calls have, or once it is cancelled.
    void run(TaskPriority priority, const std::shared_ptr<Batch>& batch);
    /// Returns when every call of `batch` has, or once it is cancelled.
    void waitForSteps(Batch& batch);
    void work();
    /// Queues `copies` times the same task.
    void submitCopies(TaskPriority priority, const std::function<void()>& task, std::size_t copies);
    /// Lets go of the lock and watches for a new task for a moment, taking part in the published rounds it sees
    /// after `seenRound`; takes the lock again before it returns.
    void watchForTasks(std::unique_lock<std::mutex>& lock, std::uint64_t& seenRound);
    /// Makes `batch` the published round if none is, for the workers to take without the lock; tells whether it did.
    bool publish(const std::shared_ptr<Batch>& batch, TaskPriority priority);
    /// Ends the published round once no worker is still taking it.
    void withdraw();
    /// Whether a round was published since `seenRound`.
    [[nodiscard]] bool hasNewRound(std::uint64_t seenRound) const;
    /// Takes part in the published round, if it is still there, and sees it. Without the lock.
    void joinPublishedRound(std::uint64_t& seenRound);
    /// The published round, shared, if there is one.
    std::shared_ptr<Batch> takePublished();
    /// No task waits or runs, and no worker takes part in a published round. Under the lock.
    [[nodiscard]] bool isIdle() const;
    /// Takes the lock of `lock`, the pool's mutex, trying for a moment before it waits asleep when there are
    /// processors to spare.
    void lockSoon(std::unique_lock<std::mutex>& lock) const;

    /// How many workers may watch at once: one fewer than there are processors (and workers), as the thread that
    /// hands out the next round needs a processor too, and a watcher without one of its own would only slow the others.
    const std::size_t watcherLimit_;
    std::mutex mutex_;
    std::condition_variable taskAvailable_;
    std::condition_variable becameIdle_;
    std::multimap<TaskPriority, std::function<void()>> waiting_;
    std::atomic<std::size_t> waitingCount_ = 0;   ///< `waiting_.size()`, for the workers that watch without the lock.
    std::atomic<std::size_t> watchingCount_ = 0;  ///< Workers in `watchForTasks`, which need no wake-up.
    /// One caller of `forEachIndex` at a time hands its rounds to the workers without the lock and the queue: it
    /// takes `isPublishing_`, sets `published_`, raises `isPublished_` and counts up `publishedRound_`, which watching
    /// workers look at, and sleeping ones when woken. A worker counts itself in `publishedTakers_` while it copies
    /// `published_`; the caller lowers `isPublished_` and waits for the takers before it lets go of the batch.
    std::atomic<bool> isPublishing_ = false;
    std::atomic<bool> isPublished_ = false;
    std::atomic<std::uint64_t> publishedRound_ = 0;
    std::atomic<std::size_t> publishedTakers_ = 0;
    std::atomic<TaskPriority> publishedPriority_ = TaskPriority::background;
    std::shared_ptr<Batch> published_;
    /// Workers taking part in a published round, which `waitUntilIdle` waits for as for running tasks.
    std::atomic<std::size_t> publishedRunners_ = 0;
    /// Threads in `waitUntilIdle`: the last runner of a round wakes them.
    std::atomic<std::size_t> idleWaiters_ = 0;
    std::size_t runningCount_ = 0;
    std::atomic<bool> stopping_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace platform
