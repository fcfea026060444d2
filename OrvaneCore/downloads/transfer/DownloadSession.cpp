/*
 * Lets a request through once its host has fewer requests under way than the limit, then runs it
 * on a new transport with the session's time-outs. A Connection raises the host's count under the
 * mutex and lowers it when it goes out of scope, also when the request throws.
 */
#include "OrvaneCore/downloads/transfer/DownloadSession.h"

#include "platform/net/URLComponents.h"

#include <algorithm>

namespace orvane {

/// Holds one of a host's connections for as long as it lives.
class DownloadSession::Connection {
public:
    Connection(DownloadSession& session, std::string host, const platform::CancellationToken& cancellation)
        : session_(session), host_(std::move(host)) {
        // A limit of zero or less would keep every request waiting until it is cancelled.
        const std::int64_t limit = std::max<std::int64_t>(session_.configuration_.maximumConnectionsPerHost, 1);
        std::unique_lock lock(session_.mutex_);
        while (session_.connectionsByHost_[host_] >= limit) {
            if (cancellation.isCancelled())
                throw platform::HttpTransportError(platform::HttpTransportError::Kind::cancelled);
            // Cancelling does not signal this condition variable, so the wait ends by itself every
            // 20 ms to let the loop look at the token.
            session_.connectionClosed_.wait_for(lock, kCancellationPollInterval);
        }
        // Counted only after the last possible throw of the wait: a constructor that throws runs
        // no destructor to take the count back.
        ++session_.connectionsByHost_[host_];
    }
    Connection(const Connection&) = delete;

    ~Connection() {
        const std::scoped_lock lock(session_.mutex_);
        --session_.connectionsByHost_[host_];
        // Waiters for all hosts share the variable, so waking just one might reach a request for
        // another host.
        session_.connectionClosed_.notify_all();
    }

private:
    static constexpr std::chrono::milliseconds kCancellationPollInterval{20};

    DownloadSession& session_;
    const std::string host_;
};

void DownloadSession::stream(platform::HttpRequest request, const platform::HttpStreamHandlers& handlers,
                             const platform::CancellationToken& cancellation) {
    const auto address = platform::URLComponents::parse(request.url);
    // URLs that cannot be parsed share one count under the empty host. The wait happens before the
    // transport starts and so uses up none of its time-outs.
    const Connection connection(*this, address ? address->host : "", cancellation);
    request.idleTimeout = configuration_.requestTimeout;
    request.totalTimeout = configuration_.resourceTimeout;
    platform::HttpTransport().stream(std::move(request), handlers, cancellation);
}

}  // namespace orvane
