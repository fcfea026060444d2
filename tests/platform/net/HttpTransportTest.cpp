/*
 * Runs HttpTransport against a real server on the loopback interface and checks both sides: what
 * the caller gets back and what the server recorded. The tests prepare answers by path, send or
 * stream a request, then compare the response, or the kind of failure that failureOf extracts from
 * the exception. Counting the recorded requests shows whether a refused or cancelled transfer
 * reached the server at all.
 */
#include "platform/net/HttpTransport.h"

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/RefusingPort.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Kind = HttpTransportError::Kind;
using test::LoopbackServer;

// Turns the outcome into a value to compare: the kind of an HttpTransportError, or nullopt for
// success. Any other exception passes through and fails the test.
std::optional<Kind> failureOf(const std::function<void()>& transfer) {
    try {
        transfer();
    } catch (const HttpTransportError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// The default argument makes a new transport for each call; tests of the body limit pass their
// own.
std::optional<Kind> failureOf(const HttpRequest& request, const HttpTransport& transport = HttpTransport()) {
    return failureOf([&] { (void)transport.send(request); });
}

// The period 251 is prime, so the pattern does not line up with blocks of a power of two, and a
// lost or swapped block changes the data. The bytes include null and values above 127.
std::string binaryData(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

class HttpTransportTest : public testing::Test {
protected:
    /// Promises twice as much as it sends, then stalls or hangs up.
    void serveHalf(const std::string& path, bool thenStall) {
        server.handle(path, [this, thenStall](const httplib::Request&, httplib::Response& response) {
            // The announced length is 8, so after the four bytes of "half" the client knows that
            // more is due.
            response.set_content_provider(8, "application/octet-stream",
                                          [this, thenStall](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("half", 4);
                                              if (thenStall)
                                                  server.stall();
                                              // Returning false makes httplib abandon the
                                              // response, which closes the connection before the
                                              // promised length.
                                              return false;
                                          });
        });
    }

    HttpTransport transport;
    LoopbackServer server;
};

TEST_F(HttpTransportTest, ReturnsStatusHeadersAndBodyOfAnyStatus) {
    // An error status is a response like any other here and must not throw; that includes 300
    // without a Location to follow.
    for (const int status : {200, 300, 404, 500, 599}) {
        SCOPED_TRACE(status);
        server.answer("/a", status, "body", {{"ETag", "\"v1\""}});
        const HttpResponse response = transport.send({server.url("/a")});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "body");
        // The server sends "ETag"; the lookup has to ignore case.
        EXPECT_EQ(headerValue(response.headers, "etag"), "\"v1\"");
        EXPECT_EQ(response.finalUrl, server.url("/a"));
    }
}

TEST_F(HttpTransportTest, SendsMethodHeadersAndLargeBinaryBodiesUnchanged) {
    const std::string bytes = binaryData(3'000'000);
    server.answer("/a", 200, bytes);
    for (const std::string method : {"POST", "PUT", "PATCH", "DELETE"}) {
        SCOPED_TRACE(method);
        const HttpResponse response = transport.send({server.url("/a?q=1"), method, {{"X-API-Key", "k"}}, bytes});
        const auto received = server.requests().back();
        EXPECT_EQ(received.method, method);
        EXPECT_EQ(received.target, "/a?q=1");
        EXPECT_EQ(headerValue(received.headers, "X-API-Key"), "k");
        // The transport must not add a type of its own to a body whose type the caller left open.
        EXPECT_FALSE(received.headers.contains("Content-Type"));
        // Compared outside EXPECT_EQ, which would print both bodies of three million bytes on a
        // mismatch.
        EXPECT_TRUE(received.body == bytes);
        EXPECT_TRUE(response.body == bytes);
    }
}

TEST_F(HttpTransportTest, HeadGivesTheLengthWithoutABody) {
    server.answer("/a", 200, "12345");
    const HttpResponse response = transport.send({server.url("/a"), "HEAD"});
    // The length describes the body a GET would bring, so the transport must not wait for those
    // five bytes.
    EXPECT_EQ(headerValue(response.headers, "Content-Length"), "5");
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpTransportTest, SkipsInterimResponsesAndJoinsRepeatedFields) {
    server.handle("/a", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Vary", "one");
        response.set_header("vary", "two");
    });
    // The Expect header draws an interim 100 response from the server ahead of the real one; the
    // status reported must be that of the final one.
    const HttpResponse response = transport.send({server.url("/a"), "POST", {{"Expect", "100-continue"}}, "x"});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(headerValue(response.headers, "Vary"), "one, two");
}

TEST_F(HttpTransportTest, RefusesRequestsThatCannotBeSentSafely) {
    // A line break in a method, a header name or a header value would start a new line in the
    // request head. Such requests, and URLs that are not HTTP, must fail before anything is sent.
    const HttpRequest requests[] = {
        {"file:///etc/passwd"},
        {"not a url"},
        {server.url("/"), "GET / HTTP/1.1\r\nX:"},
        {server.url("/"), "GET", {{"X-API-Key", "k\r\nInjected: 1"}}},
        {server.url("/"), "GET", {{"A: b\r\nC", "d"}}},
    };
    for (const HttpRequest& request : requests)
        EXPECT_EQ(failureOf(request), Kind::invalidRequest) << request.url << ' ' << request.method;
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTransportTest, ReportsRefusedAndDroppedConnections) {
    // The temporary port object lives until the whole check has ended, so it outlasts the
    // connection attempt.
    EXPECT_EQ(failureOf({test::RefusingPort().url()}), Kind::noConnection);
    serveHalf("/dropped", false);
    EXPECT_EQ(failureOf({server.url("/dropped")}), Kind::connectionLost);
}

TEST_F(HttpTransportTest, NeverLooksUpANameUnderInvalid) {
    // Through a proxy the name would reach the proxy instead of a name server.
    const test::ScopedEnvironment everyHost("no_proxy", "");
    const test::ScopedEnvironment proxy("http_proxy", server.url());
    // Covers a trailing dot, upper case and the bare name, all of which mean the same top-level
    // domain.
    for (const std::string url : {"http://orvane.invalid/x", "http://a.b.INVALID./", "http://invalid/"})
        EXPECT_EQ(failureOf({url}), Kind::noConnection) << url;
    EXPECT_TRUE(server.requests().empty());
    (void)transport.send({"http://invalid.example/"});
    // This request does arrive through the proxy, which proves that the proxy setting was in force
    // when the names above sent nothing.
    EXPECT_EQ(server.requests().size(), 1U) << "only the top of a name counts";
}

TEST_F(HttpTransportTest, RejectsAnUntrustedCertificate) {
    LoopbackServer untrusted(LoopbackServer::Security::untrustedTls);
    EXPECT_EQ(failureOf({untrusted.url("/")}), Kind::tlsFailure);
    // The handshake fails before the request is written, so the server has none on record.
    EXPECT_TRUE(untrusted.requests().empty());
}

// The idle limit must hold both before the head arrives and in the middle of a body. In the last
// check it is an hour, so that only the total limit of 50 ms can end the transfer.
TEST_F(HttpTransportTest, TimesOutWhenTheServerFallsSilent) {
    server.neverAnswer("/silent");
    serveHalf("/stalled", true);
    EXPECT_EQ(failureOf({.url = server.url("/silent"), .idleTimeout = 50ms}), Kind::timedOut);
    EXPECT_EQ(failureOf({.url = server.url("/stalled"), .idleTimeout = 50ms}), Kind::timedOut);
    EXPECT_EQ(failureOf({.url = server.url("/silent"), .idleTimeout = 1h, .totalTimeout = 50ms}), Kind::timedOut);
}

// Whether the server may have acted on a request that brought no answer.
TEST_F(HttpTransportTest, TellsWhetherTheWholeRequestWentOut) {
    server.neverAnswer("/silent");
    // Sends a request that is expected to fail and returns what the error says about it; a success
    // is reported as a test failure.
    const auto sentWhole = [](const HttpRequest& request) {
        try {
            (void)HttpTransport().send(request);
        } catch (const HttpTransportError& error) {
            return error.wasRequestSent();
        }
        ADD_FAILURE() << "no failure";
        return false;
    };
    const std::string body = binaryData(300'000);
    // The 300,000 bytes have to be out before the idle timeout strikes, hence 2 s here against 50
    // ms for the request without a body.
    EXPECT_TRUE(sentWhole({.url = server.url("/silent"), .method = "POST", .body = body, .idleTimeout = 2s}));
    EXPECT_TRUE(sentWhole({.url = server.url("/silent"), .idleTimeout = 50ms}));
    EXPECT_FALSE(sentWhole({.url = test::RefusingPort().url(), .method = "POST", .body = body}));
}

TEST_F(HttpTransportTest, CancelsMidTransferAndSendsNothingOnceCancelled) {
    serveHalf("/stalled", true);
    CancellationToken cancellation;
    // Cancels from inside the transfer, when the first chunk arrives. The server then stalls, so
    // the transfer cannot simply finish first.
    const HttpStreamHandlers handlers{nullptr, [&](std::string_view) { cancellation.cancel(); }};
    const auto transfer = [&] { transport.stream({server.url("/stalled")}, handlers, cancellation); };
    EXPECT_EQ(failureOf(transfer), Kind::cancelled);
    // The token is still cancelled, so this second run must fail before it connects; the count of
    // one request below confirms it.
    EXPECT_EQ(failureOf(transfer), Kind::cancelled);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpTransportTest, NoChunkArrivesAfterACancellation) {
    server.answer("/a", 200, binaryData(500'000));
    CancellationToken cancellation;
    // Cancels as soon as the head is there, while up to 500,000 bytes of body may already be on
    // their way; none may reach the chunk handler.
    const HttpStreamHandlers handlers{[&](const HttpResponseHead&) { cancellation.cancel(); },
                                      [](std::string_view) { ADD_FAILURE() << "a chunk arrived"; }};
    EXPECT_EQ(failureOf([&] { transport.stream({server.url("/a")}, handlers, cancellation); }), Kind::cancelled);
}

TEST_F(HttpTransportTest, BoundsTheBodyKeptInMemory) {
    server.answer("/a", 200, binaryData(100));
    // The limit is inclusive: 100 bytes fit into 100 and exceed 99.
    EXPECT_EQ(failureOf({server.url("/a")}, HttpTransport(100)), std::nullopt);
    EXPECT_EQ(failureOf({server.url("/a")}, HttpTransport(99)), Kind::responseTooLarge);
}

TEST_F(HttpTransportTest, StreamsOnlyTheFinalResponseHeadFirst) {
    const std::string bytes = binaryData(500'000);
    server.answer("/old", 302, "moved", {{"Location", "new%20place"}});
    server.answer("/new place", 200, bytes);
    std::vector<std::string> heads;
    std::string body;
    // Appending the body received so far shows the order: had a chunk come before the head, or had
    // the redirect's "moved" been passed on, the recorded text would be longer than the URL.
    const auto onHead = [&](const HttpResponseHead& head) { heads.push_back(head.finalUrl + body); };
    // The limit of 10 concerns bodies kept in memory; a streamed one of 500,000 bytes must pass.
    HttpTransport(10).stream({server.url("/old")}, {onHead, [&](std::string_view chunk) { body += chunk; }});
    EXPECT_EQ(heads, std::vector{server.url("/new%20place")});
    EXPECT_TRUE(body == bytes);
}

TEST_F(HttpTransportTest, PassesOnWhatAHandlerThrows) {
    serveHalf("/stalled", true);
    // The generic parameter lets one lambda serve as head handler and as chunk handler. What it
    // throws must arrive with its own type, not wrapped in an HttpTransportError.
    const auto fail = [](const auto&) { throw std::length_error("disk full"); };
    EXPECT_THROW(transport.stream({server.url("/stalled")}, {fail, nullptr}), std::length_error);
    EXPECT_THROW(transport.stream({server.url("/stalled")}, {nullptr, fail}), std::length_error);
}

TEST_F(HttpTransportTest, RedirectsKeepOrDropTheBodyByStatus) {
    struct Case {
        int status;
        const char* method;
        const char* body;
    };
    // After 301, 302 and 303 the POST goes on as a GET without a body; 307 and 308 repeat method
    // and body as they were.
    for (const Case& c :
         {Case{301, "GET", ""}, {302, "GET", ""}, {303, "GET", ""}, {307, "POST", "x"}, {308, "POST", "x"}}) {
        SCOPED_TRACE(c.status);
        server.answer("/old", c.status, "", {{"Location", "/new"}});
        EXPECT_EQ(transport.send({server.url("/old"), "POST", {}, "x"}).finalUrl, server.url("/new"));
        EXPECT_EQ(server.requests().back().method, c.method);
        EXPECT_EQ(server.requests().back().body, c.body);
    }
}

TEST_F(HttpTransportTest, CredentialsFollowRedirectsOnlyWithinTheOrigin) {
    // A second server has a port of its own, which makes it another origin although the host is
    // the same.
    LoopbackServer other;
    server.answer("/first", 307, "", {{"Location", "/second"}});
    server.answer("/second", 307, "", {{"Location", other.url("/third")}});
    const HttpHeaders headers{{"Authorization", "Bearer t"}, {"X-API-Key", "k"}, {"Cookie", "c"}, {"If-Range", "v1"}};
    (void)transport.send({server.url("/first"), "GET", headers});

    for (const auto& [name, value] : headers) {
        // Request 1 went to /second on the first server and must still carry every header. The
        // other server may receive If-Range, which is no credential.
        EXPECT_EQ(headerValue(server.requests().at(1).headers, name), value);
        EXPECT_EQ(other.requests().at(0).headers.contains(name), name == "If-Range") << name;
    }
}

TEST_F(HttpTransportTest, StopsAtRedirectLoopsAndForeignSchemes) {
    server.answer("/loop", 302, "", {{"Location", "/loop"}});
    EXPECT_EQ(failureOf({server.url("/loop")}), Kind::tooManyRedirects);
    // The original request plus one for each redirect allowed; the redirect after that is not
    // followed.
    EXPECT_EQ(server.requests().size(), HttpTransport::kMaxRedirects + 1u);
    server.answer("/file", 302, "", {{"Location", "file:///etc/passwd"}});
    // The unusable address came from the server, so the response is at fault, not the caller's
    // request as with a file URL passed in directly.
    EXPECT_EQ(failureOf({server.url("/file")}), Kind::invalidResponse);
}

}  // namespace
}  // namespace platform
