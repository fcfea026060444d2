#pragma once

#include "Penloom/svg/ParsedStroke.h"

namespace penloom {

/// What a pen can draw of an SVG file.
struct SVGDrawing {
    std::vector<ParsedStroke> strokes;  ///< In document order.
    double widthMM = 0;                 ///< Width of the file's page.
    double heightMM = 0;                ///< Height of the file's page.
};

}  // namespace penloom
