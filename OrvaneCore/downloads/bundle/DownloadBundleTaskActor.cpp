/*
 * Runs a bundle as a state machine on the serial executor. The public calls and the children's
 * reports are submitted there as work, so no lock guards the members. That work changes `phase_`
 * or a child's record, and `advance` then picks the next step: start queued children, wait,
 * commit, finish an ending or report a pause. A child counts as running from its start until the
 * report that ends it, and neither the commit nor an ending goes ahead before that count is zero.
 */
#include "OrvaneCore/downloads/bundle/DownloadBundleTaskActor.h"

#include "OrvaneCore/downloads/bundle/BundleCommit.h"
#include "OrvaneCore/downloads/bundle/BundleProgress.h"
#include "OrvaneCore/downloads/storage/WorkingFolders.h"
#include "OrvaneCore/downloads/task/DownloadTaskActor.h"
#include "OrvaneCore/downloads/transfer/DownloadRun.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <utility>

namespace orvane {

void DownloadBundleTaskActor::ChildRecord::reset() {
    progress = {.totalBytes = manifest.expectedSize};
    stagedFile.reset();
}

DownloadBundleTaskActor::DownloadBundleTaskActor(platform::Uuid id, const DownloadBundleManifest& bundle,
                                                 DownloadContext context, DownloadEventSink eventSink)
    : id_(id), context_(std::move(context)), eventSink_(std::move(eventSink)),
      stagingFolder_(downloadWorkingRoot() / "Bundle" / id.toString() / "stage") {
    for (const DownloadBundleItem& item : bundle.items) {
        children_.push_back({platform::Uuid::random(), item.manifest});
        children_.back().reset();
    }
}

DownloadBundleTaskActor::~DownloadBundleTaskActor() {
    // The children report into the executor, so they go first.
    executor_.submitAndWait([this] {
        // Reports that the children queue while they are being destroyed run after this work and
        // are dropped because of this flag.
        isClosed_ = true;
        for (ChildRecord& child : children_)
            child.task.reset();
        if (ending_.removesPartials)
            removeWorkingFiles();
    });
}

void DownloadBundleTaskActor::start() {
    executor_.submit([this] {
        if (phase_ == Phase::ending)
            ending_.startsAgain = true;
        else if (phase_ != Phase::running)
            beginRun();
    });
}

void DownloadBundleTaskActor::pause() {
    executor_.submit([this] {
        // A pause during an ending withdraws a start that was waiting for it; the ending itself
        // goes on.
        ending_.startsAgain = false;
        if (phase_ != Phase::running)
            return;
        phase_ = Phase::paused;
        pauseChildren();
        emit(DownloadState::paused(progress()));
    });
}

void DownloadBundleTaskActor::cancel(bool removePartials) {
    executor_.submit([this, removePartials] { beginEnding(DownloadState::cancelled(), removePartials); });
}

void DownloadBundleTaskActor::beginRun() {
    emit(DownloadState::preparing());
    try {
        platform::createDirectories(stagingFolder_);
    } catch (const platform::FileError& error) {
        const auto failure = DownloadError::fileIO(std::string("Bundle setup failed: ") + error.what());
        beginEnding(DownloadState::failed(failure), false);
        return;
    }
    for (ChildRecord& child : children_) {
        // A failed commit, or a cleaning of the temporary folder, may have taken a finished file.
        std::error_code ignored;
        if (child.stagedFile && !std::filesystem::exists(*child.stagedFile, ignored))
            child.reset();
    }
    phase_ = Phase::running;
    advance();
}

void DownloadBundleTaskActor::beginEnding(const DownloadState& outcome, bool removePartials) {
    phase_ = Phase::ending;
    // The new outcome replaces the old one and a waiting start is dropped, as `startsAgain` falls
    // back to false. A removal once asked for stays: a cancel with removal followed by one without
    // still removes.
    ending_ = {outcome, removePartials || ending_.removesPartials};
    pauseChildren();
    // With no child running there is no report to wait for, so the ending is finished right here.
    advance();
}

void DownloadBundleTaskActor::handleChildEvent(ChildRecord& child, const DownloadState& state) {
    child.isRunning = state.isDownloading();
    child.progress = state.progress().value_or(child.progress);
    if (state.isCompleted()) {
        const auto total = child.progress.totalBytes;
        // A finished child counts in full: a last snapshot of 90 out of 100 bytes becomes 100.
        // Without a known total the received bytes stand.
        child.progress = {total.value_or(child.progress.bytesReceived), total, 1.0};
        child.stagedFile = state.completedURL();
    }
    // During an ending, a child's failure does not replace the outcome already set; it only counts
    // as a child that has stopped.
    if (state.isFailed() && phase_ != Phase::ending) {
        beginEnding(state, true);
        return;
    }
    if (!child.isRunning)
        advance();
    // `advance` may have committed, ended or even restarted the bundle, so the phase is read
    // again.
    if (phase_ == Phase::running && state.kind() != DownloadState::Kind::verifying)
        emit(DownloadState::running(progress()));
}

void DownloadBundleTaskActor::advance() {
    const auto isStaged = [](const ChildRecord& child) { return child.stagedFile.has_value(); };
    // After a quick pause and start, children that are still stopping count as running and are
    // passed over. Their last report leads back here, and they are started again.
    if (phase_ == Phase::running)
        startQueuedChildren();
    if (runningChildCount() > 0)
        return;
    if (phase_ == Phase::ending)
        finishEnding();
    else if (std::ranges::all_of(children_, isStaged))
        complete();
    else
        emit(DownloadState::paused(progress()));
}

void DownloadBundleTaskActor::startQueuedChildren() {
    // At least 1, since a limit of 0 would start nothing. With a limit of 3 and two children
    // running, one slot is free.
    const std::int64_t limit = std::max<std::int64_t>(1, context_.configuration.maxConcurrentDownloadsPerBundle);
    std::int64_t freeSlots = limit - runningChildCount();
    for (ChildRecord& child : children_) {
        if (freeSlots > 0 && !child.isRunning && !child.stagedFile) {
            startChild(child);
            --freeSlots;
        }
    }
}

void DownloadBundleTaskActor::startChild(ChildRecord& child) {
    if (!child.task) {
        DownloadManifest stagedManifest = child.manifest;
        stagedManifest.destinationDirectory = stagingFolder_;
        const auto sink = [this, &child](const DownloadStateChanged& event) {
            executor_.submit([this, &child, state = event.state] {
                if (!isClosed_)
                    handleChildEvent(child, state);
            });
        };
        child.task = std::make_unique<DownloadTaskActor>(child.id, std::move(stagedManifest), context_, sink);
    }
    // Set before the child has reported anything, so that the free slots and `advance` already
    // count it.
    child.isRunning = true;
    child.task->start();
}

void DownloadBundleTaskActor::pauseChildren() {
    for (const ChildRecord& child : children_) {
        if (child.isRunning)
            child.task->pause();
    }
}

// An empty bundle gets here as well, since `all_of` is true for no children; `commitStagedFiles`
// then throws and the bundle fails.
void DownloadBundleTaskActor::complete() {
    phase_ = Phase::idle;
    std::vector<StagedFile> files;
    // The names are cut down to the part below the staging folder: `stage/a/b.bin` becomes
    // `a/b.bin`, which the commit appends to the real destination.
    for (const ChildRecord& child : children_)
        files.push_back({child.manifest, child.stagedFile->lexically_relative(stagingFolder_)});
    try {
        const std::filesystem::path firstFile = commitStagedFiles(stagingFolder_, files);
        removeWorkingFiles();
        emit(DownloadState::completed(firstFile));
    } catch (const DownloadError& error) {
        emit(DownloadState::failed(error));
    }
}

void DownloadBundleTaskActor::finishEnding() {
    phase_ = Phase::idle;
    // Cleared before `beginRun`, so that the next run does not inherit a removal.
    const Ending ending = std::exchange(ending_, {});
    if (ending.removesPartials)
        removeWorkingFiles();
    emit(ending.outcome);
    if (ending.startsAgain)
        beginRun();
}

void DownloadBundleTaskActor::removeWorkingFiles() {
    for (ChildRecord& child : children_) {
        removePartialDownload(child.id, *context_.resumeStore);
        child.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(stagingFolder_.parent_path(), ignored);
}

std::int64_t DownloadBundleTaskActor::runningChildCount() const {
    return std::ranges::count_if(children_, &ChildRecord::isRunning);
}

TaskProgress DownloadBundleTaskActor::progress() const {
    std::vector<TaskProgress> items(children_.size());
    std::ranges::transform(children_, items.begin(), &ChildRecord::progress);
    return aggregateProgress(items);
}

void DownloadBundleTaskActor::emit(const DownloadState& state) const {
    eventSink_({id_, state});
}

}  // namespace orvane
