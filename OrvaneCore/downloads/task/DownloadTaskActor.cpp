/*
 * Runs a download on a serial executor and hands its states to the sink. The callers' threads only
 * mark the latest run under the mutex and queue work; transfers and reports happen on the
 * executor. Since the executor works in order, what cancel queues comes after the stopped run has
 * returned.
 */
#include "OrvaneCore/downloads/task/DownloadTaskActor.h"

#include "OrvaneCore/downloads/transfer/DownloadRun.h"

namespace orvane {

DownloadTaskActor::DownloadTaskActor(platform::Uuid id, DownloadManifest manifest, DownloadContext context,
                                     DownloadEventSink eventSink)
    : id_(id), manifest_(std::move(manifest)), context_(std::move(context)), eventSink_(std::move(eventSink)) {}

DownloadTaskActor::~DownloadTaskActor() {
    // Set before the stop, so that the stopped run's outcome stays unreported and a sink that
    // calls start meanwhile begins nothing.
    isClosing_ = true;
    pause();
}

void DownloadTaskActor::start() {
    const std::scoped_lock lock(mutex_);
    // A run that was stopped but has not returned does not block a new one, which waits behind it
    // in the executor.
    if (isClosing_ || (latestRun_ && !latestRun_->stop.isCancelled()))
        return;
    latestRun_ = std::make_shared<Run>();
    executor_.submit([this, run = latestRun_] { perform(run); });
}

void DownloadTaskActor::pause() {
    const std::scoped_lock lock(mutex_);
    if (latestRun_)
        latestRun_->stop.cancel();
}

void DownloadTaskActor::cancel(bool removePartials) {
    const std::scoped_lock lock(mutex_);
    if (latestRun_) {
        latestRun_->isCancelled = true;
        latestRun_->stop.cancel();
    }
    executor_.submit([this, removePartials] {
        if (removePartials)
            removePartialDownload(id_, *context_.resumeStore);
        emit(DownloadState::cancelled());
    });
}

void DownloadTaskActor::perform(const std::shared_ptr<Run>& run) {
    const DownloadState outcome =
        DownloadRun{id_, manifest_, context_, run->stop, std::bind_front(&DownloadTaskActor::emit, this)}.perform();
    {
        // The run ends before its last report, so that whoever hears it can start the next.
        const std::scoped_lock lock(mutex_);
        // A start after a pause may have put a newer run here already; clearing that one would put
        // it out of reach of pause and cancel.
        if (latestRun_ == run)
            latestRun_.reset();
        // The work queued by cancel reports the end of this run, so paused or failed is dropped. A
        // completed file is in place already and is still reported.
        if (run->isCancelled && !outcome.isCompleted())
            return;
    }
    emit(outcome);
}

void DownloadTaskActor::emit(const DownloadState& state) const {
    if (!isClosing_)
        eventSink_({id_, state});
}

}  // namespace orvane
