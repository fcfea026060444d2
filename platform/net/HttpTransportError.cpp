/*
 * Gives each kind of failure one fixed sentence as the message of the base error, and keeps the
 * kind and the sent flag for callers that must decide what to do next.
 */
#include "platform/net/HttpTransportError.h"

namespace platform {
namespace {

const char* describe(HttpTransportError::Kind kind) {
    using enum HttpTransportError::Kind;
    switch (kind) {
    case invalidRequest:
        return "The address or a header of the request is not valid.";
    case noConnection:
        return "Could not connect to the server.";
    case connectionLost:
        return "The network connection was lost.";
    case timedOut:
        return "The request timed out.";
    case cancelled:
        return "The request was cancelled.";
    case tlsFailure:
        return "A secure connection to the server could not be made.";
    case tooManyRedirects:
        return "The server redirected the request too many times.";
    case responseTooLarge:
        return "The server’s response is too large.";
    case invalidResponse:
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration. Without a default case, compilers can warn about a kind that was left out.
        break;
    }
    return "The server’s response could not be understood.";
}

}  // namespace

HttpTransportError::HttpTransportError(Kind kind, bool wasRequestSent)
    : Error(describe(kind)), kind_(kind), wasRequestSent_(wasRequestSent) {}

}  // namespace platform
