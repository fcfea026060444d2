/*
 * Creates a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "platform/system/TemporaryDirectory.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"

#include <cstdlib>

namespace platform {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = Directories::temporary() / "penloom-XXXXXX";
    // Replaces the X's in `name` itself, so `path_` is set afterwards.
    if (!::mkdtemp(name.data()))
        throw FileError(name, "created", {errno, std::generic_category()});
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
