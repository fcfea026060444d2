/*
 * Answers the virtual questions of an API configuration from public fields, so that a test shapes
 * a request by assignment. Each override returns its field by value, so a later change shows only
 * in later calls. Left alone, the route is a GET of `/version` without address or body.
 */
#pragma once

#include "OrvaneCore/networking/APIConfiguration.h"

namespace test {

/// A route whose answers are plain fields.
struct TestRoute : orvane::APIConfiguration {
    // This constructor rules out aggregate initialization, so the other fields are set after
    // construction.
    explicit TestRoute(std::optional<std::string> url = std::nullopt) : address(std::move(url)) {}

    std::optional<std::string> address;
    orvane::HTTPMethod verb = orvane::HTTPMethod::get;
    std::string routePath = "/version";
    std::vector<platform::URLQueryItem> query;
    platform::HttpHeaders fields;
    std::optional<platform::JsonValue> json;
    std::optional<std::string> bytes;
    Seconds timeout{60};
    orvane::KeyDecodingStrategy keys = orvane::KeyDecodingStrategy::useDefaultKeys;

    orvane::HTTPMethod method() const override { return verb; }
    std::string path() const override { return routePath; }
    // The one answer without a field: it stays the same when `routePath` changes.
    std::string name() const override { return "getVersion"; }
    std::optional<std::string> urlString() const override { return address; }
    std::vector<platform::URLQueryItem> queryItems() const override { return query; }
    platform::HttpHeaders headers() const override { return fields; }
    std::optional<platform::JsonValue> jsonBody() const override { return json; }
    std::optional<std::string> httpBody() const override { return bytes; }
    Seconds timeoutInterval() const override { return timeout; }
    orvane::KeyDecodingStrategy keyDecodingStrategy() const override { return keys; }
};

}  // namespace test
