/*
 * Lays the characters out by their advances in font units, then scales and centres the row in one
 * pass.
 */
#include "Penloom/settings/model/StrokeFontPreview.h"

#include <algorithm>

namespace penloom {

platform::Path strokeFontPreviewPath(const StrokeFont& font, std::string_view text, double width, double height) {
    platform::Path path;
    if (!(font.unitsPerEm > 0) || text.empty())
        return path;
    const auto characters = font.characters(text);
    double total = 0;
    for (const StrokeFont::Character& character : characters)
        total += character.advance;
    // Written as negated comparisons so that NaN is rejected too, before the divisions below.
    if (!(total > 0) || !(width - 24 > 0) || !(height - 12 > 0))
        return path;
    const double scale = std::min((width - 24) / total, (height - 12) / font.unitsPerEm);
    double x = (width - total * scale) / 2;
    // Centres the ascent alone: height 100, ascent 800 and scale 0.05 put the baseline at 70 and
    // the top at 30.
    const double baseline = height / 2 + font.ascent * scale / 2;
    for (const StrokeFont::Character& character : characters) {
        path.addPath(character.path, {scale, 0, 0, -scale, x, baseline});
        x += scale * character.advance;
    }
    return path;
}

}  // namespace penloom
