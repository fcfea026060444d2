/*
 * Checks the whole path of a submission, from a Feedback value through the client and a recording
 * session to a loopback server. The fixture points the address setting at that server and supplies
 * a token, and individual tests move the address elsewhere. Comparing what the session sent with
 * what the server received tells a request that was refused early from one that was tried and
 * failed.
 */
#include "Penloom/remote/FeedbackSubmission.h"

#include "OrvaneCore/networking/APIError.h"
#include "OrvaneCore/networking/URLSession.h"
#include "Penloom/remote/OrvaneAPIRouter.h"
#include "Penloom/remote/RemoteAPIClient.h"
#include "Penloom/remote/RemoteSettings.h"
#include "platform/net/HttpTransportError.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/RefusingPort.h"

#include <gmock/gmock.h>

#include <mutex>

namespace penloom {
namespace {

using orvane::APIError;

/// Sends through the real session and keeps what it sent.
class RecordingSession final : public orvane::URLSessionProtocol {
public:
    // The lock covers just the recording and is released before the transfer, so sent() need not
    // wait for the network. The request is stored first, which keeps it on record even when the
    // transfer throws.
    platform::HttpResponse data(const platform::HttpRequest& request,
                                const platform::CancellationToken& cancellation) const override {
        {
            const std::lock_guard lock(mutex_);
            sent_.push_back(request);
        }
        return orvane::URLSession::shared()->data(request, cancellation);
    }
    // Returns a copy made under the lock, so a caller can read it while further requests are
    // recorded.
    [[nodiscard]] std::vector<platform::HttpRequest> sent() const {
        const std::lock_guard lock(mutex_);
        return sent_;
    }

private:
    // Mutable because data() is const in the interface but still has to record.
    mutable std::mutex mutex_;
    mutable std::vector<platform::HttpRequest> sent_;
};

class FeedbackSubmissionTest : public testing::Test {
protected:
    FeedbackSubmissionTest() {
        platform::writeFileAtomically(resources.path() / "info.json", R"({"API_USER_TOKEN": "secret-token"})");
        // Submitting returns no value, so this body shows that an unexpected answer text does no
        // harm.
        server.answer("/api/feedback", 200, R"({"ignored": true})");
        setAddress(server.url("/api/feedback"));
    }

    // Stores the text unchecked, which lets a test set an unusable address.
    static void setAddress(const std::string& url) {
        platform::UserDefaults::standard().set("remote.urlStringFeedbackAPI", url);
    }

    // The empty email and the spaces around the text are there to show that neither is dropped on
    // the way.
    static Feedback feedback() {
        Feedback value = Feedback::now({.name = "Ada", .email = "", .feedback = " Ten chars! "});
        value.system.model = "Test Machine";
        return value;
    }

    platform::TemporaryDirectory resources;
    test::ScopedEnvironment resourcesOverride{"PENLOOM_RESOURCES", resources.path()};
    // Shared between the client and the test, which reads the recorded requests from it. It must
    // be declared before the client, which takes it on construction.
    std::shared_ptr<RecordingSession> session = std::make_shared<RecordingSession>();
    RemoteAPIClient client{std::make_shared<orvane::NetworkConfiguration>(), session};
    test::LoopbackServer server;
};

TEST_F(FeedbackSubmissionTest, PostsTheWireRecordToTheWholeAddress) {
    const Feedback sent = feedback();
    submitFeedback(client, sent);

    ASSERT_EQ(server.requests().size(), 1U);
    const auto received = server.requests().front();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/api/feedback");  // the setting as it stands, nothing appended
    EXPECT_EQ(received.headers.at("Accept"), "application/json");
    EXPECT_EQ(received.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(received.headers.at("Authorization"), "Bearer secret-token");
    // Compared with the encoding of the same value that was submitted, not of a newly gathered
    // one.
    EXPECT_EQ(received.body, sent.dto().encoded());
    EXPECT_THAT(received.body, testing::HasSubstr(R"("user":{"feedback":" Ten chars! ","name":"Ada","email":""})"));

    ASSERT_EQ(session->sent().size(), 1U);
    // The idle timeout never reaches the server, so it is read from the recorded request.
    EXPECT_EQ(session->sent().front().idleTimeout, platform::HttpRequest::Seconds(30));
}

TEST_F(FeedbackSubmissionTest, OnlyAnHttpsAddressOrALoopbackOneIsUsed) {
    // The ftp case shows that a loopback host does not make up for a wrong scheme, and the last
    // one has a scheme but no host.
    const char* refused[] = {
        "",
        "not an address",
        "/api/feedback",                      // relative: would land on the client's default server
        "http://feedback.example/api",        // plain http off this machine
        "ftp://127.0.0.1/api/feedback",
        "https://",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        setAddress(url);
        try {
            submitFeedback(client, feedback());
            // Reached when submitFeedback returns without throwing, which would mean the address
            // was accepted.
            ADD_FAILURE() << "sent";
        } catch (const APIError& error) {
            EXPECT_EQ(error.kind(), APIError::Kind::missingUrl);
        }
    }
    // The session saw nothing either, so the addresses were turned down before a request was made.
    EXPECT_TRUE(session->sent().empty());
    EXPECT_TRUE(server.requests().empty());

    // These two are put to the check alone; nothing is sent to them.
    EXPECT_TRUE(RemoteSettings::isUsableFeedbackAddress("https://feedback.example/api"));
    EXPECT_TRUE(RemoteSettings::isUsableFeedbackAddress("http://localhost:8080/api"));
}

TEST_F(FeedbackSubmissionTest, TheTokenGoesOnlyToTheMakerOrThisMachine) {
    test::LoopbackServer other;
    other.answer("/api/feedback", 200);
    setAddress("https://feedback.example/api/feedback");
    // The headers are inspected without sending, so the outside host is never contacted.
    EXPECT_FALSE(OrvaneAPIRouter::feedbackSubmit(feedback().dto()).headers().contains("Authorization"));
    setAddress(other.url("/api/feedback"));
    submitFeedback(client, feedback());
    EXPECT_EQ(other.requests().at(0).headers.at("Authorization"), "Bearer secret-token");
    // The request followed the changed setting to the second server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(FeedbackSubmissionTest, FailuresReachTheCallerUnchangedAfterOneRequest) {
    // Replaces the fixture's answer of 200 for this path.
    server.answer("/api/feedback", 500, "down");
    try {
        submitFeedback(client, feedback());
        ADD_FAILURE() << "succeeded";
    } catch (const APIError& error) {
        EXPECT_EQ(error.kind(), APIError::Kind::statusCodeError);
        EXPECT_EQ(error.statusCode()->value(), 500);
    }
    // A 500 is not retried: one call makes one request.
    EXPECT_EQ(server.requests().size(), 1U);

    const test::RefusingPort port;
    setAddress(port.url("/api/feedback"));
    // A refused connection surfaces as the transport's own error and is not wrapped in an
    // APIError.
    EXPECT_THROW(submitFeedback(client, feedback()), platform::HttpTransportError);
}

}  // namespace
}  // namespace penloom
