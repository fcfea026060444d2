/*
 * Holds a scheme, a host and an optional base path, and answers the configuration interface from
 * them. The values are given at construction and have no setters; the accessors return copies.
 */
#pragma once

#include "OrvaneCore/networking/APINetworkingConfiguration.h"

namespace orvane {

/// A server given by scheme, host and base path; by default https://localhost.
class NetworkConfiguration final : public APINetworkingConfiguration {
public:
    // Relies on the member initialisers below, so the base path is none.
    NetworkConfiguration() = default;
    NetworkConfiguration(HTTPScheme scheme, std::string host, std::optional<std::string> apiBasePath)
        : scheme_(scheme), host_(std::move(host)), apiBasePath_(std::move(apiBasePath)) {}

    [[nodiscard]] HTTPScheme scheme() const override { return scheme_; }
    [[nodiscard]] std::string host() const override { return host_; }
    [[nodiscard]] std::optional<std::string> apiBasePath() const override { return apiBasePath_; }

private:
    HTTPScheme scheme_ = HTTPScheme::https;
    std::string host_ = "localhost";
    std::optional<std::string> apiBasePath_;
};

}  // namespace orvane
