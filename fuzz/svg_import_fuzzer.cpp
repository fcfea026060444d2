/*
 * Feeds arbitrary bytes to the SVG import and aborts when an accepted drawing has no strokes or
 * contains an undrawable one. `SVGParseError` is the accepted refusal.
 */
#include "Penloom/svg/SVGAsset.h"

#include <algorithm>
#include <cstdlib>

using namespace penloom;

namespace {

bool isDrawable(const ParsedStroke& stroke) {
    return !stroke.path.isEmpty() && std::ranges::all_of(stroke.path.points(), &platform::Point::isFinite) &&
           std::isfinite(stroke.widthMM);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        const SVGDrawing drawing = SVGAsset::parseStrokes({data, size});
        // An infinity or NaN in either size carries into the sum.
        if (drawing.strokes.empty() || !std::isfinite(drawing.widthMM + drawing.heightMM) ||
            !std::all_of(drawing.strokes.begin(), drawing.strokes.end(), isDrawable))
            std::abort();
    } catch (const SVGParseError&) {
    }
    return 0;
}
