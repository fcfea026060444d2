#pragma once

#include "OrvaneCore/networking/APIConfiguration.h"

namespace penloom {

/// The route of the maker's web service, whose one endpoint takes the user's feedback.
class OrvaneAPIRouter final : public orvane::APIConfiguration {
public:
    /// Posts the feedback record, which can be any value with a JSON form.
    [[nodiscard]] static OrvaneAPIRouter feedbackSubmit(platform::JsonValue feedback) {
        return OrvaneAPIRouter(std::move(feedback));
    }

    [[nodiscard]] orvane::HTTPMethod method() const override { return orvane::HTTPMethod::post; }
    [[nodiscard]] std::string path() const override { return "/feedback"; }
    [[nodiscard]] std::string name() const override { return "feedbackSubmit"; }
    [[nodiscard]] Seconds timeoutInterval() const override { return Seconds(30); }
    [[nodiscard]] std::optional<std::string> urlString() const override;
    [[nodiscard]] platform::HttpHeaders headers() const override;
    /// Throws `platform::JsonError` when the record cannot be encoded, so that no empty post passes for feedback.
    [[nodiscard]] std::optional<std::string> httpBody() const override;

private:
    explicit OrvaneAPIRouter(platform::JsonValue feedback) : feedback_(std::move(feedback)) {}

    platform::JsonValue feedback_;
};

}  // namespace penloom
