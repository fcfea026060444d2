#pragma once

#include "OrvaneCore/networking/APIConfiguration.h"

namespace orvane {

/// Places routes on a server.
class APINetworkingConfiguration {
public:
    virtual ~APINetworkingConfiguration() = default;

    [[nodiscard]] virtual HTTPScheme scheme() const = 0;  ///< How the server is reached.
    [[nodiscard]] virtual std::string host() const = 0;   ///< The server's name.
    /// Goes between a leading "/" and each route's path.
    [[nodiscard]] virtual std::optional<std::string> apiBasePath() const = 0;

    /// The route's own address when it has one that parses, else its path on this server.
    /// Either way the query is the route's query items and nothing else.
    [[nodiscard]] virtual platform::URLComponents urlComponents(const APIConfiguration& route) const;
};

}  // namespace orvane
