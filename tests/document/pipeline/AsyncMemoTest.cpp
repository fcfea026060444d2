#include "Penloom/document/pipeline/AsyncMemo.h"

#include "tests/support/LogCapture.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/GatedPattern.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>

namespace penloom {
namespace {

using namespace std::chrono_literals;
using platform::CancellationToken;
using platform::Clock;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;

class AsyncMemoTest : public testing::Test {
protected:
    using Memo = AsyncMemo<int, std::string>;

    void TearDown() override { test::settle(); }

    Memo::SharedOutput ask(int key) {
        return memo->value(key, [this](int wanted, const CancellationToken&) {
            ++computations;
            return std::to_string(wanted);
        });
    }

    /// Lets the worker finish, which leaves its result waiting on the main queue.
    static void finishWork() { platform::TaskPool::shared().waitUntilIdle(); }
    /// Moves the clock on and leaves the outputs on the main queue.
    static void passTime(Clock::Duration duration) { Clock::setVirtualTime(Clock::now() + duration); }

    std::unique_ptr<Memo> memo = std::make_unique<Memo>();
    std::atomic<int> computations = 0;
    std::vector<MemoChange> changes;
    platform::Connection connection = memo->changed.connect([this](MemoChange change) { changes.push_back(change); });
};

TEST_F(AsyncMemoTest, ComputesAKeyOnceAndDeliversThroughTheMainQueue) {
    EXPECT_EQ(ask(1), nullptr);
    finishWork();
    EXPECT_EQ(ask(1), nullptr);
    EXPECT_TRUE(memo->isWorking());

    test::settle();
    EXPECT_THAT(ask(1), Pointee(std::string("1")));
    EXPECT_FALSE(memo->isWorking());
    EXPECT_EQ(computations, 1);
    EXPECT_THAT(changes, ElementsAre(MemoChange::working, MemoChange::output));
}

TEST_F(AsyncMemoTest, ASupersededResultIsNeverDeliveredAndTheOldOneShowsMeanwhile) {
    ask(1);
    test::settle();
    changes.clear();

    EXPECT_THAT(ask(2), Pointee(std::string("1")));
    finishWork();
    EXPECT_THAT(ask(3), Pointee(std::string("1")));
    test::settle();

    EXPECT_THAT(memo->output(), Pointee(std::string("3")));
    EXPECT_EQ(memo->deliveredKey(), 3);
    EXPECT_THAT(changes, ElementsAre(MemoChange::working, MemoChange::output));
}

TEST_F(AsyncMemoTest, ARunningComputationSeesItsCancellationAndItsPartialResultIsDropped) {
    std::latch started(1);
    memo->request(1, [&](int, const CancellationToken& cancellation) {
        started.count_down();
        while (!cancellation.isCancelled())
            std::this_thread::yield();
        return std::string("partial");
    });
    started.wait();
    ask(2);
    ask(1);  // The first key again: only the new run may deliver it.
    test::settle();
    EXPECT_THAT(memo->output(), Pointee(std::string("1")));
}

TEST_F(AsyncMemoTest, ReturningToTheDeliveredKeyDropsWhatIsInFlight) {
    ask(1);
    test::settle();
    ask(2);
    finishWork();
    ask(1);
    EXPECT_FALSE(memo->isWorking());
    test::settle();
    EXPECT_THAT(memo->output(), Pointee(std::string("1")));
}

TEST_F(AsyncMemoTest, CancelKeepsTheOutputAndResetForgetsIt) {
    ask(1);
    test::settle();
    ask(2);
    finishWork();
    memo->cancel();
    test::settle();
    EXPECT_FALSE(memo->isWorking());
    EXPECT_THAT(memo->output(), Pointee(std::string("1")));

    memo->reset();
    EXPECT_EQ(ask(1), nullptr);
    EXPECT_TRUE(memo->isWorking());
}

TEST_F(AsyncMemoTest, ADestroyedMemoGetsNoDelivery) {
    ask(1);
    finishWork();
    changes.clear();
    memo.reset();
    test::settle();
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(AsyncMemoTest, AHandlerMayAskForAnotherKey) {
    const platform::Connection next = memo->changed.connect([this](MemoChange change) {
        if (change == MemoChange::output)
            ask(2);
    });
    ask(1);
    test::settle();
    EXPECT_THAT(memo->output(), Pointee(std::string("2")));
    EXPECT_EQ(computations, 2);
}

TEST_F(AsyncMemoTest, ARunningComputationFinishesAndOnlyTheNewestOfTheKeysAskedMeanwhileFollows) {
    ask(1);
    finishWork();
    passTime(Memo::kReplaceWindow + 1ms);
    ask(2);
    ask(3);
    finishWork();
    EXPECT_EQ(computations, 1) << "2 and 3 wait for 1";

    test::settle();
    EXPECT_THAT(memo->output(), Pointee(std::string("3")));
    EXPECT_EQ(computations, 2) << "2 was superseded before it started";
    EXPECT_THAT(changes, ElementsAre(MemoChange::working, MemoChange::output, MemoChange::output));

    ask(4);
    passTime(Memo::kReplaceWindow + 1ms);
    ask(5);
    ask(4);
    test::settle();
    EXPECT_THAT(memo->output(), Pointee(std::string("4")));
    EXPECT_EQ(computations, 3) << "back at the key in flight, nothing waits";
}

TEST_F(AsyncMemoTest, ANewerKeyReplacesOnlyAComputationThatHasJustStarted) {
    struct Case {
        std::optional<Clock::Duration> before;  ///< How long a computation delivered before took.
        Clock::Duration since;                  ///< From the start of the computation in flight to the newer key.
        bool replaces;
    };
    const Case cases[] = {
        {std::nullopt, 4ms, true}, {std::nullopt, 5ms, false},  // As long as nothing was delivered.
        {12ms, 3ms, true},         {12ms, 4ms, false},          // A quarter of the last computation,
        {100ms, 4ms, true},        {100ms, 5ms, false},         // and never more than the window.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.before ? *c.before / 1ms : -1) << " ms before, " << c.since / 1ms
                                        << " ms in");
        Memo timed;
        std::vector<std::string> delivered;
        const platform::Connection connection = timed.changed.connect([&](MemoChange change) {
            if (change == MemoChange::output)
                delivered.push_back(*timed.output());
        });
        const auto compute = [](int key, const CancellationToken&) { return std::to_string(key); };
        if (c.before) {
            timed.value(1, compute);
            finishWork();
            passTime(*c.before);
            test::settle();
        }
        timed.value(2, compute);
        finishWork();
        passTime(c.since);
        timed.value(3, compute);
        test::settle();
        const std::vector<std::string> expected =
            c.replaces ? std::vector<std::string>{"3"} : std::vector<std::string>{"2", "3"};
        ASSERT_EQ(delivered.size(), expected.size() + (c.before ? 1 : 0));
        EXPECT_EQ(std::vector(delivered.end() - std::ssize(expected), delivered.end()), expected);
    }
}

// Keys come every `interval` of the clock, and each computation takes `duration` of it: its output is computed at once
// but waits on the main queue, which is drained only once the computation's time is up.
TEST_F(AsyncMemoTest, KeysComingFasterThanTheComputationDeliverOutputsAlongTheWayAndTheNewestLast) {
    struct Case {
        Clock::Duration interval;
        Clock::Duration duration;
        int keys;
    };
    const Case cases[] = {{8ms, 50ms, 24}, {4ms, 60ms, 50}, {6ms, 20ms, 30}, {16ms, 90ms, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "every " << c.interval / 1ms << " ms, " << c.duration / 1ms << " ms each");
        Memo streamed;
        std::mutex mutex;
        std::vector<std::pair<int, Clock::TimePoint>> started;
        std::atomic<int> newest = 0;
        std::vector<int> stale;
        const auto compute = [&](int key, const CancellationToken&) {
            const std::scoped_lock lock(mutex);
            started.emplace_back(key, Clock::now());
            if (key != newest)
                stale.push_back(key);
            return std::to_string(key);
        };
        const Clock::TimePoint begin = Clock::now();
        std::vector<std::pair<Clock::TimePoint, std::string>> delivered;
        const platform::Connection connection = streamed.changed.connect([&](MemoChange change) {
            if (change == MemoChange::output)
                delivered.emplace_back(Clock::now(), *streamed.output());
        });

        int key = 0;
        for (Clock::Duration elapsed{}; key < c.keys || streamed.isWorking(); elapsed += 1ms) {
            Clock::setVirtualTime(begin + elapsed);
            if (key < c.keys && elapsed % c.interval == Clock::Duration{}) {
                newest = ++key;
                streamed.value(key, compute);
            }
            finishWork();
            if (streamed.isWorking() && Clock::now() >= started.back().second + c.duration) {
                platform::MainQueue::drain();
                finishWork();
            }
            ASSERT_LT(elapsed, 10s) << "no end in sight";
        }

        const Clock::TimePoint lastKey = begin + c.interval * (c.keys - 1);
        EXPECT_GE(std::ranges::count_if(delivered, [&](const auto& output) { return output.first < lastKey; }),
                  (lastKey - begin) / (c.duration + Memo::kReplaceWindow))
            << "outputs while the keys come";
        Clock::TimePoint previous = begin;
        for (const auto& [time, output] : delivered) {
            EXPECT_LE(time - previous, c.duration + Memo::kReplaceWindow) << "before " << output;
            previous = time;
        }
        ASSERT_FALSE(delivered.empty());
        EXPECT_EQ(delivered.back().second, std::to_string(c.keys));
        EXPECT_EQ(streamed.deliveredKey(), c.keys);
        EXPECT_THAT(stale, IsEmpty()) << "computed after a newer key was asked for";
        EXPECT_LT(started.size(), std::size_t(c.keys)) << "the keys that waited behind newer ones are skipped";
    }
}

// Once the keys rest, only the newest key's output matters: it replaces the computation in flight unless that is about
// to deliver or was itself started so, and the memo is catching up until it is delivered.
TEST_F(AsyncMemoTest, OnceTheKeysRestTheNewestReplacesAComputationThatIsNotAboutToDeliver) {
    struct Case {
        std::optional<Clock::Duration> before;  ///< How long a computation delivered before took.
        Clock::Duration asked;                  ///< From the start of the computation in flight to the newest key.
        bool replaces;
    };
    const Clock::Duration rest = Memo::kRestWait;
    const Clock::Duration taken = rest + 1ms;  // Once the main thread has looked at its input after the wait.
    const Case cases[] = {
        {std::nullopt, 5ms, true},             // Nothing tells how long it takes.
        {40ms, 5ms, true},                     // 24 ms left at the rest,
        {5ms + taken + rest / 2, 5ms, false},  // and a half of the rest wait left: about to deliver.
        {6ms + taken + rest / 2, 5ms, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.before ? *c.before / 1ms : -1) << " ms before, " << c.asked / 1ms
                                        << " ms in");
        const auto gate = std::make_shared<test::EngineGate>();
        Memo resting;
        std::vector<std::string> delivered;
        const platform::Connection connection = resting.changed.connect([&](MemoChange change) {
            if (change == MemoChange::output)
                delivered.push_back(*resting.output());
        });
        const auto compute = [gate](int key, const CancellationToken& cancellation) {
            gate->pass(cancellation);
            return std::to_string(key);
        };
        const auto arrives = [&] { ASSERT_TRUE(test::runUntil([&] { return gate->liveWaiter().has_value(); })); };
        if (c.before) {
            resting.value(1, compute);
            arrives();
            passTime(*c.before);
            gate->release();
            ASSERT_TRUE(test::runUntil([&] { return !resting.isWorking(); }));
            delivered.clear();
        }
        resting.value(2, compute);
        arrives();
        test::advanceTime(c.asked);
        resting.value(3, compute);
        test::advanceTime(rest);
        EXPECT_FALSE(resting.isCatchingUp()) << "the keys may go on";
        test::advanceTime(taken - rest);
        EXPECT_TRUE(resting.isCatchingUp());
        if (c.replaces) {
            // What starts at rest stays, when a newer key comes and rests in its turn, which it is waited for longer.
            test::advanceTime(5ms);
            resting.value(4, compute);
            test::advanceTime(Memo::kLongestRestWait + 1ms);
            EXPECT_TRUE(resting.isCatchingUp());
        }
        gate->open();
        ASSERT_TRUE(test::runUntil([&] { return !resting.isWorking(); }));
        EXPECT_FALSE(resting.isCatchingUp());
        const std::vector<std::string> expected =
            c.replaces ? std::vector<std::string>{"3", "4"} : std::vector<std::string>{"2", "3"};
        EXPECT_EQ(delivered, expected);
    }
}

// A busy machine hears a stream of input late, with pauses longer than the rest wait: keys that come on after a rest
// make the wait for the rest of their series cover that pause, up to its limit, until the series pauses for good.
TEST_F(AsyncMemoTest, KeysThatComeOnAfterARestWaitLongerForTheirs) {
    const auto gate = std::make_shared<test::EngineGate>();
    const auto compute = [gate](int key, const CancellationToken& cancellation) {
        gate->pass(cancellation);
        return std::to_string(key);
    };
    struct Step {
        Clock::Duration pause;  ///< Before the next key, once the newest has its computation in flight.
        bool isRest;            ///< Whether the memo has taken the pause for a rest when the key comes.
    };
    const Clock::Duration look = 1ms;  // The rest is taken a millisecond after its wait.
    const Step steps[] = {
        {Memo::kRestWait + look, true},         // The first pause of the series is a rest,
        {Memo::kRestWait + look + 1ms, false},  // and the wait covers it from now on:
        {Memo::kRestWait + look + 2ms, true},   // one longer is a rest
        {Memo::kRestWait + look + 3ms, false},  // and covered in turn,
        {Memo::kLongestRestWait + look, true},  // up to the limit,
        {Memo::kLongestRestWait + look + 5ms, true},
        {Memo::kSeriesPause + 1ms, true},  // and a new series starts from the shortest wait.
        {Memo::kRestWait + look, true},
    };
    memo->value(0, compute);
    int key = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << key << ", pause " << step.pause / 1ms << " ms");
        ASSERT_TRUE(test::runUntil([&] { return gate->liveWaiter().has_value(); }));
        test::advanceTime(step.pause);
        EXPECT_EQ(memo->isCatchingUp(), step.isRest);
        // The computation in flight ends, so that the next key starts at once and the memo keeps working.
        gate->release();
        ASSERT_TRUE(test::runUntil([&] { return !memo->isWorking(); }));
        memo->value(++key, compute);
    }
    gate->open();
    test::settle();
}

// What is made of an output may go first: the key that waited for it waits on, as does one asked for meanwhile, newer
// keys take its place, and it starts once let go or once the keys rest.
TEST_F(AsyncMemoTest, AHeldKeyWaitsPastTheDeliveryUntilLetGoOrTheKeysRest) {
    for (const bool letsGo : {true, false}) {
        SCOPED_TRACE(letsGo ? "let go" : "at rest");
        memo->reset();
        ask(1);
        test::settle();
        computations = 0;
        memo->holdWaitingKey(true);
        ask(2);
        EXPECT_FALSE(memo->isWorking()) << "a key asked for while nothing is in flight waits too";
        memo->holdWaitingKey(false);
        EXPECT_TRUE(memo->isWorking());
        memo->holdWaitingKey(true);
        passTime(Memo::kReplaceWindow + 1ms);
        ask(3);
        finishWork();
        platform::MainQueue::drain();
        EXPECT_THAT(memo->output(), Pointee(std::string("2")));
        EXPECT_FALSE(memo->isWorking()) << "3 is held";
        ask(4);
        finishWork();
        platform::MainQueue::drain();
        EXPECT_FALSE(memo->isWorking()) << "4 is held in place of 3";
        EXPECT_EQ(computations, 1);

        changes.clear();
        if (letsGo) {
            memo->holdWaitingKey(false);
            EXPECT_TRUE(memo->isWorking());
        } else {
            test::advanceTime(Memo::kRestWait + 2ms);
        }
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.front(), MemoChange::working);
        test::settle();
        EXPECT_THAT(memo->output(), Pointee(std::string("4")));
        EXPECT_EQ(computations, 2) << "3 never started";
        memo->holdWaitingKey(false);
    }
}

// The main thread may have been too busy to hear of a newer key in time.
TEST_F(AsyncMemoTest, KeysAreNotAtRestWhenTheMainThreadComesLate) {
    const auto gate = std::make_shared<test::EngineGate>();
    const auto compute = [gate](int key, const CancellationToken& cancellation) {
        gate->pass(cancellation);
        return std::to_string(key);
    };
    memo->value(1, compute);
    passTime(Memo::kRestWait * 3);
    platform::MainQueue::drain();
    EXPECT_FALSE(memo->isCatchingUp()) << "a late timer";
    memo->value(2, compute);
    test::advanceTime(Memo::kRestWait + 1ms);
    EXPECT_TRUE(memo->isCatchingUp()) << "timers on time";
    gate->open();
    test::settle();
    EXPECT_THAT(memo->output(), Pointee(std::string("2")));
}

TEST_F(AsyncMemoTest, AComputationThatThrowsIsLoggedAndEndsWithAnEmptyOutput) {
    const test::LogCapture log;
    memo->request(1, [](int, const CancellationToken&) -> std::string { throw std::runtime_error("no memory left"); });
    test::settle();
    EXPECT_THAT(ask(1), Pointee(IsEmpty()));
    EXPECT_FALSE(memo->isWorking());
    EXPECT_THAT(log.text(), testing::HasSubstr("no memory left"));
}

}  // namespace
}  // namespace penloom
