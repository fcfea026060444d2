/*
 * Reads URLs from JSON strings and reports a malformed one through the reader it came from.
 */
#include "OrvaneCore/downloads/request/URLDecoding.h"

#include "platform/net/URLComponents.h"
#include "platform/net/URLPaths.h"

namespace orvane {

std::string decodeURL(const platform::JsonReader& json) {
    auto text = json.as<std::string>();
    if (!platform::URLComponents::parse(text))
        json.fail("must be a URL");
    // The text is returned as it was written; parsing only checks it.
    return text;
}

std::filesystem::path decodeFileURL(const platform::JsonReader& json) {
    const auto path = platform::pathOfFileURL(json.as<std::string>());
    if (!path)
        json.fail("must be a file URL");
    // Reached only with a value, since `fail` throws.
    return *path;
}

}  // namespace orvane
