/*
 * Serves thumbnails from memory and fills the gaps in the background. A view asks for an image,
 * gets what is there, and a missing or wrongly sized one starts a task that loads the cache file
 * or draws it first; the result is posted to the main queue, stored, and announced through the
 * signal, upon which views ask again. The maps and sets are touched on the main thread only, so
 * they need no lock. File names carry a digest of the preset, so a changed preset gets a new file
 * and its old one is swept at the start.
 */
#include "Penloom/browser/model/PatternThumbnailService.h"

#include "Penloom/browser/model/ThumbnailFile.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/system/Directories.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

namespace penloom {
namespace {

// A null result marks an index outside the presets: requestThumbnail then does nothing and
// presetHash returns an empty text.
std::shared_ptr<const PatternConfig> presetAt(PatternKind kind, std::int64_t presetIndex) {
    const auto& presets = PatternConfigCodingRegistry::presets(kind);
    if (presetIndex < 0 || static_cast<std::size_t>(presetIndex) >= presets.size())
        return nullptr;
    return presets[static_cast<std::size_t>(presetIndex)];
}

}  // namespace

PatternThumbnailService::Folders PatternThumbnailService::systemFolders() {
    return {platform::Directories::cache(), platform::Directories::temporary()};
}

std::shared_ptr<PatternThumbnailService> PatternThumbnailService::make(ThumbnailLoader loader, const Folders& folders) {
    // The constructor is private, so make_shared cannot reach it; shared ownership is needed for
    // weak_from_this in requestThumbnail.
    std::shared_ptr<PatternThumbnailService> service(new PatternThumbnailService(std::move(loader), folders));
    // This also computes the digest of every preset, so later calls of fileURL find it in
    // hashCache_.
    service->removeStaleFiles();
    return service;
}

PatternThumbnailService::PatternThumbnailService(ThumbnailLoader loader, const Folders& folders)
    : loader_(std::move(loader)), folder_(folders.caches, folders.temporary) {}

std::shared_ptr<const ThumbnailImage> PatternThumbnailService::thumbnail(PatternKind kind, std::int64_t presetIndex,
                                                                         int side) {
    const Key key{kind, presetIndex};
    const auto found = memoryCache_.find(key);
    // One image is kept per key. If 128 is stored and 256 is asked for, the request below starts
    // and the 128 image is returned meanwhile.
    if (found != memoryCache_.end() && found->second.side == side)
        return found->second.image;
    if (!inFlight_.contains(key) && !failed_.contains(key))
        requestThumbnail(kind, presetIndex, side);
    return found != memoryCache_.end() ? found->second.image : nullptr;
}

void PatternThumbnailService::requestThumbnail(PatternKind kind, std::int64_t presetIndex, int side) {
    const Key key{kind, presetIndex};
    const std::shared_ptr<const PatternConfig> preset = presetAt(kind, presetIndex);
    // A direct caller may not have checked for a running request. failed_ is consulted only by
    // thumbnail, so a direct call tries a failed key again.
    if (!preset || inFlight_.contains(key))
        return;
    // Marked before the signal, so that an observer asking for the same key during the emit does
    // not start a second task.
    inFlight_.insert(key);
    changed.emit();
    // Presets are immutable and shared. The worker reads only what it holds and reports through a weak reference: a
    // service that has gone drops it.
    platform::TaskPool::shared().submit(
        platform::TaskPriority::userInitiated,
        [weak = weak_from_this(), key, side, file = fileURL(kind, presetIndex), config = preset, loader = loader_] {
            std::shared_ptr<const ThumbnailImage> image;
            try {
                if (!file.empty() && std::filesystem::exists(file))
                    image = loader(file, side);
                // Reached when the file is missing or the loader could not read it; either way it
                // is written afresh and loaded once more.
                if (!image && !file.empty()) {
                    ThumbnailFile::render(*config, file);
                    image = loader(file, side);
                }
            } catch (const std::exception&) {
                // An exception ends as a missing image, so finishRequest still runs and the key
                // does not stay in flight.
                image = nullptr;
            }
            platform::MainQueue::post([weak, key, image, side] {
                if (const auto service = weak.lock())
                    service->finishRequest(key, image, side);
            });
        });
}

void PatternThumbnailService::finishRequest(const Key& key, std::shared_ptr<const ThumbnailImage> image, int side) {
    if (image) {
        memoryCache_[key] = {std::move(image), side};
        // Counts arrived images only; a failure leaves the version as it was.
        ++generationVersion_;
    } else {
        failed_.insert(key);
    }
    // Erased before the signal, so that a view whose size changed during the work can start a
    // request for its new size when it asks again.
    inFlight_.erase(key);
    changed.emit();
}

std::filesystem::path PatternThumbnailService::fileURL(PatternKind kind, std::int64_t presetIndex) {
    // Without a folder the bare file name would be a path relative to the working directory.
    if (folder_.path().empty())
        return {};
    return folder_.path() / ThumbnailFile::fileName(kind, presetIndex, presetHash(kind, presetIndex));
}

std::string PatternThumbnailService::presetHash(PatternKind kind, std::int64_t presetIndex) {
    const Key key{kind, presetIndex};
    if (const auto found = hashCache_.find(key); found != hashCache_.end())
        return found->second;
    const std::shared_ptr<const PatternConfig> preset = presetAt(kind, presetIndex);
    if (!preset)
        return {};
    return hashCache_[key] = ThumbnailFile::presetDigest(*preset);
}

bool PatternThumbnailService::isInFlight(PatternKind kind, std::int64_t presetIndex) const {
    return inFlight_.contains({kind, presetIndex});
}

bool PatternThumbnailService::hasFailed(PatternKind kind, std::int64_t presetIndex) const {
    return failed_.contains({kind, presetIndex});
}

// Collects the names that the present presets would have, for every kind; the folder removes
// thumbnail files with other names.
void PatternThumbnailService::removeStaleFiles() {
    std::set<std::string> expected;
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        const auto count = static_cast<std::int64_t>(PatternConfigCodingRegistry::presets(kind).size());
        for (std::int64_t index = 0; index < count; ++index)
            expected.insert(ThumbnailFile::fileName(kind, index, presetHash(kind, index)));
    }
    folder_.removeStaleFiles(expected);
}

}  // namespace penloom
