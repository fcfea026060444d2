#include "Penloom/browser/model/ThumbnailCacheFolder.h"

#include "Penloom/browser/model/ThumbnailFile.h"
#include "platform/system/Bundle.h"

#include <fmt/format.h>
#include <unistd.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "patternbrowser";

// A folder that is a real directory (not a link someone else planted) once it exists.
bool makeDirectory(const fs::path& folder, bool isPrivate) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || fs::is_symlink(fs::symlink_status(folder, error)) || !fs::is_directory(folder, error))
        return false;
    if (isPrivate) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error)
            return false;
    }
    return true;
}

}  // namespace

ThumbnailCacheFolder::ThumbnailCacheFolder(const fs::path& caches, const fs::path& temporary) {
    if (!caches.empty()) {
        const fs::path folder = caches / platform::Bundle::kIdentifier / kFolderName;
        if (makeDirectory(folder, false)) {
            path_ = folder;
            return;
        }
    }
    if (!temporary.empty()) {
        // Named by user, so that users of one machine do not share it; owner-only, so nobody else writes into it.
        const fs::path folder =
            temporary / fmt::format("{}-{}-{}", platform::Bundle::kIdentifier, kFolderName, ::getuid());
        if (makeDirectory(folder, true))
            path_ = folder;
    }
}

void ThumbnailCacheFolder::removeStaleFiles(const std::set<std::string>& expected) const {
    if (path_.empty())
        return;
    std::error_code error;
    std::vector<fs::path> stale;
    for (auto entry = fs::directory_iterator(path_, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (ThumbnailFile::isThumbnailName(name) && !expected.contains(name))
            stale.push_back(entry->path());
    }
    if (error)
        return;
    for (const fs::path& file : stale)
        fs::remove(file, error);  // a file that stays is swept again next time
}

}  // namespace penloom
