#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>

namespace penloom {

/// Drains `platform::MainQueue` from the Qt event loop for as long as it lives. One at a time, on the main thread.
class MainQueueBridge : public QObject {
public:
    MainQueueBridge();
    ~MainQueueBridge() override;

private:
    void wakeUp();
    void drain();
    void scheduleNextDrain();

    QTimer timer_;
    std::atomic<bool> isWakeUpPending_ = false;
};

}  // namespace penloom
