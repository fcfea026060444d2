#include "OrvaneCore/downloads/storage/WorkingFolders.h"

#include "platform/system/Directories.h"

#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

std::filesystem::path downloadWorkingRoot() {
    constexpr const char* kName = "CoreDownloads";
    // The temporary directory is shared: whoever owned this folder could swap a file after its verification.
    const std::filesystem::path folder = platform::Directories::temporary() / kName;
    ::mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    const bool isOurs =
        ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
    return isOurs ? folder : platform::Directories::cache() / kName;
}

std::filesystem::path partialFileOf(const platform::Uuid& id) {
    return downloadWorkingRoot() / id.toString() / "download.part";
}

}  // namespace orvane
