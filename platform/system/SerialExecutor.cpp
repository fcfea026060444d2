/*
 * Runs queued work in order on a thread that ends when the queue empties; the next `submit` then
 * starts another. `mutex_` guards the queue and `isDraining_`, but is free while work runs.
 */
#include "platform/system/SerialExecutor.h"

#include <future>

namespace platform {

SerialExecutor::~SerialExecutor() {
    if (worker_.joinable())
        worker_.join();
}

void SerialExecutor::submit(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(work));
    if (isDraining_)
        return;
    // The assignment joins the previous thread, which is past its last use of the lock.
    worker_ = std::jthread([this] { drain(); });
    isDraining_ = true;
}

void SerialExecutor::submitAndWait(const std::function<void()>& work) {
    // `std::function` needs a copyable callable and a packaged task only moves, hence the shared
    // pointer.
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    submit([task] { (*task)(); });
    // Rethrows here what `work` threw.
    done.get();
}

void SerialExecutor::drain() {
    while (const auto work = takeNext())
        work();
}

std::function<void()> SerialExecutor::takeNext() {
    const std::scoped_lock lock(mutex_);
    // Cleared under the lock that found the queue empty, so a later `submit` knows to start a
    // thread.
    isDraining_ = !waiting_.empty();
    if (!isDraining_)
        return {};
    auto work = std::move(waiting_.front());
    waiting_.pop_front();
    return work;
}

}  // namespace platform
