#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An element of an XML document. All texts are UTF-8.
struct XMLElement {
    /// One attribute; namespace declarations are not attributes.
    struct Attribute {
        std::string name;   ///< As written, prefix included.
        std::string value;  ///< With character references resolved.
        bool operator==(const Attribute&) const = default;
    };

    std::string name;                   ///< As written, prefix included.
    std::vector<Attribute> attributes;  ///< In document order.
    std::vector<XMLElement> children;   ///< Child elements in document order.
    std::string text;                   ///< The character data directly inside the element.

    /// The name without its namespace prefix.
    [[nodiscard]] std::string_view localName() const;
    /// The value of the attribute written exactly as `attributeName`; valid while the element is.
    [[nodiscard]] std::optional<std::string_view> attribute(std::string_view attributeName) const;
};

}  // namespace platform
