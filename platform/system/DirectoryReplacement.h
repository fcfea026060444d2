#pragma once

#include "platform/system/FileSystem.h"

#include <vector>

namespace platform {

/// Builds a folder beside its destination and then swaps it in, so that an error or a crash at any point leaves the
/// old folder or the new one whole. Without `commit` nothing changes. Every step throws `std::system_error`.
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

private:
    void swapInTwoSteps();

    FileSystem& fileSystem_;
    Path destination_;
    Path staging_;                   ///< The new folder until the swap, the old one after it.
    std::vector<Path> directories_;  ///< Those that were created.
};

}  // namespace platform
