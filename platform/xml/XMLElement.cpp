/*
 * Looks up parts of an element without copying: `localName` views what follows the first colon, so
 * "svg:path" gives "path", and `attribute` takes the first exact match.
 */
#include "platform/xml/XMLElement.h"

namespace platform {

std::string_view XMLElement::localName() const {
    const std::size_t colon = name.find(':');
    return std::string_view(name).substr(colon == std::string::npos ? 0 : colon + 1);
}

std::optional<std::string_view> XMLElement::attribute(std::string_view attributeName) const {
    for (const Attribute& candidate : attributes) {
        if (candidate.name == attributeName)
            return candidate.value;
    }
    return std::nullopt;
}

}  // namespace platform
