/*
 * Reads whole files up to a size limit, and replaces or moves files by way of a rename, so that a
 * reader of the destination sees old or new contents but no mixture. New contents are first
 * written and flushed under a temporary name in the destination's folder, then renamed over it.
 * Inner helpers throw std::system_error, which the public functions turn into a FileError naming
 * the path the caller gave.
 */
#include "platform/system/Files.h"

#include "platform/base/TextExcerpt.h"
#include "platform/base/Uuid.h"
#include "platform/system/FileSystem.h"
#include "platform/system/OpenFile.h"

#include <fmt/core.h>

#include <sys/stat.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string readRegularFile(const fs::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    // Asking the open descriptor, not the path, ensures that the file checked is the file read.
    checked(::fstat(file.descriptor, &status));
    if (!S_ISREG(status.st_mode))
        throw std::system_error(
            std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument));
    if (static_cast<std::size_t>(status.st_size) > maxBytes)
        throw std::system_error(std::make_error_code(std::errc::file_too_large));

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    // One read may give less than was asked for. With 10 bytes, reads of 6 and 4 fill the string,
    // and the next asks for 0 bytes, gets 0 and ends the loop. What is appended after the fstat is
    // not read.
    std::size_t filled = 0;
    while (const auto count =
               checked(TEMP_FAILURE_RETRY(::read(file.descriptor, &bytes[filled], bytes.size() - filled))))
        filled += static_cast<std::size_t>(count);
    // Cuts off the zero padding left when the file shrank after its size was taken.
    bytes.resize(filled);
    return bytes;
}

/// Without the flush, a power cut soon after could leave an empty file in place of the old one.
void flushAndRename(const fs::path& from, const fs::path& to) {
    checked(::fsync(OpenFile(from, O_RDONLY).descriptor));
    FileSystem::standard().rename(from, to);
}

// A rename cannot cross file systems, so the contents are copied beside `to` first and the final
// rename stays within one.
void moveToOtherFileSystem(const fs::path& from, const fs::path& to) {
    const fs::path temporary = temporarySibling(to);
    std::error_code ignored;
    try {
        FileSystem::standard().copy(from, temporary);
        flushAndRename(temporary, to);
    } catch (const std::system_error& error) {
        fs::remove(temporary, ignored);
        throw FileError(to, "written", error.code());
    }
    // The source goes last, once the new file is in place. Failing to remove it is not reported,
    // as the destination is already complete.
    fs::remove(from, ignored);
}

}  // namespace

FileError::FileError(const fs::path& path, std::string_view action, std::error_code cause)
    : Error(fmt::format("“{}” could not be {}: {}.", excerpt(path.filename().string()), action, cause.message())),
      cause_(cause) {}

// `failed` is shown with its path, not just its file name, since it can lie in another folder than
// `path`.
FileError::FileError(const fs::path& path, std::string_view action, std::error_code cause, const fs::path& failed)
    : Error(fmt::format("“{}” could not be {}: {} (“{}”).", excerpt(path.filename().string()), action, cause.message(),
                        excerpt(failed.string(), 160))),
      cause_(cause) {}

std::string readFile(const fs::path& path, std::size_t maxBytes) {
    try {
        return readRegularFile(path, maxBytes);
    } catch (const std::system_error& error) {
        throw FileError(path, "read", error.code());
    }
}

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    // Renaming over a link would replace the link itself, so an existing path is resolved to the
    // file it leads to. The temporary file then also lands in that file's folder.
    const fs::path target = fs::exists(path, ignored) ? fs::canonical(path, ignored) : path;
    const fs::path temporary = temporarySibling(target);
    try {
        FileSystem::standard().writeNewFile(temporary, bytes, target);
        FileSystem::standard().rename(temporary, target);
    } catch (const std::system_error& error) {
        fs::remove(temporary, ignored);
        throw FileError(path, "written", error.code());
    }
}

void moveFileAtomically(const fs::path& from, const fs::path& to) {
    try {
        flushAndRename(from, to);
    } catch (const std::system_error& error) {
        // Only a rename between file systems is worth retrying as a copy; other causes, such as
        // missing permissions, are reported at once.
        if (error.code() != std::errc::cross_device_link)
            throw FileError(to, "written", error.code());
        moveToOtherFileSystem(from, to);
    }
}

void createDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        throw FileError(path, "created", error);
}

namespace {
constexpr std::string_view kTemporaryStart = ".penloom-";
constexpr std::string_view kTemporaryEnd = ".tmp";
}  // namespace

fs::path temporarySibling(const fs::path& path) {
    return path.parent_path() / fmt::format("{}{}{}", kTemporaryStart, Uuid::random().toString(), kTemporaryEnd);
}

bool isTemporarySiblingName(std::string_view name) {
    // The size check guarantees something between start and end, so the length passed to substr
    // cannot wrap. A name of 49 characters leaves 49 - 9 - 4 = 36 for the UUID.
    return name.starts_with(kTemporaryStart) && name.ends_with(kTemporaryEnd) &&
           name.size() > kTemporaryStart.size() + kTemporaryEnd.size() &&
           Uuid::parse(name.substr(kTemporaryStart.size(), name.size() - kTemporaryStart.size() - kTemporaryEnd.size()))
               .has_value();
}

}  // namespace platform
