#include "OrvaneCore/downloads/transfer/ContentRange.h"
#include "OrvaneCore/downloads/transfer/DownloadPlan.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

using namespace orvane;

namespace {

/// A server on a loopback port that answers every request with the bytes it is given, as they are, then hangs up.
class RawResponder {
public:
    RawResponder() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        origin_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        std::thread([this] { serve(); }).detach();
    }

    [[nodiscard]] const std::string& origin() const noexcept { return origin_; }

    void setAnswer(std::string_view answer) {
        const std::scoped_lock lock(mutex_);
        answer_ = answer;
    }

private:
    void serve() {
        for (;;) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            // The request is read up to its blank line, so that the answer does not meet a reset.
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
                if (count <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(count));
            }
            std::string answer;
            {
                const std::scoped_lock lock(mutex_);
                answer = answer_;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                const ssize_t count = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (count <= 0)
                    break;
                sent += static_cast<std::size_t>(count);
            }
            shutdown(connection, SHUT_RDWR);
            close(connection);
        }
    }

    int listener_ = -1;
    std::string origin_;
    std::mutex mutex_;
    std::string answer_;
};

}  // namespace

// A response head (and body) as a server could send it: read by the transport, with its redirects and limits, then by
// the download's planning from a HEAD answer and its reading of a ranged answer.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static RawResponder server;
    static DownloadSession session({.requestTimeout = platform::HttpRequest::Seconds(2),
                                    .resourceTimeout = platform::HttpRequest::Seconds(5)});
    server.setAnswer({data, size});
    const DownloadManifest manifest{.url = server.origin() + "/files/drawing.svg"};
    try {
        const DownloadPlan plan = preparePlan(manifest, session, platform::CancellationToken::never());
        if (plan.finalFilename.empty())
            std::abort();
    } catch (const DownloadError&) {
    }
    try {
        std::size_t received = 0;
        session.stream({.url = manifest.url, .headers = {{"Range", "bytes=100-"}}},
                       {.onHead = [](const platform::HttpResponseHead& head) { std::ignore = contentRangeOf(head.headers); },
                        .onChunk = [&received](std::string_view chunk) { received += chunk.size(); }},
                       platform::CancellationToken::never());
        if (received > size)
            std::abort();
    } catch (const platform::HttpTransportError&) {
    }
    return 0;
}
