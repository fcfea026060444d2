#include "OrvaneCore/downloads/transfer/DownloadSession.h"
#include "tests/support/net/LoopbackServer.h"

#include <gtest/gtest.h>

namespace orvane {

namespace {

TEST(DownloadSessionTest, ARequestWaitsForAConnectionToItsHostUntilCancelled) {
    test::LoopbackServer server;
    server.answer("/a", 200, "body");
    const platform::HttpRequest request{server.url("/a")};
    const auto& never = platform::CancellationToken::never();
    DownloadSession session({.maximumConnectionsPerHost = 1});

    // The first request holds the only connection while its handler runs, so the second can only be cancelled.
    const auto requestAgain = [&](const platform::HttpResponseHead&) {
        platform::CancellationToken cancellation;
        const std::jthread canceller([&] { cancellation.cancel(); });
        EXPECT_THROW(session.stream(request, {}, cancellation), platform::HttpTransportError);
    };
    session.stream(request, {.onHead = requestAgain}, never);
    EXPECT_EQ(server.requests().size(), 1U);

    session.stream(request, {}, never);
    EXPECT_EQ(server.requests().size(), 2U);
}

}  // namespace

}  // namespace orvane
