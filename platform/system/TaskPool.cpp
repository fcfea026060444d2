#include "platform/system/TaskPool.h"

#include "platform/system/Processors.h"
#include "platform/system/SystemLog.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

/// How long a worker that has just finished a task, and a caller of `forEachIndex` that has done its share, watch for
/// more before they sleep: longer than the serial part between two rounds of a simulation (a large growth's takes
/// some 100 µs, and a worker woken from sleep comes too late for the round), far shorter than a frame.
constexpr std::chrono::microseconds kWatchTime{200};

/// How much further back than the main thread the workers stand when the cores are scarce, so that background work
/// never delays a frame; with cores to spare they run at full speed all the same.
constexpr int kWorkerNiceness = 5;

/// How often a caller of `forEachIndex` that waits for workers looks at its cancellation token.
constexpr std::chrono::microseconds kCancellationPollTime{500};

void yieldToTheMainThread() {
    // On Linux a thread has a niceness of its own; failing to set it only costs the main thread some time.
    std::ignore = setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
}

void runLoggingFailure(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        SystemLog::write({SystemLog::Level::error, "Tasks", std::string("A background task failed: ") + error.what()});
    }
}

/// Tells the processor that this thread is waiting in a loop.
void pauseBriefly() {
#if defined(__x86_64__) || defined(__i386__)
    for (int i = 0; i < 8; ++i)
        _mm_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield");
#else
    std::this_thread::yield();
#endif
}

/// Spins until `isDone()` or `kWatchTime` has passed; tells whether it is done.
template <typename Predicate>
bool spinUntil(const Predicate& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + kWatchTime;
    while (!isDone()) {
        pauseBriefly();
        if (std::chrono::steady_clock::now() >= deadline)
            return isDone();
    }
    return true;
}

}  // namespace

void TaskPool::lockSoon(std::unique_lock<std::mutex>& lock) const {
    // The lock is only ever held for a moment; a thread that waits for it asleep wakes far later than that.
    if (watcherLimit_ > 0 && spinUntil([&] { return lock.try_lock(); }))
        return;
    lock.lock();
}

TaskPool& TaskPool::shared() {
    static TaskPool pool(std::max<std::size_t>(2, usableProcessorCount()));
    return pool;
}

TaskPool::TaskPool(std::size_t workerCount)
    : watcherLimit_(std::min(workerCount, usableProcessorCount()) - std::min<std::size_t>(workerCount, 1)) {
    for (std::size_t i = 0; i < workerCount; ++i)
        workers_.emplace_back([this] {
            yieldToTheMainThread();
            work();
        });
}

TaskPool::~TaskPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_.store(true, std::memory_order_relaxed);
    }
    taskAvailable_.notify_all();
}

void TaskPool::submit(TaskPriority priority, std::function<void()> task) {
    std::unique_lock lock(mutex_, std::defer_lock);
    lockSoon(lock);
    waiting_.emplace(priority, std::move(task));
    waitingCount_.store(waiting_.size(), std::memory_order_relaxed);
    // A watching worker takes the lock and finds the task by itself.
    if (waiting_.size() > watchingCount_)
        taskAvailable_.notify_one();
}

void TaskPool::submitCopies(TaskPriority priority, const std::function<void()>& task, std::size_t copies) {
    std::unique_lock lock(mutex_, std::defer_lock);
    lockSoon(lock);
    for (std::size_t copy = 0; copy < copies; ++copy) {
        waiting_.emplace(priority, task);
        if (waiting_.size() > watchingCount_)
            taskAvailable_.notify_one();
    }
    waitingCount_.store(waiting_.size(), std::memory_order_relaxed);
}

void TaskPool::submit(TaskPriority priority, CancellationToken token, std::function<void()> task) {
    submit(priority, [token = std::move(token), task = std::move(task)] {
        if (!token.isCancelled())
            task();
    });
}

/// One call of `forEachIndex`. Shared, because a helper may start only after the call has returned; it then finds
/// nothing left to do and never calls `step`.
struct TaskPool::Batch {
    /// A batch that calls every index of `count` with `step`, which the caller keeps.
    Batch(const std::function<void(std::size_t)>& step, std::size_t count) : step(&step), count(count) {}
    /// A batch that keeps `step` and stops when `cancellation` is cancelled.
    Batch(std::function<void(std::size_t)>&& step, std::size_t count, const CancellationToken& cancellation)
        : ownStep(std::move(step)), step(&ownStep), count(count), cancellation(cancellation) {}

    /// What `step` points to when the batch keeps the step itself.
    std::function<void(std::size_t)> ownStep;
    const std::function<void(std::size_t)>* step;
    const std::size_t count;
    /// Once it is cancelled, no more calls start.
    const std::optional<CancellationToken> cancellation;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> finished = 0;
    std::mutex failureMutex;
    std::size_t failedIndex = SIZE_MAX;
    std::exception_ptr failure;
    /// For a caller that also watches the token, which an atomic wait cannot do.
    std::mutex finishedMutex;
    std::condition_variable finishedChanged;

    [[nodiscard]] bool isFinished() const { return finished.load(std::memory_order_acquire) == count; }
    [[nodiscard]] bool isCancelled() const { return cancellation && cancellation->isCancelled(); }

    void takeSteps() {
        for (std::size_t index = next.fetch_add(1, std::memory_order_relaxed); index < count && !isCancelled();
             index = next.fetch_add(1, std::memory_order_relaxed)) {
            try {
                (*step)(index);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (index < failedIndex)
                    failedIndex = index, failure = std::current_exception();
            }
            if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
                if (cancellation) {
                    { const std::lock_guard lock(finishedMutex); }
                    finishedChanged.notify_all();
                } else {
                    finished.notify_all();
                }
            }
        }
    }
};

void TaskPool::forEachIndex(TaskPriority priority, std::size_t count, const std::function<void(std::size_t)>& step) {
    if (count == 0)
        return;
    const auto batch = std::make_shared<Batch>(step, count);
    run(priority, batch);
    // Every call has returned, so no helper writes the failure any more.
    if (batch->failure)
        std::rethrow_exception(batch->failure);
}

void TaskPool::forEachIndex(TaskPriority priority, std::size_t count, const CancellationToken& cancellation,
                            std::function<void(std::size_t)> step) {
    if (count == 0 || cancellation.isCancelled())
        return;
    const auto batch = std::make_shared<Batch>(std::move(step), count, cancellation);
    run(priority, batch);
    if (!cancellation.isCancelled() && batch->failure)
        std::rethrow_exception(batch->failure);
}

void TaskPool::run(TaskPriority priority, const std::shared_ptr<Batch>& batch) {
    bool isPublished = false;
    if (const std::size_t helpers = std::min(batch->count, workers_.size()) - 1; helpers > 0) {
        if (watcherLimit_ > 0 && publish(batch, priority)) {
            isPublished = true;
            // Sleeping workers wake to take part: in this round if they come in time, in the next ones surely.
            if (const std::size_t watching = watchingCount_.load(); watching < helpers) {
                std::unique_lock lock(mutex_, std::defer_lock);
                lockSoon(lock);
                for (std::size_t woken = watching; woken < helpers; ++woken)
                    taskAvailable_.notify_one();
            }
        } else {
            submitCopies(
                priority, [batch] { batch->takeSteps(); }, helpers);
        }
    }
    batch->takeSteps();
    waitForSteps(*batch);
    if (isPublished)
        withdraw();
}

void TaskPool::waitForSteps(Batch& batch) {
    const auto isDone = [&] { return batch.isFinished() || batch.isCancelled(); };
    if (watcherLimit_ > 0 && spinUntil(isDone))
        return;
    if (!batch.cancellation) {
        for (std::size_t seen = batch.finished.load(std::memory_order_acquire); seen < batch.count;
             seen = batch.finished.load(std::memory_order_acquire))
            batch.finished.wait(seen, std::memory_order_acquire);
        return;
    }
    // A worker that runs behind others may not be given a processor for a while; a cancel must not wait for it.
    std::unique_lock lock(batch.finishedMutex);
    while (!isDone())
        batch.finishedChanged.wait_for(lock, kCancellationPollTime);
}

bool TaskPool::publish(const std::shared_ptr<Batch>& batch, TaskPriority priority) {
    if (isPublishing_.exchange(true, std::memory_order_acquire))
        return false;
    // Takers of the last round have left once it was withdrawn; none reads `published_` until it is raised.
    published_ = batch;
    publishedPriority_.store(priority, std::memory_order_relaxed);
    isPublished_.store(true, std::memory_order_seq_cst);
    publishedRound_.fetch_add(1, std::memory_order_seq_cst);
    return true;
}

void TaskPool::withdraw() {
    isPublished_.store(false, std::memory_order_seq_cst);
    // A taker that counted itself before the store may still copy the batch; one that counts itself after finds
    // nothing published.
    while (publishedTakers_.load(std::memory_order_seq_cst) != 0)
        pauseBriefly();
    published_.reset();
    isPublishing_.store(false, std::memory_order_release);
}

bool TaskPool::hasNewRound(std::uint64_t seenRound) const {
    return publishedRound_.load(std::memory_order_seq_cst) != seenRound;
}

void TaskPool::joinPublishedRound(std::uint64_t& seenRound) {
    seenRound = publishedRound_.load(std::memory_order_seq_cst);
    publishedRunners_.fetch_add(1, std::memory_order_seq_cst);
    if (const std::shared_ptr<Batch> batch = takePublished())
        batch->takeSteps();
    // A thread in `waitUntilIdle` counted itself before it looked at the runners, under the lock it sleeps with.
    if (publishedRunners_.fetch_sub(1, std::memory_order_seq_cst) == 1 &&
        idleWaiters_.load(std::memory_order_seq_cst) > 0) {
        const std::lock_guard lock(mutex_);
        becameIdle_.notify_all();
    }
}

std::shared_ptr<TaskPool::Batch> TaskPool::takePublished() {
    publishedTakers_.fetch_add(1, std::memory_order_seq_cst);
    std::shared_ptr<Batch> batch;
    if (isPublished_.load(std::memory_order_seq_cst))
        batch = published_;
    publishedTakers_.fetch_sub(1, std::memory_order_release);
    return batch;
}

bool TaskPool::isIdle() const {
    return waiting_.empty() && runningCount_ == 0 && publishedRunners_.load(std::memory_order_seq_cst) == 0;
}

void TaskPool::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    ++idleWaiters_;
    becameIdle_.wait(lock, [this] { return isIdle(); });
    --idleWaiters_;
}

bool TaskPool::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    ++idleWaiters_;
    const bool isNowIdle = becameIdle_.wait_for(lock, timeout, [this] { return isIdle(); });
    --idleWaiters_;
    return isNowIdle;
}

void TaskPool::watchForTasks(std::unique_lock<std::mutex>& lock, std::uint64_t& seenRound) {
    ++watchingCount_;
    lock.unlock();
    // Each published round taken starts the watch afresh, as a task would.
    while (spinUntil([&] {
               return waitingCount_.load(std::memory_order_relaxed) > 0 || stopping_.load(std::memory_order_relaxed) ||
                      publishedRound_.load(std::memory_order_relaxed) != seenRound;
           }) &&
           hasNewRound(seenRound))
        joinPublishedRound(seenRound);
    lockSoon(lock);
    --watchingCount_;
}

void TaskPool::work() {
    std::unique_lock lock(mutex_);
    bool hasJustWorked = false;
    // A worker that starts after a round was published takes part in it as well.
    std::uint64_t seenRound = 0;
    while (true) {
        if (hasJustWorked && waiting_.empty() && !stopping_ && watchingCount_ < watcherLimit_)
            watchForTasks(lock, seenRound);
        hasJustWorked = false;
        taskAvailable_.wait(lock, [&] { return stopping_ || !waiting_.empty() || hasNewRound(seenRound); });
        if (stopping_)
            return;
        // A published round not seen yet comes before queued tasks of no higher priority.
        if (hasNewRound(seenRound) &&
            (waiting_.empty() || publishedPriority_.load(std::memory_order_relaxed) <= waiting_.begin()->first)) {
            lock.unlock();
            joinPublishedRound(seenRound);
            lockSoon(lock);
            hasJustWorked = true;
            continue;
        }
        auto task = std::move(waiting_.extract(waiting_.begin()).mapped());
        waitingCount_.store(waiting_.size(), std::memory_order_relaxed);
        ++runningCount_;
        lock.unlock();
        runLoggingFailure(task);
        task = nullptr;  // what it captured may submit more work as it dies
        lockSoon(lock);
        if (--runningCount_ == 0 && waiting_.empty())
            becameIdle_.notify_all();
        hasJustWorked = true;
    }
}

}  // namespace platform
