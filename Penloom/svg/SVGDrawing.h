#pragma once

#include "Penloom/svg/ParsedStroke.h"

namespace penloom {

/// What a pen can draw of an SVG file.
struct SVGDrawing {
    std::vector<ParsedStroke> strokes;  ///< In document order.
    double widthMM = 0;                 ///< Width of the file's page.
    double heightMM = 0;                ///< Height of the file's page.
    /// Shapes with an outline but no stroke colour of their own or inherited: filled shapes, which a pen does not draw.
    std::size_t unstrokedShapeCount = 0;
};

}  // namespace penloom
