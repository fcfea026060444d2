#pragma once

#include "OrvaneCore/downloads/request/DownloadManifest.h"
#include "platform/net/HttpHeaders.h"

// Every name given here stays inside the folder it is appended to, is no name that the service keeps for its own files
// there, and has no part longer than file systems take.

namespace orvane {

/// Whether the service writes files of this name into a destination folder: its record of names, its resume records
/// and the temporary names of files being replaced.
[[nodiscard]] bool isReservedFilename(std::string_view name);

/// The request's own file name as a relative path; none when it is absent, empty, or has a "." or ".." part or a
/// reserved name, also once a part is shortened.
[[nodiscard]] std::optional<std::string> requestedFilename(const DownloadManifest& manifest);

/// The plain file name in a response's "Content-Disposition", if it has a usable one.
[[nodiscard]] std::optional<std::string> contentDispositionFilename(const platform::HttpHeaders& headers);

/// The plain file name at the end of a URL's path, if it has a usable one.
[[nodiscard]] std::optional<std::string> urlFilename(const std::string& url);

}  // namespace orvane
