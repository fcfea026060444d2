/*
 * Works out the address at which a route is requested.
 */
#include "OrvaneCore/networking/APINetworkingConfiguration.h"

namespace orvane {

platform::URLComponents APINetworkingConfiguration::urlComponents(const APIConfiguration& route) const {
    const auto address = route.urlString();
    auto components = address ? platform::URLComponents::parse(*address) : std::nullopt;
    // Covers both a missing address and one that doesn't parse.
    if (!components) {
        components = platform::URLComponents{.scheme = std::string(platform::caseName(scheme())), .host = host()};
        const auto basePath = apiBasePath();
        // Base path "api/v1" and route path "/users" give "/api/v1/users"; no slash is added
        // between them.
        components->setPath(basePath ? "/" + *basePath + route.path() : route.path());
    }
    components->setQueryItems(route.queryItems());
    return *components;
}

}  // namespace orvane
