#include "platform/system/TaskPool.h"

#include "platform/system/Processors.h"
#include "platform/system/SystemLog.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <future>

namespace platform {
namespace {

/// How much further back than the main thread the workers stand when the cores are scarce, so that background work
/// never delays a frame; with cores to spare they run at full speed all the same.
constexpr int kWorkerNiceness = 5;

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

}  // namespace

TaskPool& TaskPool::shared() {
    static TaskPool pool(std::max<std::size_t>(2, usableProcessorCount()));
    return pool;
}

TaskPool::TaskPool(std::size_t workerCount) {
    for (std::size_t i = 0; i < workerCount; ++i)
        workers_.emplace_back([this] {
            yieldToTheMainThread();
            work();
        });
}

TaskPool::~TaskPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    taskAvailable_.notify_all();
}

void TaskPool::submit(TaskPriority priority, std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace(priority, std::move(task));
    taskAvailable_.notify_one();
}

void TaskPool::submit(TaskPriority priority, CancellationToken token, std::function<void()> task) {
    submit(priority, [token = std::move(token), task = std::move(task)] {
        if (!token.isCancelled())
            task();
    });
}

void TaskPool::forEachIndex(TaskPriority priority, std::size_t count, const std::function<void(std::size_t)>& step) {
    struct Batch {
        std::vector<std::packaged_task<void()>> steps;
        std::atomic<std::size_t> next = 0;
    };
    // Shared, because a helper may start only after this call has returned; it then finds nothing left to do.
    const auto batch = std::make_shared<Batch>();
    std::vector<std::future<void>> results;
    for (std::size_t index = 0; index < count; ++index)
        results.push_back(batch->steps.emplace_back([&step, index] { step(index); }).get_future());

    const auto takeSteps = [batch] {
        for (std::size_t index = batch->next++; index < batch->steps.size(); index = batch->next++)
            batch->steps[index]();
    };
    for (std::size_t helper = 1; helper < std::min(count, workers_.size()); ++helper)
        submit(priority, takeSteps);
    takeSteps();
    std::ranges::for_each(results, &std::future<void>::wait);
    std::ranges::for_each(results, &std::future<void>::get);
}

void TaskPool::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    becameIdle_.wait(lock, [this] { return waiting_.empty() && runningCount_ == 0; });
}

bool TaskPool::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return becameIdle_.wait_for(lock, timeout, [this] { return waiting_.empty() && runningCount_ == 0; });
}

void TaskPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        taskAvailable_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        auto task = std::move(waiting_.extract(waiting_.begin()).mapped());
        ++runningCount_;
        lock.unlock();
        runLoggingFailure(task);
        task = nullptr;  // what it captured may submit more work as it dies
        lock.lock();
        if (--runningCount_ == 0 && waiting_.empty())
            becameIdle_.notify_all();
    }
}

}  // namespace platform
