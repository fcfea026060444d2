#pragma once

#include "OrvaneCore/downloads/service/DownloadServiceProtocol.h"
#include "OrvaneCore/downloads/task/DownloadTaskProtocol.h"
#include "OrvaneCore/downloads/transfer/DownloadContext.h"
#include "platform/system/SerialExecutor.h"

#include <deque>
#include <map>
#include <set>

namespace orvane {

/// Runs queued downloads, at most `maxConcurrentDownloads` at a time. All its tables belong to its serial executor.
class DownloadService final : public DownloadServiceProtocol {
public:
    /// Without a session configuration one is made from `config`; without a store a `DefaultResumeStore` is used.
    explicit DownloadService(const DownloadConfiguration& config = {},
                             const std::optional<DownloadSessionConfiguration>& sessionConfiguration = {},
                             std::shared_ptr<ResumeStore> resumeStore = nullptr);
    /// Stops every download without a report, and waits until they have let go of their files.
    ~DownloadService() override;

    platform::Uuid enqueue(DownloadManifest manifest, bool autoStart) override;
    platform::Uuid enqueueBundle(DownloadBundleManifest bundle, bool autoStart) override;
    std::vector<platform::Uuid> enqueue(std::vector<DownloadManifest> manifests) override;
    void startAll() override;
    void pause(const platform::Uuid& id) override;
    void resume(const platform::Uuid& id) override;
    void cancel(const platform::Uuid& id, bool removePartials) override;
    void cancelAll(bool removePartials) override;
    void dequeue(const platform::Uuid& id) override;
    [[nodiscard]] std::vector<platform::Uuid> ids(const std::string& matchingLogicalIdentifier) override;
    [[nodiscard]] DownloadSubscription events(DownloadEventHandler handler) override;

private:
    struct Download {
        std::unique_ptr<DownloadTaskProtocol> task;
        std::optional<std::string> logicalIdentifier = {};  ///< None for a bundle.
        std::optional<std::int64_t> size = {};              ///< The last reported total, else the expected size.
        DownloadState state = {};
    };

    [[nodiscard]] DownloadEventSink makeSink();
    /// Runs `operation` on the executor, if the download is known by then.
    void withDownload(const platform::Uuid& id, std::function<void(Download&)> operation);

    // On the executor.
    [[nodiscard]] Download makeDownload(const platform::Uuid& id, const DownloadManifest& manifest);
    void addToQueue(const platform::Uuid& id, Download download);
    void finishEnqueuing(bool autoStart);
    void startQueuedDownloads();
    void handleTaskEvent(const DownloadStateChanged& event, Download& download);
    [[nodiscard]] DownloadOverallProgress computeOverallProgress() const;
    void broadcast(const DownloadEvent& event);

    const DownloadContext context_;
    std::map<platform::Uuid, Download> downloads_;
    std::deque<platform::Uuid> queue_;      ///< Oldest first. Each id is in `downloads_`.
    std::set<platform::Uuid> slotHolders_;  ///< Started from the queue and not yet completed, failed or cancelled.
    std::vector<DownloadSubscription::weak_type> subscribers_;

    platform::SerialExecutor executor_;  ///< Last, so that its work ends before the other members go.
};

}  // namespace orvane
