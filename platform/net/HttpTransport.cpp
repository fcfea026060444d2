/*
 * Runs one exchange per address until an answer is not a redirect, and builds the whole-response
 * call on the streaming one with handlers that fill a local object.
 */
#include "platform/net/HttpTransport.h"

#include "platform/net/CurlExchange.h"
#include "platform/net/Redirect.h"

namespace platform {

HttpResponse HttpTransport::send(const HttpRequest& request, const CancellationToken& cancellation) const {
    HttpResponse response;
    const auto keepHead = [&](const HttpResponseHead& head) { static_cast<HttpResponseHead&>(response) = head; };
    const auto keepChunk = [&](std::string_view chunk) {
        // The body never outgrows the limit, so the subtraction cannot wrap, as a sum of the two
        // sizes could.
        if (chunk.size() > maxBodyBytes_ - response.body.size())
            throw HttpTransportError(HttpTransportError::Kind::responseTooLarge);
        response.body += chunk;
    };
    stream(request, {keepHead, keepChunk}, cancellation);
    return response;
}

void HttpTransport::stream(HttpRequest request, const HttpStreamHandlers& handlers,
                           const CancellationToken& cancellation) const {
    // Taken once, so that all hops share one total time-out.
    const auto start = std::chrono::steady_clock::now();
    // Ten redirects allow eleven exchanges.
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        const std::optional<HttpResponseHead> redirect = CurlExchange(request, handlers, cancellation).run(start);
        if (!redirect)
            return;
        request = redirected(std::move(request), *redirect);
    }
    throw HttpTransportError(HttpTransportError::Kind::tooManyRedirects);
}

}  // namespace platform
