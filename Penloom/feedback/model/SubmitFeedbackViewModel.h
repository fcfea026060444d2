#pragma once

#include "OrvaneCore/networking/APIClient.h"
#include "OrvaneCore/utilities/ToastViewModel.h"
#include "Penloom/remote/Feedback.h"
#include "Penloom/remote/FeedbackCache.h"
#include "platform/system/Clock.h"
#include "platform/system/Signal.h"
#include "platform/system/Timer.h"

#include <chrono>
#include <functional>
#include <memory>

namespace penloom {

/// The state and rules of the feedback form: the three texts, their limits and counters, when Send and Cancel are
/// enabled, the send on a worker with its notices, and the draft. Main thread; the window observes `changed`.
class SubmitFeedbackViewModel : public std::enable_shared_from_this<SubmitFeedbackViewModel> {
public:
    /// What the model reaches outside itself; tests replace each.
    struct Environment {
        std::shared_ptr<const orvane::APIClient> apiClient;  ///< Called on a worker thread.
        FeedbackCache cache;
        std::function<std::string()> accountFullName;
        /// The feedback to send with the user's texts; called on the worker.
        std::function<Feedback(Feedback::UserData)> makeFeedback;

        /// The application's client, the draft in the support folder, the user's account and this moment's facts.
        [[nodiscard]] static Environment standard();
    };

    static constexpr std::size_t maxNameLength = 100;
    static constexpr std::size_t maxEmailLength = 100;
    static constexpr std::size_t minFeedbackLength = 10;
    static constexpr std::size_t maxFeedbackLength = 5000;
    static constexpr double characterCounterThreshold = 0.8;
    /// How long the thank-you shows before the form closes itself.
    static constexpr platform::Clock::Duration kSuccessPause = std::chrono::milliseconds(2250);
    /// How long typing must rest before the draft is written.
    static constexpr platform::Clock::Duration kDraftDelay = std::chrono::seconds(1);
    static constexpr std::uint64_t kFailureToastMilliseconds = 8000;
    static constexpr std::uint64_t kSuccessToastMilliseconds = 2000;

    /// The name is the account's full name, the e-mail address empty, the message the draft's text, if any.
    [[nodiscard]] static std::shared_ptr<SubmitFeedbackViewModel> make(Environment environment = Environment::standard());

    /// After every change of a field, a flag or the notice.
    platform::Signal<> changed;

    [[nodiscard]] const std::string& userName() const noexcept { return userName_; }
    [[nodiscard]] const std::string& userEmail() const noexcept { return userEmail_; }
    [[nodiscard]] const std::string& feedback() const noexcept { return feedback_; }
    /// Each setter ignores the same text and cuts a longer one to the field's limit. A changed message is written
    /// to the draft once typing rests.
    void setUserName(std::string text);
    void setUserEmail(std::string text);
    void setFeedback(std::string text);

    /// The notice to show; the window may clear it.
    [[nodiscard]] const std::optional<orvane::ToastViewModel>& toastViewModel() const noexcept { return toast_; }
    void setToastViewModel(std::optional<orvane::ToastViewModel> toast);

    /// Called once the thank-you has shown; the window resets the form and closes.
    std::function<void()> onFeedbackSubmitted;

    [[nodiscard]] bool isSubmitting() const noexcept { return isSubmitting_; }
    [[nodiscard]] bool isShowingSuccessToast() const noexcept { return isShowingSuccessToast_; }

    /// The fields take no input while a send runs or the thank-you shows, so nothing typed then is lost.
    [[nodiscard]] bool isReadOnly() const noexcept { return isSubmitting_ || isShowingSuccessToast_; }
    [[nodiscard]] bool disableCancel() const noexcept { return isShowingSuccessToast_; }
    /// Unless the trimmed message has 10 to 5000 characters; also while sending or showing the thank-you.
    [[nodiscard]] bool disableSubmit() const;

    /// "n / max" once a field holds 80 % of its limit; none below.
    [[nodiscard]] std::optional<std::string> nameCounterText() const;
    [[nodiscard]] std::optional<std::string> emailCounterText() const;
    [[nodiscard]] std::optional<std::string> feedbackCounterText() const;

    /// Saves the draft and sends on a worker; `completion` runs on the main thread when the send has ended. Does
    /// nothing (and completes at once) for a message of the wrong length or while a send runs.
    void submitFeedback(std::function<void()> completion = {});
    /// Back to the account's name, empty e-mail address and message, no notice; deletes the draft.
    void resetForm();
    /// Writes the message to the draft now, as when the window closes; not once it has been accepted.
    void saveDraft();

    /// Characters as a reader counts them.
    [[nodiscard]] static std::size_t characterCount(std::string_view text);
    /// The counter for a text of a field with limit `max`.
    [[nodiscard]] static std::optional<std::string> counterText(std::string_view text, std::size_t max);
    /// Whether the message, trimmed, has an acceptable length.
    [[nodiscard]] static bool isAcceptableFeedback(std::string_view text);
    /// The notice for a failed send; every failure has one.
    [[nodiscard]] static orvane::ToastViewModel failureToast(const std::exception& error);

    explicit SubmitFeedbackViewModel(Environment environment);

private:
    void setText(std::string& field, std::string text, std::size_t max);
    void finishSubmission(const std::exception* failure);

    Environment environment_;
    std::string userName_;
    std::string userEmail_;
    std::string feedback_;
    std::optional<orvane::ToastViewModel> toast_;
    bool isSubmitting_ = false;
    bool isShowingSuccessToast_ = false;
    platform::Timer draftTimer_;
};

}  // namespace penloom
