/*
 * Measures a text as one line, fits a figure to the text box and walks the glyphs along a curve. A
 * layout sizes its figure by the width, asks `fit` for the scale and works that into what it
 * passes to `setAlong`. Measuring and walking must use the same advances and spacing, or the text
 * would not fill its planned length.
 */
#include "Penloom/text/layout/CurvedLine.h"

#include "Penloom/geometry/Units.h"
#include "Penloom/text/layout/GlyphSink.h"
#include "Penloom/text/layout/LineBreaker.h"

#include <algorithm>

namespace penloom {

CurvedLine::CurvedLine(const TextConfig& config, const StrokeFont& font)
    : config_(config), font_(font), text_(config.text) {
    std::ranges::replace(text_, '\n', ' ');
    const LineBreaker breaker(config, font);
    letterSpacing_ = breaker.letterSpacing();
    width_ = breaker.lineWidth(text_);
}

std::optional<CurvedLine::Fit> CurvedLine::fit(const platform::Rect& figureBounds, const platform::Rect& rect) const {
    if (!(figureBounds.width > 0 && figureBounds.height > 0))
        return std::nullopt;
    // The smaller ratio makes both sides fit: a figure of 2 by 1 in a box of 100 by 80 points gets
    // min(50, 80) = 50.
    const double scale = std::min(pointsFromMillimeters(config_.wrapWidthMM) / figureBounds.width,
                                  pointsFromMillimeters(config_.boxHeightMM) / figureBounds.height);
    if (!(scale > 0))
        return std::nullopt;
    return Fit{scale, rect.center() - scale * figureBounds.center()};
}

platform::Path CurvedLine::setAlong(const Curve& curve, double scale) const {
    GlyphSink sink(config_);
    double pen = 0;
    for (const StrokeFont::Character& character : font_.characters(text_)) {
        // At scale 1, two advances of 500 with spacing 100 have their middles at 250 and 850.
        const auto position = curve(pen + scale * character.advance / 2);
        if (!position)
            break;
        sink.addCentered(character, scale, position->angle, position->point);
        pen += scale * (letterSpacing_ + character.advance);
    }
    return sink.takePath();
}

}  // namespace penloom
