#include "Penloom/app/MainQueueBridge.h"

#include "Penloom/foundation/AppLoggingService.h"
#include "platform/system/MainQueue.h"

#include <algorithm>

namespace penloom {
using namespace platform;
using namespace std::chrono_literals;
using std::chrono::milliseconds;
namespace {

/// Well within the range of a `QTimer`; a later deadline is reached in several waits.
constexpr milliseconds kLongestWait = 1h;

}  // namespace

MainQueueBridge::MainQueueBridge() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // Queued, because a timer does not fire again from inside its own handler, where a nested event loop may run.
    connect(&timer_, &QTimer::timeout, this, &MainQueueBridge::drain, Qt::QueuedConnection);
    MainQueue::setWakeUpHandler([this] { wakeUp(); });
    scheduleNextDrain();
}

MainQueueBridge::~MainQueueBridge() {
    MainQueue::setWakeUpHandler(nullptr);
}

void MainQueueBridge::wakeUp() {
    if (!isWakeUpPending_.exchange(true))
        QMetaObject::invokeMethod(this, &MainQueueBridge::drain, Qt::QueuedConnection);
}

void MainQueueBridge::drain() {
    isWakeUpPending_ = false;
    scheduleNextDrain();  // Should some work enter a nested event loop, the rest goes on in there.
    try {
        MainQueue::drain();
    } catch (const std::exception& error) {
        // Passing it on to the event loop would end the program and lose every unsaved document.
        AppLoggingService::shared().error(std::string("Work on the main thread failed: ") + error.what());
    }
    scheduleNextDrain();
}

void MainQueueBridge::scheduleNextDrain() {
    if (const auto deadline = MainQueue::nextDeadline())
        timer_.start(std::clamp(std::chrono::ceil<milliseconds>(*deadline - Clock::now()), 0ms, kLongestWait));
    else
        timer_.stop();
}

}  // namespace penloom
