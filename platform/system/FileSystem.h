#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The single steps from which a folder is built and put in place. Each throws `std::system_error`. They are virtual
/// so that tests can fail any one of them.
class FileSystem {
public:
    using Path = std::filesystem::path;

    /// The real file system.
    [[nodiscard]] static FileSystem& standard();
    virtual ~FileSystem() = default;

    /// Creates a folder that must not exist, with the permissions of the folder `like` when there is one.
    virtual void createDirectory(const Path& path, const Path& like);
    /// Creates a file that must not exist, with the permissions of `like` when there is one, and flushes it to disk.
    virtual void writeNewFile(const Path& path, std::string_view bytes, const Path& like);
    /// Copies a file or a whole folder; links stay links.
    virtual void copy(const Path& from, const Path& to);
    /// Flushes a folder's list of entries to disk, where the file system can.
    virtual void syncDirectory(const Path& path);
    virtual void rename(const Path& from, const Path& to);
    /// Swaps two entries atomically. False, with nothing changed, on a file system that cannot.
    [[nodiscard]] virtual bool exchange(const Path& first, const Path& second);
};

}  // namespace platform
