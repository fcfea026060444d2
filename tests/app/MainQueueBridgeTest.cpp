/*
 * Checks that the bridge lets Qt's event loop run the work of the main queue. In both tests work
 * is posted before the bridge exists, so it must pick up what is already waiting.
 */
#include "Penloom/app/MainQueueBridge.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <QEventLoop>
#include <gmock/gmock.h>

namespace penloom {
namespace {
using namespace platform;
using namespace std::chrono_literals;

TEST(MainQueueBridgeTest, RunsEarlierWorkersAndDelayedWorkDespiteAFailure) {
    Clock::useRealTime();
    QEventLoop loop;
    std::vector<int> order;
    // The exception comes first on purpose: the work queued behind it must still run.
    MainQueue::post([] { throw std::runtime_error("expected"); });
    MainQueue::post([&] {
        order.push_back(1);
        TaskPool::shared().submit(TaskPriority::utility, [&] {
            MainQueue::postAfter(5ms, [&] {
                order.push_back(2);
                loop.quit();
            });
        });
    });
    const MainQueueBridge bridge;
    loop.exec();
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

TEST(MainQueueBridgeTest, WorkGoesOnInsideANestedEventLoop) {
    QEventLoop outer;
    QEventLoop inner;
    // This item blocks in the inner loop until the next item ends it. The 7 then travels from
    // inner.exit() through inner.exec() to the outer loop.
    MainQueue::post([&] { outer.exit(inner.exec()); });
    MainQueue::post([&] { inner.exit(7); });
    const MainQueueBridge bridge;
    EXPECT_EQ(outer.exec(), 7);
}

}  // namespace
}  // namespace penloom
