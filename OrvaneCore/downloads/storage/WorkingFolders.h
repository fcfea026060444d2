#pragma once

#include "platform/base/Uuid.h"

#include <filesystem>

namespace orvane {

/// The user's own "CoreDownloads" folder for unfinished downloads: in the temporary directory, where it is created on
/// first use, or in the cache folder when somebody else holds that name.
[[nodiscard]] std::filesystem::path downloadWorkingRoot();

/// "download.part" in the working folder of a download.
[[nodiscard]] std::filesystem::path partialFileOf(const platform::Uuid& id);

}  // namespace orvane
