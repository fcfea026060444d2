/*
 * Checks the requests that the router builds for the plot server and the decoding of its answers,
 * without any network. Each request goes from a route through the network configuration to an
 * HttpRequest that is compared as a whole. The answers are decoded from JSON text with snake case
 * keys turned into camel case, as "job_id" into jobId.
 */
#include "OrvaneCore/networking/APIError.h"
#include "Penloom/export/plotserver/api/InkrelayAPIRouter.h"
#include "Penloom/export/plotserver/api/InkrelayJob.h"
#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"
#include "tests/support/plotserver/PlotServer.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {
using namespace platform;
using Router = InkrelayAPIRouter;

HttpRequest requestOf(const Router& route) {
    // Throws an APIError when the hostname gives no usable address.
    return route.urlRequest(orvane::NetworkConfiguration().urlComponents(route));
}

template <typename Record>
Record decode(const std::string& json) {
    return orvane::decoded<Record>(json, orvane::KeyDecodingStrategy::convertFromSnakeCase);
}

TEST(InkrelayAPIRouterTest, AddressFollowsTheHostname) {
    // Surrounding white space goes, http is added where no scheme is given, and one trailing slash
    // is dropped. So "plotter//" keeps a slash and its address has two before "api". A port, a
    // path and an IPv6 host stay as they are.
    for (const auto& [hostname, base] : {std::pair{" plotter.local\n", "http://plotter.local"},
                                         {"https://plotter/", "https://plotter"},
                                         {"plotter//", "http://plotter/"},
                                         {"[::1]:8080", "http://[::1]:8080"},
                                         {"10.0.0.2:8080/ink", "http://10.0.0.2:8080/ink"}})
        EXPECT_EQ(requestOf(Router::getVersion(hostname, "key")).url, std::string(base) + "/api/v1/version");
    EXPECT_EQ(Router::makeURLString(" \n", "/path"), std::nullopt);
}

TEST(InkrelayAPIRouterTest, UnusableHostnameMakesNoRequestToAnyOtherHost) {
    for (const char* hostname : {"", " ", "my plotter", "plotter:port", "http://", "https:///", "/", "//",
                                 "file:///tmp", "ftp://plotter", "plotter?x", "plotter#"}) {
        SCOPED_TRACE(hostname);
        try {
            // Reached only if a request was built after all; its address then shows where it would
            // have gone.
            ADD_FAILURE() << requestOf(Router::getSettings(hostname, "key")).url;
        } catch (const orvane::APIError& error) {
            EXPECT_EQ(error.kind(), orvane::APIError::Kind::missingUrl);
        }
    }
}

TEST(InkrelayAPIRouterTest, RequestsCarryTheirHeadersBodyAndTimeout) {
    HttpRequest expected{.url = "http://plotter/api/v1/settings",
                         .headers = {{"Accept", "application/json"}, {"X-API-Key", "key"}},
                         .idleTimeout = std::chrono::seconds(10)};
    // Compares the whole request, so an extra header or another method fails too.
    EXPECT_EQ(requestOf(Router::getSettings("plotter", "key")), expected);

    expected.url = "http://plotter/api/v1/jobs";
    expected.method = "POST";
    // The boundary given with the body must be repeated here, or the server could not split the
    // parts.
    expected.headers["Content-Type"] = "multipart/form-data; boundary=edge";
    expected.body = "parts";
    // A job gets 30 seconds of idle time, a settings request 10.
    expected.idleTimeout = std::chrono::seconds(30);
    EXPECT_EQ(requestOf(Router::submitJob("plotter", "key", {"parts", "edge"})), expected);

    // A server that needs no key gets no key header, rather than an empty one.
    expected.headers.erase("X-API-Key");
    EXPECT_EQ(requestOf(Router::submitJob("plotter", "", {"parts", "edge"})), expected);
}

TEST(InkrelayAPIRouterTest, AnswersNeedAllTheirRequiredKeys) {
    // Unknown keys such as "extra" are ignored, so a server may add some.
    EXPECT_EQ(decode<DTO::InkrelayJob>(R"({"job_id": "7", "status": "queued", "extra": 1})").jobId, "7");
    EXPECT_THROW(decode<DTO::InkrelayJob>(R"({"status": "queued"})"), JsonError);
    EXPECT_THROW(decode<DTO::InkrelayJob>(R"({"job_id": "7"})"), JsonError);

    // Removes one key at a time from a fresh copy of the full settings, so each pass lacks exactly
    // that key and a failure names it.
    const JsonValue settings = JsonValue::parse(test::PlotServer::kSettings);
    for (const auto& [key, value] : JsonReader(settings).members())
        EXPECT_THROW(decode<DTO::InkrelayServerSettings>(JsonValue(settings).remove(key).dump()), JsonError) << key;
}

}  // namespace
}  // namespace penloom
