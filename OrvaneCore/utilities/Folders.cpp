/*
 * Resolves, creates and empties folders; a path is made absolute before the disk is asked about
 * it.
 */
#include "OrvaneCore/utilities/Folders.h"

#include "platform/system/Files.h"

#include <glib.h>

namespace orvane {

namespace fs = std::filesystem;

fs::path resolvedFileURL(const fs::path& path) {
    // Only a first component of exactly "~" counts: "~/a" is expanded, "~bob/a" is not.
    const bool startsAtHome = !path.empty() && *path.begin() == "~";
    std::error_code failure;
    const fs::path expanded = startsAtHome ? fs::path(g_get_home_dir() + path.string().substr(1)) : path;
    const fs::path absolute = fs::absolute(expanded, failure).lexically_normal();
    // Accepts a path whose last parts do not exist yet, which `directoryURL` needs for folders
    // still to be created. On failure the absolute path is returned with its links unresolved.
    const fs::path resolved = fs::weakly_canonical(absolute, failure);
    return failure ? absolute : resolved;
}

fs::path directoryURL(const fs::path& name, const fs::path& base, bool createIfMissing) {
    // An absolute `name` replaces `base` here.
    const fs::path folder = resolvedFileURL(base / name);
    std::error_code ignored;
    if (createIfMissing && !fs::exists(folder, ignored))
        platform::createDirectories(folder);
    return folder;
}

fs::path desktopURL() {
    const char* desktop = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
    return desktop ? fs::path(desktop) : fs::path(g_get_home_dir()) / "Desktop";
}

void removeDirectoryContents(const fs::path& folder) {
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
    } catch (const fs::filesystem_error& error) {
        throw platform::FileError(folder, "emptied", error.code());
    }
}

}  // namespace orvane
