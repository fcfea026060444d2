#pragma once

#include "tests/support/net/LoopbackServer.h"

#include <deque>
#include <optional>
#include <string>

namespace test {

/// A file as a `DownloadServer` offers it.
struct ServedFile {
    std::string body;
    bool acceptsRanges = true;  ///< Announces "Accept-Ranges" and honours "Range".
    std::optional<std::string> etag = "\"v1\"";
    std::optional<std::string> lastModified = {};
    std::optional<std::string> contentDisposition = {};
};

/// How one GET request goes wrong. Byte counts are of that answer's body.
struct DownloadFault {
    std::optional<std::size_t> dropAfter = {};   ///< Closes the connection there.
    std::optional<std::size_t> stallAfter = {};  ///< Falls silent there until `release()`.
    bool ignoresRange = false;                   ///< Answers 200 with the whole file.
    std::optional<std::size_t> rangeStart = {};  ///< Answers 206 from here, whatever was asked.
    std::optional<std::size_t> rangeEnd = {};    ///< Ends a 206 answer before this offset.
    std::optional<int> status = {};              ///< Answers only this status.
    std::optional<std::size_t> endAfter = {};    ///< Sends the body in chunks without a length, ending cleanly there.
    std::optional<std::size_t> unsatisfiableTotal = {};  ///< Answers 416 naming this total, whatever was asked.
};

/// Serves files on 127.0.0.1 the way real servers do, and misbehaves on request.
class DownloadServer {
public:
    ~DownloadServer();

    /// Offers a file at `path`, in place of any earlier one, and gives its URL.
    std::string serve(const std::string& path, ServedFile file);
    /// Redirects `path` to `target`, and gives the URL of `path`.
    std::string redirect(const std::string& path, const std::string& target);
    /// Spoils the next GET of `path`. Several faults apply to successive requests.
    void failNext(const std::string& path, DownloadFault fault);
    /// Lets every stalled answer go on, and no later one stall.
    void release();

    [[nodiscard]] std::string url(const std::string& path) const { return server_.url(path); }
    /// The GET requests so far.
    [[nodiscard]] std::vector<LoopbackServer::ReceivedRequest> gets() const;
    /// The server underneath, for fixed answers and the HEAD requests.
    [[nodiscard]] LoopbackServer& loopback() noexcept { return server_; }

private:
    void answer(const std::shared_ptr<const ServedFile>& file, const httplib::Request& request,
                httplib::Response& response);
    void sendBody(const std::shared_ptr<const ServedFile>& file, std::string_view body, const DownloadFault& fault,
                  httplib::Response& response);
    [[nodiscard]] DownloadFault takeFault(const std::string& path);
    void waitForRelease();

    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::map<std::string, std::deque<DownloadFault>> faults_;
    LoopbackServer server_;
};

/// Reproducible bytes without a period, so that a misplaced range shows.
[[nodiscard]] std::string sampleBytes(std::size_t count, unsigned seed = 1);

}  // namespace test
