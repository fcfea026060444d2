#pragma once

#include "platform/graphics/StrokeStyle.h"
#include "platform/xml/XMLElement.h"

namespace penloom::svg {

/// The stroke properties of an element, in its user units. An unset one is inherited.
struct SVGElementStyle {
    std::optional<platform::Color> color;
    std::optional<double> width;
    std::optional<std::vector<double>> dash;  ///< Set but empty for a solid line.
    std::optional<platform::LineCap> lineCap;

    /// This style with every unset property taken from `parent`.
    [[nodiscard]] SVGElementStyle inheriting(const SVGElementStyle& parent) const;
};

/// An element's own style: its presentation attributes, overridden by the declarations of its "style" attribute.
[[nodiscard]] SVGElementStyle resolveStyle(const platform::XMLElement& element);

}  // namespace penloom::svg
