#pragma once

#include "OrvaneCore/networking/APIConfiguration.h"
#include "Penloom/remote/FeedbackDTO.h"

#include <variant>

namespace penloom {

/// The route of the maker's web service, whose one endpoint takes the user's feedback.
class OrvaneAPIRouter final : public orvane::APIConfiguration {
public:
    /// Posts the feedback record.
    [[nodiscard]] static OrvaneAPIRouter feedbackSubmit(DTO::Feedback feedback) {
        return OrvaneAPIRouter(Payload(std::move(feedback)));
    }
    /// Posts any value with a JSON form in its place.
    [[nodiscard]] static OrvaneAPIRouter feedbackSubmit(platform::JsonValue feedback) {
        return OrvaneAPIRouter(Payload(std::move(feedback)));
    }

    [[nodiscard]] orvane::HTTPMethod method() const override { return orvane::HTTPMethod::post; }
    [[nodiscard]] std::string path() const override { return "/feedback"; }
    [[nodiscard]] std::string name() const override { return "feedbackSubmit"; }
    [[nodiscard]] Seconds timeoutInterval() const override { return Seconds(30); }
    /// The whole address of the setting "remote.urlStringFeedbackAPI".
    [[nodiscard]] std::optional<std::string> urlString() const override;
    [[nodiscard]] platform::HttpHeaders headers() const override;
    /// Throws `platform::JsonError` when the record cannot be encoded, so that no empty post passes for feedback.
    [[nodiscard]] std::optional<std::string> httpBody() const override;
    /// Throws `APIError` (`missingUrl`) unless the setting holds an absolute https address, or a plain http one on
    /// this machine: the route's path on the client's default server is never used in its place.
    [[nodiscard]] platform::HttpRequest urlRequest(const platform::URLComponents& urlComponents) const override;

private:
    using Payload = std::variant<DTO::Feedback, platform::JsonValue>;

    explicit OrvaneAPIRouter(Payload feedback) : feedback_(std::move(feedback)) {}

    Payload feedback_;
};

}  // namespace penloom
