/*
 * Creates the folders one level at a time, so that each is checked for being a real folder before
 * the next is made inside it.
 */
#include "OrvaneCore/downloads/storage/DestinationFolders.h"

#include "platform/system/Files.h"

namespace orvane {

namespace fs = std::filesystem;

void createFoldersBelow(const fs::path& folder, const fs::path& filename) {
    platform::createDirectories(folder);
    fs::path current = folder;
    // For "a/b/file.zip" this visits "a" and then "a/b". A bare file name has an empty parent
    // path, so the loop does not run.
    for (const fs::path& component : filename.parent_path()) {
        current /= component;
        std::error_code error;
        // An existing folder sets no error, so repeated downloads into the same sub-folder pass.
        fs::create_directory(current, error);
        if (error)
            throw platform::FileError(current, "created", error);
        // Checked after creating, so that a link made meanwhile does not pass either.
        if (const fs::file_status status = fs::symlink_status(current, error); !fs::is_directory(status))
            throw platform::FileError(current, "written",
                                      std::make_error_code(fs::is_symlink(status)
                                                               ? std::errc::too_many_symbolic_link_levels
                                                               : std::errc::not_a_directory));
    }
}

}  // namespace orvane
