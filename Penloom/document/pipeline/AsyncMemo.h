#pragma once

#include "platform/system/MainQueue.h"
#include "platform/system/Signal.h"
#include "platform/system/TaskPool.h"

#include <functional>
#include <memory>
#include <optional>

namespace penloom {

/// What has happened to an `AsyncMemo`.
enum class MemoChange {
    working,  ///< It has started or stopped working and holds the same output.
    output    ///< An output was delivered or forgotten; it is idle now.
};

/// The keyed cache of one background computation. A read never waits: it gives the output delivered last and, for a
/// new key, starts computing. Main thread only.
template <std::equality_comparable Key, std::default_initializable Output>
class AsyncMemo {
public:
    /// Runs on a worker, so it must own copies of all it reads. What it returns once cancelled is dropped.
    using Compute = std::function<Output(const Key&, const platform::CancellationToken&)>;
    using SharedOutput = std::shared_ptr<const Output>;

    /// Emitted once the change is complete, so a handler may use or destroy the memo.
    platform::Signal<MemoChange> changed;

    explicit AsyncMemo(platform::TaskPriority priority = platform::TaskPriority::userInitiated) : priority_(priority) {}
    AsyncMemo(const AsyncMemo&) = delete;
    AsyncMemo& operator=(const AsyncMemo&) = delete;
    ~AsyncMemo() { abandonTask(); }

    /// The output delivered last, whatever its key; null before the first. Sees to it that `key` is the one delivered
    /// or the one being computed.
    SharedOutput value(const Key& key, Compute compute) {
        const SharedOutput latest = output_;
        if (deliveredKey_ == key)
            cancel();  // The caller is back at the delivered key, so what is in flight is stale.
        else if (!task_ || task_->key != key)
            request(key, std::move(compute));
        return latest;
    }

    /// Starts computing `key` in place of whatever is in flight.
    void request(Key key, Compute compute) {
        const bool wasWorking = abandonTask();
        task_.emplace(Task{std::move(key), {}});
        platform::TaskPool::shared().submit(
            priority_, task_->token, [this, task = *task_, compute = std::move(compute)] { run(this, task, compute); });
        if (!wasWorking)
            changed.emit(MemoChange::working);
    }

    /// Gives up the computation in flight and keeps the output.
    void cancel() {
        if (abandonTask())
            changed.emit(MemoChange::working);
    }

    /// Gives up the computation in flight and forgets the output.
    void reset() {
        abandonTask();
        deliveredKey_.reset();
        output_.reset();
        changed.emit(MemoChange::output);
    }

    /// The output delivered last; null when there is none.
    [[nodiscard]] const SharedOutput& output() const noexcept { return output_; }
    /// The key that `output` was computed for.
    [[nodiscard]] const std::optional<Key>& deliveredKey() const noexcept { return deliveredKey_; }
    /// Whether a computation is in flight.
    [[nodiscard]] bool isWorking() const noexcept { return task_.has_value(); }

private:
    struct Task {
        Key key;
        platform::CancellationToken token;
    };

    /// Runs on a worker, where `memo` may be gone at any moment.
    static void run(AsyncMemo* memo, const Task& task, const Compute& compute) {
        try {
            post(memo, task.token, compute(task.key, task.token));
        } catch (...) {
            // Out of memory, say. The pool logs it; an empty output keeps the memo from working forever.
            post(memo, task.token, Output{});
            throw;
        }
    }

    static void post(AsyncMemo* memo, const platform::CancellationToken& token, Output output) {
        if (token.isCancelled())
            return;
        platform::MainQueue::post([memo, token, shared = std::make_shared<const Output>(std::move(output))] {
            // Superseding and destroying both cancel on the main thread: a live token means a live, waiting memo.
            if (!token.isCancelled())
                memo->deliver(shared);
        });
    }

    void deliver(SharedOutput output) {
        output_ = std::move(output);
        deliveredKey_ = std::move(task_->key);
        task_.reset();
        changed.emit(MemoChange::output);
    }

    /// Whether there was a task.
    bool abandonTask() noexcept {
        if (!task_)
            return false;
        task_->token.cancel();
        task_.reset();
        return true;
    }

    platform::TaskPriority priority_;
    SharedOutput output_;
    std::optional<Key> deliveredKey_;
    std::optional<Task> task_;
};

}  // namespace penloom
