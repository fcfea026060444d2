/*
 * Carries a route from description to decoded answer: a stub is asked first, otherwise the session
 * sends the request, the status is checked and the body goes to the caller's decoder. Failures
 * travel as exceptions through the error-logging wrapper in performRoute. The collaborators are
 * set at construction, and the logger is held by reference, so it must outlive the client.
 */
#include "Penloom/remote/RemoteAPIClient.h"

#include "OrvaneCore/networking/APIError.h"
#include "OrvaneCore/utilities/Strings.h"

#include <fmt/format.h>

namespace penloom {

using orvane::APIConfiguration;
using orvane::APIError;
using orvane::HTTPStatusCode;
using orvane::LoggingCategory;
using orvane::LoggingLevel;
using platform::CancellationToken;

RemoteAPIClient::RemoteAPIClient(std::shared_ptr<const orvane::APINetworkingConfiguration> networkingConfiguration,
                                 std::shared_ptr<const orvane::URLSessionProtocol> session,
                                 std::shared_ptr<const orvane::APIStubClient> mockClient, AppLoggingService& logger)
    : networkingConfiguration_(std::move(networkingConfiguration)), session_(std::move(session)),
      mockClient_(std::move(mockClient)), logger_(logger) {}

void RemoteAPIClient::performRoute(const APIConfiguration& route, const BodyDecoder& decode,
                                   const CancellationToken& cancellation) const {
    logRoute(LoggingLevel::debug, "Request", route, [] { return ""; });
    // The choice between stub and server is made per route, so one client can serve both kinds.
    const auto request = [&] {
        if (mockClient_ && mockClient_->stub(route))
            requestFromStub(route, decode, cancellation);
        else
            requestFromServer(route, decode, cancellation);
    };
    withErrorLogging(std::nullopt, LoggingCategory::networking(), request, logger_);
}

void RemoteAPIClient::requestFromStub(const APIConfiguration& route, const BodyDecoder& decode,
                                      const CancellationToken& cancellation) const {
    std::string shownValue;
    const BodyDecoder decodeAndShow = [&](const std::string& body) {
        decode(body);
        shownValue = ": " + orvane::utf8String(body);
    };
    // An empty decoder is passed on as empty: the wrapper would otherwise call it and throw. With
    // a decoder, the body is kept for the log only after decoding succeeds.
    mockClient_->performRoute(route, decode ? decodeAndShow : nullptr, cancellation);
    logRoute(LoggingLevel::debug, "Stubbed response for", route, [&] { return shownValue + ")"; });
}

void RemoteAPIClient::requestFromServer(const APIConfiguration& route, const BodyDecoder& decode,
                                        const CancellationToken& cancellation) const {
    const std::optional<std::string> body = send(route, cancellation);
    // An empty body is an error only for a caller that wants to decode one. Without a decoder it
    // is a success, logged as "with no data".
    if (decode && !body)
        throw APIError(APIError::Kind::noHTTPResponseBody);

    // Logged before decoding, so the body that a decoder rejects is already in the log. The later
    // verbose line appears only if decoding succeeds.
    logRoute(decode ? LoggingLevel::info : LoggingLevel::debug, "API response for", route,
             [&] { return body ? ": " + orvane::prettyPrintedJSONString(*body) + ")" : " with no data)"; });
    if (decode) {
        decode(*body);
        logRoute(LoggingLevel::verbose, "API model for", route,
                 [&] { return fmt::format(": decoded from {} bytes)", body->size()); });
    }
}

std::optional<std::string> RemoteAPIClient::send(const APIConfiguration& route,
                                                 const CancellationToken& cancellation) const {
    // The route may refuse to build its request by throwing, in which case nothing reaches the
    // session.
    return orvane::nilIfEmpty(perform(route.urlRequest(networkingConfiguration_->urlComponents(route)), cancellation));
}

std::string RemoteAPIClient::perform(const platform::HttpRequest& request,
                                     const CancellationToken& cancellation) const {
    platform::HttpResponse response = session_->data(request, cancellation);
    // Status 0 is sorted out first; otherwise it would be reported below as an ordinary HTTP
    // failure.
    if (response.status == 0)
        throw APIError(APIError::Kind::noHTTPURLResponse);
    if (HTTPStatusCode::kSuccess.contains(response.status))
        return std::move(response.body);

    // A 404, for example, is logged with its description and then thrown together with the
    // answer's body, which the log line does not include.
    const HTTPStatusCode status(response.status);
    logger_.error(fmt::format("Network request error (HTTP {}) for {}: {})", status.value(),
                              platform::withoutCredentials(request.url), status.description()),
                  LoggingCategory::networking());
    throw APIError(status, std::move(response.body));
}

void RemoteAPIClient::logRoute(LoggingLevel level, std::string_view event, const APIConfiguration& route,
                               const std::function<std::string()>& detail, orvane::SourceLocation location) const {
    // Returning here skips both the route's description and the detail callback, so a detail
    // callback must not do work that the request depends on.
    if (!logger_.isEnabled(level))
        return;
    const std::string description = route.longDescription(networkingConfiguration_->urlComponents(route));
    logger_.log({level, fmt::format("{} {}{}", event, description, detail()), std::nullopt,
                 LoggingCategory::networking(), location});
}

}  // namespace penloom
