#include "platform/system/MainQueue.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

/// The deadline, then the order of posting.
using Ticket = std::pair<Clock::TimePoint, std::uint64_t>;
using WorkList = std::map<Ticket, MainQueue::Work>;

struct State {
    std::mutex mutex;
    WorkList waiting;
    std::uint64_t postCount = 0;
    std::function<void()> wakeUp;
};

State& state() {
    // Never destroyed: workers may still post while the program exits.
    static State& instance = *new State;
    return instance;
}

Ticket ticketForNow() {
    const std::lock_guard lock(state().mutex);
    return {Clock::now(), state().postCount};
}

/// How deeply the thread is inside `drain`, which nested event loops re-enter.
thread_local int drainDepth = 0;

/// Counts the thread in `drain` while it lives, also when work throws.
struct Draining {
    Draining() noexcept { ++drainDepth; }
    ~Draining() { --drainDepth; }
    Draining(const Draining&) = delete;
    Draining& operator=(const Draining&) = delete;
};

WorkList::node_type takeFirstBefore(const Ticket& limit) {
    const std::lock_guard lock(state().mutex);
    WorkList& waiting = state().waiting;
    if (waiting.empty() || waiting.begin()->first >= limit)
        return {};
    return waiting.extract(waiting.begin());
}

}  // namespace

void MainQueue::post(Work work) {
    postAfter({}, std::move(work));
}

void MainQueue::postAfter(Clock::Duration delay, Work work) {
    State& queue = state();
    const std::lock_guard lock(queue.mutex);
    queue.waiting.emplace(Ticket{Clock::now() + delay, queue.postCount++}, std::move(work));
    if (queue.wakeUp)
        queue.wakeUp();
}

std::size_t MainQueue::drain() {
    const Ticket limit = ticketForNow();
    std::size_t count = 0;
    const Draining draining;
    while (const auto next = takeFirstBefore(limit)) {
        next.mapped()();
        ++count;
    }
    return count;
}

bool MainQueue::isDraining() noexcept {
    return drainDepth > 0;
}

std::optional<Clock::TimePoint> MainQueue::nextDeadline() {
    const std::lock_guard lock(state().mutex);
    if (state().waiting.empty())
        return std::nullopt;
    return state().waiting.begin()->first.first;
}

void MainQueue::clear() {
    WorkList dropped;  // destroyed after the lock is released: destructors may post
    const std::lock_guard lock(state().mutex);
    dropped.swap(state().waiting);
}

void MainQueue::setWakeUpHandler(std::function<void()> handler) {
    const std::lock_guard lock(state().mutex);
    state().wakeUp = std::move(handler);
}

}  // namespace platform
