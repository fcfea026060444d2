#pragma once

#include "platform/system/FileSystem.h"

#include <optional>
#include <vector>

namespace platform {

/// Builds a folder beside its destination and then swaps it in, so that an error or a crash at any point leaves the
/// old folder or the new one whole. Without `commit` nothing changes. Every step throws `std::filesystem_error` naming
/// the file or folder that failed, on the destination's side. A new replacement first removes the temporary folders
/// that crashed replacements of the same destination left behind.
class DirectoryReplacement {
public:
    using Path = std::filesystem::path;

    /// `destination` need not exist. A symbolic link is written through.
    explicit DirectoryReplacement(const Path& destination, FileSystem& fileSystem = FileSystem::standard());
    DirectoryReplacement(const DirectoryReplacement&) = delete;
    ~DirectoryReplacement();

    // Names are relative to the folder. What replaces an entry of the old folder keeps its permissions.
    void addDirectory(const Path& name);
    void addFile(const Path& name, std::string_view bytes);
    /// Carries an entry of the old folder over.
    void keep(const Path& name);

    /// Puts the new folder in place.
    void commit();

    /// When `destination` is gone but a crash between the two renames of a swap left the old folder under its waiting
    /// name, puts the newest such folder back and gives the name it had; else none. Throws `std::system_error`.
    static std::optional<Path> restoreLeftBehindFolder(const Path& destination);

private:
    void swapInTwoSteps();

    FileSystem& fileSystem_;
    Path destination_;
    Path staging_;                   ///< The new folder until the swap, the old one after it.
    std::vector<Path> directories_;  ///< Those that were created.
    int lock_ = -1;                  ///< Open on the new folder, locked, so that no other save takes it for stale.
};

}  // namespace platform
