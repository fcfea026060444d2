#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace penloom {

/// The folder of the thumbnail files: "patternbrowser" in the program's folder of the caches, else a private folder of
/// its own in the temporary folder, never a shared folder itself, so that the sweep can only touch our files.
class ThumbnailCacheFolder {
public:
    /// Chooses and creates the folder below `caches`, falling back to `temporary`; none when neither can be had.
    ThumbnailCacheFolder(const std::filesystem::path& caches, const std::filesystem::path& temporary);

    /// The folder; empty when none could be made (thumbnails are then drawn but not kept).
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

    /// Removes the thumbnail files (by the form of their names) that are not in `expected`. Other files, including
    /// foreign ".svg" files, stay; a failed listing or removal removes nothing more.
    void removeStaleFiles(const std::set<std::string>& expected) const;

private:
    std::filesystem::path path_;
};

}  // namespace penloom
