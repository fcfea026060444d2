/*
 * Checks the route that submits feedback: its address, its headers and its body. The address comes
 * from a user default and the token from info.json in a resources folder that the fixture
 * redirects to a temporary one. Requests go to a loopback server that keeps what it received, so
 * the tests can compare it with what the route was given.
 */
#include "Penloom/remote/OrvaneAPIRouter.h"
#include "Penloom/remote/RemoteAPIClient.h"
#include "Penloom/remote/RemoteSettings.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/net/LoopbackServer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace penloom {
namespace {

using platform::JsonValue;

class FeedbackRouteTest : public testing::Test {
protected:
    FeedbackRouteTest() {
        server.answer("/api/feedback", 204);
        // Carries a query so that the first test can show it does not reach the server.
        platform::UserDefaults::standard().set("remote.urlStringFeedbackAPI", server.url("/api/feedback?dropped=1"));
        packageWith("{}");
    }

    // Replaces info.json as a whole, so a test can change the token after the fixture has written
    // an empty object.
    void packageWith(std::string_view info) { platform::writeFileAtomically(resources.path() / "info.json", info); }

    platform::TemporaryDirectory resources;
    // Takes the path of the folder above it, so the folder must be declared first.
    test::ScopedEnvironment resourcesOverride{"PENLOOM_RESOURCES", resources.path()};
    test::LoopbackServer server;
};

TEST_F(FeedbackRouteTest, PostsTheRecordToTheConfiguredAddressWithThePackagedToken) {
    const auto route = OrvaneAPIRouter::feedbackSubmit(JsonValue::object({{"buildNumber", 3}}));
    EXPECT_EQ(route.headers(),
              (platform::HttpHeaders{{"Accept", "application/json"}, {"Content-Type", "application/json"}}));

    // The route already exists and had no Authorization header a moment ago. The token is looked
    // up when the headers are needed, not when the route is made.
    packageWith(R"({"API_USER_TOKEN": "T"})");
    RemoteAPIClient().request(route);
    const auto received = server.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/api/feedback");
    EXPECT_EQ(received.headers.at("Authorization"), "Bearer T");
    EXPECT_EQ(received.body, R"({"buildNumber":3})");
}

TEST_F(FeedbackRouteTest, ARecordThatCannotBeEncodedFailsAndSendsNothing) {
    const test::LogCapture log;
    // NaN has no JSON form, so encoding fails before a connection is used.
    const auto route = OrvaneAPIRouter::feedbackSubmit(JsonValue::object({{"rating", std::nan("")}}));
    EXPECT_THROW(RemoteAPIClient().request(route), platform::JsonError);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_THAT(log.text(), testing::HasSubstr("Can't encode feedback: "));
}

TEST_F(FeedbackRouteTest, TheTokenGoesOnlyToTheMakersServer) {
    packageWith(R"({"API_USER_TOKEN": "T"})");
    const auto route = OrvaneAPIRouter::feedbackSubmit(JsonValue::object());
    const std::pair<const char*, bool> cases[] = {
        {"https://feedback.example/api/feedback", false},  // moved there by a downloaded configuration
        {"https://orvane.invalid/api/feedback", true},
    };
    // One route serves both cases: its headers follow the address that is set at the moment they
    // are asked for.
    for (const auto& [url, hasToken] : cases) {
        SCOPED_TRACE(url);
        platform::UserDefaults::standard().set("remote.urlStringFeedbackAPI", url);
        EXPECT_EQ(route.headers().contains("Authorization"), hasToken);
    }
}

TEST_F(FeedbackRouteTest, TheBuiltInAddressIsSecure) {
    // Without the stored value the built-in address shows through.
    platform::UserDefaults::standard().remove("remote.urlStringFeedbackAPI");
    EXPECT_THAT(RemoteSettings::urlStringFeedbackAPI(), testing::MatchesRegex("https://[^/]+/api/feedback"));
}

}  // namespace
}  // namespace penloom
