#pragma once

#include "OrvaneCore/utilities/Folders.h"
#include "platform/system/Directories.h"

namespace penloom {

/// Where the application keeps its own file `name`. Creates the folder; throws `platform::FileError` when it cannot.
[[nodiscard]] inline std::filesystem::path applicationSupportFile(const std::filesystem::path& name) {
    return orvane::directoryURL({}, platform::Directories::support(), true) / name;
}

}  // namespace penloom
