#include "OrvaneCore/networking/APIError.h"
#include "OrvaneCore/networking/NetworkConfiguration.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/TestRoute.h"

#include <gmock/gmock.h>

#include <cmath>

namespace orvane {
namespace {

using platform::JsonValue;
using test::TestRoute;

platform::HttpRequest requestFor(const TestRoute& route, const NetworkConfiguration& server = {}) {
    return route.urlRequest(server.urlComponents(route));
}

std::string descriptionOf(const TestRoute& route) {
    return route.longDescription(NetworkConfiguration().urlComponents(route));
}

auto throwsAPIError(APIError::Kind kind) {
    return testing::Throws<APIError>(testing::Eq(APIError(kind)));
}

TEST(APIConfigurationTest, PlacesTheRouteByItsOwnAddressOrOnTheServer) {
    struct Case {
        std::optional<std::string> address;
        std::optional<std::string> basePath;
        const char* path;
        std::vector<platform::URLQueryItem> query;
        const char* url;
    };
    const Case cases[] = {
        {{}, "api/v1", "/version", {}, "http://plotter/api/v1/version"},
        {{}, {}, "/jobs", {{"page", "2"}}, "http://plotter/jobs?page=2"},
        {{}, "api/v1", "jobs", {}, "http://plotter/api/v1jobs"},
        {"https://a.test:8443/x?old=1", "api", "/jobs", {}, "https://a.test:8443/x"},
        {"https://a.test/x?old=1", {}, "/jobs", {{"new", "2"}}, "https://a.test/x?new=2"},
        {"http://not a host/x", {}, "/jobs", {}, "http://plotter/jobs"},
    };
    for (const Case& c : cases) {
        TestRoute route(c.address);
        route.routePath = c.path;
        route.query = c.query;
        EXPECT_EQ(requestFor(route, {HTTPScheme::http, "plotter", c.basePath}).url, c.url);
    }
}

TEST(APIConfigurationTest, RawBodyWinsOverJsonBody) {
    TestRoute route;
    EXPECT_EQ(requestFor(route).body, std::nullopt);
    route.json = JsonValue::object({{"a", 1}});
    EXPECT_EQ(requestFor(route).body, R"({"a":1})");
    EXPECT_TRUE(requestFor(route).headers.empty());

    route.json = JsonValue::object({{"a", std::nan("")}});
    EXPECT_THAT([&] { requestFor(route); }, throwsAPIError(APIError::Kind::jsonBodySerializationFailed));
    route.bytes = "raw";
    EXPECT_EQ(requestFor(route).body, "raw");
}

TEST(APIConfigurationTest, DescriptionShowsShortBodiesAndNoSecrets) {
    TestRoute route("https://user:secret@a.test/v");
    route.fields = {{"X-API-Key", "secret"}};
    route.json = JsonValue::object({{"never", "shown"}});
    EXPECT_EQ(descriptionOf(route), "GET https://a.test/v(Route: getVersion)");

    route.verb = HTTPMethod::post;
    route.bytes = std::string(1023, 'x');
    EXPECT_EQ(descriptionOf(route), "POST https://a.test/v:\n" + *route.bytes + "(Route: getVersion)");
    route.bytes = std::string(1024, 'x');
    EXPECT_EQ(descriptionOf(route), "POST https://a.test/v(Route: getVersion)");
}

TEST(APIConfigurationTest, ComponentsWithoutAURLFailTheRequestButNotItsDescription) {
    TestRoute route;
    route.routePath = "no-leading-slash";
    EXPECT_THAT([&] { requestFor(route); }, throwsAPIError(APIError::Kind::missingUrl));
    EXPECT_EQ(descriptionOf(route), "GET no url(Route: getVersion)");
}

TEST(HTTPVocabularyTest, HeadersAreReplacedAndRemovedWhateverTheirCase) {
    platform::HttpResponseHead response{.headers = {{"content-type", "old"}}};
    setHeader(response.headers, HTTPHeaderField::contentType, ContentType::text);
    EXPECT_EQ(headerValue(response, HTTPHeaderField::contentType), "text/plain");
    setHeader(response.headers, HTTPHeaderField::contentType, std::nullopt);
    EXPECT_TRUE(response.headers.empty());
}

TEST(APIStubTest, BodyComesFromItsBytesOrItsFile) {
    const platform::TemporaryDirectory folder;
    platform::writeFileAtomically(folder.path() / "job.json", "{}");
    const auto stubOf = [&](std::optional<std::string> filename) {
        return APIStub::withFile(HTTPStatusCode::http200OK, filename, "json", platform::Bundle(folder.path()));
    };
    EXPECT_EQ(stubOf("job").data(), "{}");
    EXPECT_EQ(stubOf(std::nullopt).data(), std::nullopt);
    EXPECT_THAT([&] { (void)stubOf("other").data(); }, throwsAPIError(APIError::Kind::missingStubJSONFile));
    EXPECT_EQ(APIStub::withData(HTTPStatusCode::http200OK, "[]").data(), "[]");
}

}  // namespace
}  // namespace orvane
