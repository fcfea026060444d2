#pragma once

#include "Penloom/document/layer/LayerBody.h"
#include "Penloom/engines/PatternEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/system/Clock.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>

namespace test {

/// Where the engines of `GatedPattern` wait until the test lets them through, so that the test decides how long each
/// takes on its clock. Other computations may wait there too. Either the test lets one through at a time, or the
/// computations share one processor: each needs some work done, and the test hands out the processor's time.
class EngineGate {
public:
    /// On a worker: waits until the test lets this computation through, or it is cancelled. With `work`, or with the
    /// gate's `setWork`, it goes through once `share` has given it that much time.
    void pass(const platform::CancellationToken& cancellation,
              std::optional<platform::Clock::Duration> work = std::nullopt);
    /// The work that each computation which comes to the gate from now on needs, when `pass` names none.
    void setWork(platform::Clock::Duration work);
    /// Shares `slice` of one processor's time equally among the computations that wait and that nobody has
    /// cancelled, as a processor shares itself among threads, and lets through those whose work is done. Returns once
    /// each of those has posted its output to the main queue, so that the output comes before whatever the main queue
    /// holds for a later time, as it would once the slice has passed. Each computation that waits here posts one
    /// output after it passes, and the main thread posts nothing meanwhile. Main thread only.
    void share(platform::Clock::Duration slice);
    /// How many computations wait that nobody has cancelled.
    [[nodiscard]] int liveCount();

    /// The number of the computation that waits and that nobody has cancelled, counted from 1 in order of arrival.
    [[nodiscard]] std::optional<int> liveWaiter();
    /// How many computations have come to the gate.
    [[nodiscard]] int arrivals();
    /// Lets that computation through.
    void release();
    /// Lets every computation through from now on.
    void open();
    /// Holds the computations that come from now on again.
    void close();

private:
    struct Waiter {
        int number;
        const platform::CancellationToken* cancellation;
        std::optional<platform::Clock::Duration> work;  ///< Still to be done; none waits for `release`.
        bool isReleased = false;
    };

    [[nodiscard]] Waiter* live();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Waiter> waiting_;
    int arrivals_ = 0;
    bool isOpen_ = false;
    std::optional<platform::Clock::Duration> work_;
};

/// A pattern of one value, as a slider sets it: a line of `value` points from (100, 100) to the right, drawn once the
/// gate lets its engine through.
class GatedPattern final : public penloom::PatternConfigBase<GatedPattern> {
public:
    int value = 0;
    std::shared_ptr<EngineGate> gate;

    GatedPattern() = default;
    GatedPattern(int drawn, std::shared_ptr<EngineGate> shared) : value(drawn), gate(std::move(shared)) {}

    [[nodiscard]] penloom::LayerBody body() const { return {penloom::PatternKind::trochoid, clone()}; }
    [[nodiscard]] std::unique_ptr<penloom::PatternEngine> makeEngine() const override;
    [[nodiscard]] bool scalesToFit() const override { return false; }
    void randomize(penloom::RandomSource&) override {}
    penloom::ParameterSchema schema() const override { return {}; }
    bool operator==(const GatedPattern&) const = default;

private:
    void codeFields(penloom::RecordCoder&) override {}
};

}  // namespace test
