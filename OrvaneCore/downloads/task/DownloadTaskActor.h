#pragma once

#include "OrvaneCore/downloads/request/DownloadManifest.h"
#include "OrvaneCore/downloads/task/DownloadTaskProtocol.h"
#include "OrvaneCore/downloads/transfer/DownloadContext.h"
#include "platform/system/SerialExecutor.h"

#include <atomic>
#include <mutex>

namespace orvane {

/// Downloads one file on a serial executor of its own, which is also where the sink is called. Any thread.
///
/// A run ends with one of `completed`, `failed` and `paused`, or is ended by `cancel`, which reports `cancelled` once,
/// after the run has let go of its files. A stop takes effect in every step, even while the server is silent.
/// `start` straight after `pause` or `cancel` begins a new run as soon as the old one has ended.
class DownloadTaskActor final : public DownloadTaskProtocol {
public:
    DownloadTaskActor(platform::Uuid id, DownloadManifest manifest, DownloadContext context,
                      DownloadEventSink eventSink);
    /// Stops any run without a report and waits for it. Partial files stay unless a `cancel` asked otherwise.
    ~DownloadTaskActor() override;

    void start() override;
    void pause() override;
    void cancel(bool removePartials) override;

private:
    /// One call of `start`. Its members are guarded by `mutex_`.
    struct Run {
        platform::CancellationToken stop;
        bool isCancelled = false;
    };

    void perform(const std::shared_ptr<Run>& run);
    void emit(const DownloadState& state) const;

    const platform::Uuid id_;
    const DownloadManifest manifest_;
    const DownloadContext context_;
    const DownloadEventSink eventSink_;
    std::atomic<bool> isClosing_ = false;

    std::mutex mutex_;
    std::shared_ptr<Run> latestRun_;  ///< Null once it has ended. Every earlier run has been stopped.

    platform::SerialExecutor executor_;  ///< Last, so that its work ends before the other members go.
};

}  // namespace orvane
