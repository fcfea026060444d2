#pragma once

#include "OrvaneCore/downloads/events/DownloadError.h"
#include "OrvaneCore/downloads/request/DownloadManifest.h"
#include "OrvaneCore/downloads/transfer/DownloadContext.h"

namespace orvane {

/// What a HEAD request tells about a download before its body is fetched.
struct DownloadPlan {
    std::string resolvedURL;    ///< The request's own URL: every request follows redirects anew.
    std::string finalFilename;  ///< Relative to the destination folder. The GET response may still overrule it.
    bool supportsRanges = false;
    std::optional<std::int64_t> expectedTotalBytes = {};
    std::optional<std::string> entityTag = {};
    std::optional<std::string> lastModified = {};
    /// The HEAD's own "Content-Length": a body of another length is no whole file, whatever its status.
    std::optional<std::int64_t> announcedTotalBytes = {};

    /// The plan that follows from the answer to the HEAD request.
    [[nodiscard]] static DownloadPlan from(const DownloadManifest& manifest, const platform::HttpHeaders& headers);
};

/// Sends the HEAD request. Throws `DownloadError`.
[[nodiscard]] DownloadPlan preparePlan(const DownloadManifest& manifest, DownloadSession& session,
                                       const platform::CancellationToken& cancellation);

/// Whether the record's partial file may be continued. Whether the resource has changed is left to the server.
[[nodiscard]] bool canResume(const std::optional<ResumeRecord>& record, const DownloadPlan& plan,
                             DownloadResumePolicy policy);

/// `network` for a failed request, `unknown` for anything else.
[[nodiscard]] DownloadError mapError(const std::exception& error);

}  // namespace orvane
