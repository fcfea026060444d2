#pragma once

#include "Penloom/svg/SVGDrawing.h"
#include "Penloom/svg/import/SVGElementStyle.h"

namespace penloom::svg {

/// Walks an SVG document and keeps what a pen can draw: the outlines of shapes that have a stroke colour.
/// Fills, text, images, references, clipping, visibility and style sheets are ignored.
class SVGImporter {
public:
    /// Reads a whole file. Throws `SVGParseError`.
    [[nodiscard]] static SVGDrawing read(std::string_view data);

private:
    SVGImporter() = default;

    void walkElement(const platform::XMLElement& element, const platform::AffineTransform& parentTransform,
                     const SVGElementStyle& parentStyle);
    void addStroke(ParsedStroke stroke);

    std::vector<ParsedStroke> strokes_;
    std::size_t pointCount_ = 0;
    std::size_t unstrokedShapeCount_ = 0;
};

}  // namespace penloom::svg
