/*
 * Engines block in `EngineGate::pass` on a worker until the test frees them, so the test decides
 * when each one finishes. `pass` lists a `Waiter` under the mutex; `release` and `share` mark
 * waiters, `open` marks the gate, and the waiter then takes itself off the list. Cancelled
 * computations leave too, and until they do, the other methods pass over them.
 */
#include "tests/support/document/GatedPattern.h"

#include "platform/system/MainQueue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace test {
using namespace penloom;
using namespace platform;

namespace {

class GatedEngine final : public PatternEngine {
public:
    GatedEngine(int value, std::shared_ptr<EngineGate> gate) : value_(value), gate_(std::move(gate)) {}

    Path generatePath(const Rect&, const CancellationToken& cancellation) const override {
        gate_->pass(cancellation);
        Path path;
        path.moveTo({100, 100});
        // A `value` of 50 draws from (100, 100) to (150, 100).
        path.lineTo({100 + double(value_), 100});
        return path;
    }

private:
    int value_;
    std::shared_ptr<EngineGate> gate_;
};

}  // namespace

void EngineGate::pass(const CancellationToken& cancellation, std::optional<Clock::Duration> work) {
    std::unique_lock lock(mutex_);
    // List nodes stay in place, so this reference holds while others come and go. The work is
    // settled on arrival, and a later `setWork` does not change it.
    Waiter& waiter = waiting_.emplace_back(Waiter{++arrivals_, &cancellation, work ? work : work_});
    // A cancellation wakes nobody, so it is looked for now and then.
    while (!isOpen_ && !waiter.isReleased && !cancellation.isCancelled())
        changed_.wait_for(lock, std::chrono::milliseconds(1));
    waiting_.remove_if([&](const Waiter& each) { return &each == &waiter; });
}

std::optional<int> EngineGate::liveWaiter() {
    const std::scoped_lock lock(mutex_);
    const Waiter* waiter = live();
    return waiter ? std::optional(waiter->number) : std::nullopt;
}

void EngineGate::setWork(Clock::Duration work) {
    const std::scoped_lock lock(mutex_);
    work_ = work;
}

void EngineGate::share(Clock::Duration slice) {
    // Counts the posts from the moment the first passer may run.
    const auto posts = std::make_shared<std::atomic<int>>(0);
    MainQueue::setWakeUpHandler([posts] { ++*posts; });
    int passed = 0;
    {
        const std::scoped_lock lock(mutex_);
        std::vector<Waiter*> sharing;
        for (Waiter& waiter : waiting_)
            if (!waiter.isReleased && !waiter.cancellation->isCancelled() && waiter.work)
                sharing.push_back(&waiter);
        // With a slice of 30 ms and three sharing, each gets 10 ms: one that needs 10 ms passes,
        // one that needs 25 ms keeps 15. The divisor is the count before anyone is released, and
        // with nobody sharing there is no division.
        for (Waiter* waiter : sharing) {
            *waiter->work -= slice / std::ssize(sharing);
            waiter->isReleased = *waiter->work <= Clock::Duration{};
            passed += int(waiter->isReleased);
        }
        changed_.notify_all();
    }
    // The mutex is free again here, as the passers need it to leave `pass`. The limit is real
    // time, so a missing post ends the wait instead of hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (*posts < passed && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    MainQueue::setWakeUpHandler({});
}

int EngineGate::liveCount() {
    const std::scoped_lock lock(mutex_);
    return int(std::ranges::count_if(
        waiting_, [](const Waiter& waiter) { return !waiter.isReleased && !waiter.cancellation->isCancelled(); }));
}

int EngineGate::arrivals() {
    const std::scoped_lock lock(mutex_);
    return arrivals_;
}

void EngineGate::release() {
    const std::scoped_lock lock(mutex_);
    // With nobody waiting, nothing is saved up for the next arrival.
    if (Waiter* waiter = live())
        waiter->isReleased = true;
    changed_.notify_all();
}

void EngineGate::open() {
    const std::scoped_lock lock(mutex_);
    isOpen_ = true;
    changed_.notify_all();
}

void EngineGate::close() {
    const std::scoped_lock lock(mutex_);
    isOpen_ = false;
}

// The caller holds `mutex_`, and uses the result only under it. Arrivals are appended, so this
// finds the earliest live one.
EngineGate::Waiter* EngineGate::live() {
    for (Waiter& waiter : waiting_)
        if (!waiter.isReleased && !waiter.cancellation->isCancelled())
            return &waiter;
    return nullptr;
}

std::unique_ptr<PatternEngine> GatedPattern::makeEngine() const {
    return std::make_unique<GatedEngine>(value, gate);
}

}  // namespace test
