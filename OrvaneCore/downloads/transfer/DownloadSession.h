#pragma once

#include "platform/net/HttpTransport.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace orvane {

/// The limits under which the requests of a service run.
struct DownloadSessionConfiguration {
    static constexpr std::int64_t kDefaultConnectionsPerHost = 6;

    std::int64_t maximumConnectionsPerHost = kDefaultConnectionsPerHost;  ///< At least one is always allowed.
    platform::HttpRequest::Seconds requestTimeout{60};                    ///< The longest silence of a server.
    platform::HttpRequest::Seconds resourceTimeout{3600};                 ///< The longest time for one request.
};

/// Carries the requests of all tasks of a service. Any thread.
class DownloadSession {
public:
    explicit DownloadSession(DownloadSessionConfiguration configuration = {}) : configuration_(configuration) {}

    [[nodiscard]] const DownloadSessionConfiguration& configuration() const noexcept { return configuration_; }

    /// `HttpTransport::stream` with the session's time-outs, once the host has a connection to spare.
    void stream(platform::HttpRequest request, const platform::HttpStreamHandlers& handlers,
                const platform::CancellationToken& cancellation);

private:
    class Connection;

    const DownloadSessionConfiguration configuration_;
    std::mutex mutex_;
    std::condition_variable connectionClosed_;
    std::map<std::string, std::int64_t> connectionsByHost_;
};

}  // namespace orvane
