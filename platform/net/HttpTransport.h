#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTransportError.h"
#include "platform/system/CancellationToken.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform {

/// Receives a response piece by piece, on the thread that called `HttpTransport::stream`.
/// An exception thrown by a handler ends the transfer and leaves `stream` unchanged.
struct HttpStreamHandlers {
    std::function<void(const HttpResponseHead&)> onHead;  ///< Once, for the response that is not a redirect.
    std::function<void(std::string_view)> onChunk;        ///< Each piece of its body, in order.
};

/// Performs HTTP requests. Calls block, so make them off the main thread; any number may run at once.
///
/// Certificates are always verified. Redirects are followed, but another origin gets only the headers that cannot
/// be credentials. Any status counts as a response; everything else throws `HttpTransportError`.
class HttpTransport {
public:
    static constexpr int kMaxRedirects = 10;
    static constexpr std::size_t kDefaultMaxBodyBytes = 32 * 1024 * 1024;

    /// `maxBodyBytes` bounds what `send` keeps in memory.
    explicit HttpTransport(std::size_t maxBodyBytes = kDefaultMaxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

    /// Returns the whole response.
    [[nodiscard]] HttpResponse send(const HttpRequest& request,
                                    const CancellationToken& cancellation = CancellationToken::never()) const;

    /// Hands the response over as it arrives, whatever its size.
    void stream(HttpRequest request, const HttpStreamHandlers& handlers,
                const CancellationToken& cancellation = CancellationToken::never()) const;

private:
    std::size_t maxBodyBytes_;
};

}  // namespace platform
