/*
 * Answers requests for a served file from an immutable shared copy, spoiled by the next fault
 * queued for the path. The status and range headers are settled first, then the library gets a
 * callback that sends the body in pieces. Handlers run on the server's threads while a test queues
 * faults or releases stalls, so one mutex guards the fault queues and the release flag.
 */
#include "tests/OrvaneCore/downloads/DownloadServer.h"

#include <httplib.h>

#include <cstring>
#include <random>

namespace test {

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

void describe(const ServedFile& file, httplib::Response& response) {
    response.set_header("Accept-Ranges", file.acceptsRanges ? "bytes" : "none");
    if (file.etag)
        response.set_header("ETag", *file.etag);
    if (file.lastModified)
        response.set_header("Last-Modified", *file.lastModified);
    if (file.contentDisposition)
        response.set_header("Content-Disposition", *file.contentDisposition);
}

/// Where the answer is to start; none for the whole file.
std::optional<std::size_t> requestedStart(const ServedFile& file, const httplib::Request& request) {
    const std::string validator = request.get_header_value("If-Range");
    // Without "If-Range" the range holds unconditionally; a validator that matches neither the
    // current ETag nor the date gets the whole file.
    const bool isSameVersion = validator.empty() || validator == file.etag || validator == file.lastModified;
    if (!file.acceptsRanges || !request.has_header("Range") || !isSameVersion)
        return std::nullopt;
    // The conversion stops at the dash, so "bytes=100-" gives 100.
    return std::stoul(request.get_header_value("Range").substr(std::strlen("bytes=")));
}

}  // namespace

DownloadServer::~DownloadServer() {
    // Stalled answers would otherwise wait on. `server_` is declared last and so destroyed first,
    // while the mutex and condition variable still exist.
    release();
}

std::string DownloadServer::serve(const std::string& path, ServedFile file) {
    server_.handle(path,
                   std::bind_front(&DownloadServer::answer, this, std::make_shared<const ServedFile>(std::move(file))));
    return url(path);
}

std::string DownloadServer::redirect(const std::string& path, const std::string& target) {
    server_.answer(path, 302, {}, {{"Location", target}});
    return url(path);
}

void DownloadServer::failNext(const std::string& path, DownloadFault fault) {
    const std::scoped_lock lock(mutex_);
    faults_[path].push_back(fault);
}

void DownloadServer::release() {
    const std::scoped_lock lock(mutex_);
    isReleased_ = true;
    released_.notify_all();
}

std::vector<LoopbackServer::ReceivedRequest> DownloadServer::gets() const {
    auto requests = server_.requests();
    std::erase_if(requests, [](const auto& request) { return request.method != "GET"; });
    return requests;
}

void DownloadServer::answer(const std::shared_ptr<const ServedFile>& file, const httplib::Request& request,
                            httplib::Response& response) {
    // The library would apply the range itself, and correctly. The request it owns is not really constant.
    const_cast<httplib::Request&>(request).ranges.clear();
    // Only a GET uses up a fault; a HEAD request before it leaves the queue as it is.
    const DownloadFault fault = request.method == "GET" ? takeFault(request.path) : DownloadFault{};
    response.status = fault.status.value_or(200);
    if (fault.status)
        return;
    describe(*file, response);
    if (fault.unsatisfiableTotal) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(*fault.unsatisfiableTotal));
        return;
    }

    // A fault's start wins over the request's, and `ignoresRange` over both.
    const auto start = fault.rangeStart ? fault.rangeStart : requestedStart(*file, request);
    const std::string total = "/" + std::to_string(file->body.size());
    if (!start || fault.ignoresRange) {
        sendBody(file, file->body, fault, response);
    } else if (*start >= file->body.size()) {
        // A start equal to the size already lies past the last byte, as when a complete file is
        // resumed.
        response.status = 416;
        response.set_header("Content-Range", "bytes *" + total);
    } else {
        // `end` is exclusive but the header names the last byte: from 100 in a file of 1000 bytes
        // it reads "bytes 100-999/1000".
        const std::size_t end = fault.rangeEnd.value_or(file->body.size());
        response.status = 206;
        response.set_header("Content-Range", "bytes " + std::to_string(*start) + "-" + std::to_string(end - 1) + total);
        sendBody(file, std::string_view(file->body).substr(*start, end - *start), fault, response);
    }
}

void DownloadServer::sendBody(const std::shared_ptr<const ServedFile>& file, std::string_view body,
                              const DownloadFault& fault, httplib::Response& response) {
    if (body.empty())
        return;
    // `file` keeps `body` alive should the path be given another file meanwhile.
    const auto sendPiece = [this, file, body, fault](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        // An unset mark equals no offset. Offsets count from the start of this answer's body, so
        // in a range from 100, a `dropAfter` of 50 cuts at byte 150 of the file.
        if (offset == fault.stallAfter)
            waitForRelease();
        if (offset == fault.dropAfter)
            return false;
        // A piece has to end exactly at a mark, or the comparisons above would miss it: with
        // `stallAfter` at 100000, pieces end at 65536 and 100000, and then the wait begins.
        std::size_t end = std::min(offset + kPieceBytes, body.size());
        for (const auto& mark : {fault.stallAfter, fault.dropAfter})
            if (mark > offset)
                end = std::min(end, *mark);
        return sink.write(body.data() + offset, end - offset);
    };
    // No length is announced, so the client sees a complete answer though the body is short. The
    // stall and drop marks do not apply here.
    if (fault.endAfter)
        return response.set_chunked_content_provider(
            "application/octet-stream",
            [file, body = body.substr(0, *fault.endAfter)](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                return sink.write(body.data() + offset, std::min(kPieceBytes, body.size() - offset));
            });
    // The full length is announced, so a dropped connection shows as a body too short.
    response.set_content_provider(body.size(), "application/octet-stream", sendPiece);
}

DownloadFault DownloadServer::takeFault(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    auto& faults = faults_[path];
    if (faults.empty())
        return {};
    const DownloadFault fault = faults.front();
    faults.pop_front();
    return fault;
}

void DownloadServer::waitForRelease() {
    std::unique_lock lock(mutex_);
    // Waiting gives up the mutex, so other answers and `release()` can go on.
    released_.wait(lock, [this] { return isReleased_; });
}

std::string sampleBytes(std::size_t count, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::string bytes(count, '\0');
    for (std::size_t offset = 0; offset < count; offset += sizeof(std::uint64_t)) {
        const std::uint64_t word = generator();
        // The last word may be cut: a count of 10 copies 8 bytes, then 2.
        std::memcpy(bytes.data() + offset, &word, std::min(sizeof word, count - offset));
    }
    return bytes;
}

}  // namespace test
