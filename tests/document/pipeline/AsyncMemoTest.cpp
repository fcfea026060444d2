#include "Penloom/document/pipeline/AsyncMemo.h"

#include "tests/support/LogCapture.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>

namespace penloom {
namespace {

using platform::CancellationToken;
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
