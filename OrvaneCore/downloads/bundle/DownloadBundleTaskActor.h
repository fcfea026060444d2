#pragma once

#include "OrvaneCore/downloads/request/DownloadBundleManifest.h"
#include "OrvaneCore/downloads/task/DownloadTaskProtocol.h"
#include "OrvaneCore/downloads/transfer/DownloadContext.h"
#include "platform/system/SerialExecutor.h"

namespace orvane {

/// Downloads the items of a bundle into a staging folder and commits them together. Any thread: all its tables belong
/// to its serial executor, which is also where the sink is called.
///
/// A run ends with one final state, reported after every child has stopped. `completed` names the first item's file.
class DownloadBundleTaskActor final : public DownloadTaskProtocol {
public:
    DownloadBundleTaskActor(platform::Uuid id, const DownloadBundleManifest& bundle, DownloadContext context,
                            DownloadEventSink eventSink);
    /// Stops the children without a report and waits for them. Files stay unless their removal was under way.
    ~DownloadBundleTaskActor() override;

    void start() override;
    /// Reports `paused` at once, and again with the final counts when the children have stopped.
    void pause() override;
    void cancel(bool removePartials) override;

private:
    enum class Phase { idle, running, paused, ending };

    /// What is to happen when the last child has stopped.
    struct Ending {
        DownloadState outcome = {};
        bool removesPartials = false;
        bool startsAgain = false;
    };

    /// Children are only ever started and paused, so each start is answered by exactly one report that ends it.
    struct ChildRecord {
        platform::Uuid id;
        DownloadManifest manifest;  ///< As requested.
        TaskProgress progress = {};
        std::unique_ptr<DownloadTaskProtocol> task = {};  ///< Made at the child's first start.
        bool isRunning = false;
        std::optional<std::filesystem::path> stagedFile = {};  ///< Set once the child has completed.

        void reset();
    };

    // On the executor.
    void beginRun();
    void beginEnding(const DownloadState& outcome, bool removePartials);
    void handleChildEvent(ChildRecord& child, const DownloadState& state);
    /// Takes the step that the phase and the children's states call for.
    void advance();
    void startQueuedChildren();
    void startChild(ChildRecord& child);
    void pauseChildren();
    void complete();
    void finishEnding();
    void removeWorkingFiles();
    [[nodiscard]] std::int64_t runningChildCount() const;
    [[nodiscard]] TaskProgress progress() const;
    void emit(const DownloadState& state) const;

    const platform::Uuid id_;
    const DownloadContext context_;
    const DownloadEventSink eventSink_;
    const std::filesystem::path stagingFolder_;
    std::vector<ChildRecord> children_;  ///< Never resized, since the children's sinks refer to its elements.
    Phase phase_ = Phase::idle;
    Ending ending_;
    bool isClosed_ = false;

    platform::SerialExecutor executor_;  ///< Last, so that its work ends before the other members go.
};

}  // namespace orvane
