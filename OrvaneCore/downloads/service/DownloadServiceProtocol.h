#pragma once

#include "OrvaneCore/downloads/events/DownloadEvent.h"
#include "OrvaneCore/downloads/request/DownloadBundleManifest.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane {

/// Receives the events of a service in order, on the main thread. It may call the service.
using DownloadEventHandler = std::function<void(const DownloadEvent&)>;

/// Keeps a handler subscribed for as long as it lives. It may outlive the service.
using DownloadSubscription = std::shared_ptr<const DownloadEventHandler>;

/// Queues and runs downloads. The operations may be called from any thread and take effect in the order of the calls.
/// They never fail or wait for a transfer: outcomes arrive as events, and an unknown id is ignored.
class DownloadServiceProtocol {
public:
    virtual ~DownloadServiceProtocol() = default;

    /// Queues a file and gives its download id. With `autoStart`, `startAll` follows.
    virtual platform::Uuid enqueue(DownloadManifest manifest, bool autoStart) = 0;
    /// The same for files that reach their destinations together or not at all.
    virtual platform::Uuid enqueueBundle(DownloadBundleManifest bundle, bool autoStart) = 0;
    /// Queues files without starting any, and gives their ids in the same order.
    virtual std::vector<platform::Uuid> enqueue(std::vector<DownloadManifest> manifests) = 0;
    /// Starts the oldest queued downloads while slots are free.
    virtual void startAll() = 0;
    /// Stops a running download. It keeps its slot and its partial data.
    virtual void pause(const platform::Uuid& id) = 0;
    /// Runs a paused or ended download again. A running one runs on, and a queued one waits for its turn.
    virtual void resume(const platform::Uuid& id) = 0;
    /// Stops a download, or takes it out of the queue, and has it report `cancelled`.
    virtual void cancel(const platform::Uuid& id, bool removePartials) = 0;
    /// `cancel` for every known download.
    virtual void cancelAll(bool removePartials) = 0;
    /// Forgets a download that is still queued.
    virtual void dequeue(const platform::Uuid& id) = 0;
    /// The single downloads with this label. Bundles are not searched.
    [[nodiscard]] virtual std::vector<platform::Uuid> ids(const std::string& matchingLogicalIdentifier) = 0;
    /// Subscribes `handler`. It first gets the state of every known download and the overall progress.
    [[nodiscard]] virtual DownloadSubscription events(DownloadEventHandler handler) = 0;
};

}  // namespace orvane
