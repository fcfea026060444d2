#pragma once

#include "Penloom/feedback/model/SubmitFeedbackViewModel.h"
#include "platform/system/TemporaryDirectory.h"

#include <atomic>

namespace test {

/// Answers every route by running `answer`, on the worker, and counts the calls.
struct ScriptedClient final : orvane::APIClient {
    std::function<void()> answer;
    mutable std::atomic<int> calls = 0;

    void performRoute(const orvane::APIConfiguration&, const BodyDecoder&,
                      const platform::CancellationToken&) const override {
        ++calls;
        if (answer)
            answer();
    }
};

/// A model over a scripted client and a draft in a folder of its own.
struct FeedbackModelFixture {
    platform::TemporaryDirectory folder;
    std::filesystem::path draft = folder.path() / ".feedback.json";
    std::shared_ptr<ScriptedClient> client = std::make_shared<ScriptedClient>();

    [[nodiscard]] penloom::SubmitFeedbackViewModel::Environment environment() const {
        return {.apiClient = client,
                .cache = penloom::FeedbackCache(draft),
                .accountFullName = [] { return std::string("Ada Lovelace"); },
                .makeFeedback = [](penloom::Feedback::UserData user) { return penloom::Feedback{.user = user}; }};
    }
    [[nodiscard]] std::shared_ptr<penloom::SubmitFeedbackViewModel> make() const {
        return penloom::SubmitFeedbackViewModel::make(environment());
    }
};

}  // namespace test
