#include "Penloom/feedback/model/SubmitFeedbackViewModel.h"

#include "OrvaneCore/networking/APIError.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/remote/FeedbackSubmission.h"
#include "Penloom/remote/RemoteAPIClient.h"
#include "platform/system/BackgroundWork.h"
#include "platform/system/MainQueue.h"
#include "platform/text/Unicode.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <vector>

namespace penloom {
namespace {

using orvane::APIError;
using orvane::ToastViewModel;
using Style = ToastViewModel::ToastStyle;

/// The account's full name: the first field of its comment, else its login name.
std::string currentAccountFullName() {
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    const std::string_view comment = found->pw_gecos ? found->pw_gecos : "";
    const std::string_view fullName = platform::trimmed(comment.substr(0, comment.find(',')));
    return std::string(fullName.empty() ? std::string_view(found->pw_name ? found->pw_name : "") : fullName);
}

/// The first `max` characters of the text.
std::string prefix(std::string text, std::size_t max) {
    const auto characters = platform::graphemes(text);
    if (characters.size() <= max)
        return text;
    const auto end = static_cast<std::size_t>(characters[max].data() - text.data());
    text.resize(end);
    return text;
}

ToastViewModel errorToast(std::string message) {
    return {.id = "feedback-error",
            .style = Style::error,
            .message = std::move(message),
            .autoDismissInMilliseconds = SubmitFeedbackViewModel::kFailureToastMilliseconds};
}

}  // namespace

SubmitFeedbackViewModel::Environment SubmitFeedbackViewModel::Environment::standard() {
    return {.apiClient = std::make_shared<RemoteAPIClient>(),
            .cache = FeedbackCache(),
            .accountFullName = currentAccountFullName,
            .makeFeedback = [](Feedback::UserData user) { return Feedback::now(std::move(user)); }};
}

std::shared_ptr<SubmitFeedbackViewModel> SubmitFeedbackViewModel::make(Environment environment) {
    return std::make_shared<SubmitFeedbackViewModel>(std::move(environment));
}

SubmitFeedbackViewModel::SubmitFeedbackViewModel(Environment environment)
    : environment_(std::move(environment)), userName_(prefix(environment_.accountFullName(), maxNameLength)),
      feedback_(prefix(environment_.cache.load().value_or(""), maxFeedbackLength)) {}

void SubmitFeedbackViewModel::setUserName(std::string text) {
    setText(userName_, std::move(text), maxNameLength);
}

void SubmitFeedbackViewModel::setUserEmail(std::string text) {
    setText(userEmail_, std::move(text), maxEmailLength);
}

void SubmitFeedbackViewModel::setFeedback(std::string text) {
    const std::string before = feedback_;
    setText(feedback_, std::move(text), maxFeedbackLength);
    if (feedback_ != before)
        draftTimer_.start(kDraftDelay, [this] { saveDraft(); });
}

void SubmitFeedbackViewModel::setText(std::string& field, std::string text, std::size_t max) {
    text = prefix(std::move(text), max);
    if (text == field)
        return;
    field = std::move(text);
    changed.emit();
}

void SubmitFeedbackViewModel::setToastViewModel(std::optional<ToastViewModel> toast) {
    toast_ = std::move(toast);
    changed.emit();
}

bool SubmitFeedbackViewModel::disableSubmit() const {
    return !isAcceptableFeedback(feedback_) || isSubmitting_ || isShowingSuccessToast_;
}

std::optional<std::string> SubmitFeedbackViewModel::nameCounterText() const {
    return counterText(userName_, maxNameLength);
}

std::optional<std::string> SubmitFeedbackViewModel::emailCounterText() const {
    return counterText(userEmail_, maxEmailLength);
}

std::optional<std::string> SubmitFeedbackViewModel::feedbackCounterText() const {
    return counterText(feedback_, maxFeedbackLength);
}

void SubmitFeedbackViewModel::submitFeedback(std::function<void()> completion) {
    if (!isAcceptableFeedback(feedback_) || isSubmitting_) {
        if (completion)
            completion();
        return;
    }
    isSubmitting_ = true;
    draftTimer_.stop();
    environment_.cache.save(feedback_);
    toast_.reset();
    changed.emit();

    // The send holds the model until it ends, so its outcome is always shown and the pause always ends.
    auto self = shared_from_this();
    Feedback::UserData user{.name = userName_, .email = userEmail_, .feedback = feedback_};
    platform::runInBackground(
        platform::CancellationToken(),
        [client = environment_.apiClient, makeFeedback = environment_.makeFeedback, user = std::move(user)] {
            penloom::submitFeedback(*client, makeFeedback(user));
            return true;
        },
        [self, completion](bool) {
            self->finishSubmission(nullptr);
            if (completion)
                completion();
        },
        [self, completion](const std::exception& error) {
            self->finishSubmission(&error);
            if (completion)
                completion();
        });
}

void SubmitFeedbackViewModel::finishSubmission(const std::exception* failure) {
    isSubmitting_ = false;
    if (failure) {
        // The draft written before the request stays for the next attempt.
        toast_ = failureToast(*failure);
        changed.emit();
        return;
    }
    environment_.cache.deleteDraft();
    isShowingSuccessToast_ = true;
    toast_ = ToastViewModel{.id = "feedback-success",
                            .style = Style::success,
                            .message = localizedString("Feedback.Success.message"),
                            .autoDismissInMilliseconds = kSuccessToastMilliseconds};
    changed.emit();
    platform::MainQueue::postAfter(kSuccessPause, [self = shared_from_this()] {
        self->isShowingSuccessToast_ = false;
        self->changed.emit();
        if (self->onFeedbackSubmitted)
            self->onFeedbackSubmitted();
    });
}

void SubmitFeedbackViewModel::resetForm() {
    draftTimer_.stop();
    userName_ = prefix(environment_.accountFullName(), maxNameLength);
    userEmail_.clear();
    feedback_.clear();
    toast_.reset();
    environment_.cache.deleteDraft();
    changed.emit();
}

void SubmitFeedbackViewModel::saveDraft() {
    draftTimer_.stop();
    // A message the endpoint has accepted is no draft, though it stays on screen during the thanks.
    if (!isShowingSuccessToast_)
        environment_.cache.save(feedback_);
}

std::size_t SubmitFeedbackViewModel::characterCount(std::string_view text) {
    return platform::graphemes(text).size();
}

std::optional<std::string> SubmitFeedbackViewModel::counterText(std::string_view text, std::size_t max) {
    const std::size_t count = characterCount(text);
    if (static_cast<double>(count) < characterCounterThreshold * static_cast<double>(max))
        return std::nullopt;
    return localizedFormat("Feedback.characterCountLabel%lld%lld", static_cast<std::int64_t>(count),
                           static_cast<std::int64_t>(max));
}

bool SubmitFeedbackViewModel::isAcceptableFeedback(std::string_view text) {
    const std::size_t count = characterCount(platform::trimmed(text));
    return count >= minFeedbackLength && count <= maxFeedbackLength;
}

ToastViewModel SubmitFeedbackViewModel::failureToast(const std::exception& error) {
    const APIError* apiError = orvane::apiError(error);
    if (!apiError)
        return errorToast(localizedFormat("Feedback.Error.network%@", std::string(error.what())));
    if (apiError->kind() == APIError::Kind::missingUrl)
        return errorToast(localizedString("Feedback.Error.missingAddress"));
    const auto status = apiError->statusCode();
    if (apiError->kind() != APIError::Kind::statusCodeError || !status)
        return errorToast(localizedString("Feedback.Error.invalidResponse"));
    const int code = status->value();
    if (code == 401 || code == 403)
        return errorToast(localizedString("Feedback.Error.apiConfiguration"));
    if (code == 429)
        return {.id = "rate-limit",
                .style = Style::warning,
                .message = localizedString("Feedback.RateLimit.message"),
                .autoDismissInMilliseconds = kFailureToastMilliseconds};
    if (code >= 400 && code <= 599)
        return errorToast(localizedFormat("Feedback.Error.server%lld", static_cast<std::int64_t>(code)));
    return errorToast(localizedString("Feedback.Error.invalidResponse"));
}

}  // namespace penloom
