#pragma once

#include "platform/net/HttpHeaders.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace test {

/// A real HTTP server on 127.0.0.1 and an ephemeral port that runs for the life of the object.
/// Paths without a handler answer 404. Declare it after everything its handlers refer to.
class LoopbackServer {
public:
    enum class Security { plain, untrustedTls };

    /// Runs on a server thread. Include <httplib.h> to write one.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// A request as it arrived.
    struct ReceivedRequest {
        std::string method;
        std::string target;  ///< Path and query, still percent-encoded.
        platform::HttpHeaders headers;
        std::string body;  ///< Empty for a multipart form: a handler finds the parts in `httplib::Request::files`.
    };

    explicit LoopbackServer(Security security = Security::plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" followed by `path`.
    [[nodiscard]] std::string url(const std::string& path = {}) const { return origin_ + path; }

    /// Handles every method at exactly `path`, in place of any earlier handler.
    void handle(const std::string& path, Handler handler);
    /// Gives a fixed answer at `path`.
    void answer(const std::string& path, int status, std::string body = {}, platform::HttpHeaders headers = {});
    /// Never answers at `path`; calls `onArrival` first, for example to cancel the client.
    void neverAnswer(const std::string& path, std::function<void()> onArrival = {});
    /// For handlers: blocks until the server is destroyed.
    void stall();

    /// Every request so far, recorded before its handler ran.
    [[nodiscard]] std::vector<ReceivedRequest> requests() const;

private:
    void dispatch(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::thread listener_;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool isStopping_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<ReceivedRequest> requests_;
};

}  // namespace test
