#pragma once

#include "OrvaneCore/downloads/request/DownloadManifest.h"
#include "platform/net/HttpHeaders.h"

// Every name given here stays inside the folder it is appended to.

namespace orvane {

/// The request's own file name as a relative path; none when it is absent, empty or has a "." or ".." part.
[[nodiscard]] std::optional<std::string> requestedFilename(const DownloadManifest& manifest);

/// The plain file name in a response's "Content-Disposition", if it has a usable one.
[[nodiscard]] std::optional<std::string> contentDispositionFilename(const platform::HttpHeaders& headers);

/// The plain file name at the end of a URL's path, if it has a usable one.
[[nodiscard]] std::optional<std::string> urlFilename(const std::string& url);

}  // namespace orvane
