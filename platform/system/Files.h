#pragma once

#include "platform/base/Error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// A file operation failed. The text names the file and the cause.
class FileError : public Error {
public:
    /// `action` completes "could not be …": "read", "written".
    FileError(const std::filesystem::path& path, std::string_view action, std::error_code cause);
    /// Also names `failed`, the file or folder inside or beside `path` at which the operation failed.
    FileError(const std::filesystem::path& path, std::string_view action, std::error_code cause,
              const std::filesystem::path& failed);

    [[nodiscard]] std::error_code cause() const noexcept { return cause_; }

private:
    std::error_code cause_;
};

/// The bytes of a regular file. Throws `FileError`, with `std::errc::file_too_large` past `maxBytes`.
[[nodiscard]] std::string readFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Replaces or creates a file so that it is at all times either the old one or the new one, whole. An existing file
/// keeps its permissions, and a symbolic link is written through. Throws `FileError`.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Moves a file, also to another file system, so that `to` is at all times either the old file or the new one, whole.
/// Throws `FileError`, and both files are then as they were.
void moveFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

/// Creates a folder and its missing parents. Throws `FileError`.
void createDirectories(const std::filesystem::path& path);

/// A hidden, unused name in the folder of `path`, from which a rename to `path` is atomic.
[[nodiscard]] std::filesystem::path temporarySibling(const std::filesystem::path& path);
/// Whether `name` is one that `temporarySibling` gives.
[[nodiscard]] bool isTemporarySiblingName(std::string_view name);

}  // namespace platform
