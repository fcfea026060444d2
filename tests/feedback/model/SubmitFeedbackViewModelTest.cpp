/*
 * Follows a submission from submitFeedback() to its outcome. The client's script returns or throws
 * on the worker, the model turns that into a toast, and the tests run the main loop through send()
 * or test::settle() before they look at the result. Success deletes the draft and calls
 * onFeedbackSubmitted after kSuccessPause, while a failure leaves text and draft in place for
 * another try. The last test replaces the scripted client with RemoteAPIClient and a loopback
 * server.
 */
#include "OrvaneCore/networking/APIError.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/remote/RemoteAPIClient.h"
#include "platform/net/HttpTransportError.h"
#include "platform/system/UserDefaults.h"
#include "tests/feedback/model/FeedbackTestEnvironment.h"
#include "tests/support/MainLoop.h"
#include "tests/support/net/LoopbackServer.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using orvane::APIError;
using orvane::HTTPStatusCode;
using orvane::ToastViewModel;
using Model = SubmitFeedbackViewModel;
using Style = ToastViewModel::ToastStyle;

class SubmitFeedbackViewModelTest : public testing::Test, protected test::FeedbackModelFixture {
protected:
    /// Sends and waits for the outcome.
    static void send(Model& model) {
        // The flag is set by the completion callback, and runUntil keeps the main loop going until
        // then. ASSERT_TRUE returns from this helper only, so the calling test continues even
        // after a failed wait.
        bool done = false;
        model.submitFeedback([&] { done = true; });
        ASSERT_TRUE(test::runUntil([&] { return done; }));
    }
};

TEST_F(SubmitFeedbackViewModelTest, ATooShortMessageIsNotSent) {
    const auto model = make();
    model->setFeedback("  short  \n");
    // The completion callback runs even when the text is refused; without that, send() would wait
    // in vain. The trimmed text has five characters, below the minimum of ten.
    send(*model);
    EXPECT_EQ(client->calls, 0);
    EXPECT_FALSE(std::filesystem::exists(draft));
    EXPECT_FALSE(model->toastViewModel());
}

TEST_F(SubmitFeedbackViewModelTest, SuccessThanksRemovesTheDraftAndClosesAfterThePause) {
    const auto model = make();
    // Exactly ten characters once trimmed, so it is just long enough, while the blanks around it
    // show whether the draft keeps the raw text.
    const std::string text = "  Ten chars!\n";
    model->setFeedback(text);
    std::optional<std::string> draftDuringRequest;
    bool readOnlyDuringRequest = false;
    // Runs inside the request, the one moment that shows the draft was already on disk before the
    // client was called. After success the file is gone.
    client->answer = [&] { draftDuringRequest = FeedbackCache(draft).load(); };
    int closes = 0;
    model->onFeedbackSubmitted = [&] { ++closes; };

    model->submitFeedback();
    // Must be read before test::settle(): submitFeedback() returns while the request is still
    // open, and settling would bring the form to its finished state.
    readOnlyDuringRequest = model->isReadOnly() && model->isSubmitting() && model->disableSubmit();
    test::settle();

    EXPECT_TRUE(readOnlyDuringRequest);
    EXPECT_EQ(draftDuringRequest, text);  // written before the request, blanks and all
    EXPECT_FALSE(std::filesystem::exists(draft));
    EXPECT_FALSE(model->isSubmitting());
    ASSERT_TRUE(model->toastViewModel());
    EXPECT_EQ(model->toastViewModel()->id, "feedback-success");
    EXPECT_EQ(model->toastViewModel()->style, Style::success);
    EXPECT_EQ(model->toastViewModel()->message, localizedString("Feedback.Success.message"));
    EXPECT_EQ(model->toastViewModel()->autoDismissInMilliseconds, 2000U);
    EXPECT_TRUE(model->isShowingSuccessToast());
    EXPECT_TRUE(model->disableSubmit());
    EXPECT_TRUE(model->disableCancel());
    model->saveDraft();  // the window closed during the thanks: the sent message is no draft
    EXPECT_FALSE(std::filesystem::exists(draft));

    // Stops one millisecond short of the pause, then adds the last one, to pin the exact moment of
    // closing. The further full pause below shows that the callback doesn't fire again.
    test::advanceTime(Model::kSuccessPause - std::chrono::milliseconds(1));
    EXPECT_TRUE(model->isShowingSuccessToast());
    EXPECT_EQ(closes, 0);
    test::advanceTime(std::chrono::milliseconds(1));
    EXPECT_FALSE(model->isShowingSuccessToast());
    EXPECT_EQ(closes, 1);
    test::advanceTime(Model::kSuccessPause);
    EXPECT_EQ(closes, 1);
}

TEST_F(SubmitFeedbackViewModelTest, TwoQuickSendsMakeOneRequest) {
    const auto model = make();
    model->setFeedback("Pressed twice in a row");
    model->submitFeedback();
    // The main loop hasn't run since the first call, so that submission is still open and this one
    // must be dropped.
    model->submitFeedback();
    test::settle();
    EXPECT_EQ(client->calls, 1);
}

TEST_F(SubmitFeedbackViewModelTest, AFailureKeepsTheTextAndTheDraftForAnotherTry) {
    const auto model = make();
    model->setUserName("Grace");
    model->setFeedback("Please keep this text");
    // Thrown on the worker inside performRoute; the model has to catch it and turn it into a
    // toast.
    client->answer = [] { throw APIError(HTTPStatusCode(429), std::nullopt); };
    send(*model);

    ASSERT_TRUE(model->toastViewModel());
    EXPECT_EQ(model->toastViewModel()->id, "rate-limit");
    EXPECT_FALSE(model->isSubmitting());
    EXPECT_FALSE(model->isReadOnly());
    EXPECT_FALSE(model->disableSubmit());
    EXPECT_EQ(model->userName(), "Grace");
    EXPECT_EQ(model->feedback(), "Please keep this text");
    EXPECT_EQ(FeedbackCache(draft).load(), "Please keep this text");
    EXPECT_EQ(make()->feedback(), "Please keep this text");  // a window opened later starts with it

    // With no script the client just returns, which counts as success. The count of 2 below proves
    // that the failed attempt didn't block a new one.
    client->answer = nullptr;
    send(*model);
    EXPECT_EQ(client->calls, 2);
    EXPECT_EQ(model->toastViewModel()->id, "feedback-success");
}

TEST_F(SubmitFeedbackViewModelTest, EveryFailureHasANotice) {
    struct Case {
        const char* name;
        std::function<void()> failure;
        const char* id;
        Style style;
        std::string message;
    };
    const auto status = [](int code) { return [code] { throw APIError(HTTPStatusCode(code), "body"); }; };
    const auto kind = [](APIError::Kind kind) { return [kind] { throw APIError(kind); }; };
    const std::string invalid = localizedString("Feedback.Error.invalidResponse");
    // 401, 403 and 429 have texts of their own and must be matched before the general range. Other
    // codes from 400 to 599 put their number in the message, so 599 gives a server error, while
    // 302 and 600 lie outside the range and read as an invalid response.
    const Case cases[] = {
        {"401", status(401), "feedback-error", Style::error, localizedString("Feedback.Error.apiConfiguration")},
        {"403", status(403), "feedback-error", Style::error, localizedString("Feedback.Error.apiConfiguration")},
        {"429", status(429), "rate-limit", Style::warning, localizedString("Feedback.RateLimit.message")},
        {"400", status(400), "feedback-error", Style::error, localizedFormat("Feedback.Error.server%lld", 400)},
        {"500", status(500), "feedback-error", Style::error, localizedFormat("Feedback.Error.server%lld", 500)},
        {"599", status(599), "feedback-error", Style::error, localizedFormat("Feedback.Error.server%lld", 599)},
        {"302", status(302), "feedback-error", Style::error, invalid},
        {"600", status(600), "feedback-error", Style::error, invalid},
        {"no address", kind(APIError::Kind::missingUrl), "feedback-error", Style::error,
         localizedString("Feedback.Error.missingAddress")},
        {"no response", kind(APIError::Kind::noHTTPURLResponse), "feedback-error", Style::error, invalid},
        {"unknown", kind(APIError::Kind::unknownError), "feedback-error", Style::error, invalid},
        {"no connection", [] { throw platform::HttpTransportError(platform::HttpTransportError::Kind::noConnection); },
         "feedback-error", Style::error,
         localizedFormat("Feedback.Error.network%@",
                         platform::HttpTransportError(platform::HttpTransportError::Kind::noConnection).what())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so a toast from the case before can't satisfy the checks. The
        // client is shared, which is why its script is replaced each time.
        const auto model = make();
        model->setFeedback("Something went wrong");
        client->answer = c.failure;
        send(*model);
        ASSERT_TRUE(model->toastViewModel());
        EXPECT_EQ(model->toastViewModel()->id, c.id);
        EXPECT_EQ(model->toastViewModel()->style, c.style);
        EXPECT_EQ(model->toastViewModel()->message, c.message);
        // Failures stay for 8 seconds, against 2 for the thanks.
        EXPECT_EQ(model->toastViewModel()->autoDismissInMilliseconds, 8000U);
        EXPECT_NE(model->toastViewModel()->message, "");
    }
}

TEST_F(SubmitFeedbackViewModelTest, SendsThroughTheApplicationsClientToTheFeedbackAddress) {
    test::LoopbackServer server;
    server.answer("/api/feedback", 201);
    platform::UserDefaults::standard().set("remote.urlStringFeedbackAPI", server.url("/api/feedback"));
    // The explicit this-> is needed because the new variable already hides the method of the same
    // name in its own initializer.
    auto environment = this->environment();
    environment.apiClient = std::make_shared<RemoteAPIClient>();
    environment.makeFeedback = [](Feedback::UserData user) { return Feedback::now(std::move(user)); };
    const auto model = Model::make(std::move(environment));
    model->setUserEmail("ada@example.com");
    model->setFeedback("Sent for real");
    send(*model);

    ASSERT_EQ(server.requests().size(), 1U);
    // Compares just the end of the body, so whatever Feedback::now puts ahead of the user part
    // doesn't matter. The name was never set here and comes from the account.
    EXPECT_THAT(server.requests()[0].body,
                testing::EndsWith(R"("user":{"feedback":"Sent for real","name":"Ada Lovelace","email":"ada@example.com"}})"));
    EXPECT_EQ(model->toastViewModel()->id, "feedback-success");

    // The same client object is kept, so this also shows that a changed address takes effect on
    // the next request.
    platform::UserDefaults::standard().set("remote.urlStringFeedbackAPI", "feedback.example/api");
    model->setFeedback("An address without a scheme");
    // The thanks for the first message still disable submitting; the pause has to run out before a
    // second send can go through.
    test::advanceTime(Model::kSuccessPause);
    send(*model);
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(model->toastViewModel()->message, localizedString("Feedback.Error.missingAddress"));
}

}  // namespace
}  // namespace penloom
