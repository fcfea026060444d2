/*
 * Keeps a table of known downloads and a first-in, first-out queue, and starts queued ones while
 * slots are free. Public calls hand their work to one serial executor, which alone touches the
 * tables, so they need no lock and changes happen in call order. Tasks report through a sink that
 * hops onto the same executor, where the new state is stored, subscribers are told and freed slots
 * are filled. Handlers run on the main queue, not on the executor.
 */
#include "OrvaneCore/downloads/service/DownloadService.h"

#include "OrvaneCore/downloads/bundle/DownloadBundleTaskActor.h"
#include "OrvaneCore/downloads/service/OverallProgress.h"
#include "OrvaneCore/downloads/storage/DefaultResumeStore.h"
#include "OrvaneCore/downloads/task/DownloadTaskActor.h"
#include "platform/system/MainQueue.h"

#include <algorithm>

namespace orvane {
namespace {

using platform::Uuid;

DownloadSessionConfiguration makeSessionConfiguration(const DownloadConfiguration& config) {
    DownloadSessionConfiguration session;
    session.maximumConnectionsPerHost =
        config.httpMaximumConnectionsPerHost.value_or(DownloadSessionConfiguration::kDefaultConnectionsPerHost);
    return session;
}

// The weak pointer is locked only when the main queue runs the block, so events already posted are
// dropped once the subscription is gone. The locked copy keeps the handler alive during its own
// call, even if it releases the subscription.
void deliver(const DownloadSubscription::weak_type& subscriber, const DownloadEvent& event) {
    platform::MainQueue::post([subscriber, event] {
        if (const DownloadSubscription handler = subscriber.lock())
            (*handler)(event);
    });
}

}  // namespace

// A given session configuration is used whole: `httpMaximumConnectionsPerHost` in `config` then
// has no influence on the session.
DownloadService::DownloadService(const DownloadConfiguration& config,
                                 const std::optional<DownloadSessionConfiguration>& sessionConfiguration,
                                 std::shared_ptr<ResumeStore> resumeStore)
    : context_{config,
               std::make_shared<DownloadSession>(sessionConfiguration.value_or(makeSessionConfiguration(config))),
               resumeStore ? std::move(resumeStore) : std::make_shared<DefaultResumeStore>()} {}

DownloadService::~DownloadService() {
    // The tasks report into the executor, so they go first. Reports still on their way then find no download.
    executor_.submitAndWait([this] { downloads_.clear(); });
}

// The id is made before the work is submitted, so the caller has it at once. A later `pause` or
// `cancel` with it lands behind this job and finds the download in the table.
Uuid DownloadService::enqueue(DownloadManifest manifest, bool autoStart) {
    const Uuid id = Uuid::random();
    executor_.submit([this, id, manifest = std::move(manifest), autoStart] {
        addToQueue(id, makeDownload(id, manifest));
        finishEnqueuing(autoStart);
    });
    return id;
}

Uuid DownloadService::enqueueBundle(DownloadBundleManifest bundle, bool autoStart) {
    const Uuid id = Uuid::random();
    executor_.submit([this, id, bundle = std::move(bundle), autoStart] {
        // Only the task is set. A bundle has no label for `ids` to match, and no size until a
        // running report brings a total.
        addToQueue(id, {std::make_unique<DownloadBundleTaskActor>(id, bundle, context_, makeSink())});
        finishEnqueuing(autoStart);
    });
    return id;
}

std::vector<Uuid> DownloadService::enqueue(std::vector<DownloadManifest> manifests) {
    std::vector<Uuid> newIds(manifests.size());
    std::ranges::generate(newIds, Uuid::random);
    executor_.submit([this, newIds, manifests = std::move(manifests)] {
        for (std::size_t index = 0; index < newIds.size(); ++index)
            addToQueue(newIds[index], makeDownload(newIds[index], manifests[index]));
        // One progress event covers the whole batch instead of one for each file.
        finishEnqueuing(false);
    });
    return newIds;
}

void DownloadService::startAll() {
    executor_.submit([this] { startQueuedDownloads(); });
}

void DownloadService::pause(const Uuid& id) {
    withDownload(id, [](Download& download) { download.task->pause(); });
}

void DownloadService::resume(const Uuid& id) {
    withDownload(id, [this, id](Download& download) {
        // Only the task knows for sure whether it is running; it ignores the call if so.
        if (std::ranges::find(queue_, id) == queue_.end())
            download.task->resume();
        startQueuedDownloads();
    });
}

void DownloadService::cancel(const Uuid& id, bool removePartials) {
    withDownload(id, [this, id, removePartials](Download& download) {
        // At once, since a slot may come free before the task's report arrives.
        std::erase(queue_, id);
        // A running download keeps its slot until its report reaches `handleTaskEvent`; nothing is
        // released here.
        download.task->cancel(removePartials);
    });
}

void DownloadService::cancelAll(bool removePartials) {
    executor_.submit([this, removePartials] {
        // Emptied first, so that slots freed by the cancelled tasks find nothing to start. The
        // downloads stay in the table and remain known.
        queue_.clear();
        for (const auto& [id, download] : downloads_)
            download.task->cancel(removePartials);
    });
}

void DownloadService::dequeue(const Uuid& id) {
    executor_.submit([this, id] {
        // The queue decides, not the state: that still reads `queued` just after a start.
        if (std::erase(queue_, id) == 0)
            return;
        // This destroys the task, so subscribers hear of the removal only through the overall
        // progress.
        downloads_.erase(id);
        broadcast(computeOverallProgress());
    });
}

std::vector<Uuid> DownloadService::ids(const std::string& matchingLogicalIdentifier) {
    std::vector<Uuid> matches;
    // Waiting makes it sound to capture locals by reference, and earlier `enqueue` calls are
    // already visible. Matches come in the order of the ids, not of queueing.
    executor_.submitAndWait([&] {
        for (const auto& [id, download] : downloads_) {
            // An empty optional never equals a string, which is what leaves bundles out.
            if (download.logicalIdentifier == matchingLogicalIdentifier)
                matches.push_back(id);
        }
    });
    return matches;
}

DownloadSubscription DownloadService::events(DownloadEventHandler handler) {
    DownloadSubscription subscription = std::make_shared<DownloadEventHandler>(std::move(handler));
    executor_.submit([this, subscriber = std::weak_ptr(subscription)] {
        // Subscribing and sending the snapshot share one job, so no state change can slip between
        // them or arrive ahead of the snapshot.
        subscribers_.push_back(subscriber);
        for (const auto& [id, download] : downloads_)
            deliver(subscriber, DownloadStateChanged{id, download.state});
        deliver(subscriber, computeOverallProgress());
    });
    return subscription;
}

DownloadEventSink DownloadService::makeSink() {
    // A task may report from another thread, so the event is carried to the executor and the
    // download looked up there. Reports for a download that has been dequeued end in that lookup.
    return [this](const DownloadStateChanged& event) {
        withDownload(event.id, [this, event](Download& download) { handleTaskEvent(event, download); });
    };
}

void DownloadService::withDownload(const Uuid& id, std::function<void(Download&)> operation) {
    executor_.submit([this, id, operation = std::move(operation)] {
        if (const auto found = downloads_.find(id); found != downloads_.end())
            operation(found->second);
    });
}

DownloadService::Download DownloadService::makeDownload(const Uuid& id, const DownloadManifest& manifest) {
    // The expected size serves as the weight in the overall progress until a running report brings
    // a total.
    return {std::make_unique<DownloadTaskActor>(id, manifest, context_, makeSink()), manifest.logicalIdentifier,
            manifest.expectedSize};
}

void DownloadService::addToQueue(const Uuid& id, Download download) {
    // The table entry comes before the queue entry because `startQueuedDownloads` looks up each
    // queued id with `at`, which throws for an unknown one.
    downloads_.emplace(id, std::move(download));
    queue_.push_back(id);
}

void DownloadService::finishEnqueuing(bool autoStart) {
    broadcast(computeOverallProgress());
    if (autoStart)
        startQueuedDownloads();
}

void DownloadService::startQueuedDownloads() {
    // `std::ssize` is signed, so a negative limit compares as such instead of wrapping to a huge
    // one. With a limit of 3, one slot held and four queued, two start and two wait.
    while (std::ssize(slotHolders_) < context_.configuration.maxConcurrentDownloads && !queue_.empty()) {
        const Uuid id = queue_.front();
        queue_.pop_front();
        // The slot is taken here and not when the task reports that it runs, since that report
        // comes later and the loop would start too many by then.
        slotHolders_.insert(id);
        downloads_.at(id).task->start();
    }
}

void DownloadService::handleTaskEvent(const DownloadStateChanged& event, Download& download) {
    const DownloadState& state = event.state;
    download.state = state;
    // A report without a total leaves the last known size in place, so the weight of a download
    // does not drop back to the default.
    if (state.kind() == DownloadState::Kind::running && state.progress()->totalBytes)
        download.size = state.progress()->totalBytes;
    broadcast(event);
    broadcast(computeOverallProgress());

    if (state.isDownloading())
        return;
    // A paused download still counts against the limit: with a limit of 2 and two paused, the
    // queue stands still until one of them ends. Erasing an id that holds no slot does nothing.
    if (!state.isPaused())
        slotHolders_.erase(event.id);
    startQueuedDownloads();
}

// Summed afresh each time, so no running totals need correcting when a state or size changes.
// Completed downloads stay in the table and go on counting as 1.
DownloadOverallProgress DownloadService::computeOverallProgress() const {
    OverallProgress progress;
    for (const auto& [id, download] : downloads_)
        progress.add(download.state, download.size);
    return {progress.fraction()};
}

void DownloadService::broadcast(const DownloadEvent& event) {
    // Ended subscriptions are removed only here, so one may linger in the list until the next
    // event.
    std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber.expired(); });
    for (const auto& subscriber : subscribers_)
        deliver(subscriber, event);
}

}  // namespace orvane
