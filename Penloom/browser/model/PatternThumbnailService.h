#pragma once

#include "Penloom/browser/model/ThumbnailCacheFolder.h"
#include "Penloom/browser/model/ThumbnailImage.h"
#include "Penloom/patterns/catalog/PatternKind.h"
#include "platform/system/Signal.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace penloom {

/// The thumbnails of every preset of every available kind, for the pattern browser. Each is read from its cache file
/// or drawn and written there on a worker, at most one at a time per key and service, and handed back on the main
/// thread. An image is made for the number of device pixels it is shown on; a view shown at another size keeps the
/// image it has until one of its new size replaces it. A key whose drawing or loading failed stays failed for the life
/// of the service, so that it does not keep a worker busy.
/// Main thread only; create with `make`, since the workers report back through a weak reference.
class PatternThumbnailService : public std::enable_shared_from_this<PatternThumbnailService> {
public:
    struct Key {
        PatternKind kind{};
        std::int64_t presetIndex = 0;  ///< In `PatternConfigCodingRegistry::presets(kind)`, from 0.
        auto operator<=>(const Key&) const = default;
    };

    struct Folders {
        std::filesystem::path caches;     ///< The user's caches folder.
        std::filesystem::path temporary;  ///< The system's temporary folder, for when `caches` cannot be used.
    };

    /// The standard folders.
    [[nodiscard]] static Folders systemFolders();

    /// Chooses and creates the cache folder, then removes the files of presets that no longer exist.
    [[nodiscard]] static std::shared_ptr<PatternThumbnailService> make(ThumbnailLoader loader,
                                                                       const Folders& folders = systemFolders());

    /// The image if one is ready, of `side` device pixels or, until that arrives, of the size asked for before;
    /// otherwise none. A request for `side` starts unless one runs or the key failed.
    [[nodiscard]] std::shared_ptr<const ThumbnailImage> thumbnail(PatternKind kind, std::int64_t presetIndex, int side);
    /// Starts the background work of a key for an image of `side` device pixels; nothing for an index outside the
    /// kind's presets.
    void requestThumbnail(PatternKind kind, std::int64_t presetIndex, int side);

    /// The cache file of a key; empty when the service has no folder.
    [[nodiscard]] std::filesystem::path fileURL(PatternKind kind, std::int64_t presetIndex);
    /// The 12-digit digest of the preset, remembered; empty for an index outside the kind's presets.
    [[nodiscard]] std::string presetHash(PatternKind kind, std::int64_t presetIndex);

    [[nodiscard]] const std::filesystem::path& cacheDirectory() const noexcept { return folder_.path(); }
    [[nodiscard]] std::int64_t generationVersion() const noexcept { return generationVersion_; }
    [[nodiscard]] bool isInFlight(PatternKind kind, std::int64_t presetIndex) const;
    [[nodiscard]] bool hasFailed(PatternKind kind, std::int64_t presetIndex) const;

    /// After an image arrives or a request ends: what the views observe to draw again.
    platform::Signal<> changed;

private:
    PatternThumbnailService(ThumbnailLoader loader, const Folders& folders);

    void removeStaleFiles();
    void finishRequest(const Key& key, std::shared_ptr<const ThumbnailImage> image, int side);

    struct Shown {
        std::shared_ptr<const ThumbnailImage> image;
        int side = 0;  ///< In device pixels.
    };

    ThumbnailLoader loader_;
    ThumbnailCacheFolder folder_;
    std::int64_t generationVersion_ = 0;
    std::map<Key, Shown> memoryCache_;
    std::set<Key> inFlight_;
    std::set<Key> failed_;
    std::map<Key, std::string> hashCache_;
};

}  // namespace penloom
