/*
 * Asks the server about a download with a HEAD request and turns the answer into a plan of name,
 * size, range support and validators. It also judges whether an earlier partial file fits that
 * plan, and sorts exceptions into download errors.
 */
#include "OrvaneCore/downloads/transfer/DownloadPlan.h"

#include "OrvaneCore/downloads/transfer/DownloadFilenames.h"
#include "platform/base/NumberText.h"
#include "platform/text/Unicode.h"

namespace orvane {

using platform::headerValue;

namespace {

constexpr const char* kFallbackFilename = "download";
constexpr int kFirstSuccessStatus = 200;
constexpr int kLastSuccessStatus = 299;

// The name in the request wins over the one the server offers, then comes the end of the URL's
// path. The fixed fallback makes sure that there is a name in the end.
std::string chooseFilename(const DownloadManifest& manifest, const platform::HttpHeaders& headers) {
    if (const auto name = requestedFilename(manifest))
        return *name;
    if (const auto name = contentDispositionFilename(headers))
        return *name;
    return urlFilename(manifest.url).value_or(kFallbackFilename);
}

}  // namespace

DownloadPlan DownloadPlan::from(const DownloadManifest& manifest, const platform::HttpHeaders& headers) {
    const auto length = platform::parseInteger(headerValue(headers, "Content-Length").value_or(""));
    // The two totals differ when the HEAD answer has no length: with an expectedSize of 1000,
    // expectedTotalBytes is 1000 and announcedTotalBytes is none. Only the announced one is held
    // against the finished body, so a wrong guess in the manifest does not fail a whole file.
    return {.resolvedURL = manifest.url,
            .finalFilename = chooseFilename(manifest, headers),
            .supportsRanges = platform::lowercased(headerValue(headers, "Accept-Ranges").value_or("")) == "bytes",
            .expectedTotalBytes = length ? length : manifest.expectedSize,
            .entityTag = headerValue(headers, "ETag"),
            .lastModified = headerValue(headers, "Last-Modified"),
            .announcedTotalBytes = length};
}

DownloadPlan preparePlan(const DownloadManifest& manifest, DownloadSession& session,
                         const platform::CancellationToken& cancellation) {
    const platform::HttpRequest request{
        .url = manifest.url, .method = "HEAD", .headers = {manifest.headers.begin(), manifest.headers.end()}};
    platform::HttpResponseHead response;
    try {
        session.stream(request, {.onHead = [&](const platform::HttpResponseHead& head) { response = head; }},
                       cancellation);
    } catch (const std::exception& error) {
        // A wait for a connection that is cancelled arrives here as a transport error too and
        // becomes a network error. DownloadRun::perform checks its stop token before it reports a
        // failure.
        throw mapError(error);
    }
    if (response.status < kFirstSuccessStatus || response.status > kLastSuccessStatus)
        throw DownloadError::httpStatus(response.status);
    return DownloadPlan::from(manifest, response.headers);
}

bool canResume(const std::optional<ResumeRecord>& record, const DownloadPlan& plan, DownloadResumePolicy policy) {
    if (policy == DownloadResumePolicy::disabled || !record || !std::filesystem::exists(record->partialFileURL))
        return false;
    // The record is saved after the bytes are written, so an interruption between the two can
    // leave 5000 bytes on disk and 4096 on record. Such a file is not continued. The existence
    // check above must come first, because file_size throws for a missing file.
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(record->partialFileURL));
    return size > 0 && size == record->bytesWritten && plan.supportsRanges;
}

DownloadError mapError(const std::exception& error) {
    return dynamic_cast<const platform::HttpTransportError*>(&error) ? DownloadError::network(error.what())
                                                                     : DownloadError::unknown(error.what());
}

}  // namespace orvane
