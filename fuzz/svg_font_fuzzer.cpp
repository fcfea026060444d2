/*
 * Feeds arbitrary bytes to the SVG font reader, through `glyphPath` and then through `parse`. A
 * font that parses must have a positive em and then passes through the block, arc and spiral
 * layouts. `ParseError` is the one exception caught as a proper refusal.
 */
#include "Penloom/text/fonts/SVGFontXMLParser.h"
#include "Penloom/text/layout/ArcLayout.h"
#include "Penloom/text/layout/SpiralLayout.h"
#include "Penloom/text/layout/TextBlock.h"

#include <cstdlib>

using namespace penloom;

namespace {

/// Whatever metrics the reader lets through must be safe to lay out.
void setEveryWay(const StrokeFont& font) {
    constexpr platform::Rect kPage{0, 0, 595, 842};
    TextConfig config;
    config.text = "ab \u00E9\n?";
    config.textLayout = TextLayout::wave;
    (void)TextBlock(config, font).path(kPage);
    (void)arcPath(config, font, kPage);
    (void)spiralPath(config, font, kPage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    (void)SVGFontXMLParser::glyphPath({data, size});
    try {
        const StrokeFont font = SVGFontXMLParser::parse({data, size});
        // The negated comparison makes a NaN em abort as well.
        if (!(font.unitsPerEm > 0))
            std::abort();
        setEveryWay(font);
    } catch (const SVGFontXMLParser::ParseError&) {
    }
    return 0;
}
