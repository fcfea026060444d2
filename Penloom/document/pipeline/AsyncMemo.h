#pragma once

#include "Penloom/document/pipeline/HeldKey.h"
#include "platform/system/MainQueue.h"
#include "platform/system/Signal.h"
#include "platform/system/TaskPool.h"
#include "platform/system/Timer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace penloom {

/// What has happened to an `AsyncMemo`.
enum class MemoChange {
    working,     ///< It has started or stopped working and holds the same output.
    output,      ///< An output was delivered or forgotten; `isWorking` tells whether a newer key is on its way.
    catchingUp,  ///< Only `isCatchingUp` has changed.
};

/// The keyed cache of one background computation. A read never waits: it gives the output delivered last and, for a
/// new key, starts computing. Main thread only.
///
/// One computation runs at a time. A key asked for while one runs waits its turn, and only the newest waiting key is
/// ever computed, so that keys which come faster than a computation takes still deliver an output once per
/// computation, the newest key's last. Only a computation started just after the last delivery is given up for a newer
/// key, whose output then comes sooner than after waiting, and at most a quarter of a computation (and never more than
/// `kReplaceWindow`) later than that computation's would have.
///
/// Once the newest key has stayed the newest for `kRestWait`, the series of keys has come to rest and only that key's
/// output matters: `isCatchingUp` says so until it is delivered, so that other work on what it replaces may make way,
/// and a key that waits is started at once in place of the computation in flight, unless that was itself started so
/// or delivers soon enough for the key to start within `kRestStart` of being asked for. The newest key's output then
/// comes within a computation and `kRestStart` of its being asked for. The rest is taken only once the main thread has
/// looked at its input after the wait, a millisecond later. Keys that come on after a rest show a busy machine, whose
/// input comes late: until the series pauses for `kSeriesPause`, the wait for its rest covers that pause, up to
/// `kLongestRestWait`.
///
/// The presses of a held keyboard key are no rest, however far apart they come: while `HeldKey` says so, the rest is
/// waited for again, and so each computation delivers while the key repeats; after its release the rest comes within
/// a wait.
///
/// While `holdWaitingKey` holds, a key that waits does not start when the computation in flight delivers, nor does a
/// new key while nothing is in flight, so that what is made of the last output goes first where both would share one
/// processor; newer keys take its place while it waits. Letting go starts it, and so does the rest: then the newest
/// key alone matters.
template <std::equality_comparable Key, std::default_initializable Output>
class AsyncMemo {
public:
    /// Runs on a worker, so it must own copies of all it reads. What it returns once cancelled is dropped.
    using Compute = std::function<Output(const Key&, const platform::CancellationToken&)>;
    using SharedOutput = std::shared_ptr<const Output>;

    /// The longest that a newer key still replaces the computation in flight after the last delivery (or after the
    /// memo started working): shorter than the time between two motions of a pointer, so that a drag gives up at
    /// most the computation that its first motions start. The gap between two outputs stays within one computation
    /// and this.
    static constexpr std::chrono::milliseconds kReplaceWindow{4};
    /// How long the newest key must stay the newest for the keys to be at rest: longer than the time between two
    /// motions of a pointer, short beside the 16 ms that a frame may take beyond a computation.
    static constexpr std::chrono::milliseconds kRestWait{10};
    /// The longest wait for a rest, once keys came on after a rest: within `kRestStart`, with the look after it.
    static constexpr std::chrono::milliseconds kLongestRestWait{14};
    /// At rest, how soon after it was asked for the newest key starts at the latest, if that costs a computation in
    /// flight: within the 16 ms that a frame may take beyond a computation.
    static constexpr std::chrono::milliseconds kRestStart{16};
    /// A pause after which the keys are a new series, whose rest is waited for from `kRestWait` again: longer than
    /// any that input delivered late gives a pointer's motions.
    static constexpr std::chrono::milliseconds kSeriesPause{100};

    /// Emitted once the change is complete, so a handler may use or destroy the memo.
    platform::Signal<MemoChange> changed;

    explicit AsyncMemo(platform::TaskPriority priority = platform::TaskPriority::userInitiated) : priority_(priority) {}
    AsyncMemo(const AsyncMemo&) = delete;
    AsyncMemo& operator=(const AsyncMemo&) = delete;
    ~AsyncMemo() { abandonTask(); }

    /// The output delivered last, whatever its key; null before the first. Sees to it that `key` is the one delivered,
    /// the one being computed or the one computed next.
    SharedOutput value(const Key& key, Compute compute) {
        const SharedOutput latest = output_;
        if (deliveredKey_ == key)
            cancel();  // The caller is back at the delivered key, so what is in flight or waits is stale.
        else if (!next_ || next_->key != key)
            request(key, std::move(compute));
        return latest;
    }

    /// Sees to it that `key` is computed: at once when nothing runs and nothing holds it, or when the last delivery was
    /// so recent that the computation in flight has only just started, which it then replaces; otherwise once that
    /// computation has delivered, in place of any key that waits. Nothing waits when `key` is the one in flight.
    void request(Key key, Compute compute) {
        const bool isInFlight = task_ && task_->key == key;
        if (isInFlight && !next_)
            return;
        if (!isInFlight && !(holdsWaitingKey_ && !task_) &&
            !(task_ && platform::Clock::now() - awaitedSince_ > replaceWindow())) {
            restart(std::move(key), std::move(compute));
            return;
        }
        if (isInFlight)
            next_.reset();
        else
            next_.emplace(Next{std::move(key), std::move(compute)});
        const bool wasCatchingUp = isCatchingUp();
        awaitRest();
        if (wasCatchingUp)
            changed.emit(MemoChange::catchingUp);
    }

    /// Starts computing `key` at once, in place of whatever is in flight or waits.
    void restart(Key key, Compute compute) {
        next_.reset();
        const bool wasCatchingUp = isCatchingUp();
        const bool wasWorking = abandonTask();
        if (!wasWorking)
            awaitedSince_ = platform::Clock::now();
        start(std::move(key), std::move(compute));
        awaitRest();
        if (!wasWorking)
            changed.emit(MemoChange::working);
        else if (wasCatchingUp)
            changed.emit(MemoChange::catchingUp);
    }

    /// While held, a key that waits for the computation in flight to deliver goes on waiting after it, and a key asked
    /// for while nothing is in flight waits too, until it is let go or the keys rest.
    void holdWaitingKey(bool holds) {
        if (std::exchange(holdsWaitingKey_, holds) == holds || holds || !isHoldingKey())
            return;
        startWaitingKey();
        changed.emit(MemoChange::working);
    }

    /// Gives up the computation in flight and the key that waits, and keeps the output.
    void cancel() {
        next_.reset();
        restTimer_.stop();
        if (abandonTask())
            changed.emit(MemoChange::working);
    }

    /// Gives up the computation in flight and the key that waits, and forgets the output.
    void reset() {
        next_.reset();
        restTimer_.stop();
        abandonTask();
        deliveredKey_.reset();
        output_.reset();
        lastDuration_.reset();
        changed.emit(MemoChange::output);
    }

    /// The output delivered last; null when there is none.
    [[nodiscard]] const SharedOutput& output() const noexcept { return output_; }
    /// The key that `output` was computed for.
    [[nodiscard]] const std::optional<Key>& deliveredKey() const noexcept { return deliveredKey_; }
    /// Whether a computation is in flight.
    [[nodiscard]] bool isWorking() const noexcept { return task_.has_value(); }
    /// Whether the computation in flight, if it takes as long as the last delivered one, delivers within `within`
    /// from now; false when nothing is in flight or nothing was delivered before.
    [[nodiscard]] bool deliversWithin(platform::Clock::Duration within) const noexcept {
        return task_ && lastDuration_ && startedAt_ + *lastDuration_ <= platform::Clock::now() + within;
    }
    /// Whether the keys have come to rest and the newest is being computed, or waits to be: what it replaces will not
    /// be shown for long.
    [[nodiscard]] bool isCatchingUp() const noexcept { return isAtRest_ && task_.has_value(); }

private:
    struct Task {
        Key key;
        platform::CancellationToken token;
        bool replacedOne = false;  ///< Started at rest in place of a computation in flight.
    };
    struct Next {
        Key key;
        Compute compute;
    };

    /// A quarter of the last computation, so that a short one is rarely given up: by the time the next key comes it
    /// is mostly done.
    [[nodiscard]] platform::Clock::Duration replaceWindow() const noexcept {
        const platform::Clock::Duration window = kReplaceWindow;
        return lastDuration_ ? std::min(window, *lastDuration_ / 4) : window;
    }

    void start(Key key, Compute compute) {
        startedAt_ = platform::Clock::now();
        task_.emplace(Task{std::move(key), {}});
        platform::TaskPool::shared().submit(
            priority_, task_->token, [this, task = *task_, compute = std::move(compute)] { run(this, task, compute); });
    }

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

    /// Looks again once the newest key has stayed the newest for the series' wait.
    void awaitRest() {
        const platform::Clock::TimePoint now = platform::Clock::now();
        const platform::Clock::Duration pause = now - newestSince_;
        if (pause > kSeriesPause)
            restWait_ = kRestWait;
        else if (isAtRest_)  // The pause was none.
            restWait_ = std::clamp<platform::Clock::Duration>(pause + std::chrono::milliseconds(1), restWait_,
                                                              kLongestRestWait);
        newestSince_ = now;
        isAtRest_ = false;
        isConfirmingRest_ = false;
        awaitRest(restWait_);
    }

    void awaitRest(platform::Clock::Duration wait) {
        restDue_ = platform::Clock::now() + wait;
        restTimer_.start(wait, [this] { settle(); });
    }

    /// The keys are at rest: the newest alone matters. Input that came while the main thread was busy, a newer key
    /// maybe, may wait behind the timer, so the rest is looked at once more shortly after, and again while the looks
    /// come late.
    void settle() {
        if (HeldKey::isHeld()) {
            isConfirmingRest_ = false;
            awaitRest(restWait_);
            return;
        }
        if (!std::exchange(isConfirmingRest_, true) || platform::Clock::now() > restDue_ + restWait_ / 4) {
            awaitRest(std::chrono::milliseconds(1));
            return;
        }
        isAtRest_ = true;
        if (isHoldingKey()) {
            startWaitingKey();
            changed.emit(MemoChange::working);
        }
        if (!task_)
            return;
        // Going on costs the newest key what is left of the computation in flight, and starting afresh costs
        // nothing but an output that nobody wants now; only a computation that is about to deliver stays.
        const bool isAboutToDeliver = lastDuration_ && startedAt_ + *lastDuration_ <= newestSince_ + kRestStart;
        if (next_ && !task_->replacedOne && !isAboutToDeliver) {
            Next next = std::move(*std::exchange(next_, std::nullopt));
            abandonTask();
            start(std::move(next.key), std::move(next.compute));
            task_->replacedOne = true;
        }
        changed.emit(MemoChange::catchingUp);
    }

    void deliver(SharedOutput output) {
        output_ = std::move(output);
        deliveredKey_ = std::move(task_->key);
        task_.reset();
        awaitedSince_ = platform::Clock::now();
        lastDuration_ = awaitedSince_ - startedAt_;
        // The waiting key starts before anybody hears of the output, so that a handler asking for it finds it running.
        if (next_ && (!holdsWaitingKey_ || isAtRest_)) {
            Next next = std::move(*std::exchange(next_, std::nullopt));
            start(std::move(next.key), std::move(next.compute));
        }
        changed.emit(MemoChange::output);
    }

    /// Whether a key waits with nothing in flight, held.
    [[nodiscard]] bool isHoldingKey() const noexcept { return !task_ && next_; }

    /// Starts the key held after the last delivery as though it had only just been delivered: a newer key may still
    /// replace it for a moment.
    void startWaitingKey() {
        Next next = std::move(*std::exchange(next_, std::nullopt));
        awaitedSince_ = platform::Clock::now();
        start(std::move(next.key), std::move(next.compute));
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
    std::optional<Next> next_;
    /// Whether the newest key has stayed the newest for the series' wait.
    bool isAtRest_ = false;
    bool isConfirmingRest_ = false;  ///< The rest timer has come once since the newest key.
    bool holdsWaitingKey_ = false;
    platform::Clock::TimePoint newestSince_;  ///< When the newest key was asked for.
    /// How long the newest key must stay the newest for this series of keys to be at rest.
    platform::Clock::Duration restWait_ = kRestWait;
    platform::Timer restTimer_;
    platform::Clock::TimePoint restDue_;  ///< When `restTimer_` is due.
    /// When the wait for the next output began: at the last delivery, or when the memo started working.
    platform::Clock::TimePoint awaitedSince_;
    platform::Clock::TimePoint startedAt_;  ///< Of the computation in flight.
    /// From the start of the last delivered computation to its delivery; none before the first.
    std::optional<platform::Clock::Duration> lastDuration_;
};

}  // namespace penloom
