/*
 * Runs RemoteAPIClient against a loopback HTTP server and checks three things: what a request
 * returns, what it throws and which log records it leaves. GoogleTest builds a new fixture for
 * each test, so answers, received requests and log records start afresh. A test first sets the
 * server's answer for /jobs, then sends the route, then looks at the result, at server.requests()
 * or at the captured log. Tests that need another logger or a stub client build their own
 * RemoteAPIClient and still share the fixture's server and route.
 */
#include "Penloom/remote/RemoteAPIClient.h"

#include "OrvaneCore/logging/OSLogService.h"
#include "OrvaneCore/networking/APIError.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestRoute.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/RefusingPort.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using namespace orvane;
using namespace testing;
using platform::HttpTransportError;
using test::TestRoute;

struct Job {
    std::string jobId;

    // Reads the camel-case key, so a body with "job_id" decodes only when the route asks for
    // snake-case conversion; otherwise the required key is missing and decoding throws.
    static Job fromJson(const platform::JsonReader& json) { return {json.required<std::string>("jobId")}; }
};

/// Answers with the stub that it was given, when it was given one.
struct CannedClient : APIStubClient {
    // While this is empty the client goes to the network, as the last test shows.
    std::optional<APIStub> answer;

    std::optional<APIStub> stub(const APIConfiguration&) const override { return answer; }
    // Dereferences the answer unchecked, so it may run only while a stub is set. A network error
    // is thrown before any decoding, and the decoder may be empty, which is the case when the
    // caller wants no result.
    void performRoute(const APIConfiguration&, const BodyDecoder& decode,
                      const platform::CancellationToken&) const override {
        if (answer->networkError)
            throw *answer->networkError;
        if (decode)
            decode(answer->data().value());
    }
};

// Matches a callable, not a value: Throws runs it, catches the exception and compares its kind().
auto throwsTransportError(HttpTransportError::Kind kind) {
    return Throws<HttpTransportError>(Property(&HttpTransportError::kind, kind));
}

// Compares the category in full but only the end of the message, so whatever precedes that end is
// left open.
auto logged(const std::string& messageEnd) {
    return AllOf(Field(&test::LogCapture::Record::category, "Networking"),
                 Field(&test::LogCapture::Record::message, EndsWith(messageEnd)));
}

class RemoteAPIClientTest : public Test {
protected:
    test::LogCapture log;
    test::LoopbackServer server;
    // Takes its address from the server, so it must stay declared after it: members are
    // initialised in order of declaration.
    TestRoute route{server.url("/jobs")};
    RemoteAPIClient client;
};

TEST_F(RemoteAPIClientTest, SendsTheRouteAndDecodesItsAnswer) {
    server.answer("/jobs", 201, R"({"job_id": "7"})");
    route.verb = HTTPMethod::post;
    route.fields = {{"X-API-Key", "key"}};
    route.bytes = "payload";
    // Turns "job_id" of the answer into the "jobId" that Job asks for.
    route.keys = KeyDecodingStrategy::convertFromSnakeCase;

    EXPECT_EQ(client.request<Job>(route).jobId, "7");
    // at(0) throws when no request has arrived, which fails the test instead of reading past the
    // end.
    const auto received = server.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.headers.at("X-API-Key"), "key");
    EXPECT_EQ(received.body, "payload");
    EXPECT_THAT(log.records(), IsEmpty());
}

TEST_F(RemoteAPIClientTest, AnEmptySuccessFailsOnlyWhenAResultIsWanted) {
    // 200 and 299 are the two ends of the 2xx range as far as it is tried here, and 204 means "no
    // content" by definition. All three count as success, so the missing body matters only to the
    // typed request.
    for (const int status : {200, 204, 299}) {
        SCOPED_TRACE(status);
        server.answer("/jobs", status);
        EXPECT_NO_THROW(client.request(route));
        EXPECT_THAT([&] { (void)client.request<Job>(route); },
                    Throws<APIError>(Eq(APIError(APIError::Kind::noHTTPResponseBody))));
    }
}

TEST_F(RemoteAPIClientTest, OtherStatusesFailWithCodeAndBodyAndAreNotRetried) {
    // 300 lies just above the success range and 599 is not a registered code, yet both end as an
    // APIError that carries the number and the body, even an empty one.
    const std::pair<int, std::string> answers[] = {{300, ""},       {401, R"({"detail":"bad key"})"}, {404, ""},
                                                   {500, "<html>"}, {503, R"({"retry":5})"},          {599, ""}};
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(status);
        server.answer("/jobs", status, body);
        EXPECT_THAT([&] { client.request(route); }, Throws<APIError>(Eq(APIError(HTTPStatusCode(status), body))));
    }
    // Six answers must make exactly six requests. A single retry, for instance after the 503,
    // would raise the count to seven.
    EXPECT_EQ(server.requests().size(), std::size(answers));
}

TEST_F(RemoteAPIClientTest, AFailedStatusLeavesTwoErrorRecords) {
    // No answer was set for /jobs, and the server replies with 404 in that case.
    EXPECT_THROW(client.request(route), APIError);
    EXPECT_THAT(
        log.records(),
        ElementsAre(logged("Network request error (HTTP 404) for " + server.url("/jobs") + ": http404NotFound)"),
                    logged("Received data and an error with HTTP status code http404NotFound.)")));
}

TEST_F(RemoteAPIClientTest, AnAnswerOfTheWrongFormIsADecodingErrorButStillReadableAsBytes) {
    // Three ways to miss the form: not JSON at all, a number where a string is required, and a key
    // that does not match because this route converts no keys.
    for (const std::string body : {"<html>", R"({"jobId": 7})", R"({"job_id": "7"})"}) {
        SCOPED_TRACE(body);
        server.answer("/jobs", 200, body);
        EXPECT_THROW((void)client.request<Job>(route), platform::JsonError);
        // Asking for Data hands the body over as it came, so the same answer that failed as a Job
        // succeeds here.
        EXPECT_EQ(client.request<Data>(route).bytes, body);
    }
    // Six requests were sent but three records remain, one for each body that failed to decode.
    EXPECT_THAT(log.records(), SizeIs(3));
}

TEST_F(RemoteAPIClientTest, TransportFailuresArePassedOn) {
    const test::RefusingPort closed;
    EXPECT_THAT([&] { client.request(TestRoute(closed.url())); },
                throwsTransportError(HttpTransportError::Kind::noConnection));

    platform::CancellationToken cancellation;
    // The lambda holds its own copy of the token, and cancelling that copy has to stop the request
    // that was given the original, so copies must share their state. It is mutable because
    // cancel() changes the captured copy.
    server.neverAnswer("/jobs", [cancellation]() mutable { cancellation.cancel(); });
    EXPECT_THAT([&] { client.request(route, cancellation); },
                throwsTransportError(HttpTransportError::Kind::cancelled));

    // The server still leaves /jobs unanswered from the step above, so the 50 ms limit is what
    // ends this request. Set earlier, it would have competed with the cancellation.
    route.timeout = std::chrono::milliseconds(50);
    EXPECT_THAT([&] { client.request(route); }, throwsTransportError(HttpTransportError::Kind::timedOut));
}

TEST_F(RemoteAPIClientTest, AVerboseLoggerSeesEveryStepButNoHeader) {
    AppLoggingService verbose(std::make_shared<OSLogService>(), LoggingLevel::verbose);
    const RemoteAPIClient talkative(std::make_shared<NetworkConfiguration>(), URLSession::shared(), nullptr, verbose);
    route.fields = {{"X-API-Key", "s3cret"}};
    server.answer("/jobs", 204);
    talkative.request(route);
    server.answer("/jobs", 200, "pong");
    (void)talkative.request<Data>(route);

    // The two requests leave five records. The 204 gives a request and a response record; "pong"
    // gives those two and a model record with its length of 4 bytes, since only the second call
    // asks for a result.
    const std::string description = "GET " + server.url("/jobs") + "(Route: getVersion)";
    EXPECT_THAT(log.records(),
                ElementsAre(logged("Request " + description),
                            logged("API response for " + description + " with no data)"),
                            logged("Request " + description), logged("API response for " + description + ": pong)"),
                            logged("API model for " + description + ": decoded from 4 bytes)")));
    // The header went along with both requests, so its value would show up here if any record
    // listed the headers.
    EXPECT_THAT(log.text(), Not(HasSubstr("s3cret")));
}

TEST_F(RemoteAPIClientTest, OnlyStubbedRoutesStayOffTheNetwork) {
    // The test keeps its own pointer to the stub client, so a change to its answer takes effect in
    // the client that was already built.
    const auto mock = std::make_shared<CannedClient>();
    const RemoteAPIClient stubbed(std::make_shared<NetworkConfiguration>(), URLSession::shared(), mock);
    // The server's body differs from the stub's, so the jobId tells which of the two answered.
    server.answer("/jobs", 200, R"({"jobId": "real"})");

    mock->answer = APIStub::withData(HTTPStatusCode::http200OK, R"({"jobId": "canned"})");
    stubbed.request(route);
    EXPECT_EQ(stubbed.request<Job>(route).jobId, "canned");
    mock->answer = APIStub::withNetworkError(HttpTransportError(HttpTransportError::Kind::timedOut));
    EXPECT_THAT([&] { stubbed.request(route); }, throwsTransportError(HttpTransportError::Kind::timedOut));
    EXPECT_THAT(server.requests(), IsEmpty());

    mock->answer.reset();
    EXPECT_EQ(stubbed.request<Job>(route).jobId, "real");
}

}  // namespace
}  // namespace penloom
