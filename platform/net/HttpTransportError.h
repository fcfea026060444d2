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

    explicit HttpTransportError(Kind kind);

    /// What went wrong.
    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

}  // namespace platform
