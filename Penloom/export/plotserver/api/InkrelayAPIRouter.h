#pragma once

#include "OrvaneCore/networking/APIConfiguration.h"
#include "OrvaneCore/networking/MultipartFormBody.h"
#include "Penloom/export/plotserver/api/InkrelayJobMetadata.h"

namespace penloom {

/// The routes of the plot server. Each carries the user's hostname and key; any `RemoteAPIClient` can send it.
class InkrelayAPIRouter final : public orvane::APIConfiguration {
public:
    /// Answered by a `DTO::InkrelayVersion`.
    [[nodiscard]] static InkrelayAPIRouter getVersion(std::string hostname, std::string apiKey);
    /// Answered by a `DTO::InkrelayServerSettings`.
    [[nodiscard]] static InkrelayAPIRouter getSettings(std::string hostname, std::string apiKey);
    /// Answered by a `DTO::InkrelayJob`. `form` comes from `makeSubmitJobBody`.
    [[nodiscard]] static InkrelayAPIRouter submitJob(std::string hostname, std::string apiKey,
                                                     orvane::MultipartFormBody form);

    /// The trimmed hostname, "http://" unless it names a scheme, less one trailing slash, then `path`. None when blank.
    [[nodiscard]] static std::optional<std::string> makeURLString(std::string_view hostname, std::string_view path);
    /// That address, when the hostname by itself is an HTTP or HTTPS address that a path can follow.
    [[nodiscard]] static std::optional<platform::URLComponents> makeURL(std::string_view hostname,
                                                                        std::string_view path);
    /// The metadata, then the SVG file at `fileURL` announced as `filename`. Throws `platform::Error`.
    [[nodiscard]] static orvane::MultipartFormBody makeSubmitJobBody(const std::filesystem::path& fileURL,
                                                                     const std::string& filename,
                                                                     const DTO::InkrelayJobMetadata& metadata);

    [[nodiscard]] orvane::HTTPMethod method() const override;
    [[nodiscard]] std::string path() const override { return path_; }
    [[nodiscard]] std::string name() const override { return name_; }
    [[nodiscard]] std::optional<std::string> urlString() const override { return makeURLString(hostname_, path_); }
    [[nodiscard]] platform::HttpHeaders headers() const override;
    [[nodiscard]] std::optional<std::string> httpBody() const override;
    [[nodiscard]] Seconds timeoutInterval() const override;
    [[nodiscard]] orvane::KeyDecodingStrategy keyDecodingStrategy() const override {
        return orvane::KeyDecodingStrategy::convertFromSnakeCase;
    }
    /// Never uses the client's address, which stands in for a malformed one: the key goes only to the host that the
    /// user named. Throws `APIError` (`missingUrl`).
    [[nodiscard]] platform::HttpRequest urlRequest(const platform::URLComponents&) const override;

private:
    InkrelayAPIRouter(std::string name, std::string path, std::string hostname, std::string apiKey,
                      std::optional<orvane::MultipartFormBody> form = {});

    std::string name_;
    std::string path_;
    std::string hostname_;
    std::string apiKey_;
    std::optional<orvane::MultipartFormBody> form_;
};

}  // namespace penloom
