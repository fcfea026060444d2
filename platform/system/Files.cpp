#include "platform/system/Files.h"

#include "platform/base/Uuid.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

/// Gives a system call's result, or throws its error.
template <typename Result>
Result checked(Result result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

struct OpenFile {
    OpenFile(const fs::path& path, int flags) : descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    const int descriptor;
};

std::string readRegularFile(const fs::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    checked(::fstat(file.descriptor, &status));
    if (!S_ISREG(status.st_mode))
        throw std::system_error(
            std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument));
    if (static_cast<std::size_t>(status.st_size) > maxBytes)
        throw std::system_error(std::make_error_code(std::errc::file_too_large));

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (const auto count =
               checked(TEMP_FAILURE_RETRY(::read(file.descriptor, &bytes[filled], bytes.size() - filled))))
        filled += static_cast<std::size_t>(count);
    bytes.resize(filled);
    return bytes;
}

void writeNewFile(const fs::path& path, std::string_view bytes, const fs::path& permissionsFrom) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    // Best effort: some file systems have no permissions to keep.
    if (struct stat status{}; ::stat(permissionsFrom.c_str(), &status) == 0)
        ::fchmod(file.descriptor, status.st_mode & 0777);
    while (!bytes.empty())
        bytes.remove_prefix(static_cast<std::size_t>(
            checked(TEMP_FAILURE_RETRY(::write(file.descriptor, bytes.data(), bytes.size())))));
    checked(::fsync(file.descriptor));
}

}  // namespace

FileError::FileError(const fs::path& path, std::string_view action, std::error_code cause)
    : Error(fmt::format("“{}” could not be {}: {}.", path.filename().string(), action, cause.message())),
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
    const fs::path target = fs::exists(path, ignored) ? fs::canonical(path, ignored) : path;
    const fs::path temporary = temporarySibling(target);
    try {
        writeNewFile(temporary, bytes, target);
        checked(::rename(temporary.c_str(), target.c_str()));
    } catch (const std::system_error& error) {
        fs::remove(temporary, ignored);
        throw FileError(path, "written", error.code());
    }
}

void createDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        throw FileError(path, "created", error);
}

fs::path temporarySibling(const fs::path& path) {
    return path.parent_path() / fmt::format(".penloom-{}.tmp", Uuid::random().toString());
}

}  // namespace platform
