/*
 * Decides whether a text is a URL by trying to parse it.
 */
#include "OrvaneCore/utilities/KeyedDefaults.h"

#include "platform/net/URLComponents.h"

namespace orvane {

bool KeyedDefaults::isURL(const std::string& text) {
    return platform::URLComponents::parse(text).has_value();
}

}  // namespace orvane
