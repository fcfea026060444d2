#include "fuzz/ScratchFolder.h"

#include "platform/system/Directories.h"
#include "platform/system/TemporaryDirectory.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Beside the work folder, open and locked for as long as the target runs: the kernel drops the lock however the
/// process ends, so an unlocked marker is the sign of a folder that nobody will remove.
constexpr const char* kScratchOwnerMarker = ".fuzz-owner";
constexpr const char* kScratchWorkFolder = "work";
constexpr int kScratchSignals[] = {SIGINT, SIGTERM, SIGHUP};
/// Deeper folders are left to the next target's sweep; the targets write two levels at most.
constexpr int kDeepestScratchRemoval = 16;

// What the signal handler reads, set before it is installed: it may not allocate.
char scratchFolderPath[PATH_MAX];
pid_t scratchFolderOwner = 0;
struct sigaction earlierScratchActions[std::size(kScratchSignals)];

/// Removes `name` below the folder `parent` with all it holds, through calls that a signal handler may make.
void removeScratchTree(int parent, const char* name, int depth) {
    if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT || depth > kDeepestScratchRemoval)
        return;
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    // Removing entries while the folder is read may hide some from that pass: it is read again while it is not empty.
    for (int pass = 0; ::unlinkat(parent, name, AT_REMOVEDIR) != 0 && errno == ENOTEMPTY && pass < 4; ++pass) {
        ::lseek(folder, 0, SEEK_SET);
        alignas(dirent64) char entries[1024];
        for (ssize_t count = 0; (count = ::getdents64(folder, entries, sizeof entries)) > 0;)
            for (ssize_t offset = 0; offset < count;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + offset);
                offset += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    removeScratchTree(folder, entry->d_name, depth + 1);
            }
    }
    ::close(folder);
}

/// Removes the folder, then does what was to be done before: libFuzzer's handler reports the run and ends the process
/// with `_Exit`; the default action ends it as the signal would.
void onScratchSignal(int signal, siginfo_t* info, void* context) {
    const int savedError = errno;
    // A child forked to run part of an input has the handler too, but the folder is its parent's.
    if (::getpid() == scratchFolderOwner)
        removeScratchTree(AT_FDCWD, scratchFolderPath, 0);
    errno = savedError;
    for (std::size_t i = 0; i < std::size(kScratchSignals); ++i) {
        if (kScratchSignals[i] != signal)
            continue;
        const struct sigaction& earlier = earlierScratchActions[i];
        if ((earlier.sa_flags & SA_SIGINFO) != 0) {
            if (earlier.sa_sigaction)
                earlier.sa_sigaction(signal, info, context);
        } else if (earlier.sa_handler != SIG_DFL) {
            earlier.sa_handler(signal);
        } else {
            // Delivered again once this handler returns, now with the default action.
            ::sigaction(signal, &earlier, nullptr);
            ::raise(signal);
        }
    }
}

void installScratchSignalHandlers(const fs::path& folder) {
    const std::string& text = folder.native();
    if (text.size() >= sizeof scratchFolderPath)
        return;
    std::memcpy(scratchFolderPath, text.c_str(), text.size() + 1);
    scratchFolderOwner = ::getpid();
    struct sigaction action {};
    action.sa_sigaction = onScratchSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kScratchSignals); ++i) {
        // An ignored signal ends nothing, so it must not take the folder either.
        if (::sigaction(kScratchSignals[i], nullptr, &earlierScratchActions[i]) != 0 ||
            ((earlierScratchActions[i].sa_flags & SA_SIGINFO) == 0 && earlierScratchActions[i].sa_handler == SIG_IGN))
            continue;
        ::sigaction(kScratchSignals[i], &action, nullptr);
    }
}

/// Removes the folders of targets that ended without removing their own: those whose marker nobody holds locked.
/// Folders without a marker belong to someone else, or to a target still making its own.
void removeAbandonedScratchFolders(const fs::path& temporary) {
    constexpr std::string_view prefix = "penloom-";
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        struct stat info {};
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix) ||
            ::lstat(entry->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const int marker = ::open((entry->path() / kScratchOwnerMarker).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (marker < 0)
            continue;
        if (::flock(marker, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            fs::remove_all(entry->path(), ignored);
        }
        ::close(marker);
    }
}

struct ScratchFolder {
    ScratchFolder() {
        removeAbandonedScratchFolders(platform::Directories::temporary());
        installScratchSignalHandlers(folder.path());
        // Locked under another name, then renamed: a sweep never finds the marker unlocked while this process runs.
        const fs::path pending = folder.path() / ".fuzz-owner-pending";
        // The descriptor stays open, and the lock held, until the process ends.
        const int marker = ::open(pending.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const fs::path owned = folder.path() / kScratchOwnerMarker;
        if (marker < 0 || ::flock(marker, LOCK_EX) != 0 || ::rename(pending.c_str(), owned.c_str()) != 0)
            std::abort();
        fs::create_directory(work);
    }

    /// Removed with its contents at exit: libFuzzer ends every run that finds nothing with exit().
    platform::TemporaryDirectory folder;
    fs::path work = folder.path() / kScratchWorkFolder;
};

}  // namespace

const std::filesystem::path& fuzzScratchFolder() {
    static const ScratchFolder scratch;
    return scratch.work;
}
