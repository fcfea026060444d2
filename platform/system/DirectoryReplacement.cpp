#include "platform/system/DirectoryReplacement.h"

#include "platform/base/Uuid.h"
#include "platform/system/Files.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

/// Absolute, without links, and without a trailing separator, so that its parent is the folder that holds it.
fs::path resolved(const fs::path& path) {
    const fs::path full = fs::weakly_canonical(fs::absolute(path));
    return full.has_filename() ? full : full.parent_path();
}

}  // namespace

DirectoryReplacement::DirectoryReplacement(const Path& destination, FileSystem& fileSystem)
    : fileSystem_(fileSystem), destination_(resolved(destination)), staging_(temporarySibling(destination_)) {
    addDirectory({});
}

DirectoryReplacement::~DirectoryReplacement() {
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
}

void DirectoryReplacement::addDirectory(const Path& name) {
    fileSystem_.createDirectory(staging_ / name, destination_ / name);
    directories_.push_back(staging_ / name);
}

void DirectoryReplacement::addFile(const Path& name, std::string_view bytes) {
    fileSystem_.writeNewFile(staging_ / name, bytes, destination_ / name);
}

void DirectoryReplacement::keep(const Path& name) {
    fileSystem_.copy(destination_ / name, staging_ / name);
}

void DirectoryReplacement::commit() {
    // The contents must be on disk before the name that leads to them is.
    for (const Path& directory : directories_)
        fileSystem_.syncDirectory(directory);
    if (!fs::exists(fs::symlink_status(destination_)))
        fileSystem_.rename(staging_, destination_);
    else if (!fileSystem_.exchange(staging_, destination_))
        swapInTwoSteps();
    fileSystem_.syncDirectory(destination_.parent_path());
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

}  // namespace platform
