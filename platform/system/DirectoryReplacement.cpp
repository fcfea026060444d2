#include "platform/system/DirectoryReplacement.h"

#include "platform/base/Uuid.h"
#include "platform/system/OpenFile.h"

#include <fmt/core.h>

#include <algorithm>

#include <sys/file.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

/// A folder's temporary name keeps at most this many bytes of the destination's, so that it stays below NAME_MAX.
constexpr std::size_t kMaxNamePrefixBytes = 200;
/// A temporary folder this old that no save holds is left over from a crash. Younger ones may belong to a save that
/// has made its folder but not yet locked it.
constexpr auto kStaleAge = std::chrono::minutes(1);

/// Absolute, without links, and without a trailing separator, so that its parent is the folder that holds it.
fs::path resolved(const fs::path& path) {
    const fs::path full = fs::weakly_canonical(fs::absolute(path));
    return full.has_filename() ? full : full.parent_path();
}

std::string namePrefix(const fs::path& destination) {
    return destination.filename().string().substr(0, kMaxNamePrefixBytes);
}

/// Hidden, and named after the destination, so that a later save of it can tell its own leftovers.
fs::path stagingName(const fs::path& destination) {
    return destination.parent_path() / fmt::format(".{}-{}.tmp", namePrefix(destination), Uuid::random().toString());
}

bool isStagingName(const fs::path& destination, const std::string& name) {
    const std::string prefix = fmt::format(".{}-", namePrefix(destination));
    constexpr std::string_view suffix = ".tmp";
    return name.size() == prefix.size() + 36 + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix) &&
           Uuid::parse(std::string_view(name).substr(prefix.size(), 36)).has_value();
}

/// The name under which a two-step swap keeps the old folder: "Art.previous-1A2B3C4D.penloom".
bool isLeftBehindName(const fs::path& destination, const std::string& name) {
    const std::string start = destination.stem().string() + ".previous-";
    const std::string end = destination.extension().string();
    constexpr std::size_t tagSize = 8;
    return name.size() == start.size() + tagSize + end.size() && name.starts_with(start) && name.ends_with(end) &&
           std::ranges::all_of(std::string_view(name).substr(start.size(), tagSize),
                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

/// Holds an open folder locked for as long as it lives; a folder cannot be removed as stale while a save holds it.
int lockedDirectory(const fs::path& path, int lockMode) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    if (::flock(descriptor, lockMode) < 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

/// Removes the temporary folders that earlier saves of `destination` left behind when they crashed. Best effort.
void removeStaleStagings(const fs::path& destination) {
    std::error_code error;
    for (fs::directory_iterator entries(destination.parent_path(), error), end; !error && entries != end;
         entries.increment(error)) {
        const fs::path path = entries->path();
        if (!isStagingName(destination, path.filename().string()) || !entries->is_directory(error) ||
            entries->is_symlink(error) ||
            fs::last_write_time(path, error) > fs::file_time_type::clock::now() - kStaleAge || error)
            continue;
        if (const int descriptor = lockedDirectory(path, LOCK_EX | LOCK_NB); descriptor >= 0) {
            std::error_code ignored;
            fs::remove_all(path, ignored);
            ::close(descriptor);
        }
        error.clear();
    }
}

/// Runs one step, naming `named` in the error it throws.
template <typename Step>
void step(const fs::path& named, Step&& run) {
    try {
        run();
    } catch (const std::system_error& error) {
        throw fs::filesystem_error(error.code().message(), named, error.code());
    }
}

}  // namespace

DirectoryReplacement::DirectoryReplacement(const Path& destination, FileSystem& fileSystem)
    : fileSystem_(fileSystem), destination_(resolved(destination)), staging_(stagingName(destination_)) {
    removeStaleStagings(destination_);
    step(destination_.parent_path(), [&] { fileSystem_.createDirectory(staging_, destination_); });
    directories_.push_back(staging_);
    lock_ = lockedDirectory(staging_, LOCK_EX);
}

DirectoryReplacement::~DirectoryReplacement() {
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
    if (lock_ >= 0)
        ::close(lock_);
}

void DirectoryReplacement::addDirectory(const Path& name) {
    step(destination_ / name, [&] { fileSystem_.createDirectory(staging_ / name, destination_ / name); });
    directories_.push_back(staging_ / name);
}

void DirectoryReplacement::addFile(const Path& name, std::string_view bytes) {
    step(destination_ / name, [&] { fileSystem_.writeNewFile(staging_ / name, bytes, destination_ / name); });
}

void DirectoryReplacement::keep(const Path& name) {
    step(destination_ / name, [&] { fileSystem_.copy(destination_ / name, staging_ / name); });
}

void DirectoryReplacement::commit() {
    // The contents must be on disk before the name that leads to them is.
    for (const Path& directory : directories_)
        step(destination_ / directory.lexically_relative(staging_), [&] { fileSystem_.syncDirectory(directory); });
    step(destination_, [&] {
        if (!fs::exists(fs::symlink_status(destination_)))
            fileSystem_.rename(staging_, destination_);
        else if (!fileSystem_.exchange(staging_, destination_))
            swapInTwoSteps();
    });
    step(destination_.parent_path(), [&] { fileSystem_.syncDirectory(destination_.parent_path()); });
}

// Between the two steps the destination does not exist, so the old folder waits under a name that the user would find.
void DirectoryReplacement::swapInTwoSteps() {
    Path previous = destination_;
    previous.replace_extension("previous-" + Uuid::random().toString().substr(0, 8) +
                               destination_.extension().string());
    fileSystem_.rename(destination_, previous);
    try {
        fileSystem_.rename(staging_, destination_);
    } catch (const std::system_error&) {
        fileSystem_.rename(previous, destination_);
        throw;
    }
    staging_ = previous;
}

std::optional<DirectoryReplacement::Path> DirectoryReplacement::restoreLeftBehindFolder(const Path& destination) {
    const Path target = resolved(destination);
    if (fs::exists(fs::symlink_status(target)) || !fs::is_directory(target.parent_path()))
        return std::nullopt;
    std::optional<Path> newest;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path()))
        if (isLeftBehindName(target, entry.path().filename().string()) && entry.is_directory() && !entry.is_symlink() &&
            (!newest || entry.last_write_time() > fs::last_write_time(*newest)))
            newest = entry.path();
    if (newest)
        FileSystem::standard().rename(*newest, target);
    return newest;
}

}  // namespace platform
