/*
 * Fetches a file's body into the partial file, after the bytes already there when they can be
 * kept. Each fetch sends one GET; receiveHead judges the answer before any of its body is written,
 * and receiveChunk appends the bytes and saves the record. The length of file_ and bytesWritten in
 * record_ must change together, because that count is also the start of the next range and the
 * basis of progress.
 */
#include "OrvaneCore/downloads/transfer/DownloadTransfer.h"

#include "OrvaneCore/downloads/storage/WorkingFolders.h"
#include "OrvaneCore/downloads/transfer/ContentRange.h"
#include "OrvaneCore/downloads/transfer/DownloadFilenames.h"
#include "platform/system/Files.h"

namespace orvane {

using platform::headerValue;

namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

/// Catches the servers that honour "Range" but not "If-Range".
bool isOtherVersion(const platform::HttpHeaders& headers, const ResumeRecord& record) {
    const auto etag = headerValue(headers, "ETag");
    return etag && record.etag && etag != record.etag;
}

}  // namespace

// A continued record keeps the file's contents and its count. Without one the count starts at
// zero, so O_TRUNC has to empty whatever an earlier run left at the path.
DownloadTransfer::DownloadTransfer(const DownloadRun& run, DownloadPlan plan,
                                   const std::optional<ResumeRecord>& continued)
    : run_(run), plan_(std::move(plan)),
      record_(continued.value_or(ResumeRecord{.url = run.manifest.url, .partialFileURL = partialFileOf(run.id)})),
      file_(record_.partialFileURL, O_WRONLY | O_CREAT | O_APPEND | (continued ? 0 : O_TRUNC)) {}

std::string DownloadTransfer::perform() {
    // Only a continuation can ask for a restart, so this repeats at most once.
    while (fetch() == Result::mustRestart)
        discardPartial();
    // An answer may end, in good order, before the file does: a 206 one before the total it named, a 200 one without a
    // length before the length that the HEAD gave. The partial file stays for the next run to continue.
    for (const auto& total : {rangeTotal_, plan_.announcedTotalBytes})
        if (total && record_.bytesWritten != *total)
            throw mapError(platform::HttpTransportError(platform::HttpTransportError::Kind::connectionLost));
    // Set by now: a fetch that reports the whole body has passed through accept or the branch for
    // a file that was already whole.
    return *filename_;
}

TaskProgress DownloadTransfer::makeProgress() {
    return TaskProgress::measured(record_.bytesWritten, rangeTotal_ ? rangeTotal_ : plan_.expectedTotalBytes,
                                  speed_.currentSpeed());
}

DownloadTransfer::Result DownloadTransfer::fetch() {
    // Thrown from the head handler to leave the stream before its body arrives. It is no
    // std::exception, so the handler for real errors does not catch it.
    struct Abandoned {
        Result result;
    };
    const auto onHead = [this](const platform::HttpResponseHead& head) {
        if (const auto result = receiveHead(head))
            throw Abandoned{*result};
    };
    try {
        run_.context.session->stream(makeRequest(), {onHead, std::bind_front(&DownloadTransfer::receiveChunk, this)},
                                     run_.stop);
        return Result::wholeBodyWritten;
    } catch (const Abandoned& abandoned) {
        return abandoned.result;
    } catch (const std::exception& error) {
        // Before a head is accepted, the exception passes unchanged, which preserves the HTTP
        // status error from receiveHead; mapError would turn it into an unknown one.
        if (filename_)
            throw mapError(error);
        throw;
    }
}

platform::HttpRequest DownloadTransfer::makeRequest() const {
    platform::HttpRequest request{.url = plan_.resolvedURL,
                                  .headers = {run_.manifest.headers.begin(), run_.manifest.headers.end()}};
    // With 4096 bytes on disk the request asks for "bytes=4096-", the first byte not yet held.
    // After a discard the count is zero and the whole body is requested.
    if (record_.bytesWritten > 0) {
        request.headers["Range"] = "bytes=" + std::to_string(record_.bytesWritten) + "-";
        // If-Range makes a server whose resource has changed send the whole new body with status
        // 200 instead of a range. The entity tag is preferred to the date.
        if (const auto& validator = record_.etag ? record_.etag : record_.lastModified)
            request.headers["If-Range"] = *validator;
    }
    return request;
}

std::optional<DownloadTransfer::Result> DownloadTransfer::receiveHead(const platform::HttpResponseHead& head) {
    if (head.status == kOk) {
        // Status 200 carries the body from its first byte, even in answer to a range request, so
        // appending to the old bytes would corrupt the file.
        discardPartial();
        accept(head);
        return std::nullopt;
    }
    // Statuses 206 and 416 make sense only in answer to a range. Without one they are errors,
    // which is also why a restarted fetch cannot ask for another restart.
    if (record_.bytesWritten == 0 || (head.status != kPartialContent && head.status != kRangeNotSatisfiable))
        throw DownloadError::httpStatus(head.status);

    const ContentRange range = contentRangeOf(head.headers);
    if (head.status == kRangeNotSatisfiable) {
        // Only a total that agrees with what this run knows says that the partial file is whole.
        const bool isWhole = (range.total ? range.total : plan_.expectedTotalBytes) == record_.bytesWritten &&
                             plan_.announcedTotalBytes.value_or(record_.bytesWritten) == record_.bytesWritten;
        if (!isWhole)
            return Result::mustRestart;
        filename_ = filenameFrom(head);
        // Makes the head handler abandon the stream, so the body of the error answer never reaches
        // the file.
        return Result::wholeBodyWritten;
    }
    // A range from 4000 would repeat 96 bytes after the 4096 on disk. A start that could not be
    // read compares unequal too and also leads to a restart.
    if (range.start != record_.bytesWritten || isOtherVersion(head.headers, record_))
        return Result::mustRestart;
    rangeTotal_ = range.total;
    accept(head);
    return std::nullopt;
}

// The validators of this answer describe the bytes about to be written, so they go before those of
// the HEAD. They reach the store with the first chunk.
void DownloadTransfer::accept(const platform::HttpResponseHead& head) {
    const auto etag = headerValue(head.headers, "ETag");
    const auto lastModified = headerValue(head.headers, "Last-Modified");
    record_.etag = etag ? etag : plan_.entityTag;
    record_.lastModified = lastModified ? lastModified : plan_.lastModified;
    filename_ = filenameFrom(head);
    run_.report(DownloadState::running(makeProgress()));
}

std::string DownloadTransfer::filenameFrom(const platform::HttpResponseHead& head) const {
    // The plan was built with the same preference, so its name is already the requested one.
    if (requestedFilename(run_.manifest))
        return plan_.finalFilename;
    if (const auto name = contentDispositionFilename(head.headers))
        return *name;
    // The plan knows only the URL before redirects. When "/latest" leads to "/app-2.zip" and no
    // header gives a name, the file becomes "app-2.zip".
    const bool wasRedirected = head.finalUrl != plan_.resolvedURL;
    return wasRedirected ? urlFilename(head.finalUrl).value_or(plan_.finalFilename) : plan_.finalFilename;
}

// The order is write, count, save. An interruption then leaves at worst a file longer than its
// record, which canResume refuses; saving first could claim bytes that were never written.
void DownloadTransfer::receiveChunk(std::string_view chunk) {
    try {
        file_.write(chunk);
    } catch (const std::system_error& error) {
        throw platform::FileError(record_.partialFileURL, "written", error.code());
    }
    record_.bytesWritten += std::ssize(chunk);
    record_.createdAt = std::chrono::system_clock::now();
    speed_.recordSample(platform::Clock::now(), record_.bytesWritten);
    run_.context.resumeStore->saveRecord(record_, run_.id);
    reportProgressIfDue();
}

void DownloadTransfer::discardPartial() {
    // O_APPEND makes the next write start at the new end. The stored record keeps its old count
    // until the next chunk, but canResume refuses an empty file meanwhile.
    platform::checked(::ftruncate(file_.descriptor, 0));
    record_.bytesWritten = 0;
}

void DownloadTransfer::reportProgressIfDue() {
    const auto now = platform::Clock::now();
    // With a throttle of 100 ms, chunks at 0, 40 and 120 ms give reports at 0 and 120. The last
    // chunk may thus go unreported.
    if (lastReport_ && now - *lastReport_ < run_.context.configuration.progressEmitThrottle)
        return;
    lastReport_ = now;
    run_.report(DownloadState::running(makeProgress()));
}

}  // namespace orvane
