#pragma once

#include "OrvaneCore/networking/APIStubClient.h"
#include "OrvaneCore/networking/NetworkConfiguration.h"
#include "OrvaneCore/networking/URLSession.h"
#include "Penloom/foundation/AppLoggingService.h"

namespace penloom {

/// The application's HTTP client: builds a route's request, sends it, checks the status and logs every step.
/// It keeps no state between requests and never retries, so several threads may share one.
class RemoteAPIClient final : public orvane::APIClient {
public:
    /// Routes for which `mockClient` holds a stub go to it instead of the session.
    explicit RemoteAPIClient(std::shared_ptr<const orvane::APINetworkingConfiguration> networkingConfiguration =
                                 std::make_shared<orvane::NetworkConfiguration>(),
                             std::shared_ptr<const orvane::URLSessionProtocol> session = orvane::URLSession::shared(),
                             std::shared_ptr<const orvane::APIStubClient> mockClient = nullptr,
                             AppLoggingService& logger = AppLoggingService::shared());

    void performRoute(const orvane::APIConfiguration& route, const BodyDecoder& decode,
                      const platform::CancellationToken& cancellation) const override;

    /// The body of the route's successful answer; none when it is empty.
    [[nodiscard]] std::optional<std::string>
    send(const orvane::APIConfiguration& route,
         const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;
    /// The body of the answer. Throws `APIError` for a status outside 200 to 299.
    [[nodiscard]] std::string
    perform(const platform::HttpRequest& request,
            const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

private:
    /// Logs "<event> <route's description><detail>", building the text only when the level is enabled.
    void logRoute(orvane::LoggingLevel level, std::string_view event, const orvane::APIConfiguration& route,
                  const std::function<std::string()>& detail,
                  orvane::SourceLocation location = orvane::SourceLocation::current()) const;
    void requestFromStub(const orvane::APIConfiguration& route, const BodyDecoder& decode,
                         const platform::CancellationToken& cancellation) const;
    void requestFromServer(const orvane::APIConfiguration& route, const BodyDecoder& decode,
                           const platform::CancellationToken& cancellation) const;

    std::shared_ptr<const orvane::APINetworkingConfiguration> networkingConfiguration_;
    std::shared_ptr<const orvane::URLSessionProtocol> session_;
    std::shared_ptr<const orvane::APIStubClient> mockClient_;
    AppLoggingService& logger_;
};

}  // namespace penloom
