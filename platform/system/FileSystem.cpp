/*
 * Carries out single disk operations, with `checked` turning failed system calls into
 * std::system_error. DirectoryReplacement chains them to build and swap in a folder, and the
 * functions of Files.cpp use the standard instance to write and move files. The class keeps no
 * state, so a caller gets whole files only by flushing contents before it renames.
 */
#include "platform/system/FileSystem.h"

#include "platform/system/OpenFile.h"

#include <cstdio>

#include <sys/stat.h>

namespace platform {
namespace fs = std::filesystem;

FileSystem& FileSystem::standard() {
    static FileSystem fileSystem;
    return fileSystem;
}

void FileSystem::createDirectory(const Path& path, const Path& like) {
    checked(::mkdir(path.c_str(), 0777));
    // Best effort: some file systems have no permissions to keep.
    if (struct stat status{}; ::stat(like.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        ::chmod(path.c_str(), status.st_mode & 07777);
}

void FileSystem::writeNewFile(const Path& path, std::string_view bytes, const Path& like) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    // The umask trims the mode given to open, so the permissions of `like` are set afterwards, and
    // before any bytes go in.
    if (struct stat status{}; ::stat(like.c_str(), &status) == 0)
        ::fchmod(file.descriptor, status.st_mode & 0777);
    file.write(bytes);
    checked(::fsync(file.descriptor));
}

void FileSystem::copy(const Path& from, const Path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void FileSystem::syncDirectory(const Path& path) {
    const OpenFile directory(path, O_RDONLY | O_DIRECTORY);
    // EINVAL means that the folder cannot be flushed here, which is tolerated; a successful result
    // passes `checked` whatever errno holds.
    if (const int result = ::fsync(directory.descriptor); errno != EINVAL)
        checked(result);
}

void FileSystem::rename(const Path& from, const Path& to) {
    checked(::rename(from.c_str(), to.c_str()));
}

bool FileSystem::exchange(const Path& first, const Path& second) {
    const int result = ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE);
    // These codes mean that swapping is unsupported, so the caller can fall back to two renames.
    // Others, such as ENOENT, throw.
    if (result < 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
        return false;
    checked(result);
    return true;
}

}  // namespace platform
