#pragma once

#include "platform/base/Error.h"

namespace platform {

/// A request that brought no complete response. The text never quotes the request's headers or body.
class HttpTransportError : public Error {
public:
    enum class Kind {
        invalidRequest,  ///< The address, the method or a header cannot be sent.
        noConnection,    ///< The host is unknown or refuses the connection.
        connectionLost,  ///< The connection ended before the response did.
        timedOut,
        cancelled,
        tlsFailure,  ///< The handshake failed or the certificate is not trusted.
        tooManyRedirects,
        responseTooLarge,
        invalidResponse,  ///< The answer is not HTTP, or redirects to an address that is not.
    };

    /// `wasRequestSent`: the whole request had gone out when the exchange failed.
    explicit HttpTransportError(Kind kind, bool wasRequestSent = false);

    /// What went wrong.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    /// Whether the whole request had been sent when the connection was lost or timed out: the server may have acted
    /// on it, so sending it again may do the work twice.
    [[nodiscard]] bool wasRequestSent() const noexcept { return wasRequestSent_; }

private:
    Kind kind_;
    bool wasRequestSent_;
};

}  // namespace platform
