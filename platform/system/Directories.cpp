/*
 * Works out the program's folders from environment variables, falling back to the home directory,
 * the user database or fixed paths, and reads them afresh on each call without creating anything.
 */
#include "platform/system/Directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFolderName = "penloom";

fs::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty path, since a path cannot be built from null.
    return value ? value : "";
}

/// A relative path in one of these variables is invalid and counts as unset.
fs::path absolutePathOr(const char* variable, const fs::path& fallback) {
    const fs::path path = environmentPath(variable);
    return path.is_absolute() ? path : fallback;
}

fs::path home() {
    if (const fs::path path = environmentPath("HOME"); path.is_absolute())
        return path;
    const passwd* user = ::getpwuid(::getuid());
    // A user without an entry in the database still gets a directory.
    return user ? user->pw_dir : Directories::temporary();
}

}  // namespace

fs::path Directories::config() {
    return absolutePathOr("XDG_CONFIG_HOME", home() / ".config") / kFolderName;
}
fs::path Directories::cache() {
    return absolutePathOr("XDG_CACHE_HOME", home() / ".cache") / kFolderName;
}
fs::path Directories::data() {
    return absolutePathOr("XDG_DATA_HOME", home() / ".local/share");
}
fs::path Directories::support() {
    return data() / kFolderName;
}
fs::path Directories::temporary() {
    return absolutePathOr("TMPDIR", "/tmp");
}

fs::path Directories::resources() {
    if (const fs::path chosen = environmentPath("PENLOOM_RESOURCES"); !chosen.empty())
        return chosen;
    std::error_code ignored;
    // One step up gives the folder of the executable, the next its parent: /usr/bin/penloom leads
    // to /usr, and /usr/share/penloom is tried before the path built in.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path nearby = prefix / "share" / kFolderName;
    return fs::is_directory(nearby, ignored) ? nearby : PENLOOM_INSTALLED_RESOURCES;
}

}  // namespace platform
