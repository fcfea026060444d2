#pragma once

#include "Penloom/document/layer/LayerBody.h"
#include "Penloom/engines/PatternEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>

namespace test {

/// Where the engines of `GatedPattern` wait until the test lets them through, so that the test decides how long each
/// takes on its clock.
class EngineGate {
public:
    /// On a worker: waits until the test lets this computation through, or it is cancelled.
    void pass(const platform::CancellationToken& cancellation);

    /// The number of the computation that waits and that nobody has cancelled, counted from 1 in order of arrival.
    [[nodiscard]] std::optional<int> liveWaiter();
    /// How many computations have come to the gate.
    [[nodiscard]] int arrivals();
    /// Lets that computation through.
    void release();
    /// Lets every computation through from now on.
    void open();

private:
    struct Waiter {
        int number;
        const platform::CancellationToken* cancellation;
        bool isReleased = false;
    };

    [[nodiscard]] Waiter* live();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Waiter> waiting_;
    int arrivals_ = 0;
    bool isOpen_ = false;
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
