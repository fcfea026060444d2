#pragma once

#include "platform/graphics/AffineTransform.h"
#include "platform/xml/XMLElement.h"

namespace penloom::svg {

/// The page of an SVG file and how its user units map onto it.
struct SVGDocumentSize {
    double widthMM = 0;
    double heightMM = 0;
    platform::Rect viewBox;  ///< The region of user space that the page shows.
    double scale = 1;        ///< Millimetres per user unit on both axes; only the widths decide it.

    /// From the root element's user space to millimetres from the view box's corner.
    [[nodiscard]] platform::AffineTransform rootTransform() const noexcept;
};

/// Reads a "viewBox" attribute; none unless it holds exactly four readable numbers with a positive width and height.
[[nodiscard]] std::optional<platform::Rect> parseViewBox(std::string_view text);

/// The size that a root element states. What it leaves out, or states as negative or zero, comes from its view box,
/// or else from an A4 page.
[[nodiscard]] SVGDocumentSize parseDocumentSize(const platform::XMLElement& root);

}  // namespace penloom::svg
