/*
 * Passes each request and its cancellation token straight to an HTTP transport that the session
 * owns, and hands back the response.
 */
#pragma once

#include "OrvaneCore/networking/URLSessionProtocol.h"
#include "platform/net/HttpTransport.h"

#include <memory>

namespace orvane {

/// Sends requests over the network.
class URLSession final : public URLSessionProtocol {
public:
    /// The session of the whole program.
    [[nodiscard]] static std::shared_ptr<const URLSession> shared() {
        // Created on the first call; C++ runs this initialisation once even when several threads
        // arrive together.
        static const auto session = std::make_shared<const URLSession>();
        return session;
    }

    [[nodiscard]] platform::HttpResponse data(const platform::HttpRequest& request,
                                              const platform::CancellationToken& cancellation) const override {
        return transport_.send(request, cancellation);
    }

private:
    platform::HttpTransport transport_;
};

}  // namespace orvane
