#pragma once

#include "platform/xml/XMLElement.h"
#include "platform/xml/XMLError.h"
#include "platform/xml/XMLLimits.h"

#include <string_view>

namespace platform {

/// A whole XML document as a tree, read under the rules of `XMLParser`.
struct XMLDocument {
    XMLElement root;  ///< The outermost element.

    /// Reads a document in any declared encoding. Throws `XMLError`.
    [[nodiscard]] static XMLDocument parse(std::string_view bytes, const XMLLimits& limits = {});
};

}  // namespace platform
